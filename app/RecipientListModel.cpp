#include "app/RecipientListModel.h"

#include "app/BXTableView.h"
#include "app/MainThreadObserver.h"
#include "model/ModelNotifications.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace N = ModelNotifications;

RecipientListModel::RecipientListModel(DataProvider& store, BXTableView* view, QObject* parent)
    : RecordList(store, view, parent)
{
    view->setObjectName(u"recipientTableView"_s);
    view->setModel(this); // here, once the rows can be counted
    view->setColumnWidth(0, 64);
    view->setColumnWidth(1, 300);
    m_subscription = MainThreadObserver::observe(
        store.notificationCenter(), N::recipientsModifications.toString(), this, [this](const Notification& note) {
            // Only the shown group's changes concern this table.
            if (note.userInfo.value(N::keyGroup.toString()).value<GroupPtr>() == m_group)
                handleModification(note.userInfo, N::keyRecipient.toString());
        });
}

void RecipientListModel::initialize(const GroupPtr& group)
{
    m_group = group;
    RecordList::initialize();
}

qsizetype RecipientListModel::count() const
{
    return m_group ? m_group->recipients().size() : 0;
}

QString RecipientListModel::rowSearchString(qsizetype row) const
{
    return m_group->recipients().at(row)->searchString();
}

bool RecipientListModel::rowContains(qsizetype row, const QStringMatcher& matcher) const
{
    // The same answer as searching the joined text, without building it for every row of a
    // long list: text without a space can only be found inside one of the parts.
    if (matcher.pattern().contains(u' '))
        return RecordList::rowContains(row, matcher);
    const Recipient& recipient = *m_group->recipients().at(row);
    if (matcher.indexIn(recipient.address()) >= 0 || matcher.indexIn(recipient.name()) >= 0)
        return true;
    if (recipient.fields()) {
        for (const FieldValues::Entry& entry : recipient.fields()->entries()) {
            if (matcher.indexIn(entry.second) >= 0)
                return true;
        }
    }
    return false;
}

QString RecipientListModel::searchTitle() const
{
    return u"Search text in the list of recipients"_s;
}

RecipientPtr RecipientListModel::selectedObject() const
{
    const int row = selectedIndex();
    return row >= 0 && row < count() ? m_group->recipients().at(row) : nullptr;
}

void RecipientListModel::setSelectedObject(const RecipientPtr& recipient)
{
    const qsizetype row = indexOfRecord(QVariant::fromValue(recipient));
    if (row >= 0)
        setSelectedIndex(row);
}

qsizetype RecipientListModel::indexOfRecord(const QVariant& record) const
{
    const RecipientPtr recipient = record.value<RecipientPtr>();
    if (!recipient || !m_group)
        return -1;
    const QList<RecipientPtr>& list = m_group->recipients();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i) == recipient || list.at(i)->isEqual(*recipient))
            return i;
    }
    return -1;
}

int RecipientListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant RecipientListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Recipient& recipient = *m_group->recipients().at(index.row());
    const bool empty = index.column() == 2 && recipient.name().isEmpty();
    switch (role) {
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(recipient.enabled() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DisplayRole:
        if (index.column() == 1)
            return recipient.address();
        if (index.column() == 2)
            return empty ? u"(empty)"_s : recipient.name();
        return {};
    case Qt::ForegroundRole: {
        const float alpha = empty ? 0.3f : 1.0f;
        if (!recipient.enabled())
            return QColor::fromRgbF(0.5f, 0.5f, 0.5f, alpha);
        if (recipient.status() == Recipient::StatusFailed)
            return QColor::fromRgbF(0.8f, 0, 0, alpha);
        if (recipient.status() == Recipient::StatusSent)
            return QColor::fromRgbF(0, 0.5f, 0, alpha);
        return QColor::fromRgbF(0, 0, 0, alpha);
    }
    default:
        return {};
    }
}

QVariant RecipientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titles{u"Enabled"_s, u"Address"_s, u"Name"_s};
    return titles.value(section);
}

void RecipientListModel::toggleEnabled(qsizetype row)
{
    const RecipientPtr recipient = m_group->recipients().at(row);
    recipient->setEnabled(!recipient->enabled());
    store().modifyRecipient(recipient, m_group, row);
}

void RecipientListModel::sortByColumn(int column)
{
    if (!m_group)
        return;
    QList<RecipientPtr>& list = m_group->recipients();
    if (column == 0) {
        std::stable_sort(list.begin(), list.end(),
                         [](const RecipientPtr& a, const RecipientPtr& b) { return a->compareEnabled(*b) < 0; });
        return;
    }
    // A million recipients: fold each text once instead of in every comparison. Folded texts
    // compare by code unit; that is the order of the case-insensitive comparison for every text
    // without characters outside the Basic Multilingual Plane, and those few use it directly.
    struct Keyed
    {
        QString key;
        bool plain;
        qsizetype position; // equal keys keep their order, as a stable sort would
        RecipientPtr recipient;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (const RecipientPtr& recipient : std::as_const(list)) {
        const QString& text = column == 1 ? recipient->address() : recipient->name();
        QString key = text.toCaseFolded();
        const bool plain = std::none_of(key.cbegin(), key.cend(), [](QChar c) { return c.isSurrogate(); });
        keyed.push_back({std::move(key), plain, qsizetype(keyed.size()), recipient});
    }
    std::sort(keyed.begin(), keyed.end(), [column](const Keyed& a, const Keyed& b) {
        int order = 0;
        if (a.plain && b.plain)
            order = QStringView(a.key).compare(QStringView(b.key));
        else
            order = column == 1 ? a.recipient->compareAddress(*b.recipient) : a.recipient->compareName(*b.recipient);
        return order != 0 ? order < 0 : a.position < b.position;
    });
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i] = std::move(keyed[i].recipient);
}

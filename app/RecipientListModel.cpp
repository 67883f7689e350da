/*
 * Presents the recipients of one group, held in m_group, as a three-column table and keeps it in
 * step with the store. The constructor connects each per-group recipient signal of the store
 * through follow, which drops signals about other groups and forwards the rest to RecordList's
 * row-update methods. Search, selection and the check-box toggle work on row numbers in the
 * group's recipient list; with no group, count is 0 and the table is empty. Sorting and toggling
 * go back through the store.
 */
#include "app/RecipientListModel.h"

#include "app/ListTableView.h"
#include "model/RecordOrder.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

RecipientListModel::RecipientListModel(DataProvider& store, ListTableView* view, QObject* parent)
    : RecordList(store, view, parent)
{
    view->setObjectName(u"recipientTableView"_s);
    view->setModel(this); // here, once the rows can be counted
    view->setColumnWidth(0, 64);
    view->setColumnWidth(1, 300);
    // Each store signal is paired with the matching RecordList begin or end call. The two lambdas
    // adapt signals whose parameters differ from the target: a single replaced row becomes a
    // one-row change, and the move's arguments are dropped because endMoveRows needs none.
    follow(&DataProvider::recipientsAboutToBeInserted, &RecipientListModel::rowsAboutToBeInserted);
    follow(&DataProvider::recipientsInserted, &RecipientListModel::rowsInserted);
    follow(&DataProvider::recipientReplaced, [this](qsizetype row) { rowsChanged(row, row); });
    follow(&DataProvider::recipientStatusesChanged, &RecipientListModel::rowsChanged);
    follow(&DataProvider::recipientsAboutToBeRemoved, &RecipientListModel::rowsAboutToBeRemoved);
    follow(&DataProvider::recipientsRemoved, &RecipientListModel::rowsRemoved);
    follow(&DataProvider::recipientsAboutToBeMoved, &RecipientListModel::rowsAboutToBeMoved);
    follow(&DataProvider::recipientsMoved, [this](qsizetype, qsizetype, qsizetype) { rowsMoved(); });
    follow(&DataProvider::recipientsAboutToBeReordered, &RecipientListModel::rowsAboutToBeReordered);
    follow(&DataProvider::recipientsReordered, &RecipientListModel::rowsReordered);
    follow(&DataProvider::recipientsAboutToBeReset, &RecipientListModel::listAboutToBeReset);
    follow(&DataProvider::recipientsReset, &RecipientListModel::listReset);
    // A new document empties the old groups: show none until the controller picks one.
    connect(&store, &DataProvider::documentAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&store, &DataProvider::documentReset, this, [this] {
        m_group = nullptr;
        endResetModel();
    });
}

template <typename... Args, typename Slot>
void RecipientListModel::follow(void (DataProvider::*signal)(const GroupPtr&, Args...), Slot slot)
{
    connect(&store(), signal, this, [this, slot](const GroupPtr& group, Args... args) {
        // Signals about any group other than the one shown are ignored, so the begin and end row
        // calls only ever describe the list this model counts.
        if (group != m_group)
            return;
        // A member function pointer is called on this; a lambda or other callable is called
        // directly. Either way it receives the signal's remaining arguments.
        if constexpr (std::is_member_function_pointer_v<Slot>)
            (this->*slot)(args...);
        else
            slot(args...);
    });
}

void RecipientListModel::initialize(const GroupPtr& group)
{
    // The group must be set before the base reset, so that count already reports the new group's
    // rows when the view reloads and row 0 is selected.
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

qsizetype RecipientListModel::findRow(qsizetype from, const TextFinder& finder) const
{
    if (!m_group)
        return -1;
    // After a sort the recipients lie all over the heap: ask for the ones ahead while this one
    // is searched, and for their texts (name and address in one block) a little later, once their records have arrived.
    const RecipientList& list = m_group->recipients();
    constexpr qsizetype recordAhead = 64;
    constexpr qsizetype textAhead = 32;
    // The prefetches are only hints to the processor and never change which row is returned. The
    // search starts at from, clamped to 0, and returns the first matching row or -1.
    for (qsizetype row = std::max<qsizetype>(from, 0); row < list.size(); ++row) {
        if (row + recordAhead < list.size())
            __builtin_prefetch(list.at(row + recordAhead).get());
        if (row + textAhead < list.size()) {
            const Recipient& next = *list.at(row + textAhead);
            __builtin_prefetch(next.addressView().data()); // name and address: one block
        }
        if (rowContains(row, finder))
            return row;
    }
    return -1;
}

bool RecipientListModel::rowContains(qsizetype row, const TextFinder& finder) const
{
    // The same answer as searching the joined text, without building it for every row of a
    // long list: text without a space can only be found inside one of the parts.
    const Recipient& recipient = *m_group->recipients().at(row);
    // A pattern containing a space may match across the boundary between two parts, so only then
    // is the joined search string built and searched.
    if (finder.pattern().contains(u' '))
        return finder.containedIn(recipient.searchString());
    if (finder.containedIn(recipient.addressView()) || finder.containedIn(recipient.nameView()))
        return true;
    // Field values are checked only when the recipient has any, and only the second element of
    // each entry is searched.
    if (recipient.fields()) {
        for (const FieldValues::Entry& entry : recipient.fields()->entries()) {
            if (finder.containedIn(entry.second))
                return true;
        }
    }
    return false;
}

QString RecipientListModel::searchTitle() const
{
    return tr("Search text in the list of recipients");
}

RecipientPtr RecipientListModel::selectedObject() const
{
    const int row = selectedIndex();
    // selectedIndex is checked against count, so a stale selection, no selection or no group
    // yields nullptr instead of an out-of-range access.
    return row >= 0 && row < count() ? m_group->recipients().at(row) : nullptr;
}

void RecipientListModel::setSelectedObject(const RecipientPtr& recipient)
{
    const qsizetype row = indexOfRecord(recipient);
    if (row >= 0)
        setSelectedIndex(row);
}

qsizetype RecipientListModel::indexOfRecord(const RecipientPtr& recipient) const
{
    if (!recipient || !m_group)
        return -1;
    const QList<RecipientPtr>& list = m_group->recipients();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Identity is tried first. Otherwise the first recipient for which isEqual holds wins, so
        // among duplicate records the earliest row is returned.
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
    // Only an empty name in column 2 counts as empty. It is shown as (empty) and drawn at 0.3
    // alpha, so the placeholder looks faint.
    const bool empty = index.column() == 2 && recipient.name().isEmpty();
    switch (role) {
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(recipient.enabled() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DisplayRole:
        if (index.column() == 1)
            return recipient.address();
        if (index.column() == 2)
            return empty ? tr("(empty)") : recipient.name();
        return {};
    case Qt::ForegroundRole: {
        const float alpha = empty ? 0.3f : 1.0f;
        // Disabled takes precedence over status, so a disabled recipient whose delivery failed is
        // still grey. Otherwise failed is red, sent is green and any other status is black.
        if (!recipient.enabled())
            return QColor::fromRgbF(0.5f, 0.5f, 0.5f, alpha);
        if (recipient.status() == Recipient::StatusFailed)
            return QColor::fromRgbF(0.8f, 0, 0, alpha);
        if (recipient.status() == Recipient::StatusSent)
            return QColor::fromRgbF(0, 0.5f, 0, alpha);
        return QColor::fromRgbF(0, 0, 0, alpha);
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // The status in a word as well as the colour, for screen readers and for everyone who
        // cannot tell the colours apart.
        if (recipient.status() == Recipient::StatusSent)
            return tr("Sent");
        if (recipient.status() == Recipient::StatusFailed)
            return tr("Failed");
        return tr("Not sent yet");
    default:
        return {};
    }
}

QVariant RecipientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QStringList titles{tr("Enabled"), tr("Address"), tr("Name")};
    // value returns an empty string for any section outside the three titles, so a bad section
    // does not fail.
    return titles.value(section);
}

void RecipientListModel::toggleEnabled(qsizetype row)
{
    const RecipientPtr recipient = m_group->recipients().at(row);
    recipient->setEnabled(!recipient->enabled());
    // The shared record is changed in place first. The store call then receives the record
    // together with its group and row.
    store().modifyRecipient(recipient, m_group, row);
}

void RecipientListModel::sortByColumn(int column)
{
    if (!m_group)
        return;
    const RecipientList& list = m_group->recipients();
    // Column 0 orders by enabled state, column 1 by address, and any other column by name.
    if (column == 0)
        store().reorderRecipients(m_group, RecordOrder::byEnabled(list));
    else
        store().reorderRecipients(m_group,
                                  RecordOrder::recipientsBy(list, column == 1 ? RecordOrder::RecipientText::Address
                                                                              : RecordOrder::RecipientText::Name));
}

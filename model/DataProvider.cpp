#include "model/DataProvider.h"

#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"
#include "model/ModelNotifications.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace N = ModelNotifications;

// Empty until the first loadData(): the built-in definitions made then are the first field
// definitions of the run, which gives them the ranks 0 to 4.
DataProvider::DataProvider(NotificationCenter& center) : m_center(center) {}

DocumentResult DataProvider::loadData(const QString& path)
{
    const bool hasFile = !path.isEmpty() && QFileInfo::exists(path);
    DocumentContents loaded;
    DocumentResult result;
    if (hasFile) {
        // Read into a fresh set first: a file that cannot be read leaves the open document be.
        result = DocumentFile::read(path, loaded);
        if (result.failed())
            return result;
    }

    m_nameOfFile = hasFile ? path : QString();
    if (m_recentFilesHook)
        m_recentFilesHook();

    // Empty the recipient lists first, so that a group still held elsewhere (a view, the
    // clipboard) keeps no recipients of the closed document.
    for (const GroupPtr& group : std::as_const(m_contents.groups))
        group->recipients().clear();
    m_contents = std::move(loaded);
    addPermanentFields();
    m_fileIsModified.store(false);
    return result;
}

DocumentResult DataProvider::saveData(const QString& path)
{
    const DocumentResult result = DocumentFile::write(path, m_contents);
    if (result.failed())
        return result;
    m_nameOfFile = path;
    if (m_recentFilesHook)
        m_recentFilesHook();
    m_fileIsModified.store(false);
    return result;
}

DocumentResult DataProvider::saveCurrentData()
{
    if (m_nameOfFile.isEmpty())
        return DocumentResult::failure(u"The document has not been saved yet: choose a file name with Save As."_s);
    return saveData(m_nameOfFile);
}

void DataProvider::addPermanentFields()
{
    BuiltInFields::addMissing(m_contents.fields);
}

void DataProvider::postNotificationName(const QString& name, const QVariantMap& userInfo)
{
    m_center.post(name, this, userInfo);
}

template <typename Change>
void DataProvider::performEdit(QStringView name, QStringView before, QStringView after, QVariantMap userInfo,
                               Change change)
{
    const QString notificationName = name.toString();
    userInfo.insert(N::keyOperation.toString(), before.toString());
    postNotificationName(notificationName, userInfo);
    change();
    userInfo.insert(N::keyOperation.toString(), after.toString());
    postNotificationName(notificationName, userInfo);
    m_fileIsModified.store(true);
}

namespace {

QVariantMap info(qsizetype index)
{
    return {{N::keyIndex.toString(), QVariant::fromValue(qlonglong(index))}};
}

template <typename Ptr> QVariantMap info(qsizetype index, QStringView key, const Ptr& record)
{
    QVariantMap map = info(index);
    map.insert(key.toString(), QVariant::fromValue(record));
    return map;
}

} // namespace

void DataProvider::insertGroup(const GroupPtr& group, qsizetype index)
{
    performEdit(N::groupsModifications, N::inserting, N::inserted, info(index, N::keyGroup, group),
                [&] { m_contents.groups.insert(index, group); });
}

void DataProvider::modifyGroup(const GroupPtr& group, qsizetype index)
{
    performEdit(N::groupsModifications, N::modifying, N::modified, info(index, N::keyGroup, group),
                [&] { m_contents.groups[index] = group; });
}

void DataProvider::removeGroupAtIndex(qsizetype index)
{
    performEdit(N::groupsModifications, N::removing, N::removed, info(index),
                [&] { m_contents.groups.removeAt(index); });
}

void DataProvider::removeGroupsAtIndexes(QList<qsizetype> indexes)
{
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const qsizetype index : std::as_const(indexes))
        removeGroupAtIndex(index);
}

void DataProvider::insertRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index)
{
    QVariantMap map = info(index, N::keyRecipient, recipient);
    map.insert(N::keyGroup.toString(), QVariant::fromValue(group));
    performEdit(N::recipientsModifications, N::inserting, N::inserted, map,
                [&] { group->recipients().insert(index, recipient); });
}

void DataProvider::modifyRecipient(const RecipientPtr& recipient, const GroupPtr& group, qsizetype index)
{
    QVariantMap map = info(index, N::keyRecipient, recipient);
    map.insert(N::keyGroup.toString(), QVariant::fromValue(group));
    performEdit(N::recipientsModifications, N::modifying, N::modified, map,
                [&] { group->recipients()[index] = recipient; });
}

void DataProvider::removeRecipientInGroup(const GroupPtr& group, qsizetype index)
{
    performEdit(N::recipientsModifications, N::removing, N::removed, info(index, N::keyGroup, group),
                [&] { group->recipients().removeAt(index); });
}

void DataProvider::insertLetter(const LetterPtr& letter, qsizetype index)
{
    performEdit(N::lettersModifications, N::inserting, N::inserted, info(index, N::keyLetter, letter),
                [&] { m_contents.letters.insert(index, letter); });
}

void DataProvider::modifyLetter(const LetterPtr& letter, qsizetype index)
{
    performEdit(N::lettersModifications, N::modifying, N::modified, info(index, N::keyLetter, letter),
                [&] { m_contents.letters[index] = letter; });
}

void DataProvider::removeLetterAtIndex(qsizetype index)
{
    performEdit(N::lettersModifications, N::removing, N::removed, info(index),
                [&] { m_contents.letters.removeAt(index); });
}

void DataProvider::insertField(const FieldPtr& field, qsizetype index)
{
    performEdit(N::fieldsModifications, N::inserting, N::inserted, info(index, N::keyField, field),
                [&] { m_contents.fields.insert(index, field); });
}

void DataProvider::modifyField(const FieldPtr& field, qsizetype index)
{
    performEdit(N::fieldsModifications, N::modifying, N::modified, info(index, N::keyField, field),
                [&] { m_contents.fields[index] = field; });
}

void DataProvider::removeFieldAtIndex(qsizetype index)
{
    performEdit(N::fieldsModifications, N::removing, N::removed, info(index),
                [&] { m_contents.fields.removeAt(index); });
}

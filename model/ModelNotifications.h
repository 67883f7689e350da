#pragma once

#include "model/Field.h"
#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"

#include <QMetaType>
#include <QStringView>

// Names and user-info keys of the document store's change notifications. Each editing operation
// posts one before the change ("inserting", "modifying", "removing") and one after it
// ("inserted", "modified", "removed").
namespace ModelNotifications {

inline constexpr QStringView groupsModifications = u"BXGroupsModifications";
inline constexpr QStringView recipientsModifications = u"BXRecipientsModifications";
inline constexpr QStringView lettersModifications = u"BXLettersModifications";
inline constexpr QStringView fieldsModifications = u"BXFieldsModifications";

inline constexpr QStringView keyOperation = u"operation";
inline constexpr QStringView keyIndex = u"index";
inline constexpr QStringView keyGroup = u"group";
inline constexpr QStringView keyRecipient = u"recipient";
inline constexpr QStringView keyLetter = u"letter";
inline constexpr QStringView keyField = u"field";

inline constexpr QStringView inserting = u"inserting";
inline constexpr QStringView inserted = u"inserted";
inline constexpr QStringView modifying = u"modifying";
inline constexpr QStringView modified = u"modified";
inline constexpr QStringView removing = u"removing";
inline constexpr QStringView removed = u"removed";

} // namespace ModelNotifications

Q_DECLARE_METATYPE(GroupPtr)
Q_DECLARE_METATYPE(RecipientPtr)
Q_DECLARE_METATYPE(LetterPtr)
Q_DECLARE_METATYPE(FieldPtr)

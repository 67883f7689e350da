/*
 * Walks groups, the current group's recipients and the letters as three nested levels, each with
 * an index and the object at that index. A level that runs out goes back to index −1 with no
 * object, so its next walk starts at the first entry. advance() steps through the letters first
 * and, when they are done, moves to the next recipient, across groups if needed.
 */
#include "send/SendingCursor.h"

bool SendingCursor::nextGroup(const QList<GroupPtr>& groups)
{
    group.reset();
    while (++groupIndex < groups.size()) {
        if (groups.at(groupIndex)->enabled()) {
            group = groups.at(groupIndex);
            recipientIndex = -1;
            return true;
        }
    }
    groupIndex = -1;
    return false;
}

bool SendingCursor::nextRecipient()
{
    recipient.reset();
    if (!group)
        return false;
    const RecipientList& recipients = group->recipients();
    while (++recipientIndex < recipients.size()) {
        const RecipientPtr& candidate = recipients.at(recipientIndex);
        // Recipients already marked sent are passed over, so Continue reaches only those still
        // owed letters.
        if (candidate->enabled() && candidate->status() != Recipient::StatusSent) {
            recipient = candidate;
            statusBefore = candidate->status();
            return true;
        }
    }
    recipientIndex = -1;
    return false;
}

bool SendingCursor::nextLetter(const QList<LetterPtr>& letters)
{
    letter.reset();
    while (++letterIndex < letters.size()) {
        if (letters.at(letterIndex)->enabled()) {
            letter = letters.at(letterIndex);
            return true;
        }
    }
    letterIndex = -1;
    return false;
}

bool SendingCursor::nextRecipientFromGroups(const QList<GroupPtr>& groups)
{
    if (!group)
        nextGroup(groups);
    // A group with no recipient left gives way to the next enabled group; group is null once every
    // group is used.
    while (group && !nextRecipient())
        nextGroup(groups);
    return group != nullptr;
}

bool SendingCursor::advance(const QList<GroupPtr>& groups, const QList<LetterPtr>& letters)
{
    if (!recipient) {
        nextRecipientFromGroups(groups);
        letterIndex = -1;
        if (recipient)
            nextLetter(letters);
    } else if (!nextLetter(letters)) {
        // nextLetter has already set letterIndex back to −1, so the new recipient starts at its
        // first enabled letter.
        nextRecipientFromGroups(groups);
        if (recipient)
            nextLetter(letters);
    }
    return group && recipient && letter;
}

bool SendingCursor::advanceToNextRecipient(const QList<GroupPtr>& groups, const QList<LetterPtr>& letters)
{
    recipient.reset();
    return advance(groups, letters);
}

bool SendingCursor::atLastLetter(const QList<LetterPtr>& letters) const
{
    for (qsizetype i = letterIndex + 1; i < letters.size(); ++i) {
        if (letters.at(i)->enabled())
            return false;
    }
    return true;
}

#pragma once

#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"

#include <QList>

// Where a sending run stands: the current group, recipient (position within its group) and
// letter, by position and by reference. Messages go group by group, recipient by recipient,
// every enabled letter to a recipient before the next one (letters innermost); disabled groups,
// recipients and letters and recipients already sent are passed over. A plain value: a copy
// walked forward shows what comes next without moving the run.
struct SendingCursor
{
    int groupIndex = -1; // −1: before the first
    int recipientIndex = -1;
    int letterIndex = -1;
    GroupPtr group;
    RecipientPtr recipient;
    LetterPtr letter;
    // The recipient's status when the cursor came to it: a run that stops between its letters
    // puts it back, so that Continue gives it the letters it has not had.
    char statusBefore = Recipient::StatusNotSent;

    // Moves to the next message; false (and no current recipient) when none is left.
    bool advance(const QList<GroupPtr>& groups, const QList<LetterPtr>& letters);
    // Moves to the first letter of the next recipient, passing over the current recipient's
    // other letters (they go elsewhere); false when no recipient is left.
    bool advanceToNextRecipient(const QList<GroupPtr>& groups, const QList<LetterPtr>& letters);
    // The current letter is the recipient's last enabled one.
    bool atLastLetter(const QList<LetterPtr>& letters) const;

private:
    bool nextGroup(const QList<GroupPtr>& groups);
    bool nextRecipient();
    bool nextLetter(const QList<LetterPtr>& letters);
    bool nextRecipientFromGroups(const QList<GroupPtr>& groups);
};

#pragma once

#include "model/Group.h"
#include "model/Recipient.h"
#include "send/SendingReset.h"

#include <QString>

class MailSenderController;
struct SendingRunResult;

// What the sending engine tells its front end (the progress sheet of the desktop program, or
// the command line). The engine opens no window: every prompt, status text, question and the
// summary go through here. Every call has a harmless default.
class SendingListener
{
public:
    enum Operation { Cancel = -1, Anew = 0, Continue = 1 };

    virtual ~SendingListener() = default;

    // A run (or a reset, attributeMode) begins: the progress window would open now.
    virtual void runStarted(bool attributeMode) { Q_UNUSED(attributeMode); }
    virtual void promptChanged(const QString& prompt) { Q_UNUSED(prompt); }
    virtual void statusChanged(const QString& status) { Q_UNUSED(status); }
    // The status text is the message counter ("Delivering message [index of total]", perhaps
    // with the rate limit), with its counts: a front end that shows its own counter need not
    // read the text. By default it is one more statusChanged.
    virtual void counterStatusChanged(const QString& status, int index, int total)
    {
        Q_UNUSED(index);
        Q_UNUSED(total);
        statusChanged(status);
    }
    // The bar, 0 to 100; called only when the bar really moves.
    virtual void progressChanged(int percent) { Q_UNUSED(percent); }
    virtual void cancelEnabledChanged(bool enabled) { Q_UNUSED(enabled); }
    // Busy (spinning indicator) on or off.
    virtual void busyChanged(bool busy) { Q_UNUSED(busy); }

    // "Select sending operation": some recipients were sent already (allSent: every one of
    // them, so that Continue sends nobody). The engine waits in its Asking phase until
    // engine.answerOperation() brings the answer, now or later; by default it continues.
    virtual void operationRequested(MailSenderController& engine, bool allSent);
    // "Nothing to send".
    virtual void nothingToSend() {}

    // One more outcome: index of total.
    virtual void messageCompleted(int index, int total)
    {
        Q_UNUSED(index);
        Q_UNUSED(total);
    }
    // A recipient has had all its letters in this run and keeps status for good; what a front
    // end writes ahead to survive a crash.
    virtual void recipientSettled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient,
                                  int recipientIndex)
    {
        Q_UNUSED(group);
        Q_UNUSED(groupIndex);
        Q_UNUSED(recipient);
        Q_UNUSED(recipientIndex);
    }
    // The reset before the run (Anew) is for good: the
    // first recipient of the run settles next. Until then the reset is provisional: a run that
    // ends before puts back every status it changed. changes: those statuses (what a front end
    // writes ahead before the first settled recipient, so that a crash keeps the reset too).
    virtual void resetTakesEffect(const QList<SendingReset::Change>& changes) { Q_UNUSED(changes); }
    // The recipient list should be redrawn (statuses changed in bulk).
    virtual void recipientsChanged() {}

    // The summary of a finished run ("Sending completed successfully" and the rest).
    virtual void sendingComplete(const SendingRunResult& result) { Q_UNUSED(result); }
    // The run or reset is over and the window would close.
    virtual void runEnded() {}
};

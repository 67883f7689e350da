/*
 * By default the operation question is answered at once with Continue, whatever allSent says.
 */
#include "send/SendingListener.h"

#include "send/MailSenderController.h"

void SendingListener::operationRequested(MailSenderController& engine, bool allSent)
{
    Q_UNUSED(allSent);
    engine.answerOperation(Continue);
}

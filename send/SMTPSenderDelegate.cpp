/*
 * Empty bodies for the delegate's three notifications: by default none of them does anything.
 */
#include "send/SMTPSenderDelegate.h"

void SMTPSenderDelegate::messageDelivered(const QString&, const SmtpOutcome&) {}
void SMTPSenderDelegate::sendingFailed(const SmtpOutcome&) {}
void SMTPSenderDelegate::messageHandedOver() {}

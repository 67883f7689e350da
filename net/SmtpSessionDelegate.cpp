/*
 * Empty default bodies, so a delegate overrides only the outcome calls it needs.
 */
#include "net/SmtpSessionDelegate.h"

void SmtpSessionDelegate::messageDelivered(const QString&, const SmtpOutcome&) {}
void SmtpSessionDelegate::sendingFailed(const SmtpOutcome&) {}
void SmtpSessionDelegate::messageHandedOver() {}

/*
 * Gives every SmtpClientDelegate callback an empty body, so a delegate overrides only the steps it
 * reacts to. Any report it leaves alone is silently dropped, so a delegate that must end on a step
 * has to override it.
 */
#include "net/SmtpClientDelegate.h"

void SmtpClientDelegate::connectionEstablished(SmtpClient*) {}
void SmtpClientDelegate::serviceInitialized(SmtpClient*) {}
void SmtpClientDelegate::authenticationCompleted(SmtpClient*) {}
void SmtpClientDelegate::authenticationFailed(SmtpClient*) {}
void SmtpClientDelegate::transactionResetCompleted(SmtpClient*) {}
void SmtpClientDelegate::transactionResetFailed(SmtpClient*) {}
void SmtpClientDelegate::messageDataWritten(SmtpClient*) {}
void SmtpClientDelegate::messageSent(SmtpClient*) {}
void SmtpClientDelegate::messageNotSent(SmtpClient*) {}
void SmtpClientDelegate::connectionLost(SmtpClient*) {}
void SmtpClientDelegate::connectionTimedOut(SmtpClient*) {}
void SmtpClientDelegate::connectionTerminated(SmtpClient*) {}
void SmtpClientDelegate::requestCancelled(SmtpClient*) {}
void SmtpClientDelegate::quitCompleted(SmtpClient*) {}

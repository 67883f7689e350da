#pragma once

#include "send/SendingRunResult.h"

#include <QByteArray>

// The failed recipients of a run as the summary lists them and saves them: temporary refusals
// (4xx replies) are the ones that Continue is likely to get through.
namespace FailureReport {

bool likelyOnContinue(const SmtpOutcome& outcome);
// RFC 4180 CSV in UTF-8 with a header line: group, name, address, reply code, server reply,
// reason, and "yes"/"no" for likely to succeed on Continue.
QByteArray csv(const QList<SendingRunResult::Failure>& failures);

} // namespace FailureReport

#pragma once

#include "send/SmtpReply.h"

#include <QString>

// Why a message was refused or a connection failed: the server's last reply (when there was
// one) and a sentence for the user naming what went wrong.
struct SmtpOutcome
{
    SmtpReply reply;
    QString reason;

    // The reason followed by the server's reply, for logs and summaries.
    QString describe() const;
};

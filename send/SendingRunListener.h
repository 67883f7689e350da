#pragma once

#include "send/SendingListener.h"

#include <QString>

// What a SendingRun tells its front end: everything the engine reports (progress, status texts,
// the Continue/Anew question, each settled recipient, the summary), and what the run adds around
// it. The desktop program's progress window and letterfall-cli are two implementations. Every
// call has a harmless default.
class SendingRunListener : public SendingListener
{
public:
    // A save or a journal write went wrong; message says what and what became of the run
    // (a journal that cannot be written cancels it, so that a crash cannot send twice).
    virtual void problemOccurred(const QString& message) { Q_UNUSED(message); }
};

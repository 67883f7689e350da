#pragma once

// Marks the sending engine's and the sending run's own steps on the call stack. Nothing reached
// from such a step may wait for events (a modal dialog's exec(), a local event loop): the run's
// timers and the server's replies would then be handled inside one of its own steps. A check in
// the tests watches for the event loop going idle while depth() is above 0.
class SendingCallStack
{
public:
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // How many steps of the engine or the run the current call is within (on this thread).
    static int depth();
};

/*
 * A count per thread of live Scope objects: each constructor adds one and each destructor removes
 * it again.
 */
#include "send/SendingCallStack.h"

namespace {

thread_local int g_depth = 0;

} // namespace

SendingCallStack::Scope::Scope()
{
    ++g_depth;
}

SendingCallStack::Scope::~Scope()
{
    --g_depth;
}

int SendingCallStack::depth()
{
    return g_depth;
}

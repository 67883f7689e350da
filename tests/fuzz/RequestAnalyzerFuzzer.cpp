// Feeds arbitrary bytes to the request analysis as one raw message from the mailbox. Hostile
// mail must never crash it, nor make it read or write out of bounds.
#include "import/RequestAnalyzer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray message(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SubscriptionRequest> request = RequestAnalyzer::analyze(message, SubscriptionKeywords{});
    size_t total = 0;
    if (request) {
        for (const QString& address : request->emailList)
            total += size_t(address.size());
        for (const QString& value : request->fields)
            total += size_t(value.size());
    }
    return total == SIZE_MAX ? 1 : 0;
}

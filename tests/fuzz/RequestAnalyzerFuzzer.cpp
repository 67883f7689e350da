// Feeds arbitrary bytes to what the mailbox run does with one raw message: the delivery-report
// reading, then the request analysis. Hostile mail must never crash either, nor make it read or
// write out of bounds.
#include "import/BounceClassifier.h"
#include "import/RequestAnalyzer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray message(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SubscriptionRequest> request = RequestAnalyzer::analyze(message, SubscriptionKeywords{});
    size_t total = 0;
    for (const BounceRecipient& recipient : BounceClassifier::classify(message).recipients)
        total += size_t(recipient.address.size() + recipient.diagnostic.size());
    if (request) {
        for (const QString& address : request->emailList)
            total += size_t(address.size());
        for (const QString& value : request->fields)
            total += size_t(value.size());
    }
    return total == SIZE_MAX ? 1 : 0;
}

// Feeds arbitrary bytes to the address scanner (as a file of any format would be) and the text
// to the mailbox list reader (as the clipboard's text would be): every address found must be
// one the scanner itself calls an address, and nothing may read outside the bytes.
#include "import/AddressScanner.h"
#include "import/MailboxList.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    AddressScanner scanner;
    scanner.scanBytes(bytes);
    size_t total = 0;
    for (const QString& address : scanner.array()) {
        const QByteArray utf8 = address.toUtf8();
        if (!AddressScanner::isAddress(utf8.constData(), int(utf8.size())))
            __builtin_trap();
        total += size_t(address.size());
    }
    for (const MailboxList::Mailbox& mailbox : MailboxList::parse(QString::fromUtf8(bytes)))
        total += size_t(MailboxList::format(mailbox.name, mailbox.address).size());
    return total == SIZE_MAX ? 1 : 0;
}

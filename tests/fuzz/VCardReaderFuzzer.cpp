// Feeds arbitrary bytes to the vCard reader and builds an address book from what it read, as a
// dropped or chosen file would be.
#include "import/AddressBook.h"
#include "import/VCardReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const AddressBook book = AddressBook::fromContacts(VCardReader::read(bytes));
    size_t total = 0;
    for (qsizetype i = 0; i < book.people().size(); ++i) {
        const VCardContact& person = book.people().at(i);
        total += size_t(person.primaryEmail().size() + person.firstName().size() + person.lastName().size());
        total += size_t(book.groupsOfPerson(i).size());
    }
    return total == SIZE_MAX ? 1 : 0;
}

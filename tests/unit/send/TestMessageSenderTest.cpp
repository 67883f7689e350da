// What a test message may be sent to, and whom it is merged for.
#include "tests/support/DocumentBuilder.h"

#include "model/DataProvider.h"
#include "send/TestMessageSender.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each case hands an address to addressProblem, and a null result means the address is accepted,
// so the check compares isNull() with the flag. White space around the address is accepted. Empty
// or blank input is refused, as are a space inside the address, a second header line after CR LF,
// and angle brackets.
TEST(TestMessageSender, AddressProblems)
{
    const struct
    {
        QString address;
        bool accepted;
    } cases[] = {
        {u"ann@example.org"_s, true},
        {u"  ann@example.org \n"_s, true}, // white space around it does not count
        {u""_s, false},
        {u"   "_s, false},
        {u"not an address"_s, false},
        {u"jo hn@example.org"_s, false},
        {u"ann@example.org\r\nBcc: eve@example.org"_s, false},
        {u"<ann@example.org>"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestMessageSender::addressProblem(c.address).isNull(), c.accepted) << c.address.toStdString();
}

// recipientFor chooses the recipient a test message is merged for and reports that recipient's
// group through the out pointer. The cases walk its fallbacks in order: a selected recipient in
// the document wins, with its own group even when another group is selected. Next comes the first
// recipient of the selected group, then the first recipient of the whole document.
TEST(TestMessageSender, RecipientForSelectionGroupOrDocument)
{
    DataProvider document;
    const GroupPtr empty = DocumentBuilder::group(u"Empty"_s);
    const GroupPtr first = DocumentBuilder::group(u"First"_s);
    const GroupPtr last = DocumentBuilder::group(u"Last"_s);
    const RecipientPtr ann = DocumentBuilder::recipient(u"ann@example.org"_s);
    const RecipientPtr bob = DocumentBuilder::recipient(u"bob@example.org"_s);
    const RecipientPtr cid = DocumentBuilder::recipient(u"cid@example.org"_s);
    first->recipients() = {ann, bob};
    last->recipients() = {cid};
    // stranger is never put into any group, so it plays a selection that is no longer in the
    // document and must fall through to the document's first recipient.
    const RecipientPtr stranger = DocumentBuilder::recipient(u"stranger@example.org"_s);

    const struct
    {
        const char* what;
        RecipientPtr selected;
        GroupPtr selectedGroup;
        RecipientPtr expected;
        GroupPtr expectedGroup;
    } cases[] = {
        {"selected recipient", bob, nullptr, bob, first},
        {"selected recipient of another group", cid, first, cid, last},
        {"first of the selected group", nullptr, last, cid, last},
        {"selected group empty: first of the document", nullptr, empty, ann, first},
        {"nothing selected", nullptr, nullptr, ann, first},
        {"a recipient no longer in the document", stranger, nullptr, ann, first},
    };
    // The empty group comes first so the document fallback has to pass over it to reach ann in
    // first.
    document.groups() = {empty, first, last};
    for (const auto& c : cases) {
        GroupPtr group;
        EXPECT_EQ(TestMessageSender::recipientFor(document, c.selected, c.selectedGroup, &group), c.expected) << c.what;
        EXPECT_EQ(group, c.expectedGroup) << c.what;
    }

    // With only an empty group left there is no recipient at all: the call returns null and clears
    // the out group, which is preset to first so a stale value would show.
    document.groups() = {empty};
    GroupPtr group = first;
    EXPECT_EQ(TestMessageSender::recipientFor(document, nullptr, nullptr, &group), nullptr);
    EXPECT_EQ(group, nullptr);
}

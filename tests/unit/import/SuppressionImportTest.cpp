// The suppression list in imports: what every kind of import skips and reports, what requests and
// bounces add, and what a subscribe request from the address itself lifts.
#include "import/AddressBookImport.h"
#include "import/GroupColumnRouting.h"
#include "import/ImportRun.h"
#include "import/Pop3SubscriptionRun.h"
#include "import/RequestAnalyzer.h"
#include "import/VCardReader.h"
#include "model/DataProvider.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Reason = SuppressionEntry::Reason;

namespace {

// Appends recipients in the given order with their enabled flag; the order matters, because
// describe reports recipients in group order.
GroupPtr groupWith(const QString& name, const QList<std::pair<QString, bool>>& recipients)
{
    GroupPtr group = Group::create();
    group->setName(name);
    for (const auto& [address, enabled] : recipients) {
        RecipientPtr r = Recipient::create();
        r->setAddress(address);
        r->setEnabled(enabled);
        group->recipients().append(r);
    }
    return group;
}

// Main holds ann (disabled after her unsubscribe) and cy; Other holds cy. ann and bob are on the list.
struct Fixture
{
    DataProvider document;
    // Members are initialised in declaration order, so main and other already exist when the
    // constructor body puts them into document.
    GroupPtr main = groupWith(u"Main"_s, {{u"ann@x.org"_s, false}, {u"cy@x.org"_s, true}});
    GroupPtr other = groupWith(u"Other"_s, {{u"cy@x.org"_s, true}});

    Fixture()
    {
        // Replaces the whole group list, so the document holds exactly these two groups in this
        // order.
        document.groups() = {main, other};
        const QDateTime date = QDateTime::fromString(u"2026-01-01T00:00:00Z"_s, Qt::ISODate);
        // The bob entry is stored in mixed case while rows use other capitals, so the tests show
        // that matching ignores case and the entry keeps its stored spelling.
        document.suppress({{u"ann@x.org"_s, date, Reason::Unsubscribed}, {u"Bob@X.org"_s, date, Reason::Bounced}});
    }

    // Marks disabled recipients with " (off)", so a single list comparison checks membership,
    // order and enabled state together.
    QStringList describe(const GroupPtr& group) const
    {
        QStringList list;
        for (const RecipientPtr& r : group->recipients())
            list.append(r->address() + (r->enabled() ? u""_s : u" (off)"_s));
        return list;
    }

    // Lists entries in the order the suppression list keeps them, each as the address followed by
    // the reason cast to a character. The expected strings rely on Unsubscribed printing as U,
    // Bounced as B and removal as R.
    QStringList suppressed() const
    {
        QStringList list;
        for (const SuppressionEntry& e : document.suppressions().entries())
            list.append(e.address + u' ' + QChar(char16_t(e.reason)));
        return list;
    }

    // Builds a request for main with a mapping for two columns; every row in these tests holds an
    // address followed by a name.
    ImportRequest rows(const QList<ImportRow>& rows, ImportOperation operation = ImportOperation::Import) const
    {
        ImportRequest request;
        request.group = main;
        request.operation = operation;
        request.rows = rows;
        request.mapping.build(2, {});
        return request;
    }
};

// The address goes into both emailList and the RECIPIENTADDRESS field, while the sender is set
// separately, so a request can subscribe an address other than its sender's.
SubscriptionRequest subscribe(const QString& address, const QString& sender)
{
    SubscriptionRequest r;
    r.kind = SubscriptionRequest::Kind::Subscribe;
    r.sender = sender;
    r.emailList = {address, sender};
    r.fields = {{u"RECIPIENTADDRESS"_s, address}, {u"RECIPIENTNAME"_s, u""_s}};
    return r;
}

// The first address also serves as the sender, so the list must not be empty. For a bounce, the
// daemon comes first and the failed addresses follow.
SubscriptionRequest unsubscribe(const QStringList& addresses, bool bounce = false)
{
    SubscriptionRequest r;
    r.kind = SubscriptionRequest::Kind::Unsubscribe;
    r.sender = addresses.first();
    r.bounce = bounce;
    r.emailList = addresses;
    return r;
}

} // namespace

TEST(SuppressionImport, DelimitedTextSkipsSuppressedAddressesUnlessAskedAndReportsThem)
{
    Fixture f;
    ImportRun run(f.document);
    // bob twice and in capitals: one address skipped. ann is held: the subscribe operation does
    // not re-enable her either.
    ImportResult result = run.run(f.rows({{u"BOB@x.org"_s, u"Bob"_s},
                                          {u"bob@x.org"_s, u"Bob"_s},
                                          {u"ann@x.org"_s, u"Ann"_s},
                                          {u"dan@x.org"_s, u"Dan"_s}},
                                         ImportOperation::Subscribe));
    // dan is the only address added; ann stays disabled.
    EXPECT_EQ(f.describe(f.main), (QStringList{u"ann@x.org (off)"_s, u"cy@x.org"_s, u"dan@x.org"_s}));
    // The held-back row does not even copy its name onto the existing ann recipient.
    EXPECT_EQ(f.main->recipients().first()->name(), QString());
    EXPECT_EQ(result.numberOfImportedEmails, 1);
    // skippedSuppressed counts distinct addresses (bob and ann, so 2), while the message's "on the
    // suppression list: 3" counts rows: two bob rows plus the ann row.
    EXPECT_EQ(result.skippedSuppressed, 2);
    EXPECT_EQ(result.message(), u"Rows read: 4\nAdded: 1\nUpdated: 0\nUnchanged: 0\nRefused: 0\nSkipped: 3 (header "
                                "row: 0, on the suppression list: 3)\n2 addresses on the suppression list were "
                                "skipped (they unsubscribed, were removed by request or bounced)."_s);

    // Only suppressed addresses: nothing to import, and the reason why.
    result = run.run(f.rows({{u"bob@x.org"_s, u"Bob"_s}}));
    // When every row is held back, the outcome is NothingToImport, and the message puts the
    // generic sentence before the counts.
    EXPECT_EQ(result.outcome, ImportResult::Outcome::NothingToImport);
    EXPECT_EQ(result.message(), u"There is no new information in your file!\n\nRows read: 1\nAdded: 0\nUpdated: "
                                "0\nUnchanged: 0\nRefused: 0\nSkipped: 1 (header row: 0, on the suppression list: "
                                "1)\n1 address on the suppression list was skipped (it unsubscribed, was removed by "
                                "request or bounced)."_s);

    // Asked to: they come in, and stay on the list.
    ImportRequest anyway = f.rows({{u"bob@x.org"_s, u"Bob"_s}, {u"ann@x.org"_s, u"Ann"_s}}, ImportOperation::Subscribe);
    // importSuppressed lets the listed addresses through; ann is re-enabled and bob is appended
    // after dan.
    anyway.importSuppressed = true;
    result = run.run(anyway);
    EXPECT_EQ(result.skippedSuppressed, 0);
    EXPECT_EQ(f.describe(f.main), (QStringList{u"ann@x.org"_s, u"cy@x.org"_s, u"dan@x.org"_s, u"bob@x.org"_s}));
    // The option does not lift suppression: both entries stay, with their old spelling and reason.
    EXPECT_EQ(f.suppressed(), (QStringList{u"ann@x.org U"_s, u"Bob@X.org B"_s}));

    // Taking recipients out is never held back.
    result = run.run(f.rows({{u"bob@x.org"_s, QString()}}, ImportOperation::Remove));
    // Remove is not filtered by the suppression list; its one row counts as processed.
    EXPECT_EQ(result.numberOfImportedEmails, 1);
    EXPECT_EQ(result.skippedSuppressed, 0);
}

TEST(SuppressionImport, AddressScanAndAddressBookSkipSuppressedAddresses)
{
    Fixture f;
    QTemporaryDir dir;
    // The free text holds three addresses: bob, eve, and ann in other capitals. Only eve is not
    // suppressed.
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"mail.txt"_s), "bob@x.org, eve@x.org and Ann@X.org"));
    ImportRun run(f.document);
    ImportRequest scan;
    scan.source = ImportRequest::Source::AnyFiles;
    scan.group = f.other;
    scan.locations = {dir.filePath(u"mail.txt"_s)};
    ImportResult result = run.run(scan);
    // eve joins Other after cy, and the two suppressed addresses are counted as skipped.
    EXPECT_EQ(f.describe(f.other), (QStringList{u"cy@x.org"_s, u"eve@x.org"_s}));
    EXPECT_EQ(result.skippedSuppressed, 2);
    EXPECT_TRUE(result.message().endsWith(u"2 addresses on the suppression list were skipped (they unsubscribed, "
                                          "were removed by request or bounced)."_s));

    // Two contacts, of which only bob is suppressed, so the address-book import adds fay and skips
    // 1.
    const AddressBook book = AddressBook::fromContacts(
        VCardReader::read("BEGIN:VCARD\nVERSION:3.0\nN:B;Bob;;;\nEMAIL:bob@x.org\nEND:VCARD\n"
                          "BEGIN:VCARD\nVERSION:3.0\nN:F;Fay;;;\nEMAIL:fay@x.org\nEND:VCARD\n"));
    ImportGroups groups;
    groups.refresh(book);
    AddressBookImport::Settings settings;
    // Contacts without a group of their own go to Other.
    settings.defaultGroup = f.other;
    result = run.run(AddressBookImport::request(book, groups, f.document, settings));
    EXPECT_EQ(f.describe(f.other), (QStringList{u"cy@x.org"_s, u"eve@x.org"_s, u"fay@x.org"_s}));
    EXPECT_EQ(result.skippedSuppressed, 1);
}

TEST(SuppressionImport, UnsubscribeRequestsAndBouncesListWhatTheyWithdrew)
{
    struct Case
    {
        const char* name;
        QList<SubscriptionRequest> requests;
        bool remove;
        QStringList main;
        QStringList listed;
        QString dated; // the entry this run added or updated
    };
    const QList<Case> cases = {
        // A request from cy disables cy everywhere; the address no group holds is not listed.
        {"request disables",
         {unsubscribe({u"cy@x.org"_s, u"stranger@x.org"_s})},
         false,
         {u"ann@x.org (off)"_s, u"cy@x.org (off)"_s},
         {u"ann@x.org U"_s, u"Bob@X.org B"_s, u"cy@x.org U"_s},
         u"cy@x.org"_s},
        {"request removes",
         {unsubscribe({u"cy@x.org"_s})},
         true,
         {u"ann@x.org (off)"_s},
         {u"ann@x.org U"_s, u"Bob@X.org B"_s, u"cy@x.org R"_s},
         u"cy@x.org"_s},
        // A bounce names its daemon and the failed address.
        {"bounce",
         {unsubscribe({u"mailer-daemon@mx.x.org"_s, u"cy@x.org"_s}, true)},
         false,
         {u"ann@x.org (off)"_s, u"cy@x.org (off)"_s},
         {u"ann@x.org U"_s, u"Bob@X.org B"_s, u"cy@x.org B"_s},
         u"cy@x.org"_s},
        // ann was disabled already: listed again, with the new reason and date, in her old place.
        {"already disabled",
         {unsubscribe({u"ann@x.org"_s}, true)},
         false,
         {u"ann@x.org (off)"_s, u"cy@x.org"_s},
         {u"ann@x.org B"_s, u"Bob@X.org B"_s},
         u"ann@x.org"_s},
    };
    // Each case gets a fresh fixture, so the cases do not see each other's changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Pop3SubscriptionRun run(f.document);
        Pop3SubscriptionRequest request;
        request.defaultGroup = f.main;
        request.unsubscribeRemove = c.remove;
        // The checked entry's date must fall between a second before the run and the moment after
        // it, which proves this run set it, unlike the fixture's older dates.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        // The requests are applied to main as the default group; remove decides between disabling
        // and removing the withdrawn recipient.
        run.apply(c.requests, request);
        EXPECT_EQ(f.describe(f.main), c.main);
        EXPECT_EQ(f.suppressed(), c.listed);
        const SuppressionEntry* dated = f.document.suppressions().find(c.dated);
        ASSERT_TRUE(dated);
        EXPECT_GE(dated->date, before);
        EXPECT_LE(dated->date, QDateTime::currentDateTimeUtc());
        // The stored date is expected to be in UTC, not local time.
        EXPECT_EQ(dated->date.timeSpec(), Qt::UTC);
    }
}

TEST(SuppressionImport, OnlyASubscribeRequestFromTheAddressItselfLiftsItsSuppression)
{
    Fixture f;
    Pop3SubscriptionRun run(f.document);
    Pop3SubscriptionRequest request;
    request.defaultGroup = f.main;
    // Someone subscribes bob, and ann's address is named by a stranger: both skipped.
    Pop3SubscriptionResult result =
        run.apply({subscribe(u"bob@x.org"_s, u"eve@x.org"_s), subscribe(u"ann@x.org"_s, u"eve@x.org"_s)}, request);
    EXPECT_EQ(f.describe(f.main), (QStringList{u"ann@x.org (off)"_s, u"cy@x.org"_s}));
    EXPECT_EQ(result.import.skippedSuppressed, 2);
    EXPECT_EQ(result.import.outcome, ImportResult::Outcome::NothingToImport);
    EXPECT_TRUE(result.message().endsWith(u"2 addresses on the suppression list were skipped (they unsubscribed, "
                                          "were removed by request or bounced)."_s));

    // Bob asks himself (his address in other capitals): he is back and off the list.
    result = run.apply({subscribe(u"bob@x.org"_s, u"BOB@x.org"_s)}, request);
    EXPECT_EQ(result.import.skippedSuppressed, 0);
    EXPECT_EQ(f.describe(f.main), (QStringList{u"ann@x.org (off)"_s, u"cy@x.org"_s, u"bob@x.org"_s}));
    EXPECT_EQ(f.suppressed(), (QStringList{u"ann@x.org U"_s}));

    // With the option a stranger's request goes through too, but the list keeps ann.
    request.importSuppressed = true;
    result = run.apply({subscribe(u"ann@x.org"_s, u"eve@x.org"_s)}, request);
    EXPECT_EQ(result.import.numberOfImportedEmails, 1);
    EXPECT_TRUE(f.main->recipients().first()->enabled());
    EXPECT_EQ(f.suppressed(), (QStringList{u"ann@x.org U"_s}));

    // Subscribe and unsubscribe from ann in one run: she ends disabled and listed.
    request.importSuppressed = false;
    // Requests apply in list order: ann's own subscribe lifts her entry, then her unsubscribe
    // disables her and lists her again, so the later request decides the end state.
    run.apply({subscribe(u"ann@x.org"_s, u"ann@x.org"_s), unsubscribe({u"ann@x.org"_s})}, request);
    EXPECT_FALSE(f.main->recipients().first()->enabled());
    EXPECT_EQ(f.suppressed(), (QStringList{u"ann@x.org U"_s}));
}

TEST(SuppressionImport, BouncesAreToldFromRequests)
{
    // Wraps a body in minimal mail headers ending with a blank line, and analyzes it with default
    // keywords.
    const auto analyze = [](const QByteArray& from, const QByteArray& contentType, const QByteArray& body) {
        const QByteArray mail = "From: " + from +
                                "\r\nTo: list@example.org\r\nSubject: Undelivered Mail\r\n"
                                "MIME-Version: 1.0\r\nContent-Type: " +
                                contentType + "\r\n\r\n" + body;
        return RequestAnalyzer::analyze(mail, SubscriptionKeywords{});
    };
    // A multipart/report with a plain part and a delivery-status part, split by the boundary "b".
    const QByteArray report = "--b\r\nContent-Type: text/plain\r\n\r\nann@x.org: mailbox unknown\r\n--b\r\n"
                              "Content-Type: message/delivery-status\r\n\r\nFinal-Recipient: rfc822; ann@x.org\r\n"
                              "--b--\r\n";
    struct Case
    {
        const char* name;
        std::optional<SubscriptionRequest> request;
        bool bounce;
        QString sender;
    };
    // A relay is recognised as a bounce by the report's content type, MAILER-DAEMON and postmaster
    // by the sender. Expected senders are lower-cased and stripped of the display name, and
    // postmaster-fan is not taken for postmaster.
    const QList<Case> cases = {
        {"delivery report from a relay",
         analyze("relay@mx.example.org", "multipart/report; report-type=delivery-status; boundary=b", report), true,
         u"relay@mx.example.org"_s},
        {"mailer daemon", analyze("Mail Delivery System <MAILER-DAEMON@mx.example.org>", "text/plain", "returned"),
         true, u"mailer-daemon@mx.example.org"_s},
        {"postmaster", analyze("postmaster@example.org", "text/plain", "undelivered"), true,
         u"postmaster@example.org"_s},
        {"a person's request", analyze("Ann <Ann@x.org>", "text/plain", "please unsubscribe me"), false,
         u"ann@x.org"_s},
        {"a person called postmaster-fan", analyze("postmaster-fan@x.org", "text/plain", "unsubscribe"), false,
         u"postmaster-fan@x.org"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must yield a request, and all of them are unsubscribes, bounce or not.
        ASSERT_TRUE(c.request);
        EXPECT_EQ(c.request->kind, SubscriptionRequest::Kind::Unsubscribe);
        EXPECT_EQ(c.request->bounce, c.bounce);
        EXPECT_EQ(c.request->sender, c.sender);
    }
}

// The import's own operations on the user's list of addresses (the wizard's subscription choice
// with a text file, and "letterfall-cli import --op"): subscribe holds suppressed addresses back
// as every import does; unsubscribe and remove list what they took out, as requests by mail do.
TEST(SuppressionImport, TextFileOperationsFollowAndFillTheSuppressionList)
{
    struct Case
    {
        const char* name;
        ImportOperation operation;
        bool importSuppressed;
        QList<ImportRow> rows;
        QStringList main;
        QStringList listed;
        int skipped;
        QString dated; // the entry this run added or listed anew, if any
    };
    // The fixture's suppression list, expected after every operation that lists nothing.
    const QStringList unchanged{u"ann@x.org U"_s, u"Bob@X.org B"_s};
    const QList<Case> cases = {
        {"subscribe holds back bob and ann",
         ImportOperation::Subscribe,
         false,
         {{u"bob@x.org"_s, u"Bob"_s}, {u"ann@x.org"_s, u"Ann"_s}, {u"dan@x.org"_s, u"Dan"_s}},
         {u"ann@x.org (off)"_s, u"cy@x.org"_s, u"dan@x.org"_s},
         unchanged,
         2,
         {}},
        {"subscribe with the option lets them in and keeps the list",
         ImportOperation::Subscribe,
         true,
         {{u"bob@x.org"_s, u"Bob"_s}, {u"ann@x.org"_s, u"Ann"_s}},
         {u"ann@x.org"_s, u"cy@x.org"_s, u"bob@x.org"_s},
         unchanged,
         0,
         {}},
        // cy twice, once in capitals: listed once, as the group spells it; the stranger no
        // group holds is not listed.
        {"unsubscribe lists what it disabled",
         ImportOperation::Unsubscribe,
         false,
         {{u"CY@x.org"_s, QString()}, {u"cy@x.org"_s, QString()}, {u"stranger@x.org"_s, QString()}},
         {u"ann@x.org (off)"_s, u"cy@x.org (off)"_s},
         {u"ann@x.org U"_s, u"Bob@X.org B"_s, u"cy@x.org U"_s},
         0,
         u"cy@x.org"_s},
        {"remove lists what it removed",
         ImportOperation::Remove,
         false,
         {{u"cy@x.org"_s, QString()}},
         {u"ann@x.org (off)"_s},
         {u"ann@x.org U"_s, u"Bob@X.org B"_s, u"cy@x.org R"_s},
         0,
         u"cy@x.org"_s},
        // ann was disabled already: listed anew with the reason of this operation.
        {"removing an unsubscribed address lists it as removed",
         ImportOperation::Remove,
         false,
         {{u"ann@x.org"_s, QString()}, {u"bob@x.org"_s, QString()}},
         {u"cy@x.org"_s},
         {u"ann@x.org R"_s, u"Bob@X.org B"_s},
         0,
         u"ann@x.org"_s},
        {"plain import lists nothing",
         ImportOperation::Import,
         false,
         {{u"cy@x.org"_s, u"Cy"_s}},
         {u"ann@x.org (off)"_s, u"cy@x.org"_s},
         unchanged,
         0,
         {}},
    };
    // Each case uses a fresh fixture and a request built by rows, with the case's operation and
    // option.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        ImportRun run(f.document);
        ImportRequest request = f.rows(c.rows, c.operation);
        request.importSuppressed = c.importSuppressed;
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const ImportResult result = run.run(request);
        EXPECT_EQ(f.describe(f.main), c.main);
        EXPECT_EQ(f.describe(f.other), QStringList{u"cy@x.org"_s}); // another group is not the target
        EXPECT_EQ(f.suppressed(), c.listed);
        EXPECT_EQ(result.skippedSuppressed, c.skipped);
        // newlySuppressed is 1 exactly when a dated entry is expected; the two cy rows in
        // different capitals still count once.
        EXPECT_EQ(result.newlySuppressed, c.dated.isEmpty() ? 0 : 1);
        if (!c.dated.isEmpty()) {
            const SuppressionEntry* entry = f.document.suppressions().find(c.dated);
            ASSERT_TRUE(entry);
            EXPECT_GE(entry->date, before);
            // Operations that list an address end their message with that notice.
            EXPECT_TRUE(result.message().endsWith(
                u"\n1 address was put on the suppression list: no later import brings it back."_s));
        }
    }
}

// A group the group column names only for suppressed rows is not made; one that also gets
// others is made with those.
TEST(SuppressionImport, GroupColumnMakesNoGroupForSuppressedRowsAlone)
{
    Fixture f;
    ImportRun run(f.document);
    ImportRequest request;
    request.group = f.main;
    request.operation = ImportOperation::Import;
    // Three columns, the third naming the target group. bob alone names Only Bob; bob again in
    // capitals and dan name Mixed; ann names Main.
    request.rows = {{u"bob@x.org"_s, u"Bob"_s, u"Only Bob"_s},
                    {u"BOB@x.org"_s, u"Bob"_s, u"Mixed"_s},
                    {u"dan@x.org"_s, u"Dan"_s, u"Mixed"_s},
                    {u"ann@x.org"_s, u"Ann"_s, u"Main"_s}};
    request.mapping.build(3, {});
    request.mapping.setIdentifier(2, -1); // the group column feeds no field
    request.mapping.setGroupIdentifier(2);
    // The routing is worked out from the rows before the run, given main's name.
    request.routing = GroupColumnRouting::route(request.rows, request.mapping, f.main->name());
    const auto names = [&] {
        QStringList list;
        for (const GroupPtr& group : f.document.groups())
            list.append(group->name());
        return list;
    };
    ImportResult result = run.run(request);
    // Only Bob is not created because its only row was held back; Mixed is created and appended
    // holding just dan.
    EXPECT_EQ(names(), (QStringList{u"Main"_s, u"Other"_s, u"Mixed"_s}));
    EXPECT_EQ(f.describe(f.document.groups().last()), QStringList{u"dan@x.org"_s});
    // Two distinct suppressed addresses, bob and ann, are skipped, although bob appears in two
    // rows.
    EXPECT_EQ(result.skippedSuppressed, 2);

    // Asked to import them: bob gets his group.
    request.importSuppressed = true;
    // The same request is run again with the option; Mixed already exists, so only Only Bob is
    // new.
    result = run.run(request);
    EXPECT_EQ(names(), (QStringList{u"Main"_s, u"Other"_s, u"Mixed"_s, u"Only Bob"_s}));
    // The newly created group is appended last and holds bob.
    EXPECT_EQ(f.describe(f.document.groups().last()), QStringList{u"bob@x.org"_s});
}

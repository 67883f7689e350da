// What a screen reader hears from the windows that report results: each label with a fixed
// accessible name (its caption) also gives its current text, read here through Qt's accessibility
// interface, and a recipient's delivery status is a word as well as a colour.
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"

#include "app/ListTableView.h"
#include "app/RecipientListModel.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/DataProvider.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/SmtpConnectionProbe.h"
#include "net/ui/SmtpConnectionTestDialog.h"
#include "send/SendingRunResult.h"
#include "send/TestMessageSender.h"
#include "send/ui/SendTestMessageDialog.h"
#include "send/ui/SendingProgressDialog.h"
#include "send/ui/SendingSpeedPanel.h"
#include "send/ui/SendingSummaryDialog.h"
#include "send/ui/StartSendingDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

// Asks Qt's accessibility interface for one text of the widget, the description by default, and
// returns an empty string when the widget has none.
QString heard(QWidget* widget, QAccessible::Text kind = QAccessible::Description)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// Logs the missing object name before the comparison that uses it fails.
QLabel* label(QWidget* window, const QString& name)
{
    auto* found = window->findChild<QLabel*>(name);
    if (!found)
        qWarning("no label %s", qPrintable(name));
    return found;
}

} // namespace

class ResultTextsAccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLetterBodies(); }
    void theProgressWindowIsReadAsItChanges();
    void theSummaryCountsAreRead();
    void theStartSheetReadsItsRecipientsAndProblems();
    void theSpeedSliderSaysItsDelay();
    void connectionAndTestMessageStatusesAreRead();
    void aRecipientsStatusIsAWord();
};

// The title, prompt and status labels each give their current text as their description, while the
// status label's name stays its caption "Status".
void ResultTextsAccessibilityTest::theProgressWindowIsReadAsItChanges()
{
    SendingProgressDialog progress;
    progress.runStarted(false);
    progress.promptChanged(u"Sending 4 message(s) to 2 recipient(s)"_s);
    progress.statusChanged(u"Delivering message [3 of 4]"_s);
    QCOMPARE(heard(label(&progress, u"titleLabel"_s)), u"Delivering email messages to your recipients"_s);
    QCOMPARE(heard(label(&progress, u"promptLabel"_s)), u"Sending 4 message(s) to 2 recipient(s)"_s);
    QCOMPARE(heard(label(&progress, u"statusLabel"_s)), u"Delivering message [3 of 4]"_s);
    // The caption stays the name.
    QCOMPARE(heard(label(&progress, u"statusLabel"_s), QAccessible::Name), u"Status"_s);
}

// One run result: three recipients, two delivered, one refused with a 550 reply. The summary's
// title and its counts text are checked.
void ResultTextsAccessibilityTest::theSummaryCountsAreRead()
{
    SendingRunResult result;
    result.planned = 3;
    result.delivered = 2;
    result.refused = 1;
    result.index = 3;
    result.counts.count = 3;
    result.counts.sent = 2;
    result.counts.failed = 1;
    SendingRunResult::Failure failure;
    failure.address = u"a-very-long-address-that-would-take-the-whole-table@members.example.org"_s;
    failure.group = u"Members"_s;
    failure.outcome = SmtpOutcome(SmtpReply{550, {u"5.1.1 No such user here"_s}}, u"Refused"_s);
    result.failures.append(failure);
    SendingSummaryDialog summary(result);
    QCOMPARE(summary.title(), u"Sending completed with 1 failed"_s);
    const QString counts = heard(label(&summary, u"countsLabel"_s));
    QVERIFY2(counts.startsWith(u"Messages delivered in this run: 2\nMessages refused in this run: 1\n"
                               u"Messages not tried in this run: 0\nNumber of recipients: 3"_s),
             qPrintable(counts));
    // The server's reply keeps its room beside a long address.
    QTableWidget* table = summary.failureTable();
    QVERIFY(table);
    // The address column is capped at 220 pixels; the full address is still available from the
    // cell's tooltip.
    QVERIFY(table->columnWidth(0) <= 220);
    QCOMPARE(table->item(0, 0)->toolTip(), failure.address);
    // The whole title fits beside the title bar's buttons.
    QVERIFY(summary.minimumWidth() > summary.fontMetrics().horizontalAdvance(summary.windowTitle()));
}

void ResultTextsAccessibilityTest::theStartSheetReadsItsRecipientsAndProblems()
{
    // The sheet is built with the speed values the panel test passes to setValues(): 100, false,
    // 0, 1, 1.
    StartSendingDialog sheet({100, false, 0, 1, 1});
    sheet.setRunDescription(40, 12, u"smtp.example.org"_s, 587);
    QCOMPARE(heard(label(&sheet, u"descriptionLabel"_s)),
             u"12 of 40 recipient(s) do not have the letters yet. The messages go through smtp.example.org, "
             u"port 587."_s);
    // One group problem and one letter problem turn the title into "Sending cannot start", and the
    // title's accessible name follows it. The problem list must be read as plain text with no '<'
    // markup.
    sheet.setProblems({u"The group “Members” has no sender address."_s}, {u"Letter “Hi” has no subject."_s});
    // A sheet that cannot start does not ask whether to start.
    QCOMPARE(label(&sheet, u"titleLabel"_s)->text(), u"Sending cannot start"_s);
    QCOMPARE(heard(label(&sheet, u"titleLabel"_s), QAccessible::Name), u"Sending cannot start"_s);
    const QString problems = heard(label(&sheet, u"problemsLabel"_s));
    QVERIFY2(problems.contains(u"The group “Members” has no sender address."_s), qPrintable(problems));
    QVERIFY2(problems.contains(u"Letter “Hi” has no subject."_s), qPrintable(problems));
    QVERIFY2(!problems.contains(u'<'), qPrintable(problems));
    // Clearing the problems restores the question. An empty host with port 0 gives the "no SMTP
    // server" wording, and 3 of 3 reads as "3 recipient(s) to send to".
    sheet.setProblems({}, {});
    QCOMPARE(label(&sheet, u"titleLabel"_s)->text(), u"Do you want to start sending now?"_s);
    sheet.setRunDescription(3, 3, {}, 0);
    QCOMPARE(label(&sheet, u"descriptionLabel"_s)->text(),
             u"3 recipient(s) to send to. No SMTP server is set up yet."_s);
}

// At 100 the panel shows "No delay". Moving the slider to 75 gives "2.5 s between messages", and
// the slider itself is heard with the same words.
void ResultTextsAccessibilityTest::theSpeedSliderSaysItsDelay()
{
    SendingSpeedPanel panel;
    panel.setValues(100, false, 0, 1, 1);
    QCOMPARE(label(&panel, u"speedValueLabel"_s)->text(), u"No delay"_s);
    auto* slider = panel.findChild<QSlider*>(u"speedSlider"_s);
    slider->setValue(75);
    QCOMPARE(label(&panel, u"speedValueLabel"_s)->text(), u"2.5 s between messages"_s);
    QCOMPARE(heard(slider), u"2.5 s between messages"_s);
}

void ResultTextsAccessibilityTest::connectionAndTestMessageStatusesAreRead()
{
    // A port nobody listens on: the connection is refused at once, and the status says what to check.
    QTcpServer gone;
    // Listening and then closing gives a local port that nobody uses, so the connection is refused
    // at once.
    QVERIFY(gone.listen(QHostAddress::LocalHost));
    const quint16 port = gone.serverPort();
    gone.close();
    SmtpSettings settings;
    settings.host = u"127.0.0.1"_s;
    settings.port = port;
    settings.authType = u"NONE"_s;
    SmtpConnectionTestDialog test(settings);
    test.startTest();
    // Waits up to 10 seconds for the probe to finish before reading its status.
    QTRY_VERIFY_WITH_TIMEOUT(!test.probe()->isRunning(), 10'000);
    const QString status = test.statusText();
    QVERIFY2(status.contains(u"Check the host name, the port and the encryption"_s), qPrintable(status));
    QCOMPARE(heard(label(&test, u"statusLabel"_s)), status);

    DataProvider document;
    GroupPtr group = DB::group(u"Members"_s, u"Club"_s, u"club@example.org"_s);
    RecipientPtr ann = DB::recipient(u"ann@example.org"_s, u"Ann"_s);
    group->recipients().append(ann);
    LetterPtr letter =
        DB::letter(u"Hello"_s, Letter::TypePlainText, LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}."_s));
    QTemporaryDir dir;
    SettingsFile file(dir.filePath(u"s.ini"_s));
    MemorySecretStore secrets;
    // Uses the same settings, so the test message goes to the refused port too.
    SendTestMessageDialog message(document, group, ann, letter, settings, &file, &secrets);
    message.setAddress(u"ann@example.org"_s);
    ModalDialog::answerNext(ModalDialog::Right); // a problem before sending would ask
    message.sendTest();
    // Sending must start; if it does not, the sender's problem text is printed.
    QVERIFY2(message.sender()->isRunning(), qPrintable(message.sender()->problem()));
    QTRY_VERIFY_WITH_TIMEOUT(message.statusText().startsWith(u"The test message could not be sent"_s), 10'000);
    QCOMPARE(heard(label(&message, u"statusLabel"_s)), message.statusText());
}

// Three recipients, r0 to r2, with the statuses sent, failed and not sent. Column 1 must give each
// status as a word, both as its accessible description and as its tooltip.
void ResultTextsAccessibilityTest::aRecipientsStatusIsAWord()
{
    DataProvider document;
    GroupPtr group = DB::group(u"Members"_s, u"Club"_s, u"club@example.org"_s);
    for (const char status : {Recipient::StatusSent, Recipient::StatusFailed, Recipient::StatusNotSent}) {
        RecipientPtr r = DB::recipient(u"r%1@example.org"_s.arg(group->recipients().size()), u"R"_s);
        r->setStatus(status);
        group->recipients().append(r);
    }
    document.setGroups({group});
    ListTableView view;
    RecipientListModel model(document, &view);
    model.initialize(group);
    const QStringList words{u"Sent"_s, u"Failed"_s, u"Not sent yet"_s};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(model.data(model.index(row, 1), Qt::AccessibleDescriptionRole).toString(), words.at(row));
        QCOMPARE(model.data(model.index(row, 1), Qt::ToolTipRole).toString(), words.at(row));
    }
}

QTEST_MAIN(ResultTextsAccessibilityTest)
#include "ResultTextsAccessibilityTest.moc"

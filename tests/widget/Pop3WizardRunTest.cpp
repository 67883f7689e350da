// The import wizard's mailbox path run to its end against a scripted POP3 server: its pages say
// what they are for and go on with their first-use choices, the result names what went onto the
// suppression list, the bounce report opens, and the handled messages are deleted (DELE) only
// once the document holding their effect is on disk.
#include "import/ui/BounceReportDialog.h"
#include "import/ui/ImportWizard.h"
#include "model/DataProvider.h"
#include "model/DocumentFile.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/Pop3SettingsStore.h"
#include "tests/support/MemorySecretStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Message 1 (UIDL "request-1"): Zoe asks to leave, and her body quotes the owner's address after
// "> From:". The test later expects Zoe suppressed and the owner not suppressed, so the quoted
// address must not be taken as the sender.
const QByteArray unsubscribe = "From: Zoe <zoe@example.org>\r\nTo: list@example.org\r\nSubject: unsubscribe\r\n\r\n"
                               "Please take me off. > From: owner@example.org\r\n";

// Message 2 (UIDL "report-2") is a multipart/report. Its delivery-status part marks carol as
// failed with Status 5.1.1 and a 550 "user unknown" code. Its message/rfc822 part quotes the
// original letter from the owner. The CSV row checked at the end ("hard,5.1.1,user-unknown") comes
// from this report.
const QByteArray report =
    "From: MAILER-DAEMON@mx.example.net\r\nTo: owner@example.org\r\nSubject: Undelivered Mail Returned to Sender\r\n"
    "MIME-Version: 1.0\r\nContent-Type: multipart/report; report-type=delivery-status; boundary=\"B\"\r\n\r\n"
    "--B\r\nContent-Type: text/plain\r\n\r\nYour message could not be delivered.\r\n"
    "--B\r\nContent-Type: message/delivery-status\r\n\r\nReporting-MTA: dns; mx.example.net\r\n\r\n"
    "Final-Recipient: rfc822; carol@example.org\r\nAction: failed\r\nStatus: 5.1.1\r\n"
    "Diagnostic-Code: smtp; 550 5.1.1 user unknown\r\n\r\n"
    "--B\r\nContent-Type: message/rfc822\r\n\r\nFrom: Olivia <owner@example.org>\r\nTo: carol@example.org\r\n"
    "Subject: News\r\n\r\nHi\r\n--B--\r\n";

} // namespace

class Pop3WizardRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void handledMessagesAreDeletedAfterTheSave();

private:
    // Holds the INI files that QSettings writes for the whole run. It is a member so the directory
    // outlives every QSettings use that points into it.
    QTemporaryDir m_settingsDir;
};

// Sets the names and the INI path, so every default-constructed QSettings in the test and in the
// wizard reads and writes inside m_settingsDir.
void Pop3WizardRunTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void Pop3WizardRunTest::handledMessagesAreDeletedAfterTheSave()
{
    QTemporaryDir dir;
    // The save check at each DELE reads this same path, so the wizard's save is expected to land
    // in this file.
    const QString path = dir.filePath(u"list.lfd"_s);
    DataProvider document;
    GroupPtr group = Group::create();
    group->setName(u"Friends"_s);
    group->setFromAddress(u"owner@example.org"_s);
    // Only the owner and carol are in the group; Zoe, who asks to leave, belongs to no group.
    for (const QString& address : {u"owner@example.org"_s, u"carol@example.org"_s}) {
        auto r = Recipient::create();
        r->setAddress(address);
        group->recipients().append(r);
    }
    document.groups() = {group};
    // The first save puts carol on disk still enabled, so carolDisabledOnDisk() is false until the
    // wizard saves again.
    QVERIFY(document.saveData(path).ok());

    // The server: two messages, and for every DELE whether the file already held the change.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QList<QByteArray> commands;
    QList<bool> savedAtDele;
    // Reads the file fresh on every call. It gives false on a read error, on no groups, or when
    // carol is absent, so a DELE sent before the save records false.
    const auto carolDisabledOnDisk = [&] {
        DocumentContents contents;
        if (!DocumentFile::read(path, contents).ok() || contents.groups.isEmpty())
            return false;
        for (const RecipientPtr& r : contents.groups.first()->recipients()) {
            if (r->address() == u"carol@example.org"_s)
                return !r->enabled();
        }
        return false;
    };
    // The greeting goes out as soon as the wizard connects. The canReadLine loop then handles
    // every complete command line, since several can arrive in one read.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        socket->write("+OK ready\r\n");
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                commands.append(line);
                // Any user name and password are accepted.
                if (line.startsWith("USER") || line.startsWith("PASS")) {
                    socket->write("+OK\r\n");
                } else if (line.startsWith("DELE")) {
                    // The file is read before the reply, so the value records the disk state at
                    // the moment the wizard asked to delete.
                    savedAtDele.append(carolDisabledOnDisk());
                    socket->write("+OK\r\n");
                } else if (line == "STAT") {
                    socket->write("+OK 2 2000\r\n");
                } else if (line == "UIDL") {
                    socket->write("+OK\r\n1 request-1\r\n2 report-2\r\n.\r\n");
                } else if (line == "RETR 1") {
                    socket->write("+OK\r\n" + unsubscribe + ".\r\n");
                } else if (line == "RETR 2") {
                    socket->write("+OK\r\n" + report + ".\r\n");
                } else if (line == "QUIT") {
                    socket->write("+OK bye\r\n");
                    socket->disconnectFromHost();
                } else {
                    // Any command not scripted above gets -ERR, so the run passes only if the
                    // wizard manages with these commands.
                    socket->write("-ERR not here\r\n");
                }
            }
        });
    });

    // The store used here and the wizard's MemorySecretStore are both built on this map, so the
    // password saved below is the one the wizard finds.
    QMap<QString, QString> secrets;
    {
        // Settings start empty, so the soft bounce limit shows its first-use default of 3.
        QSettings().clear();
        SettingsFile settings;
        MemorySecretStore store(&secrets);
        Pop3SettingsStore pop3(&settings, &store);
        Pop3SettingsInput input;
        input.host = u"127.0.0.1"_s;
        input.port = QString::number(server.serverPort());
        input.user = u"list"_s;
        input.password = u"secret"_s;
        // Without deletion enabled no DELE would be sent, and the savedAtDele check below would
        // fail.
        input.deleteMessages = true;
        input.allowPlaintextAuth = true; // a test server without TLS
        QVERIFY(pop3.save(input).ok);
    }
    // Empties the record, so shown().last() below is the wizard's result message.
    ModalDialog::clearShown();
    QWidget owner;
    // The QPointer goes null when WA_DeleteOnClose destroys the wizard; the wait below relies on
    // this.
    QPointer<ImportWizard> wizard = new ImportWizard(document, group, &owner);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->setSecretStore(std::make_unique<MemorySecretStore>(&secrets));
    wizard->open();
    // Clicks Commit on a page that shows it, otherwise Next.
    const auto next = [&] {
        QAbstractButton* commit = wizard->button(QWizard::CommitButton);
        (commit->isVisible() ? commit : wizard->button(QWizard::NextButton))->click();
    };
    wizard->findChild<QRadioButton*>(u"subscribeModeRadioButton"_s)->click();
    next();
    QCOMPARE(wizard->currentId(), int(ImportWizard::SubscriptionSource));
    next();
    // The placement page speaks of the mailbox, and its first-use choice goes on.
    QCOMPARE(wizard->currentId(), int(ImportWizard::GroupPlacement));
    QCOMPARE(wizard->currentPage()->title(), u"Subscribe/unsubscribe using POP3 and group \"Friends\""_s);
    QVERIFY(wizard->findChild<QRadioButton*>(u"allInOneRadioButton"_s)->isChecked());
    next();
    QCOMPARE(wizard->currentId(), int(ImportWizard::Pop3Page));
    QCOMPARE(wizard->currentPage()->title(), u"Subscribe/unsubscribe using POP3 and group \"Friends\""_s);
    auto* softLimit = wizard->findChild<QSpinBox*>(u"softBounceLimitSpinBox"_s);
    QCOMPARE(softLimit->value(), 3);
    // The new value 5 is checked in QSettings after the run, showing the page stores the limit.
    softLimit->setValue(5);
    // Queued before the click, so the result dialog that ends the run is answered without a user.
    ModalDialog::answerNext(ModalDialog::Right); // the result
    next();
    // The whole POP3 run, save and deletion must finish, and the wizard close itself, within 30
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(wizard.isNull(), 30'000);

    // Carol bounced, Zoe (in no group) asked to leave, the owner was quoted by both.
    const auto enabled = [&](const QString& address) {
        for (const RecipientPtr& r : group->recipients()) {
            if (r->address() == address)
                return r->enabled();
        }
        return false;
    };
    // The group object in memory is checked; the same change was also seen on disk at each DELE.
    QVERIFY(!enabled(u"carol@example.org"_s));
    QVERIFY(enabled(u"owner@example.org"_s));
    QVERIFY(document.suppressions().contains(u"zoe@example.org"_s));
    QVERIFY(!document.suppressions().contains(u"owner@example.org"_s));
    const QString message = ModalDialog::shown().last().message;
    // The order of the two addresses is not fixed, so both orders are accepted.
    QVERIFY2(message.contains(u"Put on the suppression list: zoe@example.org, carol@example.org"_s) ||
                 message.contains(u"Put on the suppression list: carol@example.org, zoe@example.org"_s),
             qPrintable(message));
    QVERIFY2(message.contains(u"The document was saved and the handled messages were deleted from the mailbox."_s),
             qPrintable(message));

    // Both messages were deleted, each only after the save.
    QVERIFY(commands.contains("DELE 1"));
    QVERIFY(commands.contains("DELE 2"));
    // Two entries, both true: each DELE came after the file already held carol disabled.
    QCOMPARE(savedAtDele, (QList<bool>{true, true}));
    QVERIFY(!document.fileIsModified());
    QCOMPARE(QSettings().value(u"pop3SoftBounceLimit"_s).toInt(), 5);

    // The bounce report is parented to owner, so it is still found after the wizard has deleted
    // itself.
    auto* bounces = owner.findChild<BounceReportDialog*>();
    QVERIFY(bounces);
    QCOMPARE(bounces->table()->rowCount(), 1);
    QCOMPARE(bounces->table()->item(0, 0)->text(), u"carol@example.org"_s);
    const QString csv = dir.filePath(u"bounces.csv"_s);
    QVERIFY(bounces->saveTo(csv));
    QFile saved(csv);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The CSV columns in order are address, group, kind, severity, status code and reason.
    QVERIFY(saved.readAll().contains("carol@example.org,Friends,bounce,hard,5.1.1,user-unknown,"));
}

QTEST_MAIN(Pop3WizardRunTest)
#include "Pop3WizardRunTest.moc"

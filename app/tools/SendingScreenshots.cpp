// Screenshots of the sending windows (SMTP settings, options, start sheet, progress, summary,
// certificate trust, test message) for docs/screenshots. Run it under Xvfb (scripts/screenshots.sh); it writes PNG
// files to the folder given as its argument and sends nothing.
#include "app/AppIcons.h"
#include "import/ui/Pop3SettingsDialog.h"
#include "model/DataProvider.h"
#include "model/SettingsFile.h"
#include "model/Translations.h"
#include "net/Pop3SettingsStore.h"
#include "net/SecretStore.h"
#include "net/SmtpSettingsStore.h"
#include "net/ui/CertificateTrustDialog.h"
#include "send/SendingOptions.h"
#include "send/SendingRunResult.h"
#include "send/ui/OptionsDialog.h"
#include "send/ui/SendTestMessageDialog.h"
#include "send/ui/SendingProgressDialog.h"
#include "send/ui/SendingSummaryDialog.h"
#include "send/ui/SmtpSettingsDialog.h"
#include "send/ui/StartSendingDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Keeps secrets in a map in memory, so the sample passwords are saved without a system keyring.
class NoKeyring : public SecretStore
{
public:
    std::optional<QString> read(const QString& key) override
    {
        // An empty optional when the key was never written.
        return m_values.contains(key) ? std::optional(m_values.value(key)) : std::nullopt;
    }
    WriteResult write(const QString& key, const QString& secret) override
    {
        m_values.insert(key, secret);
        // Every write succeeds and reports "memory" in its second field.
        return {true, u"memory"_s, {}};
    }
    // True only when an entry was actually removed.
    bool remove(const QString& key) override { return m_values.remove(key) > 0; }

private:
    QMap<QString, QString> m_values;
};

// A self-signed certificate of the kind a small provider's server presents, for the trust window.
const char* const ServerCertificate = "-----BEGIN CERTIFICATE-----\n"
                                      "MIICADCCAaWgAwIBAgIURqnXPtIibpBX+zQGSBX2tom/jTgwCgYIKoZIzj0EAwIw\n"
                                      "QDEmMCQGA1UEAwwdc210cC5oYXJib3VyY2hvaXIuZXhhbXBsZS5vcmcxFjAUBgNV\n"
                                      "BAoMDUhhcmJvdXIgQ2hvaXIwHhcNMjYxMjEzMjM0NDUxWhcNMjcxMjEzMjM0NDUx\n"
                                      "WjBAMSYwJAYDVQQDDB1zbXRwLmhhcmJvdXJjaG9pci5leGFtcGxlLm9yZzEWMBQG\n"
                                      "A1UECgwNSGFyYm91ciBDaG9pcjBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABKuY\n"
                                      "OuPbuJPW8SnNtCKrGYIDChskvOneDtoY9/RqMBpQsPx6eM5sKDcmdp3+WgbVS3nU\n"
                                      "9zur4SPo/UjXPoTZutijfTB7MB0GA1UdDgQWBBTmU7zHhf+AmXy8GxZ/yAs1BOYt\n"
                                      "+DAfBgNVHSMEGDAWgBTmU7zHhf+AmXy8GxZ/yAs1BOYt+DAPBgNVHRMBAf8EBTAD\n"
                                      "AQH/MCgGA1UdEQQhMB+CHXNtdHAuaGFyYm91cmNob2lyLmV4YW1wbGUub3JnMAoG\n"
                                      "CCqGSM49BAMCA0kAMEYCIQCsJ3B5raxzo8gChAaQm9LktECMwT5ckLlUYaee5StB\n"
                                      "bwIhAPqNvrqgY/NZKLHb8TsJ8KsFZvp6bJ2Pv6a9CrwMOwGp\n"
                                      "-----END CERTIFICATE-----\n";

// German windows go to "name-de.png" beside the English ones.
void save(QWidget* widget, const QString& folder, QString name)
{
    // Chosen by the default locale's language; replace changes every ".png" in the name.
    if (QLocale().language() == QLocale::German)
        name.replace(u".png"_s, u"-de.png"_s);
    // Shown only for its own shot and hidden again; processEvents lets it lay out before the grab.
    widget->show();
    QApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name));
    widget->hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the language of the environment (LANGUAGE=de, say), to check translated windows.
    Translations::install();
    AppIcons::initResources();
    const QString folder = app.arguments().value(1, u"."_s);
    QTemporaryDir dir;
    // One ini file in a temporary folder holds every setting of this run.
    SettingsFile settings(dir.filePath(u"settings.ini"_s));
    NoKeyring secrets;
    SmtpSettingsStore smtp(&settings, &secrets);
    SmtpSettingsInput account;
    account.host = u"smtp.harbourchoir.example.org"_s;
    account.port = u"587"_s;
    account.authType = u"LOGIN"_s;
    account.user = u"news@harbourchoir.example.org"_s;
    account.password = u"correct horse"_s;
    account.tlsType = 2;
    // Saved before the dialog is built from the store, so the window opens filled in.
    smtp.save(account);
    SendingOptionsStore options(&settings);
    options.load();

    SmtpSettingsDialog smtpDialog(smtp);
    save(&smtpDialog, folder, u"smtp-settings.png"_s);

    Pop3SettingsStore pop3(&settings, &secrets);
    Pop3SettingsInput mailbox;
    mailbox.host = u"pop.harbourchoir.example.org"_s;
    mailbox.port = u"110"_s;
    mailbox.user = u"requests@harbourchoir.example.org"_s;
    mailbox.password = u"correct horse"_s;
    mailbox.tlsType = ServerSettings::TlsStartTls;
    mailbox.deleteMessages = true;
    pop3.save(mailbox);
    Pop3SettingsDialog pop3Dialog(pop3);
    save(&pop3Dialog, folder, u"pop3-settings.png"_s);

    OptionsDialog optionsDialog(options, smtp);
    // Gives the options window a fixed POP3 text and a callback that does nothing.
    optionsDialog.setPop3([] { return u"pop.harbourchoir.example.org:995 {SSL}"_s; }, [](QWidget*) {});
    save(&optionsDialog, folder, u"options-sending.png"_s);
    // The same window is shot a second time, now on its SMTP page.
    optionsDialog.showPage(OptionsDialog::SmtpPage);
    save(&optionsDialog, folder, u"options-smtp.png"_s);

    // Both sheets are built from the same options; only their problem lists differ.
    StartSendingDialog sheet({90, true, 1, 100, 5});
    sheet.setRunDescription(50, 50, u"smtp.harbourchoir.example.org"_s, 587);
    sheet.setProblems({}, {u"1 recipient(s) have an address the server would refuse: “eva lind@example.net”."_s});
    save(&sheet, folder, u"start-sheet.png"_s);

    StartSendingDialog personalSheet({90, true, 1, 100, 5});
    QStringList personal{u"Personal attachment unreadable for Hiro Tanaka <hiro.tanaka@example.jp>: "
                         "/home/ann/choir/invoices/1077.pdf"_s};
    // The first entry plus nineteen generated ones makes twenty lines, and the closing line speaks
    // for 12 more, giving the 32 passed below.
    for (int i = 0; i < 19; ++i)
        personal.append(u"Personal attachment missing for Member %1 <member%1@example.com>: "
                        "/home/ann/choir/invoices/%2.pdf"_s.arg(i + 1)
                            .arg(1100 + i));
    personal.append(u"… and 12 more personal attachment(s) like these."_s);
    personalSheet.setProblems({}, personal);
    personalSheet.setMissingPersonalAttachments(32);
    save(&personalSheet, folder, u"start-sheet-personal-attachments.png"_s);

    // The progress window is fed by hand with values a run would report midway.
    SendingProgressDialog progress;
    progress.runStarted(false);
    progress.promptChanged(u"Sending 50 message(s) to 50 recipient(s)"_s);
    progress.busyChanged(true);
    progress.progressChanged(42);
    progress.statusChanged(u"Delivering message [21 of 50]"_s);
    progress.cancelEnabledChanged(true);
    save(&progress, folder, u"sending-progress.png"_s);

    // Start again after that run: Continue or Anew, with the document's counts.
    progress.show();
    SendingCounts counts;
    counts.count = 50;
    counts.sent = 48;
    counts.failed = 2;
    QWidget* question =
        SendingProgressDialog::askOperation(&progress, counts, false, [](SendingListener::Operation) {});
    QApplication::processEvents();
    save(question, folder, u"sending-question.png"_s);
    question->close();
    progress.hide();

    // The numbers agree: 48 delivered plus 2 refused make the 50 planned, with one failure row for
    // each refusal.
    SendingRunResult result;
    result.index = 50;
    result.planned = 50;
    result.delivered = 48;
    result.refused = 2;
    result.counts.count = 50;
    result.counts.sent = 48;
    result.counts.failed = 2;
    // Each failure holds group, name, address and the server's reply; in SMTP 550 is a permanent
    // refusal and 451 a temporary one.
    result.failures.append({u"Choir members"_s,
                            u"Carla Mendes"_s,
                            u"carla.mendes@example.com"_s,
                            {{550, {u"5.1.1 <carla.mendes@example.com>: Recipient address rejected"_s}},
                             u"The server refused the recipient"_s}});
    result.failures.append(
        {u"Newsletter"_s,
         u"Hiro Tanaka"_s,
         u"hiro.tanaka@example.jp"_s,
         {{451, {u"4.7.1 Greylisted, please try again later"_s}}, u"The server refused the recipient"_s}});
    SendingSummaryDialog summary(result);
    save(&summary, folder, u"sending-summary.png"_s);

    // Parsed from the PEM text above; the dialog gets the host, port 465 and an error text.
    const QSslCertificate certificate = QSslCertificate(QByteArray(ServerCertificate));
    CertificateTrustDialog trust(u"smtp.harbourchoir.example.org"_s, 465, certificate,
                                 u"The certificate of smtp.harbourchoir.example.org:465 could not be verified (The "
                                 "certificate is self-signed, and untrusted)."_s);
    save(&trust, folder, u"certificate-trust.png"_s);

    // The test window as it looks after a message went out; the lines are the ones a server
    // exchanges with it.
    DataProvider document;
    auto group = std::make_shared<Group>();
    group->setName(u"Choir members"_s);
    group->setFromAddress(u"news@harbourchoir.example.org"_s);
    auto recipient = std::make_shared<Recipient>();
    recipient->setName(u"Carla Mendes"_s);
    recipient->setAddress(u"carla.mendes@example.com"_s);
    group->recipients().append(recipient);
    document.groups().append(group);
    auto letter = std::make_shared<Letter>();
    letter->setSubject(u"Spring concert: rehearsal times for {RECIPIENTNAME}"_s);
    document.letters().append(letter);
    // Nothing is sent: the status and the transcript are written into the window's widgets
    // directly.
    SendTestMessageDialog test(document, group, recipient, letter, smtp.current(), nullptr, nullptr);
    test.setAddress(u"news@harbourchoir.example.org"_s);
    // Found by object name, like the transcript box below.
    test.findChild<QLabel*>(u"statusLabel"_s)
        ->setText(u"The server accepted the test message for news@harbourchoir.example.org: 250 2.0.0 Ok: "
                  "queued as 4Q7XK21mZbz9t"_s);
    test.findChild<QPlainTextEdit*>(u"transcriptPlainTextEdit"_s)
        ->setPlainText(u"S: 220 smtp.harbourchoir.example.org ESMTP\nC: EHLO choir-laptop\nS: 250-PIPELINING\n"
                       "S: 250 STARTTLS\nC: STARTTLS\nS: 220 2.0.0 Ready to start TLS\nC: EHLO choir-laptop\n"
                       "S: 250 AUTH LOGIN PLAIN\nC: AUTH PLAIN <credentials>\nS: 235 2.7.0 Authentication successful\n"
                       "C: MAIL FROM:<news@harbourchoir.example.org>\nS: 250 2.1.0 Ok\n"
                       "C: RCPT TO:<news@harbourchoir.example.org>\nS: 250 2.1.5 Ok\nC: DATA\n"
                       "S: 354 End data with <CR><LF>.<CR><LF>\nS: 250 2.0.0 Ok: queued as 4Q7XK21mZbz9t"_s);
    save(&test, folder, u"send-test-message.png"_s);
    // No app.exec(): each shot already ran through processEvents inside save.
    return 0;
}

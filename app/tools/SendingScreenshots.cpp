// Screenshots of the sending windows (SMTP settings, options, start sheet, progress, summary)
// for docs/screenshots. Run it under Xvfb (scripts/screenshots.sh); it writes PNG files to the
// folder given as its argument and sends nothing.
#include "app/AppIcons.h"
#include "import/Pop3SettingsStore.h"
#include "import/ui/Pop3SettingsDialog.h"
#include "model/NotificationCenter.h"
#include "net/SecretStore.h"
#include "send/SendingOptions.h"
#include "send/SendingRunResult.h"
#include "send/SmtpSettingsStore.h"
#include "send/ui/OptionsDialog.h"
#include "send/ui/SendingProgressDialog.h"
#include "send/ui/SendingSummaryDialog.h"
#include "send/ui/SmtpSettingsDialog.h"
#include "send/ui/StartSendingDialog.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class NoKeyring : public SecretStore
{
public:
    std::optional<QString> read(const QString& key) override
    {
        return m_values.contains(key) ? std::optional(m_values.value(key)) : std::nullopt;
    }
    WriteResult write(const QString& key, const QString& secret) override
    {
        m_values.insert(key, secret);
        return {true, u"memory"_s, {}};
    }
    bool remove(const QString& key) override { return m_values.remove(key) > 0; }

private:
    QMap<QString, QString> m_values;
};

void save(QWidget* widget, const QString& folder, const QString& name)
{
    widget->show();
    QApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name));
    widget->hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppIcons::initResources();
    const QString folder = app.arguments().value(1, u"."_s);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
    NoKeyring secrets;
    NotificationCenter center;
    SmtpSettingsStore smtp(&settings, &secrets, &center);
    SmtpSettingsInput account;
    account.host = u"smtp.harbourchoir.example.org"_s;
    account.port = u"587"_s;
    account.authType = u"LOGIN"_s;
    account.user = u"news@harbourchoir.example.org"_s;
    account.password = u"correct horse"_s;
    account.tlsType = 2;
    smtp.save(account);
    SendingOptionsStore options(&settings, &center);
    options.load();

    SmtpSettingsDialog smtpDialog(smtp);
    save(&smtpDialog, folder, u"smtp-settings.png"_s);

    Pop3SettingsStore pop3(&settings, &secrets, &center);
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

    OptionsDialog optionsDialog(options, smtp, center);
    optionsDialog.setPop3([] { return u"pop.harbourchoir.example.org:995 {SSL}"_s; }, [](QWidget*) {});
    save(&optionsDialog, folder, u"options-sending.png"_s);
    optionsDialog.showPage(OptionsDialog::SmtpPage);
    save(&optionsDialog, folder, u"options-smtp.png"_s);

    StartSendingDialog sheet({90, true, 1, 100, 5});
    sheet.setProblems({}, {u"1 recipient(s) have an address the server would refuse: “eva lind@example.net”."_s});
    save(&sheet, folder, u"start-sheet.png"_s);

    SendingProgressDialog progress;
    progress.runStarted(false);
    progress.promptChanged(u"Sending messages:"_s);
    progress.busyChanged(true);
    progress.progressChanged(42);
    progress.statusChanged(u"Delivering message [21 of 50]"_s);
    progress.cancelEnabledChanged(true);
    save(&progress, folder, u"sending-progress.png"_s);

    SendingRunResult result;
    result.index = 50;
    result.counts.count = 50;
    result.counts.sent = 48;
    result.counts.failed = 2;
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
    return 0;
}

#pragma once

// The start of every window test against the test Postfix: settings in a temporary folder, and
// the sending commands of a fresh main window given an SMTP account on the submission port
// (STARTTLS, PLAIN login) with the test servers' authority trusted.
#include "tests/integration/MailServerEnvironment.h"
#include "tests/support/MemorySecretStore.h"

#include "app/MainController.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/SmtpSettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace PostfixAccountSetUp {

// Points the user settings at dir and makes a main controller whose sending commands use the
// test account; returns null when the account could not be stored.
inline std::unique_ptr<MainController> mainControllerWithAccount(const MailServerEnvironment& env,
                                                                 const QTemporaryDir& dir)
{
    using namespace Qt::StringLiterals;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();

    auto controller = std::make_unique<MainController>();
    SendingCommands* sending = controller->services()->sending();
    auto settings = std::make_unique<SettingsFile>(dir.filePath(u"sending.ini"_s));
    auto secrets = std::make_unique<MemorySecretStore>();
    SmtpSettingsStore smtp(settings.get(), secrets.get());
    SmtpSettingsInput account;
    account.host = u"127.0.0.1"_s;
    account.port = env.value(u"SUBMISSION_PORT"_s);
    account.authType = u"PLAIN"_s;
    account.user = env.value(u"USER"_s);
    account.password = env.value(u"PASSWORD"_s);
    account.tlsType = 2;
    account.reconnect = false;
    if (!smtp.save(account).ok)
        return nullptr;
    sending->useStores(std::move(settings), std::move(secrets));
    sending->setExtraCaCertificates(env.caCertificates());
    return controller;
}

} // namespace PostfixAccountSetUp

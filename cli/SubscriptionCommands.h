#pragma once

#include "cli/CliCommand.h"
#include "cli/SettingsCommands.h"

#include <QList>
#include <QSslCertificate>

// subscribe and addressbook: requests from the POP3 mailbox, and people and groups of the vCard
// address book, applied to a document with the import merge.
namespace SubscriptionCommands {

// The settings and secret store to read the POP3 mailbox from; extra authorities for tests.
struct Environment
{
    SettingsCommands::Environment settings = SettingsCommands::defaultEnvironment();
    QList<QSslCertificate> extraCaCertificates;
};

CliCommand subscribe(Environment environment = {});
CliCommand addressBook(Environment environment = {});

} // namespace SubscriptionCommands

#pragma once

#include "cli/CliCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

// The manual page and the bash completion of letterfall-cli, made from the commands' own help
// texts at build time, so that neither can fall behind what the commands accept.
class CliReference
{
public:
    // One option as its help line declares it: "--tls none|ssl|starttls".
    struct Option
    {
        QStringList names; // "-y", "--yes"
        QString valueName; // empty for a switch
    };
    // One usage of a command: "settings smtp" with its options.
    struct Usage
    {
        QString command;
        QString subcommand; // empty when the command has none
        QList<Option> options;
    };

    explicit CliReference(QList<CliCommand> commands);

    // The usages a command's help text declares, in order.
    static QList<Usage> usages(const QString& help);

    // roff source for man(7), section 1.
    QString manPage(const QString& version) const;
    // A bash script that registers completion for letterfall-cli.
    QString bashCompletion() const;

private:
    QList<CliCommand> m_commands;
};

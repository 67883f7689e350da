#pragma once

#include <QString>
#include <QStringList>

// Runs letterfall-cli in-process and keeps what it printed.
struct CliRun
{
    int status = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments);

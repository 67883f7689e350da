#pragma once

#include <QString>
#include <QStringList>

// The outcome of an import run, with the texts the front ends show.
struct ImportResult
{
    enum class Outcome { Success, NothingToImport, Cancelled };

    Outcome outcome = Outcome::NothingToImport;
    int numberOfImportedEmails = 0;
    // Addresses left out because they are on the document's suppression list.
    int skippedSuppressed = 0;
    // Addresses an unsubscribe or remove operation put on the suppression list (or listed anew).
    int newlySuppressed = 0;
    bool anyFiles = false;  // the source was "any files of any type"
    bool directory = false; // a directory was scanned
    // Why the source gave nothing (unreadable file, HTTP error, ...); empty when it was read.
    QString error;
    // Things skipped on the way (files that could not be opened), one line each.
    QStringList warnings;

    QString title() const;
    // Ends with a line about the suppressed addresses left out, and one about those put on the
    // list, when there were any.
    QString message() const;
    QString skippedSuppressedText() const;
    QString newlySuppressedText() const;
};

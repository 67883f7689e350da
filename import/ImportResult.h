#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How the rows of a delimited text went: each row read is counted once, so the counts add up to
// read. A row that several groups take counts by the most it did (added, then updated, unchanged).
struct ImportRowCounts
{
    int read = 0;
    int added = 0;     // made a new recipient
    int updated = 0;   // changed a recipient (one an earlier row made too)
    int unchanged = 0; // found its recipient as it is, or no group to go to
    int refused = 0;   // no valid address in the address column
    int header = 0;    // the first row naming the columns
    int suppressed = 0;
    QStringList firstRefusals; // "Row 4: …", the first few in the file's order

    int skipped() const { return header + suppressed; }
};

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
    // Delimited text only: what became of every row.
    std::optional<ImportRowCounts> rows;

    // Rows were refused: the result is not a plain success.
    bool hasRefusals() const { return rows && rows->refused > 0; }
    QString rowCountsText() const;

    QString title() const;
    // Ends with a line about the suppressed addresses left out, and one about those put on the
    // list, when there were any.
    QString message() const;
    QString skippedSuppressedText() const;
    QString newlySuppressedText() const;
};

#pragma once

#include "model/Field.h"
#include "model/Group.h"

#include <QList>
#include <QString>
#include <QStringList>

class RunProgress;

// What to export and how.
struct ExportOptions
{
    bool csv = false;
    bool tab = true; // wins when both are set
    bool enabled = true;
    bool disabled = true;
    // Standard CSV for spreadsheet programs (wins over csv and tab): UTF-8, comma-separated, a
    // value quoted only when it holds a comma, quote, line break or edge space, quotes doubled,
    // CR LF line ends.
    bool standardCsv = false;
    bool byteOrderMark = false; // standardCsv only: start with EF BB BF
    bool headerRow = false;     // every format: a first line naming the columns
};

// The outcome of an export, with the texts the front ends show.
struct ExportResult
{
    enum class Outcome { Success, NothingToExport, Cancelled, Failed };

    Outcome outcome = Outcome::Success;
    int numberOfExportedEmails = 0;
    int changedValues = 0; // TAB: values whose tabs or line breaks became spaces
    QString error;         // Failed: what the system refused, for which file

    QString title() const;
    QString message() const;
};

// Writes a group's recipients to a text file: the byte-order mark FE FF, then one line per
// recipient in UTF-16 big-endian: address, name and the values of the user fields (document
// order), tab-separated or each in double quotes separated by commas, ending in a line feed.
// So that other programs read every value back whole, CSV doubles the quotes inside a value and
// TAB turns a tab or line break inside a value into a space (TAB has no quoting; the result
// counts such values). The standard CSV choice writes UTF-8 CSV instead (see
// ExportOptions::standardCsv). Each format may start with a header row naming the columns.
//
// The file is written beside the target and renamed over it only when complete (a cancelled
// export keeps the lines written so far), so a failure never leaves a half-written file under the
// chosen name, and nothing is written when the file cannot be created.
class RecipientExporter
{
public:
    // The values of one line: address, name and the user fields' values (document order).
    static QStringList valuesOf(const Recipient& recipient, const QList<FieldPtr>& fields);
    // The header row's values: the column titles the import wizard shows, then the field names.
    static QStringList headerValues(const QList<FieldPtr>& fields);

    // One line; qualifier 0 for none. changed (TAB only) counts the values that lost a tab or
    // line break.
    static QString exportLine(const QStringList& values, QChar separator, QChar qualifier, int* changed = nullptr);
    static QString exportStringForRecipient(const Recipient& recipient, QChar separator, QChar qualifier,
                                            const QList<FieldPtr>& fields, int* changed = nullptr);

    // One standard CSV line (RFC 4180), ending in CR LF.
    static QString standardCsvLine(const QStringList& values);
    static QString standardCsvLine(const Recipient& recipient, const QList<FieldPtr>& fields);
    static QString standardCsvValue(const QString& value);

    static ExportResult exportGroup(const Group& group, const QList<FieldPtr>& fields, const ExportOptions& options,
                                    const QString& path, RunProgress* progress = nullptr);
};

/*
 * Writes the recipients of one group to a delimited text file and turns the outcome into the title
 * and message users see. Each row holds the address, then the name, then each custom field's value
 * in the order of fields, and the header row uses matching titles. The default form is UTF-16
 * big-endian with a byte order mark, built by exportLine(); standardCsv switches to UTF-8 with
 * minimal quoting and CRLF line ends. Output goes through a BXOutputStream opened in atomic mode
 * and committed at the end.
 */
#include "import/RecipientExporter.h"

#include "import/ColumnMapping.h"
#include "import/RunProgress.h"
#include "model/BXOutputStream.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

using namespace Qt::StringLiterals;

QString ExportResult::title() const
{
    switch (outcome) {
    case Outcome::Success:
        return QCoreApplication::translate("RecipientExporter", "Exporting completed successfully");
    case Outcome::NothingToExport:
        return QCoreApplication::translate("RecipientExporter", "Nothing to export");
    case Outcome::Cancelled:
        return QCoreApplication::translate("RecipientExporter", "Exporting aborted by user");
    case Outcome::Failed:
        return QCoreApplication::translate("RecipientExporter", "Exporting failed");
    }
    return {};
}

// Success and Cancelled both report a count. After a cancel it is the number of rows written
// before the stop.
QString ExportResult::message() const
{
    switch (outcome) {
    case Outcome::NothingToExport:
        return QCoreApplication::translate("RecipientExporter", "There are no eligible recipients to export!");
    case Outcome::Failed:
        return error;
    case Outcome::Success:
    case Outcome::Cancelled:
        break;
    }
    QString text = QCoreApplication::translate("RecipientExporter", "The total number of exported recipients is: %1")
                       .arg(numberOfExportedEmails);
    // Only TAB export counts changed values, so this line appears only there.
    if (changedValues > 0)
        text += u'\n' + QCoreApplication::translate("RecipientExporter",
                                                    "Values whose tabs or line breaks were written as spaces: %1")
                            .arg(changedValues);
    return text;
}

QStringList RecipientExporter::valuesOf(const Recipient& recipient, const QList<FieldPtr>& fields)
{
    QStringList values{recipient.address(), recipient.name()};
    for (const FieldPtr& field : fields) {
        // Non-custom and null fields add no column. A recipient without fields still gets an empty
        // value, so the columns stay aligned with the header.
        if (field && field->type() == Field::TypeCustom)
            values.append(recipient.fields() ? recipient.fields()->value(field->uid()) : QString());
    }
    return values;
}

QStringList RecipientExporter::headerValues(const QList<FieldPtr>& fields)
{
    QStringList values{ColumnMapping::emailTitle(), ColumnMapping::nameTitle()};
    for (const FieldPtr& field : fields) {
        if (field && field->type() == Field::TypeCustom)
            values.append(field->name());
    }
    return values;
}

QString RecipientExporter::exportLine(const QStringList& values, QChar separator, QChar qualifier, int* changed)
{
    QStringList written;
    written.reserve(values.size());
    // Each value is a copy, so the edits below never touch the caller's list.
    for (QString value : values) {
        // A null qualifier means TAB text.
        if (qualifier.isNull()) {
            // No quoting in TAB text: a tab or line break inside a value would split the line.
            bool touched = false;
            for (QChar& c : value) {
                if (c == u'\t' || c == u'\n' || c == u'\r') {
                    c = u' ';
                    touched = true;
                }
            }
            // Values are counted, not characters: "a\tb\nc" adds 1.
            if (touched && changed)
                ++*changed;
        } else {
            // Every value is quoted, an empty one as "". An embedded qualifier is doubled: a"b is
            // written "a""b".
            value.replace(qualifier, QString(2, qualifier));
            value = qualifier + value + qualifier;
        }
        written.append(value);
    }
    return written.join(separator) + u'\n';
}

QString RecipientExporter::exportStringForRecipient(const Recipient& recipient, QChar separator, QChar qualifier,
                                                    const QList<FieldPtr>& fields, int* changed)
{
    return exportLine(valuesOf(recipient, fields), separator, qualifier, changed);
}

// Only values holding a comma, a quote or a line break, or starting or ending with a space, are
// quoted. For example, " x" becomes " x" in quotes, and a"b becomes "a""b". A tab alone is left
// unquoted.
QString RecipientExporter::standardCsvValue(const QString& value)
{
    const bool needsQuotes = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                             value.contains(u'\r') || value.startsWith(u' ') || value.endsWith(u' ');
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString RecipientExporter::standardCsvLine(const QStringList& values)
{
    QStringList written;
    written.reserve(values.size());
    for (const QString& value : values)
        written.append(standardCsvValue(value));
    // Standard lines end in CRLF, while exportLine() ends its lines in \n alone.
    return written.join(u',') + u"\r\n"_s;
}

QString RecipientExporter::standardCsvLine(const Recipient& recipient, const QList<FieldPtr>& fields)
{
    return standardCsvLine(valuesOf(recipient, fields));
}

ExportResult RecipientExporter::exportGroup(const Group& group, const QList<FieldPtr>& fields,
                                            const ExportOptions& options, const QString& path, RunProgress* progress)
{
    ExportResult result;
    if (progress)
        progress->resetProgress(QString(), path);
    BXOutputStream stream;
    // If the stream cannot be opened, the method fails before anything is written.
    if (!stream.initWithFileName(path, BXOutputStream::Mode::Atomic)) {
        result.outcome = ExportResult::Outcome::Failed;
        result.error =
            QCoreApplication::translate("RecipientExporter", "Cannot create “%1”: %2").arg(path, stream.errorString());
        return result;
    }
    // The default form always gets the UTF-16 big-endian mark FE FF. byteOrderMark only decides
    // the UTF-8 mark EF BB BF of standard CSV.
    if (!options.standardCsv) {
        unsigned char* mark = stream.allocateWriteBlock(2);
        mark[0] = 0xFE;
        mark[1] = 0xFF;
    } else if (options.byteOrderMark) {
        unsigned char* mark = stream.allocateWriteBlock(3);
        mark[0] = 0xEF;
        mark[1] = 0xBB;
        mark[2] = 0xBF;
    }

    // These are used only outside standard CSV, which always separates with commas and quotes with
    // '"'.
    const QChar separator = options.tab ? QChar(u'\t') : QChar(u',');
    const QChar qualifier = options.tab ? QChar() : QChar(u'"');
    const auto write = [&](const QStringList& values) {
        if (options.standardCsv) {
            const QByteArray line = standardCsvLine(values).toUtf8();
            std::memcpy(stream.allocateWriteBlock(size_t(line.size())), line.constData(), size_t(line.size()));
            return;
        }
        const QString line = exportLine(values, separator, qualifier, &result.changedValues);
        // Two bytes per UTF-16 unit, high byte first. A character outside the BMP is written as
        // its two surrogate units.
        unsigned char* block = stream.allocateWriteBlock(size_t(line.size()) * 2);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t unit = line.at(i).unicode();
            block[2 * i] = static_cast<unsigned char>(unit >> 8);
            block[2 * i + 1] = static_cast<unsigned char>(unit & 0xFF);
        }
    };
    if (options.headerRow) {
        write(headerValues(fields));
        // Reset because writing the header may have counted changed header values.
        result.changedValues = 0; // only recipients' values count
    }
    const RecipientList& recipients = group.recipients();
    const qsizetype total = recipients.size();
    bool cancelled = false;
    for (const RecipientPtr& recipient : recipients) {
        // Cancel is checked before every recipient, ineligible ones included.
        if (progress && progress->needToTerminate()) {
            cancelled = true;
            break;
        }
        // An enabled recipient needs options.enabled, and a disabled one needs options.disabled.
        const bool eligible = recipient->enabled() ? options.enabled : options.disabled;
        if (!eligible)
            continue;
        write(valuesOf(*recipient, fields));
        if (progress)
            progress->setProgress(double(result.numberOfExportedEmails), double(total), 10);
        ++result.numberOfExportedEmails;
    }
    // The stream is committed after a cancel too. A commit failure overrides both cancel and
    // success.
    if (!stream.commit()) {
        result.outcome = ExportResult::Outcome::Failed;
        result.error =
            QCoreApplication::translate("RecipientExporter", "Cannot write “%1”: %2").arg(path, stream.errorString());
        return result;
    }
    if (progress)
        progress->completeProgress();
    // A cancel takes precedence: a cancelled run with zero rows reports Cancelled, not
    // NothingToExport.
    if (cancelled)
        result.outcome = ExportResult::Outcome::Cancelled;
    else if (result.numberOfExportedEmails == 0)
        result.outcome = ExportResult::Outcome::NothingToExport;
    return result;
}

/*
 * Turns a report into what people read. outcomeText puts each row's outcome into words, and
 * headings and cells give the nine columns in one fixed order. toCsv joins those into CSV text,
 * which saveCsv writes to a file. cells calls outcomeText, and toCsv calls headings and then cells
 * once per row, so the file shows the same columns in the same order as the other views.
 */
#include "import/BounceReport.h"

#include <QCoreApplication>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString BounceReport::outcomeText(const Row& row)
{
    // NotUnderstood breaks out to the final return, which also serves any value the cases do not
    // list.
    switch (row.outcome) {
    case Outcome::Disabled:
        return QCoreApplication::translate("BounceReport", "disabled");
    case Outcome::Removed:
        return QCoreApplication::translate("BounceReport", "removed");
    case Outcome::DisabledAfterSoft:
        return QCoreApplication::translate("BounceReport", "disabled after %1 soft bounces").arg(row.softCount);
    case Outcome::RemovedAfterSoft:
        return QCoreApplication::translate("BounceReport", "removed after %1 soft bounces").arg(row.softCount);
    case Outcome::Counted:
        // Counted with softCount 2 and softLimit 3 reads "soft bounce 2 of 3".
        return QCoreApplication::translate("BounceReport", "soft bounce %1 of %2")
            .arg(row.softCount)
            .arg(row.softLimit);
    case Outcome::Unsubscribed:
        return QCoreApplication::translate("BounceReport", "unsubscribed (complaint)");
    case Outcome::NotHeld:
        return QCoreApplication::translate("BounceReport", "in no group");
    case Outcome::Delayed:
        return QCoreApplication::translate("BounceReport", "delayed: nothing changed");
    case Outcome::NotUnderstood:
        break;
    }
    return QCoreApplication::translate("BounceReport", "not understood: left in the mailbox");
}

QStringList BounceReport::headings()
{
    return {
        QCoreApplication::translate("BounceReport", "Address"), QCoreApplication::translate("BounceReport", "Group"),
        QCoreApplication::translate("BounceReport", "Kind"),    QCoreApplication::translate("BounceReport", "Class"),
        QCoreApplication::translate("BounceReport", "Status"),  QCoreApplication::translate("BounceReport", "Reason"),
        QCoreApplication::translate("BounceReport", "Date"),    QCoreApplication::translate("BounceReport", "Outcome"),
        QCoreApplication::translate("BounceReport", "Subject")};
}

QStringList BounceReport::cells(const Row& row)
{
    // The class and reason cells stay empty unless hasClass is set. The reason is also empty for a
    // report not understood, and an invalid date gives an empty cell.
    const bool understood = row.outcome != Outcome::NotUnderstood;
    return {row.address,
            row.groups.join(u", "_s),
            BounceClassification::kindName(row.kind),
            row.hasClass ? BounceRecipient::className(row.bounceClass) : QString(),
            row.status,
            understood && row.hasClass ? BounceRecipient::reasonName(row.reason) : QString(),
            row.date.isValid() ? row.date.toUTC().toString(Qt::ISODate) : QString(),
            outcomeText(row),
            row.subject};
}

namespace {

QByteArray csvLine(const QStringList& cells)
{
    QStringList quoted;
    // Each cell is taken by value so it can be prefixed and quoted in place.
    for (QString cell : cells) {
        // Subjects come from strangers: a cell a spreadsheet would run as a formula is kept as text.
        if (!cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()))
            cell.prepend(u'\'');
        // The formula guard runs before this test, so a cell that starts with CR gets the
        // apostrophe and is also quoted. Quotes are doubled and the cell is wrapped: a"b becomes
        // "a""b", and =1,2 becomes "'=1,2".
        if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r')) {
            cell.replace(u"\""_s, u"\"\""_s);
            cell = u'"' + cell + u'"';
        }
        quoted.append(cell);
    }
    // Every line, the headings included, ends with CR LF, and the text is UTF-8.
    return quoted.join(u',').toUtf8() + "\r\n";
}

} // namespace

QByteArray BounceReport::toCsv() const
{
    QByteArray csv = csvLine(headings());
    for (const Row& row : rows)
        csv += csvLine(cells(row));
    return csv;
}

bool BounceReport::saveCsv(const QString& path, QString* error) const
{
    QSaveFile file(path);
    // The steps run in short-circuit order: a failed open skips the write, and a failed write
    // skips commit. QSaveFile only replaces the file at path on commit, so any failure leaves an
    // earlier file there as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(toCsv()) >= 0 && file.commit())
        return true;
    // error may be null; false is still returned, and the message is simply not given.
    if (error)
        *error = QCoreApplication::translate("BounceReport", "The bounce report could not be saved to “%1”: %2")
                     .arg(path, file.errorString());
    return false;
}

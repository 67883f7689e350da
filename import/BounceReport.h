#pragma once

#include "import/BounceClassification.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The bounce report of one mailbox run: a row for every address a delivery report named (and
// one for each report that could not be read), with its groups, hard or soft, the status code,
// the reason, the message's date and what the run did about it. The window shows it, the
// command line prints it, and both can save it as CSV.
struct BounceReport
{
    enum class Outcome {
        Disabled,          // a hard bounce disabled the recipient
        Removed,           // … or removed it
        DisabledAfterSoft, // the soft bounces reached the limit: treated as hard
        RemovedAfterSoft,  //
        Counted,           // a soft bounce was counted (count and limit in the row)
        Unsubscribed,      // a complaint unsubscribed the recipient
        NotHeld,           // no group holds the address
        Delayed,           // a delay warning: nothing changes
        NotUnderstood,     // a report that names nobody: read it yourself
    };

    struct Row
    {
        QString address; // empty for a report not understood
        QStringList groups;
        BounceClassification::Kind kind = BounceClassification::Kind::Bounce;
        bool hasClass = false;
        BounceRecipient::Class bounceClass = BounceRecipient::Class::Soft;
        QString status;
        BounceRecipient::Reason reason = BounceRecipient::Reason::Other;
        QDateTime date;
        QString subject;
        Outcome outcome = Outcome::NotUnderstood;
        int softCount = 0;
        int softLimit = 0;
    };

    QList<Row> rows;

    bool isEmpty() const { return rows.isEmpty(); }
    // What the run did, in words for the user ("disabled", "soft bounce 2 of 3", …).
    static QString outcomeText(const Row& row);
    // The column headings, as the window and the CSV file show them.
    static QStringList headings();
    // A row's cells, in the order of headings(); the class as "hard"/"soft" and the reason as
    // the command line spells it, the date in ISO 8601 (UTC).
    static QStringList cells(const Row& row);
    // RFC 4180 text: the headings, then one line per row, CR LF line ends.
    QByteArray toCsv() const;
    // Writes toCsv() to path (atomically); false with *error set when that failed.
    bool saveCsv(const QString& path, QString* error) const;
};

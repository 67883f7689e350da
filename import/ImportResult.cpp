#include "import/ImportResult.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString ImportResult::title() const
{
    switch (outcome) {
    case Outcome::Success:
        return QCoreApplication::translate("ImportResult", "Importing completed successfully");
    case Outcome::NothingToImport:
        return QCoreApplication::translate("ImportResult", "Nothing to import");
    case Outcome::Cancelled:
        return QCoreApplication::translate("ImportResult", "Importing aborted by user");
    }
    return {};
}

QString ImportResult::message() const
{
    QString text;
    if (outcome == Outcome::NothingToImport)
        text = directory ? QCoreApplication::translate("ImportResult", "There is no new information in your files!")
                         : QCoreApplication::translate("ImportResult", "There is no new information in your file!");
    else
        text = QCoreApplication::translate("ImportResult", "The total number of %1 is: %2")
                   .arg(anyFiles ? QCoreApplication::translate("ImportResult", "processed addresses")
                                 : QCoreApplication::translate("ImportResult", "processed records"))
                   .arg(numberOfImportedEmails);
    if (skippedSuppressed > 0 && outcome != Outcome::Cancelled)
        text += u'\n' + skippedSuppressedText();
    if (newlySuppressed > 0 && outcome != Outcome::Cancelled)
        text += u'\n' + newlySuppressedText();
    return text;
}

QString ImportResult::newlySuppressedText() const
{
    if (newlySuppressed == 1)
        return QCoreApplication::translate("ImportResult",
                                           "1 address was put on the suppression list: no later import brings it "
                                           "back.");
    return QCoreApplication::translate("ImportResult",
                                       "%1 addresses were put on the suppression list: no later import brings "
                                       "them back.")
        .arg(newlySuppressed);
}

QString ImportResult::skippedSuppressedText() const
{
    if (skippedSuppressed == 1)
        return QCoreApplication::translate("ImportResult",
                                           "1 address on the suppression list was skipped (it unsubscribed, was "
                                           "removed by request or bounced).");
    return QCoreApplication::translate("ImportResult",
                                       "%1 addresses on the suppression list were skipped (they unsubscribed, were "
                                       "removed by request or bounced).")
        .arg(skippedSuppressed);
}

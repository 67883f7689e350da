#include "import/ImportResult.h"

using namespace Qt::StringLiterals;

QString ImportResult::title() const
{
    switch (outcome) {
    case Outcome::Success:
        return u"Importing completed successfully"_s;
    case Outcome::NothingToImport:
        return u"Nothing to import"_s;
    case Outcome::Cancelled:
        return u"Importing aborted by user"_s;
    }
    return {};
}

QString ImportResult::message() const
{
    QString text;
    if (outcome == Outcome::NothingToImport)
        text = u"There is no new information in your file%1!"_s.arg(directory ? u"s"_s : QString());
    else
        text = u"The total number of %1 is: %2"_s.arg(anyFiles ? u"processed addresses"_s : u"processed records"_s)
                   .arg(numberOfImportedEmails);
    if (skippedSuppressed > 0 && outcome != Outcome::Cancelled)
        text += u'\n' + skippedSuppressedText();
    return text;
}

QString ImportResult::skippedSuppressedText() const
{
    if (skippedSuppressed == 1)
        return u"1 address on the suppression list was skipped (it unsubscribed, was removed by request or "
               "bounced)."_s;
    return u"%1 addresses on the suppression list were skipped (they unsubscribed, were removed by request or "
           "bounced)."_s.arg(skippedSuppressed);
}

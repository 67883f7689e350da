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
    if (outcome == Outcome::NothingToImport)
        return u"There is no new information in your file%1!"_s.arg(directory ? u"s"_s : QString());
    return u"The total number of %1 is: %2"_s.arg(anyFiles ? u"processed addresses"_s : u"processed records"_s)
        .arg(numberOfImportedEmails);
}

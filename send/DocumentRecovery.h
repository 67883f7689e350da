#pragma once

#include "send/StatusJournal.h"

#include <QDateTime>
#include <QString>

class DataProvider;

// What every opening of a document to change it does first (the window, each command line
// command that changes a document, a sending run): a status journal left beside the document by
// an interrupted run is replayed into it, the document is saved and the journal removed, so that
// no sort, edit or save in between can lose a status and no Continue sends twice.
//
// A journal that cannot be applied in full (it cannot be read, is no journal, or has lines that
// match no recipient any more) is never dropped: it is kept beside the document under another
// name ("DOC.journal.unapplied", then ".2" …) and the result says so. A document that cannot be
// saved keeps the journal where it is, for the next opening.
class DocumentRecovery
{
public:
    struct Result
    {
        bool found = false; // there was a journal
        StatusJournal::Replay replay;
        // When the interrupted run wrote its journal last.
        QDateTime runTime;
        // Where the journal was kept because it could not be applied in full; empty otherwise.
        QString keptAs;
        // The replay went through and the document with its statuses was saved.
        bool ok = true;
        QString error;

        // What the user is told: how many recipients' statuses came back from the run of when,
        // what could not be applied and where the journal was kept; empty without a journal.
        QString describe() const;
    };

    // Replays the journal beside documentPath into document and saves it there; nothing
    // without a path or a journal.
    static Result recover(DataProvider& document, const QString& documentPath);
    // The name the journal at journalPath is kept under when it cannot be applied.
    static QString asideName(const QString& journalPath);
};

/*
 * Brings a status journal left by an interrupted run back into its document. recover() finds the
 * journal from the document's path, replays it through StatusJournal, and then picks one ending.
 * An empty journal is removed. One that cannot be replayed is renamed aside. If the document
 * cannot be saved, the journal stays. If some lines matched no recipient, the document is saved
 * and the journal renamed aside. Otherwise the document is saved and the journal removed.
 * describe() turns the Result into sentences for the user.
 */
#include "send/DocumentRecovery.h"

#include "model/DataProvider.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Keeps the journal under a name the next opening does not replay; false with error set.
bool keepAside(const QString& journalPath, QString* keptAs, QString* error)
{
    const QString aside = DocumentRecovery::asideName(journalPath);
    // On failure the journal keeps its own name and keptAs stays empty.
    if (!QFile::rename(journalPath, aside)) {
        *error = QCoreApplication::translate("DocumentRecovery",
                                             "the status journal “%1” could not be kept as “%2”; it stays where it is")
                     .arg(journalPath, aside);
        return false;
    }
    *keptAs = aside;
    return true;
}

} // namespace

QString DocumentRecovery::asideName(const QString& journalPath)
{
    // For "X" the name is "X.unapplied"; if that exists, "X.unapplied.2", then ".3", until a name
    // is free.
    const QString base = journalPath + u".unapplied"_s;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'.' + QString::number(n);
    return name;
}

DocumentRecovery::Result DocumentRecovery::recover(DataProvider& document, const QString& documentPath)
{
    Result result;
    // Without a path or a journal, found stays false and ok true, so describe() returns an empty
    // string.
    if (documentPath.isEmpty())
        return result;
    const QString journalPath = StatusJournal::pathFor(documentPath);
    const QFileInfo info(journalPath);
    if (!info.exists())
        return result;
    result.found = true;
    // The journal file's modification time stands for when the run last wrote a status.
    result.runTime = info.lastModified();
    result.replay = StatusJournal::replay(document, journalPath);
    if (result.replay.empty) {
        // A run that could not write its journal's first line journaled nothing: the file only
        // stands in the way.
        StatusJournal journal(documentPath);
        // remove() fills result.error itself when it fails.
        if (!journal.remove(&result.error))
            result.ok = false;
        return result;
    }
    if (!result.replay.ok) {
        // Unreadable or no journal at all: kept for a person to look at, never lost.
        result.ok = false;
        result.error = result.replay.error;
        QString moveError;
        // Both problems are reported, the replay's first, joined by "; ".
        if (!keepAside(journalPath, &result.keptAs, &moveError))
            result.error += u"; "_s + moveError;
        return result;
    }
    // Saving comes before touching the journal: if the journal went first and the save then
    // failed, the replayed statuses would exist only in memory.
    const DocumentResult saved = document.saveData(documentPath);
    if (saved.failed()) {
        // The statuses are in the open document; the journal stays for the next opening.
        result.ok = false;
        result.error = saved.message;
        return result;
    }
    if (result.replay.skipped > 0) {
        QString moveError;
        // The replay itself succeeded here, so the move error replaces the empty error instead of
        // being appended.
        if (!keepAside(journalPath, &result.keptAs, &moveError)) {
            result.ok = false;
            result.error = moveError;
        }
        return result;
    }
    // Every line was applied and saved, so the journal has nothing left to give.
    StatusJournal journal(documentPath);
    if (!journal.remove(&result.error))
        result.ok = false;
    return result;
}

QString DocumentRecovery::Result::describe() const
{
    if (!found)
        return {};
    QStringList parts;
    const QString when = QLocale().toString(runTime, QLocale::ShortFormat);
    // An unreadable journal is neither empty nor ok, so it gets no opening sentence; the failure
    // sentence below covers it.
    if (replay.empty)
        parts.append(QCoreApplication::translate("DocumentRecovery",
                                                 "An empty status journal of an interrupted run (written %1) was "
                                                 "removed: it held no status.")
                         .arg(when));
    else if (replay.ok)
        parts.append(QCoreApplication::translate("DocumentRecovery",
                                                 "The statuses of %n recipient(s) were recovered from a run that was "
                                                 "interrupted (its last status was written %1).",
                                                 nullptr, replay.recipients)
                         .arg(when));
    // Added whether or not the save worked, since the unmatched lines were dropped from the
    // document either way.
    if (replay.skipped > 0)
        parts.append(QCoreApplication::translate("DocumentRecovery",
                                                 "%n line(s) of its status journal matched no recipient of the "
                                                 "document and were not applied.",
                                                 nullptr, replay.skipped));
    if (!ok)
        parts.append(
            QCoreApplication::translate("DocumentRecovery", "The statuses could not be recovered: %1.").arg(error));
    // A journal moved aside is named. Otherwise a failure means it is still under its own name
    // beside the document.
    if (!keptAs.isEmpty())
        parts.append(QCoreApplication::translate(
                         "DocumentRecovery", "The journal was kept as “%1”: check the statuses of the recipients it "
                                             "names before you continue sending.")
                         .arg(keptAs));
    else if (!ok)
        parts.append(QCoreApplication::translate("DocumentRecovery",
                                                 "The journal was kept beside the document; make sure the document "
                                                 "can be saved and open it again."));
    return parts.join(u' ');
}

#pragma once

#include "model/Recipient.h"

#include <QList>
#include <QSet>
#include <QString>

class DataProvider;
class QMimeData;

// What a paste or a drop brings into a group, with the document's suppression list applied:
// records copied, cut or dragged from the document as it is open now are its own and go in as
// they are (a move never drops anyone); recipients from anywhere else (another program, another
// document, this one before it was opened again) are new arrivals, and those whose address is on
// the suppression list are passed over, as an import passes them over.
class PasteArrivals
{
public:
    // Marks data as copied or dragged from document (its documentId()).
    static void markOrigin(QMimeData* data, const DataProvider& document);
    // Whether data carries the mark of document as it is open now.
    static bool isFrom(const QMimeData* data, const DataProvider& document);

    PasteArrivals(const DataProvider& document, const QMimeData* data);

    // The recipients that may go in, in their order; the others are counted.
    QList<RecipientPtr> admit(const QList<RecipientPtr>& recipients);
    // Suppressed addresses passed over so far, each once.
    int passedOver() const { return int(m_passedOver.size()); }
    // What the user is told when passedOver() > 0: how many and where the list is shown.
    QString message() const;
    static QString message(int passedOver);

private:
    const DataProvider& m_document;
    bool m_own = false;
    QSet<QString> m_passedOver;
};

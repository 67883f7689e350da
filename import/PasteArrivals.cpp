/*
 * Stamps copied or dragged data with the document's id. On paste it filters suppressed recipients
 * out of data that lacks that stamp. The constructor decides once whether the data is the
 * document's own. admit can run several times and adds each passed-over address to one set.
 * message turns that set's size into the user's notice.
 */
#include "import/PasteArrivals.h"

#include "import/ClipboardTypes.h"
#include "model/DataProvider.h"

#include <QCoreApplication>
#include <QMimeData>

void PasteArrivals::markOrigin(QMimeData* data, const DataProvider& document)
{
    if (data)
        data->setData(ClipboardTypes::Origin, document.documentId().toByteArray(QUuid::WithoutBraces));
}

bool PasteArrivals::isFrom(const QMimeData* data, const DataProvider& document)
{
    if (!data || !data->hasFormat(ClipboardTypes::Origin))
        return false;
    // Data that fails to parse gives a null QUuid, and a null id never counts as the document's
    // own.
    const QUuid origin = QUuid::fromString(QString::fromLatin1(data->data(ClipboardTypes::Origin)));
    return !origin.isNull() && origin == document.documentId();
}

PasteArrivals::PasteArrivals(const DataProvider& document, const QMimeData* data)
    : m_document(document), m_own(isFrom(data, document))
{
}

QList<RecipientPtr> PasteArrivals::admit(const QList<RecipientPtr>& recipients)
{
    const SuppressionList& suppressions = m_document.suppressions();
    // Own data, or an empty suppression list, returns the input unchanged.
    if (m_own || suppressions.isEmpty())
        return recipients;
    QList<RecipientPtr> admitted;
    admitted.reserve(recipients.size());
    for (const RecipientPtr& recipient : recipients) {
        const QString& address = recipient->address();
        // Recipients without an address always go in. Passed-over addresses are stored under
        // SuppressionList::key in a set, so an address met twice counts once.
        if (!address.isEmpty() && suppressions.contains(address))
            m_passedOver.insert(SuppressionList::key(address));
        else
            admitted.append(recipient);
    }
    return admitted;
}

QString PasteArrivals::message() const
{
    return message(passedOver());
}

QString PasteArrivals::message(int passedOver)
{
    // Exactly 1 gets the singular text; every other count, 0 included, gets the plural.
    if (passedOver == 1)
        return QCoreApplication::translate("PasteArrivals",
                                           "1 address was passed over: it is on the suppression list (File > "
                                           "Suppression List shows it).");
    return QCoreApplication::translate("PasteArrivals",
                                       "%1 addresses were passed over: they are on the suppression list (File > "
                                       "Suppression List shows them).")
        .arg(passedOver);
}

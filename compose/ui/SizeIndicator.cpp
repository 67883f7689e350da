/*
 * Shows a message size against LetterChecks::MessageSizeLimit, in red bold once the size is
 * strictly above it; a size equal to the limit still counts as within.
 */
#include "compose/ui/SizeIndicator.h"

#include "compose/LetterChecks.h"

#include <QLocale>

SizeIndicator::SizeIndicator(QWidget* parent) : QLabel(parent)
{
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    // Starting at 0 gives the label its text before any size is set.
    setMessageSize(0);
}

bool SizeIndicator::isAboveLimit() const
{
    return m_bytes > LetterChecks::MessageSizeLimit;
}

void SizeIndicator::setMessageSize(qint64 bytes)
{
    m_bytes = bytes;
    const QLocale locale;
    // The traditional format counts in 1024s; the size gets one decimal place and the limit none.
    const QString size = locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    const QString limit =
        locale.formattedDataSize(LetterChecks::MessageSizeLimit, 0, QLocale::DataSizeTraditionalFormat);
    if (isAboveLimit()) {
        setText(tr("Message size: %1, above %2: many mail servers refuse messages this large. Send big files as "
                   "links instead.")
                    .arg(size, limit));
        setStyleSheet(QStringLiteral("color: rgb(204, 0, 0); font-weight: bold;"));
    } else {
        setText(tr("Message size: %1 (many mail servers refuse more than %2)").arg(size, limit));
        // Clears the red style when a later size falls back within the limit.
        setStyleSheet(QString());
    }
}

/*
 * Sets a control's object and accessible names, and mirrors a result shown in a label into its
 * accessible description as plain text.
 */
#include "model/ui/NamedWidget.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

void nameWidget(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    QString name = accessibleName;
    // "&Host:" becomes "Host"; every ampersand is removed, so an escaped "&&" vanishes as well.
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    widget->setAccessibleName(name);
}

void showResult(QLabel* label, const QString& text)
{
    label->setText(text);
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    label->setAccessibleDescription(rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
}

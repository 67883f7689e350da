#include "model/ui/NamedWidget.h"

#include <QWidget>

void nameWidget(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    QString name = accessibleName;
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    widget->setAccessibleName(name);
}

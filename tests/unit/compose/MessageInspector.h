#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Parses produced messages back, with GMime and with Python's email package, so tests can
// compare what was built with what mail programs will see.
namespace MessageInspector {

// The tree as "multipart/mixed[text/plain,application/pdf]" according to GMime.
QString gmimeShape(const QByteArray& message);

struct PythonView
{
    bool ok = false;      // python3 ran and parsed
    QString error;        // why not
    QJsonObject message;  // shape, defects, headers, parts (see the script)
};
// One view per message, in order.
QList<PythonView> pythonViews(const QList<QByteArray>& messages);

} // namespace MessageInspector

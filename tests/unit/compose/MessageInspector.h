#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Parses produced messages back, with GMime and with Python's email package, so tests can
// compare what was built with what mail programs will see.
namespace MessageInspector {

// The tree as "multipart/mixed[text/plain,application/pdf]" according to GMime; the parser's
// warnings (malformed headers, boundaries, encodings) go to warnings.
QString gmimeShape(const QByteArray& message, QStringList* warnings = nullptr);

struct PythonView
{
    bool ok = false;     // python3 ran and parsed
    QString error;       // why not
    QJsonObject message; // shape, defects, headers, parts (see the script)
};
// One view per message, in order.
QList<PythonView> pythonViews(const QList<QByteArray>& messages);

} // namespace MessageInspector

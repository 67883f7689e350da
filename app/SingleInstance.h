#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps one Letterfall per user: a second start hands its document to the running one (as the
// desktop does when a document is opened while the program runs) and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    // True when another instance took the path (empty: it is only brought to the front).
    bool handOver(const QString& path);
    // Starts listening for later starts.
    void listen();

Q_SIGNALS:
    void fileHandedOver(const QString& path);

private:
    static QString serverName();
    QLocalServer* m_server = nullptr;
};

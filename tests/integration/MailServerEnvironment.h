#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QString>

#include <optional>

// The Postfix/Dovecot instances started for this test run (servers.env written by
// mailservers.sh, found through LETTERFALL_MAILSERVERS), and reading mail back over POP3.
class MailServerEnvironment
{
public:
    // nullopt when the servers were not started (not root, or run outside ctest).
    static std::optional<MailServerEnvironment> load();

    QString value(const QString& key) const { return m_values.value(key); }
    int port(const QString& key) const { return m_values.value(key).toInt(); }
    QList<QSslCertificate> caCertificates() const;

    // Waits (up to timeoutMs) for a message containing marker in the test mailbox, fetches it
    // over POP3 with TLS, deletes it there and returns it as the server hands it out (CR LF
    // line ends, dot-unstuffed).
    std::optional<QByteArray> fetchMessage(const QByteArray& marker, int timeoutMs = 20'000) const;
    // Bytes of the Postfix log from offset on (what the server saw).
    QByteArray postfixLog(qint64 offset = 0) const;
    qint64 postfixLogSize() const;

private:
    QMap<QString, QString> m_values;
};

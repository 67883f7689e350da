#pragma once

#include <QObject>
#include <QString>

class SettingsFile;
struct SmtpSettings;

// The application's options: the defaults of the start sheet (speed and throttling) and the two
// keyword lists by which subscription requests are recognised. The POP3 subscription reader
// reads the lists through loadKeywords() (keys "pop3Subscribe", "pop3Unsubscribe").
struct SendingOptions
{
    int speedValue = 100; // the speed slider's maximum: no delay
    int throttleCount = 1;
    int throttleDelay = 1;
    int throttleUnits = 0; // 0 seconds, 1 minutes, 2 hours
    bool throttleEnable = false;
    // Parallel SMTP connections of a run (1 to 16) and its rate limit: at most rateCount
    // messages per rateUnit (0 second, 1 minute, 2 hour); 0: no limit.
    int connections = 1;
    int rateCount = 0;
    int rateUnit = 0;
    QString pop3Subscribe = defaultSubscribe();
    QString pop3Unsubscribe = defaultUnsubscribe();

    static QString defaultSubscribe();   // "subscribe; add me; opt-in"
    static QString defaultUnsubscribe(); // "unsubscribe; remove me; opt-out; daemon; ..."

    // A keyword list is accepted when it holds a character other than ";", space, tab, line
    // feed, carriage return and vertical tab.
    static bool hasKeyword(const QString& list);
    // The keywords of a list: split at ";", each trimmed, empty pieces dropped.
    static QStringList keywords(const QString& list);
};

// What is wrong with options about to be stored: the field's title and the message, as the
// dialog shows them ("Error in field \"Subscribe Keywords\"").
struct SendingOptionsProblem
{
    // Empty when no field is at fault: the settings could not be written, and the message is
    // then a clause ("the settings could not be written to …: …").
    QString field;
    QString message;
    bool isValid() const { return message.isEmpty(); }
};

// Loads and stores the options in the settings store and tells after every load (loaded()).
// A sending run reads them when it starts, so the next start sheet always shows what was stored.
class SendingOptionsStore : public QObject
{
    Q_OBJECT

public:
    explicit SendingOptionsStore(SettingsFile* settings);

    const SendingOptions& current() const { return m_current; }
    void load();
    // Checks the keyword lists (trimmed), applies the throttling rule (a count or pause of 0
    // switches throttling off: count 1, pause 1, seconds), keeps connections and the rate
    // within their ranges, writes the keys and loads.
    // Nothing is stored when a check fails. A settings file that cannot be written gives a
    // problem without a field, whose message says why.
    SendingOptionsProblem save(SendingOptions options);
    static SendingOptionsProblem check(const SendingOptions& options);

    // Reads the options from a settings store without telling anyone.
    static SendingOptions read(const SettingsFile& settings);
    // The one-line SMTP summary of the options ("host:port {LOGIN,TLS,RCON}").
    static QString smtpInfo(const SmtpSettings& settings);

Q_SIGNALS:
    // The options were loaded anew (after every load, on the thread that loaded them).
    void loaded();

private:
    SettingsFile* m_settings;
    SendingOptions m_current;
};

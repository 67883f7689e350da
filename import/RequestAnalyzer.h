#pragma once

#include "compose/GObjectRef.h"
#include "import/SubscriptionKeywords.h"
#include "import/SubscriptionRequest.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

typedef struct _GMimeObject GMimeObject;
typedef struct _GMimeMessage GMimeMessage;

// Decides whether one mail is a subscribe or unsubscribe request and what it asks for: the
// message is parsed with GMime, its subject, text, sender name and address are joined with
// "\n=\n", the unsubscribe keywords are tried before the subscribe ones, and a match gives the
// fields written as "{KEY}=value" and every address in the text.
//
// Mail from strangers is hostile input: parsing is bounded (nesting depth, number of multipart
// levels, total text kept, candidate address length), and a message that cannot be read simply
// makes no request.
class RequestAnalyzer
{
public:
    // Deeper parts than this are not read.
    static constexpr int MaxDepth = 32;
    // Text kept of one message, in characters.
    static constexpr qsizetype MaxTextLength = 2 * 1024 * 1024;
    // Messages with more multipart boundaries than this are read for their headers only.
    static constexpr int MaxBoundaries = 256;

    // The request a raw message (as RETR hands it out) makes, or nullopt.
    static std::optional<SubscriptionRequest> analyze(const QByteArray& rawMessage,
                                                      const SubscriptionKeywords& keywords);
    // The text analysed for a raw message: "%1\n=\n%2\n=\n%3\n=\n%4" of subject, body, sender
    // name and sender address (lowercase); sets *address to the sender address and *report to
    // whether the message is a delivery report (multipart/report).
    static QString messageText(const QByteArray& rawMessage, QString* name = nullptr, QString* address = nullptr,
                               bool* report = nullptr);
    // Whether a message from this sender (lowercase), delivery report or not, tells of mail that
    // could not be delivered: a report, or mail from the mailer daemon or the postmaster.
    static bool isBounce(const QString& sender, bool report);

    // The raw message parsed by GMime, within the limits above (a message nested too deeply is
    // read for its headers only); empty when it cannot be parsed at all.
    static GObjectRef<GMimeMessage> parseMessage(const QByteArray& rawMessage);
    // The text of a part (a message stands for its content); multiparts give their parts' texts
    // each followed by "\n=\n".
    static QString stringFromPart(GMimeObject* part);
    static bool matchString(const QString& text, const QString& keywords);
    static QMap<QString, QString> extractFieldsFromString(const QString& text);
    // Stores value under key (both cleaned) unless either is empty or key is there already;
    // empties both when they were not empty.
    static void setDictionary(QMap<QString, QString>& map, QString& value, QString& key);
    static QStringList getEmailsFromString(const QString& text);
};

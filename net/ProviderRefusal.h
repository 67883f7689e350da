#pragma once

#include <QString>

// The refusals with which the big mail providers turn away a password where they want OAuth 2.0
// or an app password (Microsoft 365: 535 5.7.139 and 550 5.7.30; Google: 534 5.7.9), recognised
// by their enhanced status codes so that the message can say what to do instead.
class ProviderRefusal
{
public:
    // What the user should do about the server's reply text (its lines joined), or an empty text
    // when it is no such refusal. tokenUsed: the refused login was already by OAuth.
    static QString adviceFor(const QString& replyText, bool tokenUsed);
};

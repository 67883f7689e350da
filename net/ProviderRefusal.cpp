/*
 * Matches a server's reply text against the enhanced status codes with which providers refuse a
 * password or a token, and turns a match into advice for the user, or an empty text when nothing
 * matches.
 */
#include "net/ProviderRefusal.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// The patterns are static, so each is compiled once. The word boundaries keep 5.7.9 from matching
// inside 5.7.90 or 15.7.9, and 5.7.139 from matching inside 5.7.1390.
QString ProviderRefusal::adviceFor(const QString& replyText, bool tokenUsed)
{
    // Microsoft: basic authentication disabled for the tenant or the mailbox.
    static const QRegularExpression basicDisabled(u"\\b5\\.7\\.(139|30)\\b"_s);
    // Google: the account has two-step verification and takes no account password here.
    static const QRegularExpression appPassword(u"\\b5\\.7\\.9\\b|application-specific password"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    // When a token was already used, only the basic-authentication code gives advice, and it is
    // about the mailbox's administrator. The app-password advice, which suggests OAuth 2.0, is
    // never tried.
    if (tokenUsed) {
        if (basicDisabled.match(replyText).hasMatch())
            return QCoreApplication::translate(
                "ProviderRefusal", "The account does not allow sending with OAuth 2.0 (SMTP AUTH): its administrator "
                                   "must enable authenticated SMTP for the mailbox.");
        return {};
    }
    // The basic-authentication check comes first, so a reply holding both codes gets only the
    // OAuth advice.
    if (basicDisabled.match(replyText).hasMatch())
        return QCoreApplication::translate("ProviderRefusal",
                                           "This server no longer accepts a password: choose OAuth 2.0 in the settings "
                                           "and sign in with the account.");
    if (appPassword.match(replyText).hasMatch())
        return QCoreApplication::translate("ProviderRefusal",
                                           "This account does not accept its password here: choose OAuth 2.0 in the "
                                           "settings and sign in, or create an app password in the account's security "
                                           "settings and enter it as the password.");
    return {};
}

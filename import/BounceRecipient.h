#pragma once

#include <QString>

// One address a delivery report says could not be reached: whether the failure is permanent
// (hard) or may pass (soft), the RFC 3463 status code and the reason in a few words of our own.
struct BounceRecipient
{
    enum class Class { Hard, Soft };
    enum class Reason { UserUnknown, MailboxFull, DomainNotFound, Blocked, TooLarge, Expired, Other };

    QString address; // lowercase
    Class bounceClass = Class::Soft;
    QString status; // "5.1.1"; empty when the report gave no RFC 3463 code
    Reason reason = Reason::Other;
    // What the remote server said, as the report quoted it (one line, bounded).
    QString diagnostic;

    // Fills status, reason and class from what the report says about this address: its Status
    // field (may be empty) and the text around it (Diagnostic-Code, or the notice's own lines).
    // With no code at all, permanent tells a notice that says its error is permanent.
    void diagnose(const QString& statusField, const QString& text, bool permanent, bool temporary);

    // "user-unknown", "mailbox-full", … and "hard"/"soft", as files and the command line write them.
    static QString reasonName(Reason reason);
    static QString className(Class bounceClass);
    // The reason in words for the user.
    static QString reasonText(Reason reason);
    // The first RFC 3463 code (class 2, 4 or 5) in the text, or empty.
    static QString findStatusCode(const QString& text);
};

#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One content line of a vCard, after unfolding and after its transfer encoding and charset were
// undone: the optional group prefix ("item1"), the property name in capitals, the parameters
// (names in capitals; TYPE values split at commas; a bare 2.1 parameter such as "PREF" or
// "INTERNET" becomes a TYPE value) and the value as text with its backslash escapes still in
// place (structured values are split before unescaping).
struct VCardProperty
{
    QString group;
    QString name;
    QList<QPair<QString, QString>> parameters;
    QString rawValue;
    // The value was binary (base64 or "b" encoding): rawValue is empty.
    bool binary = false;

    // First value of a parameter, "" when absent.
    QString parameter(const QString& name) const;
    // Whether TYPE (any spelling of case) lists type.
    bool hasType(const QString& type) const;
    // PREF parameter, TYPE=pref, or a bare PREF: the preferred one of several values.
    bool isPreferred() const;
    // PREF=n of vCard 4.0 (1 most preferred); 100 when absent, 1 for the 2.1/3.0 spellings.
    int preference() const;

    // The value unescaped (\n, \N, \, \; \\).
    QString text() const;
    // Structured value (N, ADR, ORG): split at unescaped ";", each part unescaped.
    QStringList components() const;
    // List value (CATEGORIES, NICKNAME): split at unescaped ",", each part unescaped and trimmed.
    QStringList listValues() const;

    static QString unescape(const QString& text);
    static QStringList splitUnescaped(const QString& text, QChar separator);
};

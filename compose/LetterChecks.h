#pragma once

#include "model/Field.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class ComposedLetter;
class QTextDocument;

// The checks a letter passes before the message editor stores it, kept out of the window so
// that they read the same styled text the messages are built from. Texts are the ones the
// user sees.
class LetterChecks
{
    Q_DECLARE_TR_FUNCTIONS(LetterChecks)

public:
    enum class Target { Subject, Body };

    struct Refusal
    {
        QString title;
        QString message;
        Target focus = Target::Subject;
    };

    // The first reason the letter cannot be stored, or nullopt: an empty or invalid subject, an
    // HTML project without an .html file, or project files that are not Unicode text.
    static std::optional<Refusal> validate(const QString& subject, char type, const QTextDocument& body);

    // The files an HTML project's page refers to that are not attached (each name once, in
    // order of first appearance); empty for other letters and for a project without a page.
    struct MissingResources
    {
        QString bodyFileName;
        QStringList names;
        QString title() const;
        QString message() const;
    };
    static MissingResources missingHtmlResources(char type, const QTextDocument& body);

    // Names of the files in the body in text order (vertical tabs removed, last path
    // component), once per attachment character; with extensions (lowercase), only those.
    static QStringList extractFileNamesForTypes(const QTextDocument& body, const QStringList& extensions = {});
    // The macros of the texts that match no field definition (any letter case), each once in
    // order of appearance: they go out as typed.
    static QStringList unknownMacros(const QStringList& texts, const QList<FieldPtr>& fields);

    // Many mail servers refuse messages above this size.
    static constexpr qint64 MessageSizeLimit = 10 * 1024 * 1024;
    // The size of one message of the letter as it goes to the server: its texts and files as
    // encoded, plus a typical set of headers.
    static qint64 messageSize(const QString& subject, const QString& text, const QString& html,
                              const ComposedLetter& letter);

    // The text without white space and line ends at both ends; null when nothing is left.
    static QString normalizedString(const QString& text);
};

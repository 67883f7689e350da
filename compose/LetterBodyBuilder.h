#pragma once

#include "compose/ComposedLetter.h"
#include "model/Letter.h"

#include <QStringList>

#include <map>
#include <optional>

class QTextDocument;

// Turns a letter's type and stored body into its ComposedLetter: plain-text and rich-text
// letters from the styled text and its HTML, HTML projects from their attached files. Installed
// into Letter at start-up by installLetterBodies().
class LetterBodyBuilder : public LetterRepresentationBuilder
{
public:
    std::shared_ptr<const LetterRepresentation> build(const Letter& letter) const override;

    // The same for a styled text at hand (the editor's, tests') and its personal attachment rules.
    static std::shared_ptr<ComposedLetter> compose(char type, const QTextDocument& document,
                                                   const QStringList& personalAttachmentPatterns = {});

    // One project file: its decomposition, or nullopt when its bytes are not text we can read.
    struct ProjectFile
    {
        QString name;
        QByteArray original;
        std::optional<QStringList> decomp;
    };
    // The files of the styled text with one of the extensions (lowercase), by name in text
    // order; the first file of a name wins.
    static QList<ProjectFile> extractDecompsForFileTypes(const QTextDocument& document, const QStringList& extensions);

private:
    static void setBodyRepresentationsForTextTypes(ComposedLetter& letter, char type, const QTextDocument& document);
    static void setBodyRepresentationsForHtmlType(ComposedLetter& letter, const QTextDocument& document);
};

// Makes every Letter build its representation with LetterBodyBuilder. Call once at start.
void installLetterBodies();

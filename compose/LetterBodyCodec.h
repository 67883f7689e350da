#pragma once

#include "compose/AttachedFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QTextDocument;

// Reads and writes the stored form of a letter body (the "body" of a Letter): a MIME
// multipart/related document whose root part is the styled text as Qt rich-text HTML and whose
// other parts are the attached files, each referred to from the HTML as <img src="cid:ID">.
// docs/letter-body.md describes the format. The message editor and the CLI store bodies through
// this class only.
class LetterBodyCodec
{
public:
    static constexpr int formatVersion = 1;
    static constexpr const char* formatHeader = "X-Letterfall-Body";
    // The content type of the part that holds a letter's personal attachment rules, one per line.
    static constexpr const char* personalAttachmentsType = "text/x-letterfall-personal-attachments";

    // A file handed in by name, for building bodies outside the editor.
    struct NamedFile
    {
        QString name;
        QByteArray data;
        bool picture = false;
    };

    // The stored bytes of a styled text and its personal attachment rules (PersonalAttachments).
    // The same text and rules give the same bytes; without rules, the bytes are those of the text
    // alone. Empty rules and rules holding a line break or a NUL are left out.
    static QByteArray write(const QTextDocument& document, const QStringList& personalAttachmentPatterns = {});
    // The styled text of stored bytes, or null with a message when they are not a body this
    // program can read. Never trusts the bytes. The rules go to personalAttachmentPatterns.
    static std::unique_ptr<QTextDocument> read(const QByteArray& body, QString* error = nullptr,
                                               QStringList* personalAttachmentPatterns = nullptr);

    // The personal attachment rules of stored bytes, in order; empty when there are none or the
    // bytes are not a body this program can read.
    static QStringList personalAttachmentPatterns(const QByteArray& body);
    // The same bytes with these rules in place of the ones they had: the other parts are kept
    // as they are, so that write(text, rules) and withPersonalAttachmentPatterns(write(text),
    // rules) are the same bytes. Bytes that are not a readable body, or that GMime cannot write
    // back as it read them, are returned unchanged.
    static QByteArray withPersonalAttachmentPatterns(const QByteArray& body, const QStringList& patterns);

    // Bodies built from parts, as the CLI's authoring does.
    static QByteArray fromPlainText(const QString& text, const QList<NamedFile>& files = {});
    // <img src="NAME"> of a file's name places that file there (as a picture when it is marked
    // as one, else as an icon); files without a place are appended as icons.
    static QByteArray fromHtml(const QString& html, const QList<NamedFile>& files);
    // An HTML project: every file one after the other, each shown as an icon.
    static QByteArray fromFiles(const QList<NamedFile>& files);
};

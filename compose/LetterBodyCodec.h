#pragma once

#include "compose/AttachedFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

    // A file handed in by name, for building bodies outside the editor.
    struct NamedFile
    {
        QString name;
        QByteArray data;
        bool picture = false;
    };

    // The stored bytes of a styled text. The same text gives the same bytes.
    static QByteArray write(const QTextDocument& document);
    // The styled text of stored bytes, or null with a message when they are not a body this
    // program can read. Never trusts the bytes.
    static std::unique_ptr<QTextDocument> read(const QByteArray& body, QString* error = nullptr);

    // Bodies built from parts, as the CLI's authoring does.
    static QByteArray fromPlainText(const QString& text, const QList<NamedFile>& files = {});
    // <img src="NAME"> of a file's name places that file there (as a picture when it is marked
    // as one, else as an icon); files without a place are appended as icons.
    static QByteArray fromHtml(const QString& html, const QList<NamedFile>& files);
    // An HTML project: every file one after the other, each shown as an icon.
    static QByteArray fromFiles(const QList<NamedFile>& files);
};

#pragma once

#include "compose/AttachedFile.h"

#include <QList>
#include <QStringList>
#include <QTextFormat>

#include <memory>

class QTextCursor;
class QTextDocument;

// The styled text of a letter body is a QTextDocument in which every attached file is one
// U+FFFC character whose image format carries the file (its preferred name and bytes) and how it
// is shown (as the picture itself or as an icon). These helpers put files in and find them.
namespace StyledText {

enum Property {
    FileNameProperty = QTextFormat::UserProperty + 1, // QString, the preferred name
    FileContentsProperty,                             // QByteArray
    FilePictureProperty,                              // bool: shown as the picture itself
};

struct Attachment
{
    int position = 0; // of the U+FFFC character in the document
    AttachedFile file;
    bool picture = false;
};

// Inserts one attachment character at the cursor. resourceName is what the document's image
// resource is called (a "cid:" url in practice), so that the text can show the picture.
void insertAttachment(QTextCursor& cursor, const AttachedFile& file, bool picture, const QString& resourceName);
// Makes the character format carry the file and registers the picture (or an icon) as resource.
void attachFileToFormat(QTextDocument& document, QTextImageFormat& format, const AttachedFile& file, bool picture);
// Every attachment character in text order (tables and frames included).
QList<Attachment> attachments(const QTextDocument& document);
// The document's text with every U+FFFC removed.
QString plainTextWithoutAttachments(const QTextDocument& document);

// What a plain copy would drop, in words for the user ("colours", "tables", ...); empty when
// the text carries no formatting beyond the document's default font.
QStringList formattingKinds(const QTextDocument& document);
// The same text and attached files without any formatting: every block a plain paragraph
// (table cells one after the other), every character in the default format.
std::unique_ptr<QTextDocument> plainCopy(const QTextDocument& document);
// name, or "name (2).ext", "name (3).ext", ... so that no other file of the document has it:
// the letter builder takes files of one name for one file.
QString unusedFileName(const QTextDocument& document, const QString& name, const QByteArray& contents);

} // namespace StyledText

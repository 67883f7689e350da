#pragma once

#include "compose/ComposedLetter.h"
#include "compose/GObjectRef.h"

#include <gmime/gmime.h>

#include <QList>
#include <QString>

// Builds the MIME tree of one message from merged texts and the letter's attachments:
//  - no HTML: the text part alone, or multipart/mixed [text, every file];
//  - HTML, no files: multipart/alternative [text, HTML];
//  - HTML and only embedded files: multipart/related [alternative, embedded files];
//  - HTML and only attached files: multipart/mixed [alternative, attached files];
//  - otherwise: multipart/mixed [related [alternative, embedded], attached files].
// Text and multipart parts are new for each message; file parts are the letter's own, shared.
class MimeMessageAssembler
{
public:
    enum class Selection { All, Embedded, Attached };

    // text null: an empty text/plain part without charset. html null: no HTML part.
    static GObjectRef<GMimeObject> messageContent(const QString& text, const QString& html,
                                                  const QList<AttachPtr>& attachments, quint32 embeddedCount,
                                                  quint32 attachedCount);
    // The same content appended to out as GMimeSupport::serializeMessageTree writes it. A
    // lone plain-ASCII text part is written directly, without building GMime objects.
    static void appendMessageContent(QByteArray& out, const QString& text, const QString& html,
                                     const QList<AttachPtr>& attachments, quint32 embeddedCount, quint32 attachedCount);

    // A text part of the subtype ("plain", "html"): flowed us-ascii when every character is at
    // most U+007E, else the narrowest charset with quoted-printable (none for iso-2022-jp).
    static GObjectRef<GMimeObject> textPart(const QString& text, const char* subtype);
    static GObjectRef<GMimeMultipart> multipart(const char* subtype, const QList<GMimeObject*>& parts);
    static void addAttachments(const QList<AttachPtr>& attachments, Selection selection, GMimeMultipart* to);
};

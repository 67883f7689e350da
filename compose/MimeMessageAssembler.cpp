/*
 * Builds the MIME body of a message with GMime, from its plain text, its optional HTML and its
 * attachments. `textPart` makes each text part. A pure ASCII text whose wrapped lines fit the
 * limit becomes a flowed us-ascii part, with cached header bytes and a stored serialization. Any
 * other text is given a chosen charset and, in most cases, quoted-printable. `messageContent`
 * nests the parts into multipart/alternative, related and mixed, depending on the embedded and
 * attached counts. `appendMessageContent` writes these bytes, skipping GMime for an ASCII-only
 * text letter without attachments when its wrapped lines fit.
 */
#include "compose/MimeMessageAssembler.h"

#include "compose/GMimeSupport.h"
#include "compose/TextPartEncoding.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

GObjectRef<GMimePart> partWithContent(const QByteArray& content, GMimeContentEncoding encoding)
{
    // The data wrapper is created with the default encoding, so the bytes are taken as they are. A
    // transfer encoding is set on the part only when one is asked for.
    GObjectRef<GMimePart> part(g_mime_part_new());
    GObjectRef<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(content.constData()), gsize(content.size())));
    GObjectRef<GMimeDataWrapper> wrapper(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part.get(), wrapper.get());
    if (encoding != GMIME_CONTENT_ENCODING_DEFAULT)
        g_mime_part_set_content_encoding(part.get(), encoding);
    return part;
}

void setContentType(GMimeObject* object, const char* type, const char* subtype)
{
    GMimeContentType* contentType = g_mime_content_type_new(type, subtype);
    g_mime_object_set_content_type(object, contentType);
    // The local reference to the content type is dropped once it has been set on the object.
    g_object_unref(contentType);
}

GObjectRef<GMimePart> flowedAsciiPart(const QByteArray& wrapped, const char* subtype)
{
    GObjectRef<GMimePart> part = partWithContent(wrapped, GMIME_CONTENT_ENCODING_DEFAULT);
    GMimeContentType* contentType = g_mime_content_type_new("text", subtype);
    // The us-ascii charset and flowed format must match the wrapping done on the content.
    g_mime_content_type_set_parameter(contentType, "charset", "us-ascii");
    g_mime_content_type_set_parameter(contentType, "format", "flowed");
    g_mime_object_set_content_type(GMIME_OBJECT(part.get()), contentType);
    g_object_unref(contentType);
    return part;
}

QByteArray flowedAsciiHeaderOf(const char* subtype)
{
    // GMime writes a part as its headers, an empty line and the content as it is (the content
    // has no CR): the bytes of an empty part are the headers for every content.
    GMimeSupport::ensureInitialized();
    // An empty part yields just the header bytes described above.
    const GObjectRef<GMimePart> empty = flowedAsciiPart(QByteArray(), subtype);
    return GMimeSupport::serialize(GMIME_OBJECT(empty.get()), true);
}

// The CR LF headers and empty line of a flowed us-ascii part, the same for every message.
QByteArray flowedAsciiHeader(const char* subtype)
{
    // The "plain" and "html" headers are built once in function statics; any other subtype is
    // built again on each call.
    if (qstrcmp(subtype, "plain") == 0) {
        static const QByteArray plain = flowedAsciiHeaderOf("plain");
        return plain;
    }
    if (qstrcmp(subtype, "html") == 0) {
        static const QByteArray html = flowedAsciiHeaderOf("html");
        return html;
    }
    return flowedAsciiHeaderOf(subtype);
}

} // namespace

GObjectRef<GMimeObject> MimeMessageAssembler::textPart(const QString& original, const char* subtype)
{
    // Null texts and texts with any non-ASCII character skip the flowed path.
    if (!original.isNull() && TextPartEncoding::isPlainAscii(original)) {
        // The wrapping makes every line end LF itself. The part's CR LF bytes are kept with it,
        // so that they need not go through GMime's writer again.
        qsizetype longest = 0;
        // Lines are wrapped at 72 characters, and `longest` receives the longest line that could
        // not be shortened.
        const QByteArray wrapped = TextPartEncoding::wrapFlowed(original, 72, &longest);
        // A line beyond `LineLimit` after wrapping cannot go as 7-bit flowed text.
        if (longest <= TextPartEncoding::LineLimit) {
            GObjectRef<GMimePart> part = flowedAsciiPart(wrapped, subtype);
            QByteArray bytes = flowedAsciiHeader(subtype);
            GMimeSupport::appendCrlf(bytes, wrapped.constData(), wrapped.size());
            // The stored bytes, headers included, are what the part writes later.
            GMimeSupport::setSerialized(GMIME_OBJECT(part.get()), std::move(bytes));
            return GObjectRef<GMimeObject>::share(GMIME_OBJECT(part.get()));
        }
        // A run without spaces longer than a line may be (a long link, minified HTML, a data:
        // URI) cannot be wrapped: quoted-printable's soft breaks can cut it anywhere.
    }
    // One line-end convention inside: the message's line ends are made CR LF when it is written.
    QString text = original;
    // "a\r\nb\rc" becomes "a\nb\nc".
    if (text.contains(u'\r'))
        text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // A null text becomes an empty quoted-printable part with a content type but no charset.
    if (text.isNull()) {
        GObjectRef<GMimePart> part = partWithContent(QByteArray(), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
        setContentType(GMIME_OBJECT(part.get()), "text", subtype);
        return GObjectRef<GMimeObject>::share(GMIME_OBJECT(part.get()));
    }
    // ASCII gets us-ascii directly; other text gets the charset that `chooseCharset` picks.
    const QByteArray charset =
        TextPartEncoding::isPlainAscii(text) ? QByteArray("us-ascii") : TextPartEncoding::chooseCharset(text);
    const QByteArray content = TextPartEncoding::encode(text, charset);
    // iso-2022-jp goes as it is (7 bit) unless a line would be longer than a message may hold.
    const GMimeContentEncoding encoding = charset == "iso-2022-jp" && TextPartEncoding::fitsLineLimit(content)
                                              ? GMIME_CONTENT_ENCODING_DEFAULT
                                              : GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE;
    GObjectRef<GMimePart> part = partWithContent(content, encoding);
    GMimeContentType* contentType = g_mime_content_type_new("text", subtype);
    g_mime_content_type_set_parameter(contentType, "charset", charset.constData());
    g_mime_object_set_content_type(GMIME_OBJECT(part.get()), contentType);
    g_object_unref(contentType);
    return GObjectRef<GMimeObject>::share(GMIME_OBJECT(part.get()));
}

GObjectRef<GMimeMultipart> MimeMessageAssembler::multipart(const char* subtype, const QList<GMimeObject*>& parts)
{
    GObjectRef<GMimeMultipart> multipart(g_mime_multipart_new_with_subtype(subtype));
    // A related part here always wraps the alternative one, so its type parameter names that as
    // its root.
    if (qstrcmp(subtype, "related") == 0)
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(multipart.get()), "type", "multipart/alternative");
    for (GMimeObject* part : parts)
        g_mime_multipart_add(multipart.get(), part);
    return multipart;
}

void MimeMessageAssembler::addAttachments(const QList<AttachPtr>& attachments, Selection selection, GMimeMultipart* to)
{
    for (const AttachPtr& attach : attachments) {
        // `Selection::All` keeps every attachment, embedded or not.
        if ((selection == Selection::Embedded && !attach->isEmbedded()) ||
            (selection == Selection::Attached && attach->isEmbedded()))
            continue;
        g_mime_multipart_add(to, GMIME_OBJECT(attach->part()));
    }
}

void MimeMessageAssembler::appendMessageContent(QByteArray& out, const QString& text, const QString& html,
                                                const QList<AttachPtr>& attachments, quint32 embeddedCount,
                                                quint32 attachedCount)
{
    // The shortcut needs a non-null, pure ASCII text with no HTML and no attachments.
    if (html.isNull() && attachments.isEmpty() && !text.isNull() && TextPartEncoding::isPlainAscii(text)) {
        const qsizetype start = out.size();
        out += flowedAsciiHeader("plain");
        qsizetype longest = 0;
        // The header and text are appended in place; if a line is still too long, everything from
        // `start` onward is cut.
        TextPartEncoding::appendFlowed(out, text, true, 72, &longest);
        if (longest <= TextPartEncoding::LineLimit)
            return;
        out.truncate(start); // a line that cannot be wrapped: quoted-printable, as textPart does
    }
    GMimeSupport::ensureInitialized();
    // The fallback builds the full GMime tree, which also covers every case the shortcut refuses.
    const GObjectRef<GMimeObject> content = messageContent(text, html, attachments, embeddedCount, attachedCount);
    GMimeSupport::appendMessageTree(out, content.get());
}

GObjectRef<GMimeObject> MimeMessageAssembler::messageContent(const QString& text, const QString& html,
                                                             const QList<AttachPtr>& attachments, quint32 embeddedCount,
                                                             quint32 attachedCount)
{
    GMimeSupport::ensureInitialized();
    const GObjectRef<GMimeObject> textBody = textPart(text, "plain");
    // Without HTML, the text is the whole content, or the first part of a mixed part that holds
    // all attachments.
    if (html.isNull()) {
        if (attachments.isEmpty())
            return textBody;
        GObjectRef<GMimeMultipart> mixed = multipart("mixed", {textBody.get()});
        addAttachments(attachments, Selection::All, mixed.get());
        return GObjectRef<GMimeObject>::share(GMIME_OBJECT(mixed.get()));
    }
    const GObjectRef<GMimeObject> htmlBody = textPart(html, "html");
    // The text comes before the HTML, so a client showing the last alternative it can render
    // prefers the HTML.
    GObjectRef<GMimeMultipart> alternative = multipart("alternative", {textBody.get(), htmlBody.get()});
    GMimeObject* content = GMIME_OBJECT(alternative.get());
    if (attachments.isEmpty())
        return GObjectRef<GMimeObject>::share(content);
    // Embedded files only: related holds the alternative part followed by the embedded files.
    if (embeddedCount > 0 && attachedCount == 0) {
        GObjectRef<GMimeMultipart> related = multipart("related", {content});
        addAttachments(attachments, Selection::Embedded, related.get());
        return GObjectRef<GMimeObject>::share(GMIME_OBJECT(related.get()));
    }
    // Attached files only: mixed holds the alternative part followed by the attached files.
    if (embeddedCount == 0 && attachedCount > 0) {
        GObjectRef<GMimeMultipart> mixed = multipart("mixed", {content});
        addAttachments(attachments, Selection::Attached, mixed.get());
        return GObjectRef<GMimeObject>::share(GMIME_OBJECT(mixed.get()));
    }
    // Both kinds, or counts that disagree with a non-empty list: mixed(related(alternative,
    // embedded files), attached files). With both counts zero this still builds both levels,
    // selecting by `isEmbedded`.
    GObjectRef<GMimeMultipart> related = multipart("related", {content});
    addAttachments(attachments, Selection::Embedded, related.get());
    GObjectRef<GMimeMultipart> mixed = multipart("mixed", {GMIME_OBJECT(related.get())});
    addAttachments(attachments, Selection::Attached, mixed.get());
    return GObjectRef<GMimeObject>::share(GMIME_OBJECT(mixed.get()));
}

/*
 * Turns GMime objects into bytes, with LF to CR LF conversion done here in one pass. Serialized
 * bytes or a writer can be attached to an object as GObject data. appendTree uses either of these
 * in place of serializing, and recurses through multiparts itself so that cached children are
 * copied as they are. ensureInitialized runs g_mime_init at most once per process through
 * call_once.
 */
#include "compose/GMimeSupport.h"

#include "compose/GObjectRef.h"

#include <cstring>
#include <mutex>
#include <utility>

namespace GMimeSupport {

void ensureInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

namespace {

// Writes the object through GMime with LF line ends and hands the bytes to use.
template <typename Use> void writeUnix(GMimeObject* object, Use use)
{
    // GMime's own line-end filter goes byte by byte; writing LF and widening the line ends here
    // in one pass is several times faster on messages with large attachments.
    GObjectRef<GMimeStream> stream(g_mime_stream_mem_new());
    GMimeFormatOptions* options = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_UNIX);
    g_mime_object_write_to_stream(object, options, stream.get());
    g_mime_format_options_free(options);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    // The bytes belong to the stream, so use must copy them before the stream is released on
    // return.
    use(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
}

} // namespace

QByteArray serialize(GMimeObject* object, bool crlf)
{
    QByteArray out;
    writeUnix(object,
              [&](const char* data, qsizetype size) { out = crlf ? toCrlf(data, size) : QByteArray(data, size); });
    return out;
}

namespace {

constexpr const char* serializedKey = "letterfall-serialized";
constexpr const char* writerKey = "letterfall-writer";

using Writer = std::function<void(QByteArray&)>;

void appendTree(QByteArray& out, GMimeObject* object, GMimeFormatOptions* options, bool crlf)
{
    // Cached bytes win over a writer when an object has both.
    if (const auto* cached = static_cast<const QByteArray*>(g_object_get_data(G_OBJECT(object), serializedKey))) {
        out += *cached;
        return;
    }
    if (const auto* writer = static_cast<const Writer*>(g_object_get_data(G_OBJECT(object), writerKey))) {
        (*writer)(out);
        return;
    }
    const char* newline = crlf ? "\r\n" : "\n";
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        // A multipart without a boundary gets a generated one before its headers are read, so the
        // headers and the delimiters below agree.
        if (!g_mime_multipart_get_boundary(multipart))
            g_mime_multipart_set_boundary(multipart, nullptr);
        const QByteArray boundary(g_mime_multipart_get_boundary(multipart));
        char* headers = g_mime_object_get_headers(object, options);
        if (crlf)
            appendCrlf(out, headers, qsizetype(strlen(headers)));
        else
            out += headers;
        g_free(headers);
        out += newline;
        // Each child is preceded by a delimiter line and followed by a line end. The closing
        // delimiter ends the part; no preamble or epilogue is written.
        for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i) {
            out += "--" + boundary + newline;
            appendTree(out, g_mime_multipart_get_part(multipart, i), options, crlf);
            out += newline;
        }
        out += "--" + boundary + "--" + newline;
        return;
    }
    // Any object that is not a multipart is written whole by GMime, children included, so cached
    // bytes or writers below it are not consulted.
    writeUnix(object, [&](const char* data, qsizetype size) {
        if (crlf)
            appendCrlf(out, data, size);
        else
            out.append(data, size);
    });
}

} // namespace

void cacheSerialized(GMimeObject* object)
{
    setSerialized(object, serialize(object, true));
}

void setSerialized(GMimeObject* object, QByteArray bytes)
{
    // Setting data under the same key again runs the destroy function on the earlier copy; the
    // object owns the heap copy.
    g_object_set_data_full(G_OBJECT(object), serializedKey, new QByteArray(std::move(bytes)),
                           [](gpointer data) { delete static_cast<QByteArray*>(data); });
}

void setSerializedWriter(GMimeObject* object, std::function<void(QByteArray& out)> write)
{
    g_object_set_data_full(G_OBJECT(object), writerKey, new Writer(std::move(write)),
                           [](gpointer data) { delete static_cast<Writer*>(data); });
}

QByteArray serializeMessageTree(GMimeObject* object)
{
    QByteArray out;
    appendMessageTree(out, object);
    return out;
}

void appendMessageTree(QByteArray& out, GMimeObject* object)
{
    GMimeFormatOptions* options = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_UNIX);
    // GMime writes LF here, and appendTree widens the line ends itself.
    appendTree(out, object, options, true);
    g_mime_format_options_free(options);
}

QByteArray toCrlf(const char* data, qsizetype size)
{
    QByteArray out;
    appendCrlf(out, data, size);
    return out;
}

void appendCrlf(QByteArray& out, const char* data, qsizetype size)
{
    // Each LF can gain at most one CR, so the buffer is grown once for the worst case and
    // truncated afterwards. For example, "a\r\nb\n" (5 bytes, 2 LFs) reserves 7 bytes, writes
    // "a\r\nb\r\n" (6 bytes), and is cut to 6.
    qsizetype lines = 0;
    for (const char* p = data; (p = static_cast<const char*>(memchr(p, '\n', size_t(data + size - p)))); ++p)
        ++lines;
    const qsizetype start = out.size();
    out.resize(start + size + lines);
    char* to = out.data() + start;
    const char* from = data;
    const char* end = data + size;
    while (from < end) {
        const char* newline = static_cast<const char*>(memchr(from, '\n', size_t(end - from)));
        const char* stop = newline ? newline : end;
        // A line end that already is CR LF stays as it is.
        const bool hasCr = newline && stop > from && stop[-1] == '\r';
        memcpy(to, from, size_t(stop - from));
        to += stop - from;
        // A last line without LF is copied as is, with nothing added.
        if (!newline)
            break;
        if (!hasCr)
            *to++ = '\r';
        *to++ = '\n';
        from = newline + 1;
    }
    out.truncate(to - out.data());
}

// The data wrapper writes the content with its transfer encoding undone. Null when the part has no
// content.
QByteArray decodedContent(GMimePart* part)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GObjectRef<GMimeStream> stream(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, stream.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
}

} // namespace GMimeSupport

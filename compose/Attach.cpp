#include "compose/Attach.h"

#include "compose/GMimeSupport.h"
#include "compose/MimeTypeManager.h"

#include <cstring>

namespace {

// Content that is already base64, which GMime then copies as it is.
void setContent(GMimePart* part, const QByteArray& encoded)
{
    GObjectRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(encoded.constData(), gsize(encoded.size())));
    GObjectRef<GMimeDataWrapper> wrapper(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_BASE64));
    g_mime_part_set_content(part, wrapper.get());
}

} // namespace

Attach::Attach(AttachedFile file, QString cid) : Attach(std::move(file), std::move(cid), true) {}

Attach::Attach(AttachedFile file, QString cid, bool withContent) : m_file(std::move(file)), m_cid(std::move(cid))
{
    setPart(withContent);
}

std::shared_ptr<const Attach> Attach::forOneMessage(AttachedFile file)
{
    return std::shared_ptr<const Attach>(new Attach(std::move(file), QString(), false));
}

qint64 Attach::base64LinesSize(qint64 dataSize, bool crlf)
{
    const qint64 characters = (dataSize + 2) / 3 * 4;
    return characters + (characters + 75) / 76 * (crlf ? 2 : 1);
}

namespace {

// The two characters of every 12 bits: a group of three bytes is two lookups.
struct Base64Pairs
{
    char pairs[4096][2];
    Base64Pairs()
    {
        static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 4096; ++i) {
            pairs[i][0] = alphabet[i >> 6];
            pairs[i][1] = alphabet[i & 63];
        }
    }
};

inline char* encodeGroup(const Base64Pairs& table, const unsigned char* from, char* to)
{
    const quint32 bits = quint32(from[0]) << 16 | quint32(from[1]) << 8 | quint32(from[2]);
    memcpy(to, table.pairs[bits >> 12], 2);
    memcpy(to + 2, table.pairs[bits & 4095], 2);
    return to + 4;
}

} // namespace

void Attach::appendBase64Lines(QByteArray& out, const QByteArray& data, bool crlf)
{
    static const Base64Pairs table;
    const qsizetype start = out.size();
    out.resize(start + qsizetype(base64LinesSize(data.size(), crlf)));
    char* to = out.data() + start;
    const auto* from = reinterpret_cast<const unsigned char*>(data.constData());
    const auto* end = from + data.size();
    auto endLine = [&] {
        if (crlf)
            *to++ = '\r';
        *to++ = '\n';
    };
    // 57 bytes make one line of 76 characters.
    while (end - from >= 57) {
        for (int group = 0; group < 19; ++group, from += 3)
            to = encodeGroup(table, from, to);
        endLine();
    }
    if (from == end)
        return;
    for (; end - from >= 3; from += 3)
        to = encodeGroup(table, from, to);
    if (end - from > 0) {
        const unsigned char last[3] = {from[0], end - from == 2 ? from[1] : (unsigned char)0, 0};
        encodeGroup(table, last, to);
        to[3] = '=';
        if (end - from == 1)
            to[2] = '=';
        to += 4;
    }
    endLine();
}

void Attach::setPart(bool withContent)
{
    GMimeSupport::ensureInitialized();
    const QString name = m_file.fileName();
    const QByteArray type = MimeTypeManager::singleInstance().contentTypeForFileName(name).toUtf8();
    GMimeContentType* contentType = g_mime_content_type_parse(nullptr, type.constData());
    m_part = GObjectRef<GMimePart>(g_mime_part_new());
    g_mime_object_set_content_type(GMIME_OBJECT(m_part.get()), contentType);
    g_object_unref(contentType);

    const QByteArray nameBytes = name.toUtf8();
    if (isEmbedded()) {
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(m_part.get()), "name", nameBytes.constData());
        g_mime_part_set_content_id(m_part.get(), m_cid.toUtf8().constData());
    } else {
        g_mime_part_set_filename(m_part.get(), nameBytes.constData());
    }
    setContent(m_part.get(), QByteArray());
    g_mime_part_set_content_encoding(m_part.get(), GMIME_CONTENT_ENCODING_BASE64);

    // GMime writes a part as its headers, an empty line and the content as it is, so the
    // bytes of the part without content are its headers whatever the content.
    QByteArray bytes = GMimeSupport::serialize(GMIME_OBJECT(m_part.get()), true);
    if (!withContent) {
        // One message's file: encoded straight into that message when it is written.
        GMimeSupport::setSerializedWriter(GMIME_OBJECT(m_part.get()),
                                          [headers = std::move(bytes), contents = m_file.contents](QByteArray& out) {
                                              out += headers;
                                              appendBase64Lines(out, contents, true);
                                          });
        return;
    }
    // The base64 lines are made once, with their CR LF, and copied as they are into every
    // message; the part keeps its content too, for GMime's own writer (a message written whole).
    bytes.reserve(bytes.size() + qsizetype(base64LinesSize(m_file.contents.size(), true)));
    appendBase64Lines(bytes, m_file.contents, true);
    QByteArray encoded;
    appendBase64Lines(encoded, m_file.contents, false);
    setContent(m_part.get(), encoded);
    GMimeSupport::setSerialized(GMIME_OBJECT(m_part.get()), std::move(bytes));
}

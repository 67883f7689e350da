#include "compose/Attach.h"

#include "compose/GMimeSupport.h"
#include "compose/MimeTypeManager.h"

Attach::Attach(AttachedFile file, QString cid) : m_file(std::move(file)), m_cid(std::move(cid))
{
    setPart();
}

void Attach::setPart()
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

    // Encoded here once: a wrapper that already holds base64 is copied as it is into every message.
    QByteArray encoded;
    const QByteArray base64 = m_file.contents.toBase64();
    encoded.reserve(base64.size() + base64.size() / 76 + 1);
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        encoded.append(base64.constData() + i, std::min<qsizetype>(76, base64.size() - i));
        encoded.append('\n');
    }
    GObjectRef<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(encoded.constData()), gsize(encoded.size())));
    GObjectRef<GMimeDataWrapper> wrapper(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_BASE64));
    g_mime_part_set_content(m_part.get(), wrapper.get());
    g_mime_part_set_content_encoding(m_part.get(), GMIME_CONTENT_ENCODING_BASE64);
    GMimeSupport::cacheSerialized(GMIME_OBJECT(m_part.get()));
}

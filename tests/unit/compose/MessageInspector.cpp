/*
 * Parses built messages back in two independent ways: in process with GMime, reduced to a
 * bracketed shape string plus the parser's warnings, and with Python's email package, run as a
 * python3 child process over temporary files that prints one JSON object per message. Both ways
 * describe the MIME tree in the same format, so a test can compare each with one expected string.
 * pythonViews handles a whole batch in one process run, and its results line up with the input
 * list by index.
 */
#include "tests/unit/compose/MessageInspector.h"

#include "compose/GMimeSupport.h"
#include "compose/GObjectRef.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace MessageInspector {

namespace {

// Recurses depth first: each multipart appends its children's shapes in order, comma-separated and
// in brackets, so a text/plain and a PDF under multipart/mixed give
// "multipart/mixed[text/plain,application/pdf]".
QString shapeOf(GMimeObject* object)
{
    GMimeContentType* type = g_mime_object_get_content_type(object);
    // The type comes back as a new string of ours.
    char* mimeType = g_mime_content_type_get_mime_type(type);
    QString shape = QString::fromUtf8(mimeType);
    g_free(mimeType);
    if (GMIME_IS_MULTIPART(object)) {
        QStringList children;
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i)
            children.append(shapeOf(g_mime_multipart_get_part(multipart, i)));
        shape += u'[' + children.join(u',') + u']';
    }
    return shape;
}

// For each path argument the script records the same shape format and the defect class names of
// every part and header value. It records each part's parameters and headers, the decoded text of
// text leaves or the decoded byte size of other leaves, the headers grouped by name, and the From
// and To addresses. It also records whether every CRLF-separated line has at most 998 octets and
// whether no bare LF remains once CRLF pairs are removed. It prints one JSON array in argument
// order.
const char* script = R"py(
import email, json, sys
from email import policy

def shape(part):
    if part.is_multipart():
        return part.get_content_type() + "[" + ",".join(shape(p) for p in part.get_payload()) + "]"
    return part.get_content_type()

views = []
for path in sys.argv[1:]:
    with open(path, "rb") as f:
        raw = f.read()
    msg = email.message_from_bytes(raw, policy=policy.default)
    defects = []
    parts = []
    for part in msg.walk():
        defects += [type(d).__name__ for d in part.defects]
        info = {"type": part.get_content_type(), "charset": part.get_param("charset") or "",
                "format": part.get_param("format") or "", "cid": part.get("Content-ID") or "",
                "filename": part.get_filename() or "", "disposition": part.get_content_disposition() or "",
                "cte": part.get("Content-Transfer-Encoding") or ""}
        if not part.is_multipart():
            if part.get_content_maintype() == "text":
                info["text"] = part.get_content()
            else:
                info["size"] = len(part.get_payload(decode=True) or b"")
        parts.append(info)
    headers = {}
    for name, value in msg.items():
        defects += [type(d).__name__ for d in getattr(value, "defects", ())]
        headers.setdefault(name, []).append(str(value))
    addresses = {}
    for name in ("From", "To"):
        h = msg[name]
        if h is not None:
            addresses[name] = [{"name": a.display_name, "address": a.addr_spec} for a in h.addresses]
    views.append({"shape": shape(msg), "defects": defects, "parts": parts, "headers": headers,
                  "addresses": addresses, "lines_ok": all(len(l) <= 998 for l in raw.split(b"\r\n")),
                  "crlf": b"\n" not in raw.replace(b"\r\n", b"")})
print(json.dumps(views))
)py";

} // namespace

QString gmimeShape(const QByteArray& message, QStringList* warnings)
{
    GMimeSupport::ensureInitialized();
    GObjectRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(message.constData(), gsize(message.size())));
    GObjectRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GMimeParserOptions* options = g_mime_parser_options_new();
    QStringList collected;
    // A captureless lambda, so it converts to the C callback; data is the local list, and a null
    // item is written as empty.
    g_mime_parser_options_set_warning_callback(
        options,
        [](gint64 offset, GMimeParserWarning code, const gchar* item, gpointer data) {
            static_cast<QStringList*>(data)->append(
                u"warning %1 at %2: %3"_s.arg(int(code)).arg(offset).arg(QString::fromUtf8(item ? item : "")));
        },
        &collected);
    GObjectRef<GMimeMessage> parsed(g_mime_parser_construct_message(parser.get(), options));
    g_mime_parser_options_free(options);
    // Warnings are handed out even when no message came back.
    if (warnings)
        *warnings = collected;
    if (!parsed)
        return u"(unparsable)"_s;
    return shapeOf(g_mime_message_get_mime_part(parsed.get()));
}

// Views start with ok false and no error; a failed file write returns them that way, and entries
// beyond what python3 printed stay so.
QList<PythonView> pythonViews(const QList<QByteArray>& messages)
{
    QList<PythonView> views(messages.size());
    QTemporaryDir dir;
    // With -c the script's sys.argv[1:] are exactly the paths appended below, in message order.
    QStringList arguments = {u"-c"_s, QString::fromUtf8(script)};
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QString path = dir.filePath(u"m%1.eml"_s.arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(messages[i]) != messages[i].size())
            return views;
        arguments.append(path);
    }
    QProcess python;
    python.start(u"python3"_s, arguments);
    // A start failure, a run over 60 seconds or a nonzero exit puts stderr's text into every view.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        const QString error = u"python3 failed: "_s + QString::fromUtf8(python.readAllStandardError());
        for (PythonView& view : views)
            view.error = error;
        return views;
    }
    const QJsonArray array = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (qsizetype i = 0; i < views.size() && i < array.size(); ++i) {
        views[i].ok = true;
        views[i].message = array.at(i).toObject();
    }
    return views;
}

} // namespace MessageInspector

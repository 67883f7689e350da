/*
 * Converts letter bodies between QTextDocument and a MIME multipart built with GMime. write()
 * clones the document, renames each attachment's image to a position-based cid id, and stores the
 * HTML as the first part and the files after it, each with a Content-ID, a file name and a display
 * header, followed by an optional part of personal attachment rules. parseBody() makes the checks
 * on format header, version and root part that every reader relies on; read() then matches the
 * HTML's cid: images with file parts by id. withPersonalAttachmentPatterns() swaps only the rules
 * part and keeps the original bytes whenever the rewritten ones would read worse. The from*()
 * helpers build a document from loose files and pass it through write().
 */
#include "compose/LetterBodyCodec.h"

#include "compose/GMimeSupport.h"
#include "compose/GObjectRef.h"
#include "compose/HtmlStrings.h"
#include "compose/MimeTypeManager.h"
#include "compose/StyledText.h"
#include "model/StringUtilities.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Marks each file part "icon" or "picture"; read() treats every other value, and a missing header,
// as a picture.
constexpr const char* displayHeader = "X-Letterfall-Display";

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Callers take the returned part into a GObjectRef. The bytes are stored as given, and the
// encoding passed here only decides how they are written out.
GMimePart* newPart(const QString& contentType, const QByteArray& content, GMimeContentEncoding encoding)
{
    GMimeContentType* type = g_mime_content_type_parse(nullptr, utf8(contentType).constData());
    GMimePart* part = g_mime_part_new();
    g_mime_object_set_content_type(GMIME_OBJECT(part), type);
    g_object_unref(type);
    GObjectRef<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(content.constData()), gsize(content.size())));
    GObjectRef<GMimeDataWrapper> wrapper(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part, wrapper.get());
    g_mime_part_set_content_encoding(part, encoding);
    return part;
}

// Image characters of a document whose resource name starts with "cid:", by position.
QList<std::pair<int, QString>> cidImages(const QTextDocument& document)
{
    // Collects every image character whatever its name; read() keeps only "cid:" names, while
    // fromHtml() compares names with its files. A fragment of several images sharing one format
    // holds several replacement characters, each with its own position.
    QList<std::pair<int, QString>> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat())
                continue;
            const QString text = fragment.text();
            for (int i = 0; i < text.size(); ++i) {
                if (text[i] == QChar::ObjectReplacementCharacter)
                    images.append({fragment.position() + i, format.toImageFormat().name()});
            }
        }
    }
    return images;
}

void setImageFormatAt(QTextDocument& document, int position, const QTextImageFormat& format)
{
    // Selects exactly one character, so setCharFormat replaces that image's format and touches no
    // other text.
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

void fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// The rules that can be stored, one per line: none empty, none with a line break or a NUL.
QStringList storableRules(const QStringList& patterns)
{
    // Each rule must come back from rulesOf() as it went in: a line break would split it in two,
    // and rulesOf() drops blank lines and lines holding a NUL.
    QStringList rules;
    for (const QString& pattern : patterns) {
        if (pattern.trimmed().isEmpty() || pattern.contains(u'\n') || pattern.contains(u'\r') ||
            pattern.contains(QChar(0)))
            continue;
        rules.append(pattern);
    }
    return rules;
}

bool isRulesPart(GMimeObject* object)
{
    return GMIME_IS_PART(object) && g_mime_content_type_is_type(g_mime_object_get_content_type(object), "text",
                                                                "x-letterfall-personal-attachments");
}

// The part that holds the rules: quoted-printable, so that no line of it can be taken for the
// boundary, and without a Content-ID, so that readers that look parts up by the ids the HTML
// names pass it by.
GMimePart* newRulesPart(const QStringList& rules)
{
    // Rules {"*.pdf", "a"} are stored as "*.pdf\na\n"; the final newline leaves rulesOf() an empty
    // last line, which it drops.
    return newPart(QString::fromLatin1(LetterBodyCodec::personalAttachmentsType) + u"; charset=utf-8"_s,
                   utf8(rules.join(u'\n') + u'\n'), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
}

QStringList rulesOf(GMimeMultipart* related)
{
    QStringList rules;
    // Part 0 is the styled text, so the search starts at 1. Every rules part counts, in order; one
    // that is not valid UTF-8 is skipped, and CRLF line ends lose their CR.
    for (int i = 1; i < g_mime_multipart_get_count(related); ++i) {
        GMimeObject* child = g_mime_multipart_get_part(related, i);
        if (!isRulesPart(child))
            continue;
        const std::optional<QString> text =
            StringUtilities::initWithData(GMimeSupport::decodedContent(GMIME_PART(child)));
        if (!text)
            continue;
        for (QString line : text->split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!line.trimmed().isEmpty() && !line.contains(QChar(0)))
                rules.append(line);
        }
    }
    return rules;
}

// The body's multipart/related after every check of its format and root part, or null with
// the reason.
GObjectRef<GMimeObject> parseBody(const QByteArray& body, QString* error)
{
    // The checks run in order and the first failure sets the message; on success callers may take
    // the object as a multipart whose part 0 is a text/html leaf.
    GMimeSupport::ensureInitialized();
    if (body.isEmpty()) {
        fail(error, QCoreApplication::translate("LetterBodyCodec", "The body is empty."));
        return {};
    }
    GObjectRef<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(body.constData()), gsize(body.size())));
    GObjectRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GObjectRef<GMimeObject> object(g_mime_parser_construct_part(parser.get(), nullptr));
    if (!object) {
        fail(error, QCoreApplication::translate("LetterBodyCodec", "The body is not a MIME document."));
        return {};
    }
    const char* formatHeader = LetterBodyCodec::formatHeader;
    GMimeHeaderList* headers = g_mime_object_get_header_list(object.get());
    // The format header must be the very first header, compared without regard to case; write()
    // prepends it so it stands there.
    if (g_mime_header_list_get_count(headers) < 1 ||
        qstricmp(g_mime_header_get_name(g_mime_header_list_get_header_at(headers, 0)), formatHeader) != 0) {
        fail(error, QCoreApplication::translate("LetterBodyCodec", "The body does not start with the %1 header.")
                        .arg(QString::fromLatin1(formatHeader)));
        return {};
    }
    const char* versionText = g_mime_header_get_value(g_mime_header_list_get_header_at(headers, 0));
    bool versionOk = false;
    // The value is trimmed and must be a whole number from 1 to formatVersion: " 1 " passes, while
    // "1.0", "2" and a missing value fail.
    const int version = QByteArray(versionText ? versionText : "").trimmed().toInt(&versionOk);
    if (!versionOk || version < 1 || version > LetterBodyCodec::formatVersion) {
        fail(error, QCoreApplication::translate("LetterBodyCodec",
                                                "The body has format version “%1”, which this program cannot read.")
                        .arg(QString::fromUtf8(versionText ? versionText : "")));
        return {};
    }
    // Any multipart subtype passes, as long as it has a first part.
    if (!GMIME_IS_MULTIPART(object.get()) || g_mime_multipart_get_count(GMIME_MULTIPART(object.get())) < 1) {
        fail(error, QCoreApplication::translate("LetterBodyCodec", "The body holds no styled text."));
        return {};
    }
    GMimeObject* rootObject = g_mime_multipart_get_part(GMIME_MULTIPART(object.get()), 0);
    if (!GMIME_IS_PART(rootObject) ||
        !g_mime_content_type_is_type(g_mime_object_get_content_type(rootObject), "text", "html")) {
        fail(error, QCoreApplication::translate("LetterBodyCodec", "The body's first part is not HTML."));
        return {};
    }
    return object;
}

// What read() takes from a body: the styled text and each file with a content id (its name,
// whether it shows as an icon, its bytes). Two bodies that agree on it read alike.
QByteArray readableContents(GMimeMultipart* related)
{
    // The root's decoded bytes come first, then each file as NAME NUL DISPLAY NUL BYTES, keyed by
    // Content-ID.
    QByteArray all = GMimeSupport::decodedContent(GMIME_PART(g_mime_multipart_get_part(related, 0)));
    QMap<QByteArray, QByteArray> files;
    for (int i = 1; i < g_mime_multipart_get_count(related); ++i) {
        GMimeObject* child = g_mime_multipart_get_part(related, i);
        if (!GMIME_IS_PART(child))
            continue;
        const char* id = g_mime_part_get_content_id(GMIME_PART(child));
        if (!id || !*id)
            continue;
        const char* name = g_mime_part_get_filename(GMIME_PART(child));
        const char* display = g_mime_object_get_header(child, displayHeader);
        QByteArray file = QByteArray(name ? name : "") + '\0' + QByteArray(display ? display : "") + '\0' +
                          GMimeSupport::decodedContent(GMIME_PART(child));
        // read() keeps the last file of an id.
        files.insert(QByteArray(id), file);
    }
    // The QMap orders files by id, so part order does not matter, and each entry is
    // length-prefixed so different sets of files never join to the same bytes: id "file1@body"
    // with a 25-byte entry adds NUL, "10:file1@body25:" and those 25 bytes.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        all += '\0' + QByteArray::number(it.key().size()) + ':' + it.key() + QByteArray::number(it->size()) + ':' + *it;
    return all;
}

std::unique_ptr<QTextDocument> newDocument()
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    return document;
}

} // namespace

QByteArray LetterBodyCodec::write(const QTextDocument& document, const QStringList& personalAttachmentPatterns)
{
    GMimeSupport::ensureInitialized();
    // Work goes on a clone, so renaming images never touches the caller's document.
    std::unique_ptr<QTextDocument> copy(document.clone());
    const QList<StyledText::Attachment> files = StyledText::attachments(*copy);

    // Ids by position make the same text give the same bytes.
    QList<QByteArray> ids;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Ids run file1@body, file2@body and so on in text order, replacing the images' previous
        // resource names.
        const QByteArray id = "file" + QByteArray::number(i + 1) + "@body";
        ids.append(id);
        QTextCursor cursor(copy.get());
        cursor.setPosition(files[i].position);
        cursor.setPosition(files[i].position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat format = cursor.charFormat().toImageFormat();
        format.setName(u"cid:"_s + QString::fromLatin1(id));
        cursor.setCharFormat(format);
    }
    const QByteArray html = utf8(copy->toHtml());

    // The boundary is a SHA-1 of the HTML and each file's preferred name and bytes, so the same
    // text gives the same boundary. It starts with "=_", which quoted-printable parts never hold
    // literally and base64 parts cannot hold, "_" being outside the base64 alphabet.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(html);
    for (const StyledText::Attachment& file : files) {
        hash.addData(utf8(file.file.preferredName));
        hash.addData(file.file.contents);
    }
    const QByteArray boundary = "=_letterfall_body_" + hash.result().toHex();

    GObjectRef<GMimeMultipart> related(g_mime_multipart_new_with_subtype("related"));
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(related.get()), "type", "text/html");
    g_mime_multipart_set_boundary(related.get(), boundary.constData());
    g_mime_object_prepend_header(GMIME_OBJECT(related.get()), formatHeader,
                                 QByteArray::number(formatVersion).constData(), nullptr);

    GObjectRef<GMimePart> root(newPart(u"text/html; charset=utf-8"_s, html, GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE));
    g_mime_multipart_add(related.get(), GMIME_OBJECT(root.get()));

    MimeTypeManager& types = MimeTypeManager::singleInstance();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const StyledText::Attachment& file = files[i];
        GObjectRef<GMimePart> part(newPart(types.contentTypeForFileName(file.file.fileName()), file.file.contents,
                                           GMIME_CONTENT_ENCODING_BASE64));
        // The Content-ID equals the cid: name given to the image above, which is how read() finds
        // the file again.
        g_mime_part_set_content_id(part.get(), ids[i].constData());
        g_mime_part_set_filename(part.get(), utf8(file.file.fileName()).constData());
        // A vertical tab in the preferred name marks an icon, as read() appends one to every
        // icon's name; a file that is not a picture is an icon too.
        const bool icon = StringUtilities::hasVerticalTab(file.file.preferredName) || !file.picture;
        g_mime_object_set_header(GMIME_OBJECT(part.get()), displayHeader, icon ? "icon" : "picture", nullptr);
        g_mime_multipart_add(related.get(), GMIME_OBJECT(part.get()));
    }
    // The rules are not part of the boundary's hash: they are quoted-printable, which never
    // holds "=_", and a body without rules keeps the bytes it had before there were rules.
    if (const QStringList rules = storableRules(personalAttachmentPatterns); !rules.isEmpty()) {
        GObjectRef<GMimePart> part(newRulesPart(rules));
        g_mime_multipart_add(related.get(), GMIME_OBJECT(part.get()));
    }
    return GMimeSupport::serialize(GMIME_OBJECT(related.get()), false);
}

QStringList LetterBodyCodec::personalAttachmentPatterns(const QByteArray& body)
{
    const GObjectRef<GMimeObject> object = parseBody(body, nullptr);
    return object ? rulesOf(GMIME_MULTIPART(object.get())) : QStringList();
}

QByteArray LetterBodyCodec::withPersonalAttachmentPatterns(const QByteArray& body, const QStringList& patterns)
{
    const GObjectRef<GMimeObject> object = parseBody(body, nullptr);
    if (!object)
        return body;
    GMimeMultipart* related = GMIME_MULTIPART(object.get());
    // Comparing with what rulesOf() reads back lets an unchanged set of rules return the original
    // bytes untouched.
    const QStringList rules = storableRules(patterns);
    if (rulesOf(related) == rules)
        return body;
    bool hadRules = false;
    // Runs from the end so removing a part does not shift those still to be checked; part 0 is
    // never removed.
    for (int i = g_mime_multipart_get_count(related) - 1; i >= 1; --i) {
        if (isRulesPart(g_mime_multipart_get_part(related, i))) {
            g_mime_multipart_remove_at(related, i);
            hadRules = true;
        }
    }
    if (!hadRules && rules.isEmpty())
        return body;
    if (!rules.isEmpty()) {
        GObjectRef<GMimePart> part(newRulesPart(rules));
        g_mime_multipart_add(related, GMIME_OBJECT(part.get()));
    }
    // GMime writes the parts it read as it read them; a body whose headers it cannot write
    // back (a NUL in a header) is left as it was rather than stored damaged.
    QByteArray written = GMimeSupport::serialize(object.get(), false);
    // The written bytes must parse again, carry exactly the new rules and hold as many parts as
    // the edited multipart, or the original bytes are kept.
    const GObjectRef<GMimeObject> check = parseBody(written, nullptr);
    if (!check || rulesOf(GMIME_MULTIPART(check.get())) != rules ||
        g_mime_multipart_get_count(GMIME_MULTIPART(check.get())) != g_mime_multipart_get_count(related))
        return body;
    // Nor is a body whose styled text no longer reads after GMime wrote its headers anew. Laying
    // out the text twice is the costly part: when what read() takes is the same, so is the result.
    const GObjectRef<GMimeObject> original = parseBody(body, nullptr);
    // The edited object lost its old rules, so the original bytes are parsed again. read() runs
    // only when the readable contents differ; the original is then kept only if the rewritten
    // bytes fail to read while the original reads.
    if (readableContents(GMIME_MULTIPART(check.get())) != readableContents(GMIME_MULTIPART(original.get())) &&
        !read(written) && read(body))
        return body;
    return written;
}

std::unique_ptr<QTextDocument> LetterBodyCodec::read(const QByteArray& body, QString* error,
                                                     QStringList* personalAttachmentPatterns)
{
    // Cleared first, so a failed read leaves no rules from an earlier call.
    if (personalAttachmentPatterns)
        personalAttachmentPatterns->clear();
    const GObjectRef<GMimeObject> object = parseBody(body, error);
    if (!object)
        return nullptr;
    GMimeMultipart* related = GMIME_MULTIPART(object.get());
    GMimeObject* rootObject = g_mime_multipart_get_part(related, 0);
    const std::optional<QString> html =
        StringUtilities::initWithData(GMimeSupport::decodedContent(GMIME_PART(rootObject)));
    if (!html) {
        fail(error, QCoreApplication::translate("LetterBodyCodec", "The body's styled text is not valid UTF-8."));
        return nullptr;
    }

    struct StoredFile
    {
        AttachedFile file;
        bool picture = false;
    };
    QHash<QString, StoredFile> filesById;
    // Only leaf parts with a non-empty Content-ID are files, and a later part of an id replaces an
    // earlier one. A display header of "icon", in any case, makes an icon whose name gets the
    // vertical tab that write() reads back as the icon mark.
    for (int i = 1; i < g_mime_multipart_get_count(related); ++i) {
        GMimeObject* child = g_mime_multipart_get_part(related, i);
        if (!GMIME_IS_PART(child))
            continue;
        GMimePart* part = GMIME_PART(child);
        const char* id = g_mime_part_get_content_id(part);
        if (!id || !*id)
            continue;
        const char* name = g_mime_part_get_filename(part);
        const char* display = g_mime_object_get_header(child, displayHeader);
        StoredFile stored;
        stored.picture = !(display && qstricmp(display, "icon") == 0);
        stored.file.preferredName = QString::fromUtf8(name ? name : "");
        if (!stored.picture)
            stored.file.preferredName = StringUtilities::stringByAppendingVerticalTab(stored.file.preferredName);
        stored.file.contents = GMimeSupport::decodedContent(part);
        filesById.insert(QString::fromUtf8(id), stored);
    }

    auto document = newDocument();
    document->setHtml(*html);
    // Images with other names, or with cid: names that match no stored file, stay as the HTML gave
    // them.
    for (const auto& [position, name] : cidImages(*document)) {
        if (!name.startsWith(u"cid:"_s))
            continue;
        const auto found = filesById.constFind(name.mid(4));
        if (found == filesById.constEnd())
            continue;
        QTextCursor cursor(document.get());
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        // Starts from the format the HTML gave the image; only the name and the attached file are
        // set on it.
        QTextImageFormat format = cursor.charFormat().toImageFormat();
        // Each character gets a resource name of its own, so two files of one name never mix.
        format.setName(u"cid:"_s + HtmlStrings::cidString());
        StyledText::attachFileToFormat(*document, format, found->file, found->picture);
        setImageFormatAt(*document, position, format);
    }
    // Set only once the document is built, so a failed read leaves the rules empty.
    if (personalAttachmentPatterns)
        *personalAttachmentPatterns = rulesOf(related);
    return document;
}

QByteArray LetterBodyCodec::fromPlainText(const QString& text, const QList<NamedFile>& files)
{
    auto document = newDocument();
    // Files follow the text at its end in the given order; those not marked as pictures get the
    // vertical tab that marks an icon.
    document->setPlainText(text);
    QTextCursor cursor(document.get());
    cursor.movePosition(QTextCursor::End);
    for (const NamedFile& file : files) {
        const QString name = file.picture ? file.name : StringUtilities::stringByAppendingVerticalTab(file.name);
        StyledText::insertAttachment(cursor, {name, file.data}, file.picture, u"cid:"_s + HtmlStrings::cidString());
    }
    return write(*document);
}

QByteArray LetterBodyCodec::fromHtml(const QString& html, const QList<NamedFile>& files)
{
    auto document = newDocument();
    document->setHtml(html);
    // Each image takes the first file whose name equals its resource name as written or
    // percent-decoded, so "my%20file.png" finds "my file.png". A file may fill several images;
    // placed only records that it was used.
    QList<bool> placed(files.size(), false);
    for (const auto& [position, name] : cidImages(*document)) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (files[i].name != name && files[i].name != QUrl::fromPercentEncoding(utf8(name)))
                continue;
            // A fresh format replaces the image's whole format, so attributes from the HTML such
            // as its size are not kept.
            QTextImageFormat format;
            format.setName(u"cid:"_s + HtmlStrings::cidString());
            const QString preferred =
                files[i].picture ? files[i].name : StringUtilities::stringByAppendingVerticalTab(files[i].name);
            StyledText::attachFileToFormat(*document, format, {preferred, files[i].data}, files[i].picture);
            setImageFormatAt(*document, position, format);
            placed[i] = true;
            break;
        }
    }
    QTextCursor cursor(document.get());
    cursor.movePosition(QTextCursor::End);
    // Files that no image named are appended as icons, even when marked as pictures.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (placed[i])
            continue;
        StyledText::insertAttachment(cursor,
                                     {StringUtilities::stringByAppendingVerticalTab(files[i].name), files[i].data},
                                     false, u"cid:"_s + HtmlStrings::cidString());
    }
    return write(*document);
}

QByteArray LetterBodyCodec::fromFiles(const QList<NamedFile>& files)
{
    auto document = newDocument();
    QTextCursor cursor(document.get());
    for (const NamedFile& file : files) {
        StyledText::insertAttachment(cursor, {StringUtilities::stringByAppendingVerticalTab(file.name), file.data},
                                     false, u"cid:"_s + HtmlStrings::cidString());
    }
    return write(*document);
}

/*
 * Turns the "content" object of the JSON schema into a stored letter body, and describes what an
 * existing body turns into. `bodyFromContent` checks the shape of "text", "html" and "files", and
 * decodes files through `readFiles`. It then calls one of three `LetterBodyCodec` builders and
 * derives the letter type from the one chosen. Each error names its place by prefixing the
 * caller's path, such as "….content.files[2]". `derived` reports the plain text, HTML and
 * attachments of a `ComposedLetter` representation, or its read error.
 */
#include "compose/LetterContentJson.h"

#include "compose/ComposedLetter.h"
#include "compose/LetterBodyCodec.h"

#include <QCoreApplication>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace LetterContentJson {

namespace {

bool readFiles(const QJsonValue& value, const QString& where, QList<LetterBodyCodec::NamedFile>* files, QString* error)
{
    // A missing or null "files" means no files, not an error.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray()) {
        *error = QCoreApplication::translate("LetterContentJson", "%1: “files” must be an array").arg(where);
        return false;
    }
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // With where "x.content" and i = 1, errors are prefixed "x.content.files[1]".
        const QString fileWhere = u"%1.files[%2]"_s.arg(where).arg(i);
        // `toObject` turns a non-object into an empty object, so the `isObject` test below is what
        // actually refuses it.
        const QJsonObject object = array.at(i).toObject();
        const QJsonValue name = object.value(u"name"_s);
        const QJsonValue data = object.value(u"data"_s);
        const QJsonValue picture = object.value(u"picture"_s);
        // "name" must be non-empty text and "data" must be text. "picture" may be absent or a
        // boolean; a null "picture" is refused.
        if (!array.at(i).isObject() || !name.isString() || name.toString().isEmpty() || !data.isString() ||
            !(picture.isUndefined() || picture.isBool())) {
            *error =
                QCoreApplication::translate(
                    "LetterContentJson",
                    "%1 must be an object with “name” (text), “data” (base64) and optionally “picture” (true or false)")
                    .arg(fileWhere);
            return false;
        }
        const auto decoded =
            QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            *error = QCoreApplication::translate("LetterContentJson", "%1: “data” is not valid base64").arg(fileWhere);
            return false;
        }
        // An absent "picture" counts as false.
        files->append({name.toString(), decoded.decoded, picture.toBool(false)});
    }
    return true;
}

} // namespace

bool bodyFromContent(const QJsonObject& content, const QString& where, bool typeGiven, char* type, QByteArray* body,
                     QString* error)
{
    const QString contentWhere = where + u".content"_s;
    const QJsonValue text = content.value(u"text"_s);
    const QJsonValue html = content.value(u"html"_s);
    // Either key may be absent, but a present one must be a string; null is refused as well.
    if ((!text.isUndefined() && !text.isString()) || (!html.isUndefined() && !html.isString())) {
        *error =
            QCoreApplication::translate("LetterContentJson", "%1: “text” and “html” must be strings").arg(contentWhere);
        return false;
    }
    // Text and HTML together are ambiguous, so the content is refused.
    if (text.isString() && html.isString()) {
        *error =
            QCoreApplication::translate("LetterContentJson", "%1: give “text” or “html”, not both").arg(contentWhere);
        return false;
    }
    QList<LetterBodyCodec::NamedFile> files;
    // Files are read before the kind is chosen, so plain-text and HTML bodies can carry files as
    // well.
    if (!readFiles(content.value(u"files"_s), contentWhere, &files, error))
        return false;
    // The kind used when only "files" is given, including an empty array.
    char kind = Letter::TypeHtmlProject;
    if (text.isString()) {
        *body = LetterBodyCodec::fromPlainText(text.toString(), files);
        kind = Letter::TypePlainText;
    } else if (html.isString()) {
        *body = LetterBodyCodec::fromHtml(html.toString(), files);
        kind = Letter::TypeRichText;
    } else if (content.contains(u"files"_s)) {
        *body = LetterBodyCodec::fromFiles(files);
    } else {
        *error =
            QCoreApplication::translate("LetterContentJson", "%1 needs “text”, “html” or “files”").arg(contentWhere);
        return false;
    }
    // A type the caller already gave is kept even when it differs from the content's kind.
    if (!typeGiven)
        *type = kind;
    return true;
}

QJsonObject derived(const Letter& letter)
{
    QJsonObject json;
    // Letters whose representation is not a `ComposedLetter` give `{}`.
    const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(letter.representation());
    if (!composed)
        return json;
    // A damaged body reports only its error, with none of the other keys.
    if (!composed->readError().isEmpty()) {
        json.insert(u"error"_s, composed->readError());
        return json;
    }
    json.insert(u"plainText"_s, composed->plainText());
    // A letter without HTML gives JSON null, which stays distinguishable from an empty HTML text.
    json.insert(u"html"_s, composed->html().isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(composed->html()));
    QJsonArray attachments;
    for (const AttachPtr& attach : composed->attachments()) {
        QJsonObject entry;
        entry.insert(u"name"_s, attach->attachment().fileName());
        // Only embedded attachments have a content id; attached ones get null.
        entry.insert(u"cid"_s, attach->isEmbedded() ? QJsonValue(attach->cid()) : QJsonValue(QJsonValue::Null));
        attachments.append(entry);
    }
    json.insert(u"attachments"_s, attachments);
    // Converted to `qint64` so that `QJsonValue` stores them as numbers.
    json.insert(u"embeddedCount"_s, qint64(composed->embeddedCount()));
    json.insert(u"attachedCount"_s, qint64(composed->attachedCount()));
    return json;
}

} // namespace LetterContentJson

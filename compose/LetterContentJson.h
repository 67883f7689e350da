#pragma once

#include "model/Letter.h"

#include <QJsonObject>
#include <QString>

// The letter side of the JSON schema beyond the stored fields: "content" builds a stored body
// from plain text, HTML and files (through the same body code as the message editor), and
// "derived" shows what a body turns into (read-only, ignored when creating).
namespace LetterContentJson {

// Builds the body from a "content" object. *type is set from the content's kind unless
// typeGiven. False with a message naming where when the content has the wrong shape.
bool bodyFromContent(const QJsonObject& content, const QString& where, bool typeGiven, char* type, QByteArray* body,
                     QString* error);
// {"plainText", "html", "attachments": [{"name", "cid"}], "embeddedCount", "attachedCount"} or,
// for a damaged body, {"error"}; an empty object for a letter without a body.
QJsonObject derived(const Letter& letter);

} // namespace LetterContentJson

#pragma once

#include "model/DocumentContents.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The whole document as JSON, for scripts and for either front end: docs/cli.md gives the schema.
// An absent string is null; a letter body is base64; a recipient's field values are an object
// keyed by field uid.
//
// It lives here rather than in model/ because a letter's "content" is built into a stored body
// and its "derived" key read out of one by the composition code (LetterContentJson), and model/
// does not reach up into compose/. Everything above compose/ (send, import, the desktop program,
// the command line) can use it.
namespace DocumentJson {

QJsonObject toJson(const DocumentContents& contents);
// The document object of JSON text; false with the reason (and its offset) for text that is not
// valid JSON (a raw control character inside a string included) or whose top level is not an
// object.
bool parse(const QByteArray& bytes, QJsonObject* object, QString* error);
// Builds records from JSON, ignoring keys it does not know. False with a message naming the
// offending element when the JSON has the wrong shape or an address the record editor would
// refuse (a recipient's, which is mandatory, or a group's sender address when given).
bool fromJson(const QJsonObject& json, DocumentContents& contents, QString* error);

} // namespace DocumentJson

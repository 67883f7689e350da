#pragma once

#include "model/DocumentContents.h"

#include <QJsonObject>
#include <QString>

// The whole document as JSON, for scripts: docs/cli.md gives the schema. An absent string is
// null; a letter body is base64; a recipient's field values are an object keyed by field uid.
namespace DocumentJson {

QJsonObject toJson(const DocumentContents& contents);
// Builds records from JSON, ignoring keys it does not know. False with a message naming the
// offending element when the JSON has the wrong shape.
bool fromJson(const QJsonObject& json, DocumentContents& contents, QString* error);

} // namespace DocumentJson

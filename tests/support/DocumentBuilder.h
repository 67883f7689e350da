#pragma once

#include "model/DocumentContents.h"

#include <QString>

// Small documents for tests, built in a line or two.
namespace DocumentBuilder {

GroupPtr group(const QString& name, const QString& fromName = {}, const QString& fromAddress = {});
RecipientPtr recipient(const QString& address, const QString& name = {});
FieldPtr customField(const QString& name, const QString& alias, const QString& defa = {});
LetterPtr letter(const QString& subject, char type = 1, const QByteArray& body = {});
// A document with groups, recipients (some with custom values), a letter and the built-in and
// two custom field definitions.
DocumentContents sample();

} // namespace DocumentBuilder

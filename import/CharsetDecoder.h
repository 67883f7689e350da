#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Bytes to text in a charset named the way mail and vCard files name them ("iso-8859-1",
// "windows-1252", "UTF-8", "koi8-r", ...). Strict: a byte sequence that is not valid in the
// charset, or a name no converter knows, gives nullopt, so that callers can fall back.
namespace CharsetDecoder {

std::optional<QString> decode(const QByteArray& bytes, const QByteArray& charset);
// ISO-8859-1 never fails: every byte is a character.
QString decodeLatin1(const QByteArray& bytes);
bool isValidUtf8(const QByteArray& bytes);

} // namespace CharsetDecoder

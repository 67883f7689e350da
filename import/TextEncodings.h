#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The text encodings an imported file may be read in: every converter the ICU library offers
// that has a standard (IANA or MIME) name, each under one display name, in ICU's order. Well-known
// encodings get a descriptive display name ("Unicode (UTF-8)", "Japanese (Shift_JIS)"); the others
// show their standard name. UTF-8 and UTF-16 are always there.
namespace TextEncodings {

QStringList displayNames();
bool contains(const QString& displayName);
// The display name of the encoding called name: its display name, or any standard name or alias
// ICU has for it ("ISO-8859-1", "latin1", "utf-8", "windows-1252"), ignoring case. nullopt when
// no encoding of the list is called so.
std::optional<QString> resolve(const QString& name);
// The standard (MIME or IANA) name of the encoding shown as displayName ("ISO-8859-1").
QString standardNameOf(const QString& displayName);
QString utf8DisplayName();
QString utf16DisplayName();

// The likely encoding of bytes: UTF-16 by its byte-order mark, UTF-8 when the start of the text
// is valid UTF-8, otherwise what ICU's charset detector finds most likely among the encodings of
// the list (a Windows-1252 file: "Western (Windows Latin 1)"); UTF-8 when it finds nothing.
QString detect(const QByteArray& bytes);

// Decodes all of bytes in the encoding shown as displayName; nullopt when a byte sequence is not
// valid in it (or the name is unknown). UTF-16 follows its byte-order mark (big-endian without
// one); a leading byte-order mark is never part of the text.
std::optional<QString> decode(const QByteArray& bytes, const QString& displayName);
// Decodes with the ICU converter of that name, stopping at the first byte that does not decode
// (nullopt). A byte-order mark stays in the text.
std::optional<QString> decodeWithConverter(const QByteArray& bytes, const QByteArray& converterName);

} // namespace TextEncodings

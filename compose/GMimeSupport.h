#pragma once

#include <gmime/gmime.h>

#include <QByteArray>

#include <functional>

// Process-wide GMime set-up and the few conversions between it and Qt that every user needs.
namespace GMimeSupport {

// Initialises GMime once per process; cheap to call again.
void ensureInitialized();
// The bytes of an object as GMime writes it, with the given line ends.
QByteArray serialize(GMimeObject* object, bool crlf);
// Keeps the object's CR LF bytes with it, for parts that go unchanged into many messages.
// Changing the object afterwards is not seen by serializeMessageTree.
void cacheSerialized(GMimeObject* object);
// Keeps bytes made elsewhere as the object's CR LF bytes; they must be what
// serialize(object, true) would give.
void setSerialized(GMimeObject* object, QByteArray bytes);
// Has the object's CR LF bytes appended by write in place of cached bytes: for a part of one
// message only, whose bytes then go straight into that message. Only serializeMessageTree and
// appendMessageTree use it.
void setSerializedWriter(GMimeObject* object, std::function<void(QByteArray& out)> write);
// A part tree as serialize(object, true) writes it, with cached parts copied as they are.
QByteArray serializeMessageTree(GMimeObject* object);
// The same bytes appended to out.
void appendMessageTree(QByteArray& out, GMimeObject* object);
// The bytes with every LF line end made CR LF (CR LF stays).
QByteArray toCrlf(const char* data, qsizetype size);
// The same bytes appended to out.
void appendCrlf(QByteArray& out, const char* data, qsizetype size);
// The decoded content of a leaf part (transfer encoding undone), empty when it has none.
QByteArray decodedContent(GMimePart* part);

} // namespace GMimeSupport

#pragma once

#include <gmime/gmime.h>

#include <QByteArray>

// Process-wide GMime set-up and the few conversions between it and Qt that every user needs.
namespace GMimeSupport {

// Initialises GMime once per process; cheap to call again.
void ensureInitialized();
// The bytes of an object as GMime writes it, with the given line ends.
QByteArray serialize(GMimeObject* object, bool crlf);
// The decoded content of a leaf part (transfer encoding undone), empty when it has none.
QByteArray decodedContent(GMimePart* part);

} // namespace GMimeSupport

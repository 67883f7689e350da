#pragma once

#include "compose/AttachedFile.h"
#include "compose/GObjectRef.h"

#include <gmime/gmime.h>

#include <QString>

#include <memory>

// A file that goes with a letter's messages: the file, its content id (set: embedded and
// referred to from the HTML as "cid:ID"; null: an ordinary attachment) and the MIME part that
// carries it. The part, base64 included, is built once and shared by every message of the letter.
class Attach
{
public:
    Attach(AttachedFile file, QString cid);

    // An ordinary attachment of one message only (a recipient's own file). Its part is made
    // in one pass and holds only the bytes it is written as: GMimeSupport::appendMessageTree
    // writes it, GMime's own writer would see an empty part.
    static std::shared_ptr<const Attach> forOneMessage(AttachedFile file);

    const AttachedFile& attachment() const { return m_file; }
    const QString& cid() const { return m_cid; }
    bool isEmbedded() const { return !m_cid.isNull(); }
    GMimePart* part() const { return m_part.get(); }

    // The data as base64 lines of 76 characters, each followed by CR LF (crlf) or LF, appended.
    static void appendBase64Lines(QByteArray& out, const QByteArray& data, bool crlf);
    // The size of those lines.
    static qint64 base64LinesSize(qint64 dataSize, bool crlf);

private:
    Attach(AttachedFile file, QString cid, bool withContent);
    void setPart(bool withContent);

    AttachedFile m_file;
    QString m_cid;
    GObjectRef<GMimePart> m_part;
};

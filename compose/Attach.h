#pragma once

#include "compose/AttachedFile.h"
#include "compose/GObjectRef.h"

#include <gmime/gmime.h>

#include <QString>

// A file that goes with a letter's messages: the file, its content id (set: embedded and
// referred to from the HTML as "cid:ID"; null: an ordinary attachment) and the MIME part that
// carries it. The part, base64 included, is built once and shared by every message of the letter.
class Attach
{
public:
    Attach(AttachedFile file, QString cid);

    const AttachedFile& attachment() const { return m_file; }
    const QString& cid() const { return m_cid; }
    bool isEmbedded() const { return !m_cid.isNull(); }
    GMimePart* part() const { return m_part.get(); }

private:
    void setPart();

    AttachedFile m_file;
    QString m_cid;
    GObjectRef<GMimePart> m_part;
};

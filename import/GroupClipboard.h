#pragma once

#include "model/Group.h"

#include <QList>

class QMimeData;

// Groups on the clipboard. The clipboard holds only positions in copiedGroups(), the very
// Group objects of the last copy (with their recipients), so a group copy stays inside the
// running program and can be pasted once: reading empties copiedGroups(). Each copy gets its
// own token, so positions left on the clipboard by an earlier copy (or by a drag that was
// cancelled meanwhile) never pick up the groups of a later one.
class GroupClipboard
{
public:
    // Empties copiedGroups(), keeps groups there in the order given and writes the group type
    // and each name followed by a line feed as plain text.
    void write(QMimeData* data, const QList<GroupPtr>& groups);
    // The copied groups when the best type data offers among the group paste types is the group
    // type; equal groups (by name) once, in copy order. Empties copiedGroups() whenever the group
    // type was the one read.
    QList<GroupPtr> read(const QMimeData* data);

    const QList<GroupPtr>& copiedGroups() const { return m_copiedGroups; }

private:
    QList<GroupPtr> m_copiedGroups;
    quint64 m_copyToken = 0;
};

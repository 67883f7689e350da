/*
 * Derives an attached file's message name and its sameness from its preferred name, after
 * stripping vertical tabs from both ends.
 */
#include "compose/AttachedFile.h"

namespace {

QString stripVerticalTabs(const QString& name)
{
    qsizetype start = 0;
    qsizetype end = name.size();
    // Vertical tabs inside the name stay.
    while (start < end && name[start] == u'\v')
        ++start;
    while (end > start && name[end - 1] == u'\v')
        --end;
    return name.mid(start, end - start);
}

} // namespace

QString AttachedFile::fileName() const
{
    const QString stripped = stripVerticalTabs(preferredName);
    const qsizetype slash = stripped.lastIndexOf(u'/');
    // Only '/' separates components: "pics/b.png\v" gives "b.png".
    return slash < 0 ? stripped : stripped.mid(slash + 1);
}

bool AttachedFile::isSameFile(const AttachedFile& other) const
{
    return stripVerticalTabs(preferredName) == stripVerticalTabs(other.preferredName);
}

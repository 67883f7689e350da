/*
 * Tells whether a file with the same preferred name is already listed.
 */
#include "compose/ComposedLetter.h"

bool ComposedLetter::alreadyAttachedAttachment(const AttachedFile& file) const
{
    for (const AttachPtr& attach : m_attachments) {
        if (attach->attachment().isSameFile(file))
            return true;
    }
    return false;
}

/*
 * Answers class checks by comparing a name with each record from the class itself up to the root;
 * a null or empty name matches nothing.
 */
#include "QelLib/Shared/QelTrigger/QelTSRTTI.h"

namespace {
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b))
            return false;
    }
    // Equal only when both texts end together, so a prefix does not match.
    return *a == *b;
}
} // namespace

bool CQelTSRTTI::IsDerivedClass(const char* name) const
{
    if (!name || !*name)
        return false;
    for (const CQelTSRTTI* record = this; record; record = record->m_pParent) {
        if (SameIgnoringCase(record->m_pszClassName, name))
            return true;
    }
    return false;
}

// The version of the effect file being read: the effect record and each of
// its parts read their fields by it, so it stands below them all.
#pragma once

class CQelEffectFileVersion
{
public:
    static inline unsigned int m_nVersion = 0;
};

// CQelPLOccluder_Base: what every occluder shape shares: its function flags
// and the place the sector puts it.
#pragma once

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLPlaced.h"

class CQelPLOccluder_Base : public CQelPLPlaced<CQelPLEntity>
{
public:
    // Bit 0 marks an occluder the terrain does not create.
    static constexpr unsigned int kFuncNotCreated = 0x1;

    void SetOccluderFuncFlag(unsigned int uiFlags) { m_uiOccluderFuncFlags = uiFlags; }
    unsigned int GetOccluderFuncFlag() const { return m_uiOccluderFuncFlags; }

private:
    unsigned int m_uiOccluderFuncFlags = 0;
};

// A sector's potentially visible set: which of the 13 x 13 sectors around
// it can be seen from it (six layers, only the first read), and whether it
// is shown now.
#pragma once

#include <memory>

class CQelPLObject;

class CQelWorldSectorPVS
{
public:
    static constexpr int kRadius = 6;
    static constexpr int kSide = 2 * kRadius + 1;
    static constexpr int kNeighbors = kSide * kSide;
    static constexpr int kLayers = 6;
    static constexpr int kBytes = kNeighbors * kLayers;
    static constexpr int kSelf = kRadius * kSide + kRadius;

    CQelWorldSectorPVS() = default;
    virtual ~CQelWorldSectorPVS() = default;

    void SetVisibilityNeighbor(const unsigned char* pBytes);
    bool HasVisibilityNeighbor() const { return m_pVisibilityNeighbor != nullptr; }
    // 0 for a neighbour or layer outside the set, which is also reported.
    unsigned char GetVisibilityNeighbor(int iNeighbor, int iLayer) const;
    // Shows or hides the sector's PVS-culled entities and records the state.
    void SetVisibility(int iSectorIdx, int bVisible);
    int GetVisibility() const { return m_bVisibility; }
    // An object the sector PVS shows and hides: its object property has the switch set.
    static bool IsPVSCulled(CQelPLObject* pObject);

private:
    int m_bVisibility = 1;
    std::unique_ptr<unsigned char[]> m_pVisibilityNeighbor;
};

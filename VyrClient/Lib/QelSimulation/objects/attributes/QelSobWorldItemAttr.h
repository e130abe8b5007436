// The values of an item or money lying in the world.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <array>
#include <cstdint>

struct sITEM_TBLDAT;

class CQelSobWorldItemAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobWorldItemAttr)
public:
    enum EKind : std::uint32_t { KIND_NONE = 0, KIND_ITEM = 1, KIND_MONEY = 2 };

    // Reads the money or item brief of the creation.
    void HandleEvents(RWS::CMsg& msg) override;

    bool IsItem() const { return m_uiKind == KIND_ITEM; }
    bool IsMoney() const { return m_uiKind == KIND_MONEY; }
    // A wish collectible: an item whose record is of item type 39.
    bool IsWishgem() const;

    std::uint32_t m_uiKind = KIND_NONE;
    std::uint32_t m_uiMoney = 0;
    const sITEM_TBLDAT* m_pItemTbl = nullptr;
    std::uint8_t m_byGrade = 0;
    // The brief's rank and battle attribute, for the item's tooltip.
    std::uint8_t m_byRank = 0;
    std::uint8_t m_byBattleAttribute = 0;
    // An item still to be identified shows the generic model.
    std::uint8_t m_byDisplay = 0;
    std::array<std::uint64_t, 7> m_aqwOption{~0ull, ~0ull, ~0ull, ~0ull, ~0ull, ~0ull, ~0ull};
};

// The attributes of the server's other characters: NPCs, monsters and pets
// keep life, movement and combat values only.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <string>

struct sMOVE_PATTERN_TBLDAT;
struct sNPC_TBLDAT;

class CQelSobNpcAttr : public CQelSobBattleAttr
{
    QEL_DECLARE_FREELIST(CQelSobNpcAttr)
public:
    // A creation message fills the values from the NPC's brief and record.
    void HandleEvents(RWS::CMsg& msg) override;

    // The NPC's table record (the table's own), or null.
    sNPC_TBLDAT* GetNpcTbl() const { return m_pNpcTbl; }
    void SetNpcTbl(sNPC_TBLDAT* record) { m_pNpcTbl = record; }

    std::wstring m_wstrNickName;
    std::uint32_t m_uiNickNameColor = 0xFFFFFF;

private:
    sNPC_TBLDAT* m_pNpcTbl = nullptr;
};

class CQelSobMonsterAttr : public CQelSobBattleAttr
{
    QEL_DECLARE_FREELIST(CQelSobMonsterAttr)
public:
    // A creation message fills the values from the monster's brief and record.
    void HandleEvents(RWS::CMsg& msg) override;
    // The monster carries a wish-collectible item.
    bool IsHaveWishgem() const { return m_bHaveWishgem != 0; }

    void SetMovePatternId(std::uint8_t id) { m_byMovePatternId = id; }
    std::uint8_t GetMovePatternId() const { return m_byMovePatternId; }
    // The monster's move-pattern record (the table's own), or null.
    sMOVE_PATTERN_TBLDAT* GetMovePatternTbl() const { return m_pMovePatternTbl; }
    void SetMovePatternTbl(sMOVE_PATTERN_TBLDAT* record) { m_pMovePatternTbl = record; }
    // The monster's record shows its name without a power-reading device.
    void SetNameShown(bool shown) { m_bNameShown = shown; }
    bool IsNameShown() const { return m_bNameShown; }
    // The index of the monster's table record.
    void SetMobTblIdx(std::uint32_t index) { m_uiMobTblIdx = index; }
    std::uint32_t GetMobTblIdx() const { return m_uiMobTblIdx; }

private:
    std::uint8_t m_byMovePatternId = 0;
    sMOVE_PATTERN_TBLDAT* m_pMovePatternTbl = nullptr;
    bool m_bNameShown = false;
    std::uint32_t m_uiMobTblIdx = 0xFFFFFFFF;
    std::uint8_t m_bHaveWishgem = 0;
};

class CQelSobPetAttr : public CQelSobBattleAttr
{
    QEL_DECLARE_FREELIST(CQelSobPetAttr)
public:
    // A creation message fills the values from another player's pet brief
    // and the pet's NPC record; of the avatar's own pet, the owner.
    void HandleEvents(RWS::CMsg& msg) override;

    // The pet's NPC record (the table's own), or null.
    sNPC_TBLDAT* GetNpcTbl() const { return m_pNpcTbl; }

    std::uint32_t m_hOwnerSerial = 0xFFFFFFFF;
    std::uint32_t m_uiPetId = 0xFFFFFFFF;
    std::uint8_t m_byPetKind = 0;
    // Set while its owner stands in a free PvP zone.
    std::uint8_t m_byFreePvpZone = 0;

private:
    // The avatar's own pet, from the first bytes of the profile the game server sent.
    void FillOwnPet(const void* profileData);

    sNPC_TBLDAT* m_pNpcTbl = nullptr;
};

// The attributes of the server's other characters: NPCs, monsters and pets
// keep life, movement and combat values only.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSobBattleAttr.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

class CQelSobNpcAttr : public CQelSobBattleAttr
{
    QEL_DECLARE_FREELIST(CQelSobNpcAttr)
};

class CQelSobMonsterAttr : public CQelSobBattleAttr
{
    QEL_DECLARE_FREELIST(CQelSobMonsterAttr)
public:
    void SetMovePatternId(std::uint8_t id) { m_byMovePatternId = id; }
    std::uint8_t GetMovePatternId() const { return m_byMovePatternId; }

private:
    std::uint8_t m_byMovePatternId = 0;
};

class CQelSobPetAttr : public CQelSobBattleAttr
{
    QEL_DECLARE_FREELIST(CQelSobPetAttr)
};

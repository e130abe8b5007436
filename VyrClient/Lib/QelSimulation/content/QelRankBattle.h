// The avatar's view of the rank battle: both teams with each member's state,
// and the arena state it passes on to the rank-battle world concept.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <map>
#include <string>

class CQelSobActor;

class CQelRankBattle : public RWS::CEventHandler, public CQelSobAvatarPart
{
public:
    void CreatePart() override { Create(); }
    void DestroyPart() override { Destroy(); }
    struct stRankBattleMember {
        enum : std::uint8_t { STATE_ATTACKABLE = 2, STATE_SKIPPED = 6 };
        std::uint32_t hHandle = 0xFFFFFFFF;
        std::uint8_t byState = 0;
        std::uint8_t byClass = 0xFF;
        std::wstring wstrName;
    };
    using MapMember = std::map<std::uint32_t, stRankBattleMember>;

    ~CQelRankBattle() override;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    // Without a joined room every battle counts as a solo battle.
    bool IsPartyBattle() const { return false; }
    // The own team first, then the enemy team.
    const stRankBattleMember* FindMemberData(std::uint32_t handle) const;
    bool IsAttackableEnemy(std::uint32_t handle) const;
    CQelSobActor* GetNearAttackableEnemy(CQelSobActor* from) const;
    const MapMember& GetMyTeam() const { return m_mapMyTeam; }
    const MapMember& GetEnemyTeam() const { return m_mapEnemyTeam; }

private:
    void BattleStateUpdate(const void* payload);
    void BattleTeamInfo(const void* payload);
    void BattlePlayerState(const void* payload);
    void LogAvatarState() const;

    MapMember m_mapMyTeam;
    MapMember m_mapEnemyTeam;
    std::uint32_t m_bMyTeamIsTeam1 = 0;
    bool m_bLinked = false;
};

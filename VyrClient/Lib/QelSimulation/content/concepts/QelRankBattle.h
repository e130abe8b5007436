// The avatar's view of the rank battle: its application (none, applied and
// waiting, in battle) and the arena applied for, both teams with each
// member's state, and the arena state it passes on to the rank-battle world
// concept.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class CQelSobActor;
struct sRANKBATTLE_TBLDAT;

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

    // The application: 0 none, 1 applied and waiting for a match, 3 in battle.
    enum : std::uint32_t { RB_STATE_NONE = 0, RB_STATE_APPLIED = 1, RB_STATE_MATCH_READY = 2, RB_STATE_BATTLE = 3 };
    std::uint32_t GetRBState() const { return m_uiRBState; }
    // The board may open unless a match is being made or fought.
    bool IsEnableRBBoard() const { return m_uiRBState != RB_STATE_MATCH_READY && m_uiRBState != RB_STATE_BATTLE; }
    // The arena applied for, while applied; its table record, or null.
    std::uint32_t GetArenaTblidx() const { return m_uiArenaTblidx; }
    const sRANKBATTLE_TBLDAT* GetRankBattleTbl() const;

    // Without a joined room every battle counts as a solo battle.
    bool IsPartyBattle() const;
    // The joined room's table index, 0xFFFFFFFF without one.
    std::uint32_t GetRoomTblidx() const;
    // The own team first, then the enemy team.
    const stRankBattleMember* FindMemberData(std::uint32_t handle) const;
    bool IsAttackableEnemy(std::uint32_t handle) const;
    CQelSobActor* GetNearAttackableEnemy(CQelSobActor* from) const;
    const MapMember& GetMyTeam() const { return m_mapMyTeam; }
    const MapMember& GetEnemyTeam() const { return m_mapEnemyTeam; }
    bool IsMyTeamIsTeam1() const { return m_bMyTeamIsTeam1 != 0; }
    const std::wstring& GetMyTeamName() const { return m_wstrMyTeamName; }
    const std::wstring& GetEnemyTeamName() const { return m_wstrEnemyTeamName; }
    // The team information's two leading 16-bit values, kept for the dialogs.
    std::uint32_t GetFirstValue() const { return m_uiFirstValue; }
    std::uint32_t GetSecondValue() const { return m_uiSecondValue; }
    // The match's outcome for the avatar: 0 none, 1 won, 2 lost, 3 draw.
    enum : std::uint32_t { MATCH_RESULT_NONE = 0, MATCH_RESULT_WIN = 1, MATCH_RESULT_LOSE = 2, MATCH_RESULT_DRAW = 3 };
    std::uint32_t GetMatchResult() const { return m_uiMatchResult; }
    std::uint32_t GetMyTeamScore() const { return m_uiMyTeamScore; }
    std::uint32_t GetEnemyTeamScore() const { return m_uiEnemyTeamScore; }
    // The avatar's whole rank-battle record as the server keeps it; the rank points close it.
    static constexpr std::size_t kTotalScoreBytes = 24;
    const std::array<std::uint8_t, kTotalScoreBytes>& GetTotalScore() const { return m_abyTotalScore; }
    // The record's three battle counts (won, drawn, lost) and its rank points.
    struct SRecord {
        std::uint32_t counts[3] = {};
        float points = 0.0f;
    };
    // The avatar's record; before the avatar exists, the one the world entry left in the globals.
    static SRecord AvatarRecord();

private:
    void BattleStateUpdate(const void* payload);
    void BattleTeamInfo(const void* payload);
    void BattlePlayerState(const void* payload);
    void LogAvatarState() const;
    void Join(const void* payload);
    void FillNames();
    void StageFinish(const void* score);
    void MatchFinish(const void* result);

    MapMember m_mapMyTeam;
    MapMember m_mapEnemyTeam;
    std::wstring m_wstrMyTeamName;
    std::wstring m_wstrEnemyTeamName;
    std::uint32_t m_bMyTeamIsTeam1 = 0;
    std::uint32_t m_uiMatchResult = MATCH_RESULT_NONE;
    std::uint32_t m_uiMyTeamScore = 0;
    std::uint32_t m_uiEnemyTeamScore = 0;
    std::uint32_t m_uiFirstValue = 0;
    std::uint32_t m_uiSecondValue = 0;
    std::uint32_t m_uiRBState = RB_STATE_NONE;
    std::uint32_t m_uiArenaTblidx = 0xFFFFFFFF;
    std::array<std::uint8_t, kTotalScoreBytes> m_abyTotalScore{};
    bool m_bLinked = false;
};

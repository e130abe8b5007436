// The tournament match in its arena world, for fighters and spectators: the
// match type and state, the teams and their fighters as the server reports
// them, who is an enemy, what the fighters may do and where they may go,
// and the music, jingles and camera resets of the match states. The match
// events reach it through the avatar's tournament state.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Holds one match for a world concept: its type, state and flag, and its teams and fighters.
// Events come in through the EventHandler methods, a set for each match type, as untyped payloads.
// Two maps own the teams and the fighters, while the structs point at each other with raw
// pointers, so the two maps must be kept in step. SelectStep turns a match type and state into an
// update step, and m_pUpdateState keeps such a step between calls. The getters hand out raw
// pointers and references into this state, which last only as long as the map entries behind them.
struct sRANKBATTLE_TBLDAT;
struct sVARIABLE_DATA;
// Named ahead of its definition because a team lists its members and a member points back to its
// team.
struct stTTolvarMember;

// A tournament match world's type, as the match concept holds it.
enum eMATCHWORLD_TYPE : std::uint8_t {
    // The first three values equal MATCH_MINOR, MATCH_MAJOR and MATCH_FINAL in the concept, so the
    // numbers of the two enums have to change together.
    MATCHWORLD_TYPE_MINOR_MATCH = 0,
    MATCHWORLD_TYPE_MAJOR_MATCH = 1,
    MATCHWORLD_TYPE_FINAL_MATCH = 2,
    // Equals the value m_byMatchType starts with, so a concept whose type was not set yet reads as
    // invalid.
    INVALID_MATCHWORLD_TYPE = 255,
};

// One side of the match. It does not own its fighters: removing one from the member map without
// taking it out of vecMember leaves a dangling pointer here.
struct stTTolvarTeam {
    // The default equals kNoTeam, so a team that was not filled in matches neither blue (0) nor
    // red (1).
    std::uint16_t wTeamIndex = 0xFFFF;
    std::uint8_t byScore = 0;
    std::wstring wstrTeamName;
    std::vector<stTTolvarMember*> vecMember; // owned by the member map
};

// One fighter, owned by m_mapMember under its handle and linked to its team by a raw pointer.
struct stTTolvarMember {
    enum : std::uint8_t { STATE_FIGHTING = 1, STATE_KNOCKED_OUT = 2, STATE_RING_OUT = 3 };
    std::uint32_t hSerial = 0xFFFFFFFF;
    // Starts at 0, which is none of the three named states, so a new member is not fighting,
    // knocked out or out of the ring until a state is set.
    std::uint8_t byState = 0;
    std::uint8_t byLevel = 0;
    std::uint8_t byClass = 0;
    std::uint16_t awRecord[3] = {}; // the first, second and third record counts
    std::uint8_t bySlot = 0;
    std::wstring wstrGuildName;
    std::wstring wstrName;
    // Not owned, and null until the member is put in a team. It must not outlive the team's entry
    // in m_mapTeam.
    stTTolvarTeam* pTeam = nullptr;
};

class CQelWorldConceptQVT : public CQelWorldConceptController
{
public:
    enum : std::uint8_t { MATCH_MINOR = 0, MATCH_MAJOR = 1, MATCH_FINAL = 2 };
    static constexpr std::uint16_t kBlueTeam = 0;
    static constexpr std::uint16_t kRedTeam = 1;
    // Marks the lack of a team. It lies outside the two real indexes, so IsBlueTeam and IsRedTeam
    // both return false for it.
    static constexpr std::uint16_t kNoTeam = 0xFFFF;
    // The same result code as CQelWorldConceptRB::kSkillOutOfArea.
    static constexpr unsigned int kSkillOutOfArea = 1083;

    CQelWorldConceptQVT();
    ~CQelWorldConceptQVT() override;

    void Update(float dt) override;
    bool IsEnableAction(EAvatarAction action) override;
    void ChangeState(int state) override;
    bool IsMoveableArea(CQelSobActor* actor, const RwV3d* from, const RwV3d* to) override;
    bool IsVisiblePCInCinematic() override { return true; }
    bool CanUseSkill(unsigned int target, unsigned int& resultCode) override;

    void SetMatchTbl(std::uint32_t id);
    const sRANKBATTLE_TBLDAT* GetMatchTbl() const { return m_pMatchTbl; }
    // Stores the type and nothing else: the match state, its flag and the chosen update step stay
    // as they were.
    void ChangeQVTType(std::uint8_t type) { m_byMatchType = type; }
    std::uint8_t GetQVTType() const { return m_byMatchType; }
    void ChangeQVTState(std::uint8_t state, int flag);
    std::uint8_t GetQVTState() const { return m_byMatchState; }
    int GetQVTStateFlag() const { return m_iStateFlag; }
    // The update step the match state chose, by name.
    const char* GetUpdateStateName() const;
    std::uint8_t GetMatchDepth() const { return m_byMatchDepth; }
    std::uint8_t GetMatchIndex() const { return m_byMatchIndex; }
    std::uint16_t GetMyTeamIndex() const { return m_wMyTeam; }

    stTTolvarMember* FindMember(std::uint32_t serial) const;
    // Every fighter of the match, by handle.
    const std::map<std::uint32_t, std::unique_ptr<stTTolvarMember>>& GetMembers() const { return m_mapMember; }
    stTTolvarTeam* FindTeam(std::uint16_t index) const;
    // Every team of the match, by key.
    const std::map<std::uint16_t, std::unique_ptr<stTTolvarTeam>>& GetTeams() const { return m_mapTeam; }
    // While m_wMyTeam is kNoTeam this looks up key 0xFFFF, so a caller has to be ready for a null
    // team.
    stTTolvarTeam* GetMyTeam() const { return FindTeam(m_wMyTeam); }
    stTTolvarTeam* GetEnemyTeam() const;
    stTTolvarTeam* GetBlueTeam() const { return FindTeam(kBlueTeam); }
    stTTolvarTeam* GetRedTeam() const { return FindTeam(kRedTeam); }
    // Compares the index alone and looks up no team, so it can be true even when the match holds
    // no blue team.
    static bool IsBlueTeam(std::uint16_t index) { return index == kBlueTeam; }
    static bool IsRedTeam(std::uint16_t index) { return index == kRedTeam; }
    bool MyTeamIsBlue() const;
    bool IsPartyBattle() const;
    bool IsAttackableEnemy(std::uint32_t serial) const;
    CQelSobActor* GetNearAttackableEnemy(CQelSobActor* actor) const;

    void EventHandler_MinorMatchStateUpdate(const void* payload);
    void EventHandler_MinorMatchTeamInfo(const void* payload);
    void EventHandler_MinorMatchPlayerState(const void* payload);
    void EventHandler_MinorMatchUpdateScore(const void* payload);
    void EventHandler_MinorMatchTeamScore(const void* payload);
    // Accepts the event and changes nothing, as do the other handlers with an empty body.
    void EventHandler_MinorMatchStageFinish(const void*) {}
    void EventHandler_MinorMatchMatchFinish(const void*) {}
    void EventHandler_MajorMatchStateUpdate(const void* payload);
    void EventHandler_MajorMatchTeamInfo(const void* payload);
    void EventHandler_MajorMatchPlayerState(const void* payload);
    void EventHandler_MajorMatchUpdateScore(const void*) {}
    void EventHandler_MajorMatchStageFinish(const void*) {}
    void EventHandler_MajorMatchMatchFinish(const void*) {}
    void EventHandler_FinalMatchStateUpdate(const void* payload);
    void EventHandler_FinalMatchTeamInfo(const void* payload);
    void EventHandler_FinalMatchPlayerState(const void* payload);
    void EventHandler_FinalMatchUpdateScore(const void*) {}
    void EventHandler_FinalMatchStageFinish(const void*) {}
    void EventHandler_FinalMatchMatchFinish(const void*) {}

    void ResetCamera();
    void MajorResetCamera();
    void FinalResetCamera();

    // Only pointers to this type are used in the class, so the declaration is enough and the
    // step's layout can change without touching the class.
    struct SUpdateStep;

    // The match states' update steps; none has work of its own.
    void UpdateState_Null(float) {}
    void UpdateState_MinorMatch_None(float) {}
    void UpdateState_MinorMatch_WaitMinorMatch(float) {}
    void UpdateState_MinorMatch_Wait(float) {}
    void UpdateState_MinorMatch_Direction(float) {}
    void UpdateState_MinorMatch_Match_Ready(float) {}
    void UpdateState_MinorMatch_Stage_Ready(float) {}
    void UpdateState_MinorMatch_Stage_Run(float) {}
    void UpdateState_MinorMatch_Stage_Finish(float) {}
    void UpdateState_MinorMatch_Match_Finish(float) {}
    void UpdateState_MajorMatch_None(float) {}
    void UpdateState_MajorMatch_Wait(float) {}
    void UpdateState_MajorMatch_Direction(float) {}
    void UpdateState_MajorMatch_Match_Ready(float) {}
    void UpdateState_MajorMatch_Stage_Ready(float) {}
    void UpdateState_MajorMatch_Stage_Run(float) {}
    void UpdateState_MajorMatch_Stage_Finish(float) {}
    void UpdateState_MajorMatch_Match_Finish(float) {}
    void UpdateState_FinalMatch_None(float) {}
    void UpdateState_FinalMatch_Wait(float) {}
    void UpdateState_FinalMatch_Direction(float) {}
    void UpdateState_FinalMatch_Match_Ready(float) {}
    void UpdateState_FinalMatch_Stage_Ready(float) {}
    void UpdateState_FinalMatch_Stage_Run(float) {}
    void UpdateState_FinalMatch_Stage_Finish(float) {}
    void UpdateState_FinalMatch_Match_Finish(float) {}
    void UpdateState_FinalMatch_Awarding(float) {}

private:
    static const SUpdateStep* SelectStep(std::uint8_t type, std::uint8_t state, const SUpdateStep* kept);
    // The state update's common part; false when its flag is 0 and nothing more happens.
    bool TakeStateUpdate(const void* payload);
    void MusicOfMatch(std::uint8_t party, std::uint8_t solo) const;
    void TeamInfo(std::uint8_t teamCount, std::uint16_t teamsAt, const sVARIABLE_DATA* data, std::uint16_t dataBytes,
                  const char* invalidTable);
    void PlayerState(const void* payload);
    void ClearMemberData();
    void FaceLocationOfMember(bool final);

    // Owns the teams. Clearing this map alone would leave each member's pTeam dangling.
    std::map<std::uint16_t, std::unique_ptr<stTTolvarTeam>> m_mapTeam;
    // Owns the fighters. The teams' vecMember lists point into it, so an entry must not go while a
    // team still lists it.
    std::map<std::uint32_t, std::unique_ptr<stTTolvarMember>> m_mapMember;
    std::uint8_t m_byMatchType = 255;
    std::uint8_t m_byMatchState = 255;
    int m_iStateFlag = 0;
    std::uint16_t m_wMyTeam = kNoTeam;
    std::uint8_t m_byMatchDepth = 0;
    std::uint8_t m_byMatchIndex = 0;
    // A pointer to a constant table row that this class does not own; null until a row is set.
    const sRANKBATTLE_TBLDAT* m_pMatchTbl = nullptr;
    // Null until a step is chosen, so it has to be checked before use.
    const SUpdateStep* m_pUpdateState = nullptr;
};

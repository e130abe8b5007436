// CQelRankBattle: the teams of a rank battle and its arena state.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"

#include "VyrClient/Lib/QelSimulation/content/QelJinglePlay.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNearEnemyPicker.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptControl.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptRB.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/RankBattleTable.h"
#include "sound/QelSoundEventGenerator.h"

#include <cwchar>
#include <algorithm>
#include <cstring>

namespace {

// Turns the rank battle messages into the avatar's own view of the match: its application, both
// teams, the scores and the outcome. Create takes over the kept score record and links the
// messages, and HandleEvents passes each payload to its handler. The team information decides
// which side is the avatar's, and the stage and match results are translated through that choice,
// so it has to be handled before them. Arena states are passed on to the running rank battle
// concept, while the lookups at the end answer targeting questions from the member maps.
constexpr unsigned short kRbPriority = 0x9000;
constexpr std::size_t kRbMemberEntry = 6;

// Create and Destroy both walk this one list, so whatever is linked is also unlinked. A message
// missing here never reaches HandleEvents through this class's own linking.
RWS::CEventId* const kRbLinked[] = {&g_EventRBJoin,
                                    &g_EventRBBattleStateUpdate,
                                    &g_EventRBBattleTeamInfo,
                                    &g_EventRBBattlePlayerState,
                                    &g_EventRBBattleKillScoreUpdate,
                                    &g_EventRBBattleStageFinish,
                                    &g_EventRBBattleMatchFinish,
                                    &g_EventRBTotalScoreUpdate,
                                    &g_EventCharRankPointResetNfy};
// The join message's kinds.
constexpr std::uint32_t kJoined = 0, kLeft = 2, kCancelled = 3;
constexpr std::uint8_t kPartyBattleMode = 1;
// What the player triggers hear of a battle.
constexpr std::uint32_t kSoloStarted = 1, kPartyStarted = 2, kSoloWon = 4, kPartyWon = 8;
// The rank points close the total score record.
constexpr std::size_t kRankPointsAt = CQelRankBattle::kTotalScoreBytes - sizeof(std::uint32_t);

template <typename T>
T RbRead(const void* payload, std::size_t at)
{
    // Copies byte by byte because fields may sit at unaligned offsets: the second member entry's
    // handle starts at byte 6. Nothing checks the length, so the payload must hold at least the
    // offset plus the size of T.
    T value{};
    std::memcpy(&value, static_cast<const std::uint8_t*>(payload) + at, sizeof value);
    return value;
}

CQelWorldConceptRB* RankBattleConcept()
{
    // Null both when no concept list stands and when no rank battle runs. The static cast relies
    // on the controller registered under this id being a CQelWorldConceptRB.
    CQelWorldConceptControl* concepts = CQelWorldConceptControl::GetInstance();
    return concepts ? static_cast<CQelWorldConceptRB*>(concepts->GetWorldConceptController(WORLD_PLAY_RANK_BATTLE))
                    : nullptr;
}

} // namespace

CQelRankBattle::~CQelRankBattle()
{
    Destroy();
}

int CQelRankBattle::Create()
{
    // Takes over the record that arrived before this object existed. The copy has no bound of its
    // own, so the kept record must not be longer than kTotalScoreBytes.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        const auto kept = global->GetRankBattleScore();
        std::copy(kept.begin(), kept.end(), m_abyTotalScore.begin());
    }
    // The flag keeps a repeated Create from linking the messages twice; the score above is still
    // refreshed each time.
    if (!m_bLinked)
        for (RWS::CEventId* id : kRbLinked)
            LinkMsg(*id, nullptr, kRbPriority);
    m_bLinked = true;
    return 1;
}

void CQelRankBattle::Destroy()
{
    // A second call does nothing, so the destructor may run Destroy again after DestroyPart has
    // already done so.
    if (m_bLinked)
        for (RWS::CEventId* id : kRbLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
}

void CQelRankBattle::HandleEvents(RWS::CMsg& msg)
{
    // Tested before the payload check because the reset needs no data; below that check, a reset
    // with a null payload would be dropped.
    if (msg.Id == g_EventCharRankPointResetNfy.GetRegisteredMsgs()) {
        // Clears bytes 20 to 23 (24 minus 4) and leaves the battle counts before them alone. Four
        // zero bytes read back as 0.0f in AvatarRecord.
        std::fill_n(m_abyTotalScore.begin() + kRankPointsAt, sizeof(std::uint32_t), std::uint8_t{0});
        return;
    }
    // The handlers below read their payload without testing it, so a null one has to stop here.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRBTotalScoreUpdate.GetRegisteredMsgs()) {
        // The handler hands on a buffer of the whole record, zeros past what the notice carried.
        if (const void* score = static_cast<const SQelEventRBTotalScoreUpdate*>(msg.pData)->pTotalScore)
            std::memcpy(m_abyTotalScore.data(), score, m_abyTotalScore.size());
    } else if (msg.Id == g_EventRBBattleStateUpdate.GetRegisteredMsgs())
        BattleStateUpdate(msg.pData);
    else if (msg.Id == g_EventRBBattleTeamInfo.GetRegisteredMsgs())
        BattleTeamInfo(msg.pData);
    else if (msg.Id == g_EventRBBattlePlayerState.GetRegisteredMsgs())
        BattlePlayerState(msg.pData);
    else if (msg.Id == g_EventRBJoin.GetRegisteredMsgs())
        Join(msg.pData);
    else if (msg.Id == g_EventRBBattleStageFinish.GetRegisteredMsgs())
        StageFinish(static_cast<const SQelEventRBBattleStageFinish*>(msg.pData)->pStageScore);
    else if (msg.Id == g_EventRBBattleMatchFinish.GetRegisteredMsgs())
        MatchFinish(static_cast<const SQelEventRBBattleMatchFinish*>(msg.pData)->pMatchResult);
}

// Two score bytes: team 1's, then team 2's.
void CQelRankBattle::StageFinish(const void* score)
{
    if (!score)
        return;
    const std::uint8_t first = RbRead<std::uint8_t>(score, 0), second = RbRead<std::uint8_t>(score, 1);
    // Scores arrive by team number and are stored by side: bytes 2 and 1 with the avatar in team 2
    // give an own score of 1 and an enemy score of 2.
    m_uiMyTeamScore = m_bMyTeamIsTeam1 ? first : second;
    m_uiEnemyTeamScore = m_bMyTeamIsTeam1 ? second : first;
}

// The winning team first: 1 or 2, 3 for a draw.
void CQelRankBattle::MatchFinish(const void* result)
{
    if (!result)
        return;
    const std::uint8_t winner = RbRead<std::uint8_t>(result, 0);
    // The avatar's side wins when both comparisons agree. With winner 2 and the avatar in team 2,
    // both are false, so they are equal and the result is a win; winner 1 would make it a loss.
    // Any number outside 1 to 3 clears the result.
    if (winner == 3)
        m_uiMatchResult = MATCH_RESULT_DRAW;
    else if (winner == 1 || winner == 2)
        m_uiMatchResult = (winner == 1) == (m_bMyTeamIsTeam1 != 0) ? MATCH_RESULT_WIN : MATCH_RESULT_LOSE;
    else
        m_uiMatchResult = MATCH_RESULT_NONE;
    // The triggers hear only of a win. The room and the battle mode both come from the arena
    // applied for, so this has to run before a leave or cancel message resets it.
    if (m_uiMatchResult == MATCH_RESULT_WIN)
        CQelSLEventGenerator::TSRankBattle(GetRoomTblidx(), IsPartyBattle() ? kPartyWon : kSoloWon);
}

// At the introduction the fighters stand in the arena: their names and classes are read from them.
void CQelRankBattle::FillNames()
{
    for (MapMember* team : {&m_mapMyTeam, &m_mapEnemyTeam})
        for (auto& [handle, member] : *team) {
            // Skipped members are not looked up, so they keep the empty name and the class 0xFF
            // that BattleTeamInfo gave them.
            if (member.byState == stRankBattleMember::STATE_SKIPPED)
                continue;
            CQelSob* object = CQelSobManager::Find(handle);
            if (!object) {
                RWS_ASSERT(false, "CQelRankBattle::HandleEvents::DIRECTION : TeamInfo Handle is Null");
                continue;
            }
            if (const wchar_t* name = Logic_GetName(object))
                member.wstrName = name;
            member.byClass = Logic_GetPlayerClass(object);
        }
    // A party battle already has its team names from the team information; going on would
    // overwrite them with fighters' names. In a solo battle each side is named after its fighter.
    if (IsPartyBattle())
        return;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (!avatar)
        RWS_ASSERT(false, "CQelRankBattle::HandleEvents : Avatar is Null");
    else if (const wchar_t* name = Logic_GetName(avatar))
        m_wstrMyTeamName = name;
    // The map is ordered by handle, so the first member is the one with the lowest handle. With no
    // enemy, or a skipped one, the enemy team name keeps its former value.
    if (m_mapEnemyTeam.empty() || m_mapEnemyTeam.begin()->second.byState == stRankBattleMember::STATE_SKIPPED)
        return;
    CQelSob* enemy = CQelSobManager::Find(m_mapEnemyTeam.begin()->first);
    if (!enemy)
        RWS_ASSERT(false, "CQelRankBattle::HandleEvents : EnemyTeam FirstMember is Null");
    else if (const wchar_t* name = Logic_GetName(enemy))
        m_wstrEnemyTeamName = name;
}

void CQelRankBattle::Join(const void* payload)
{
    const auto& join = *static_cast<const SQelEventRBBoardJoin*>(payload);
    // Kinds other than the three named ones leave the application as it is.
    if (join.uiKind == kJoined) {
        m_uiRBState = RB_STATE_APPLIED;
        m_uiArenaTblidx = join.uiArena;
    } else if (join.uiKind == kLeft || join.uiKind == kCancelled) {
        // Going back to no application also makes GetRankBattleTbl return null. The member maps
        // are not touched here; BattleTeamInfo clears them before it fills them again.
        m_uiRBState = RB_STATE_NONE;
        m_uiArenaTblidx = 0xFFFFFFFF;
        m_bMyTeamIsTeam1 = 0;
        m_uiMatchResult = MATCH_RESULT_NONE;
        m_uiMyTeamScore = m_uiEnemyTeamScore = 0;
    }
}

const sRANKBATTLE_TBLDAT* CQelRankBattle::GetRankBattleTbl() const
{
    if (m_uiRBState == RB_STATE_NONE)
        return nullptr;
    return SLFindTableRecord<sRANKBATTLE_TBLDAT>(CTableContainer::TABLE_RANKBATTLE, m_uiArenaTblidx);
}

bool CQelRankBattle::IsPartyBattle() const
{
    const sRANKBATTLE_TBLDAT* room = GetRankBattleTbl();
    return room && room->byBattle_Mode == kPartyBattleMode;
}

CQelRankBattle::SRecord CQelRankBattle::AvatarRecord()
{
    constexpr std::size_t kCountsAt = 8, kPointsAt = 20;
    // Starts zeroed, so with neither a rank battle part nor the globals the caller gets zero
    // counts and zero points.
    std::array<std::uint8_t, kTotalScoreBytes> bytes{};
    if (const CQelRankBattle* rb = Avatar_RankBattle()) {
        bytes = rb->GetTotalScore();
    } else if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        const auto kept = global->GetRankBattleScore();
        std::copy(kept.begin(), kept.end(), bytes.begin());
    }
    SRecord record;
    // The three 32-bit counts fill bytes 8 to 19 and the float points bytes 20 to 23; the first
    // eight bytes are not part of SRecord.
    std::memcpy(record.counts, bytes.data() + kCountsAt, sizeof record.counts);
    std::memcpy(&record.points, bytes.data() + kPointsAt, sizeof record.points);
    return record;
}

std::uint32_t CQelRankBattle::GetRoomTblidx() const
{
    const sRANKBATTLE_TBLDAT* room = GetRankBattleTbl();
    return room ? room->tblidx : 0xFFFFFFFF;
}

void CQelRankBattle::LogAvatarState() const
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    RWS_ASSERT(false, "AvatarServerState = " << unsigned(Logic_GetServerState(avatar))
                                             << " , AvatarClientState = " << Logic_GetActorStateId(avatar));
}

// u8 arena state, u8 value.
void CQelRankBattle::BattleStateUpdate(const void* payload)
{
    // Without a running concept the whole update is dropped: no names, no trigger and no music.
    CQelWorldConceptRB* arena = RankBattleConcept();
    if (!arena) {
        RWS_ASSERT(false, "CQelRankBattle : g_EventRBBattleStateUpdate, no world concept. critical error");
        LogAvatarState();
        return;
    }
    const std::uint8_t state = RbRead<std::uint8_t>(payload, 0);
    arena->ChangeRBState(state);
    // The concept has already been given its new state here. Names are read before the triggers
    // are told, so they are in place when the start is announced.
    if (state == 2) {
        FillNames();
        CQelSLEventGenerator::TSRankBattle(GetRoomTblidx(), IsPartyBattle() ? kPartyStarted : kSoloStarted);
    }
    if (state == 5) {
        QelPlayMatchJingle("BGM\\JINGLE_PVP_END.ogg");
        CQelSoundEventGenerator::SendEventMusic(IsPartyBattle() ? 8 : 6);
    } else if (state == 3) {
        CQelSoundEventGenerator::SendEventMusic(IsPartyBattle() ? 7 : 5);
    }
}

// The member list's 6-byte entries: u32 handle, u8 team number (1 or 2), u8 state.
void CQelRankBattle::BattleTeamInfo(const void* payload)
{
    const auto& info = *static_cast<const SQelEventRBBattleTeamInfo*>(payload);
    // A null member list counts as empty whatever its count says, so the loops below never touch
    // the entries.
    const std::uint8_t count = info.pMembers ? info.byMemberCount : 0;
    const auto* entries = static_cast<const std::uint8_t*>(info.pMembers);
    // A missing room is only reported. The teams are still sorted, but IsPartyBattle is then false
    // and the payload's team names are not taken.
    if (!GetRankBattleTbl())
        RWS_ASSERT(false, "CQelRankBattle::HandleEvent : Room doesn't have valid tblidx");
    m_mapMyTeam.clear();
    m_mapEnemyTeam.clear();
    m_bMyTeamIsTeam1 = 0;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const std::uint32_t avatar = global ? global->GetAvatarInfo()->uiSerialID : 0xFFFFFFFF;
    // This pass must finish before any member is sorted, because the avatar's entry may come last;
    // in a single pass, the members ahead of it would be placed with the side still unknown.
    for (std::size_t i = 0; i < count; ++i)
        if (RbRead<std::uint32_t>(entries, i * kRbMemberEntry) == avatar && entries[i * kRbMemberEntry + 4] == 1)
            m_bMyTeamIsTeam1 = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = entries + i * kRbMemberEntry;
        const std::uint8_t team = entry[4];
        if (team != 1 && team != 2) {
            RWS_ASSERT(false, "CQelRankBattle::HandleEvent : Wrong Team Info");
            continue;
        }
        // Same comparison as in MatchFinish: with the avatar in team 2, a team 2 member gives
        // false == false and joins the own team, a team 1 member the enemy. If the avatar is not
        // listed, team 2 counts as its own.
        MapMember& side = (team == 1) == (m_bMyTeamIsTeam1 == 1) ? m_mapMyTeam : m_mapEnemyTeam;
        // A handle repeated within one team overwrites its earlier entry. Name and class stay at
        // their blank values until FillNames reads them from the objects.
        stRankBattleMember& member = side[RbRead<std::uint32_t>(entry, 0)];
        member = stRankBattleMember{RbRead<std::uint32_t>(entry, 0), entry[5], 0xFF, L""};
    }
    // The payload's first name is team 1's, the second team 2's.
    if (IsPartyBattle()) {
        // The length is bounded by the field, so a name that fills it without a terminator does
        // not read past its end.
        const std::wstring team1(info.wszOwnTeamName, wcsnlen(info.wszOwnTeamName, std::size(info.wszOwnTeamName)));
        const std::wstring team2(info.wszEnemyTeamName,
                                 wcsnlen(info.wszEnemyTeamName, std::size(info.wszEnemyTeamName)));
        m_wstrMyTeamName = m_bMyTeamIsTeam1 ? team1 : team2;
        m_wstrEnemyTeamName = m_bMyTeamIsTeam1 ? team2 : team1;
    }
    m_uiFirstValue = info.wFirstValue;
    m_uiSecondValue = info.wSecondValue;
    // Set even for an empty member list. From here the board stays closed until a join message
    // changes the application.
    m_uiRBState = RB_STATE_BATTLE;
}

// u32 handle, u8 state.
void CQelRankBattle::BattlePlayerState(const void* payload)
{
    const std::uint32_t handle = RbRead<std::uint32_t>(payload, 0);
    // Uses find rather than the index operator, so an unknown handle is reported below and does
    // not create a member.
    for (MapMember* team : {&m_mapMyTeam, &m_mapEnemyTeam}) {
        if (auto it = team->find(handle); it != team->end()) {
            it->second.byState = RbRead<std::uint8_t>(payload, 4);
            return;
        }
    }
    const CQelWorldConceptRB* arena = RankBattleConcept();
    // Prints 0xFFFFFFFF as the state when no rank battle concept is running.
    RWS_ASSERT(false, "g_EventRBBattlePlayerStaet : Invalid MemberData in State ["
                          << (arena ? static_cast<unsigned int>(arena->GetRBState()) : 0xFFFFFFFFu) << "]");
    LogAvatarState();
}

const CQelRankBattle::stRankBattleMember* CQelRankBattle::FindMemberData(std::uint32_t handle) const
{
    // The pointer leads into the map itself: later state changes show through it, but the next
    // team information clears the maps and leaves it dangling, so it must not be kept.
    for (const MapMember* team : {&m_mapMyTeam, &m_mapEnemyTeam})
        if (auto it = team->find(handle); it != team->end())
            return &it->second;
    return nullptr;
}

bool CQelRankBattle::IsAttackableEnemy(std::uint32_t handle) const
{
    // Only the enemy map is asked, so own team members and strangers are never attackable here.
    auto it = m_mapEnemyTeam.find(handle);
    return it != m_mapEnemyTeam.end() && it->second.byState == stRankBattleMember::STATE_ATTACKABLE;
}

CQelSobActor* CQelRankBattle::GetNearAttackableEnemy(CQelSobActor* from) const
{
    if (!from)
        return nullptr;
    CQelNearEnemyPicker picker(from->GetPosition());
    for (const auto& [handle, member] : m_mapEnemyTeam) {
        if (member.byState != stRankBattleMember::STATE_ATTACKABLE)
            continue;
        // The cast turns a missing object, or one that is not an actor, into null. Such members
        // are passed over, and an attackable state alone is not enough: both target checks must
        // agree too.
        auto* enemy = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(handle));
        if (enemy && Logic_CanTargetted(enemy) && Logic_CanAttacked(enemy))
            picker.Offer(enemy);
    }
    return picker.GetNearest();
}

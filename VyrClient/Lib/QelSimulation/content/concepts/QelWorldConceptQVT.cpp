// The tournament match concept.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"

#include "VyrClient/Lib/QelSimulation/content/QelArenaArea.h"
#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/content/QelJinglePlay.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNearEnemyPicker.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelVariableDataReader.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"
#include "shared/tables/RankBattleTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"
#include "sound/QelSoundEventGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

// Follows a tournament match from the messages that arrive for it. A state message goes through
// TakeStateUpdate to ChangeQVTState, which picks a step by match type and state; Update then runs
// that step each frame, while the handler sets off music, jingles and the camera. Team messages
// rebuild the team and member maps, and player state and score messages change their entries. The
// rules on targets, skills and movement read those maps, so their answers are only as fresh as the
// last message. The match type must be set before a state message, because it selects the row of
// steps.
struct CQelWorldConceptQVT::SUpdateStep {
    const char* pName;
    void (CQelWorldConceptQVT::*pStep)(float);
};

namespace {

using Q = CQelWorldConceptQVT;
using Step = Q::SUpdateStep;

// Both the width of the step table and the limit SelectStep checks, so a new state needs a new
// column in all three rows.
constexpr std::size_t kStates = 11;
// Size in bytes of one team in the array: index at 0, name offset at 2, member count at 5, offset
// of the member array at 6. Byte 4 is not read.
constexpr std::size_t kQvtTeamEntry = 8;
// Size in bytes of one member: serial at 0, state, level and class at 4 to 6, guild name offset at
// 7, three records at 9, 11 and 13, name offset at 15. The last field ends at 17.
constexpr std::size_t kQvtMemberEntry = 17;
constexpr std::size_t kNameLimit = 20;
constexpr std::uint8_t kArenaRuleTypes[] = {8, 9, 10};
constexpr float kCameraPitch = 10.0f;
constexpr float kCameraDist = 20.0f;

// Copies the bytes instead of casting the pointer, since the packed fields can lie at odd offsets,
// such as the guild offset at 7. Neither this nor the span form checks bounds, so the caller must
// know that the bytes are there.
template <typename T>
T QvtRead(const void* payload, std::size_t at)
{
    T value{};
    std::memcpy(&value, static_cast<const std::uint8_t*>(payload) + at, sizeof value);
    return value;
}

template <typename T>
T QvtRead(std::span<const std::uint8_t> bytes, std::size_t at)
{
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Falls back to the serial in the avatar info while the avatar has no object in the world, so its
// team can still be recognised in a list that comes early. Without the global object the result is
// 0xFFFFFFFF.
std::uint32_t MatchAvatarSerial()
{
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar())
        return avatar->GetSerialID();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo()->uiSerialID : 0xFFFFFFFF;
}

// The resting step: it has a name to report but no function, which Update checks before calling.
// Pointing here instead of at null lets GetUpdateStateName read the name without a test.
const Step kNull{"UpdateState_Null", nullptr};
// A null entry keeps the step of the state before.
const Step* const kKept = nullptr;

// Builds the name and the member pointer from the same word, so the reported name cannot drift
// from the function that runs.
#define QVT_STEP(name)                                                                                                 \
    Step                                                                                                               \
    {                                                                                                                  \
#name, &Q::name                                                                                                \
    }
// The order inside these arrays matters only through the indexes in kStepOfState. Adding a step in
// the middle shifts the ones after it, and the table must be changed along with it.
const Step kMinor[] = {
    QVT_STEP(UpdateState_MinorMatch_None),         QVT_STEP(UpdateState_MinorMatch_WaitMinorMatch),
    QVT_STEP(UpdateState_MinorMatch_Wait),         QVT_STEP(UpdateState_MinorMatch_Direction),
    QVT_STEP(UpdateState_MinorMatch_Match_Ready),  QVT_STEP(UpdateState_MinorMatch_Stage_Ready),
    QVT_STEP(UpdateState_MinorMatch_Stage_Run),    QVT_STEP(UpdateState_MinorMatch_Stage_Finish),
    QVT_STEP(UpdateState_MinorMatch_Match_Finish),
};
const Step kMajor[] = {
    QVT_STEP(UpdateState_MajorMatch_None),         QVT_STEP(UpdateState_MajorMatch_Wait),
    QVT_STEP(UpdateState_MajorMatch_Direction),    QVT_STEP(UpdateState_MajorMatch_Match_Ready),
    QVT_STEP(UpdateState_MajorMatch_Stage_Ready),  QVT_STEP(UpdateState_MajorMatch_Stage_Run),
    QVT_STEP(UpdateState_MajorMatch_Stage_Finish), QVT_STEP(UpdateState_MajorMatch_Match_Finish),
};
const Step kFinal[] = {
    QVT_STEP(UpdateState_FinalMatch_None),         QVT_STEP(UpdateState_FinalMatch_Wait),
    QVT_STEP(UpdateState_FinalMatch_Direction),    QVT_STEP(UpdateState_FinalMatch_Match_Ready),
    QVT_STEP(UpdateState_FinalMatch_Stage_Ready),  QVT_STEP(UpdateState_FinalMatch_Stage_Run),
    QVT_STEP(UpdateState_FinalMatch_Stage_Finish), QVT_STEP(UpdateState_FinalMatch_Match_Finish),
    QVT_STEP(UpdateState_FinalMatch_Awarding),
};
#undef QVT_STEP

// The step of each match state, per match type.
const Step* const kStepOfState[3][kStates] = {
    {&kMinor[0], &kMinor[1], &kMinor[2], &kMinor[3], &kMinor[4], &kMinor[5], &kMinor[6], &kNull, &kMinor[7], &kMinor[8],
     kKept},
    {&kMajor[0], &kMajor[1], &kMajor[2], &kMajor[3], &kMajor[4], &kMajor[5], &kMajor[6], &kMajor[7], kKept, &kNull,
     &kNull},
    {&kFinal[0], &kFinal[1], &kFinal[2], &kFinal[3], &kFinal[4], &kFinal[5], &kFinal[6], &kFinal[7], &kNull, &kFinal[8],
     kKept},
};

} // namespace

CQelWorldConceptQVT::CQelWorldConceptQVT() : m_pUpdateState(&kNull) {}

CQelWorldConceptQVT::~CQelWorldConceptQVT() = default;

// Out-of-range input gives the resting step, while an empty table entry gives back the step passed
// in. In the first row, state 10 keeps the current step, state 7 rests by its table entry and
// state 11 rests because it is past the table. The result is never null as long as the kept step
// is not.
const CQelWorldConceptQVT::SUpdateStep* CQelWorldConceptQVT::SelectStep(std::uint8_t type, std::uint8_t state,
                                                                        const SUpdateStep* kept)
{
    if (type > MATCH_FINAL || state >= kStates)
        return &kNull;
    const Step* step = kStepOfState[type][state];
    return step ? step : kept;
}

const char* CQelWorldConceptQVT::GetUpdateStateName() const
{
    return m_pUpdateState->pName;
}

void CQelWorldConceptQVT::Update(float dt)
{
    if (m_pUpdateState->pStep)
        (this->*m_pUpdateState->pStep)(dt);
    CQelWorldConceptController::Update(dt);
}

// Leaving has no phase of its own: state 3 is announced to the base class and followed at once by
// state 0.
void CQelWorldConceptQVT::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == 3)
        CQelWorldConceptController::ChangeState(0);
}

void CQelWorldConceptQVT::ChangeQVTState(std::uint8_t state, int flag)
{
    // With a flag of 0 only the flag is stored; the match state and its step stay as they were.
    // The current step is passed in as the one to keep.
    if (flag != 0) {
        m_pUpdateState = SelectStep(m_byMatchType, state, m_pUpdateState);
        m_byMatchState = state;
    }
    m_iStateFlag = flag;
}

void CQelWorldConceptQVT::SetMatchTbl(std::uint32_t id)
{
    // Cleared before the lookup, so an unknown id or a missing table leaves no row from the match
    // before. The id 0xFFFFFFFF asks for exactly that: no row.
    m_pMatchTbl = nullptr;
    if (id == 0xFFFFFFFF)
        return;
    CTableContainer* tables = API_GetTableContainer();
    auto* table =
        tables ? dynamic_cast<CRankBattleTable*>(tables->GetTable(CTableContainer::TABLE_RANKBATTLE)) : nullptr;
    m_pMatchTbl = table ? static_cast<const sRANKBATTLE_TBLDAT*>(table->FindData(id)) : nullptr;
}

bool CQelWorldConceptQVT::IsPartyBattle() const
{
    // Without a table row the match counts as solo, which also decides the music: MusicOfMatch(22,
    // 24) then plays 24.
    return m_pMatchTbl && m_pMatchTbl->byBattle_Mode == 1;
}

// --- state updates -------------------------------------------------------

bool CQelWorldConceptQVT::TakeStateUpdate(const void* payload)
{
    // The state is the byte at 0 and the flag the four bytes at 8. The return value tells the
    // handlers whether the state was taken; on a flag of 0 they stop, so no music or camera reset
    // is repeated for a state that did not change.
    const int flag = QvtRead<std::int32_t>(payload, 8);
    ChangeQVTState(QvtRead<std::uint8_t>(payload, 0), flag);
    return flag != 0;
}

void CQelWorldConceptQVT::MusicOfMatch(std::uint8_t party, std::uint8_t solo) const
{
    CQelSoundEventGenerator::SendEventMusic(IsPartyBattle() ? party : solo);
}

void CQelWorldConceptQVT::EventHandler_MinorMatchStateUpdate(const void* payload)
{
    if (!TakeStateUpdate(payload))
        return;
    // The state was stored by TakeStateUpdate just above. These numbers fit the first row of
    // kStepOfState only: the stage runs in state 6 here but in state 5 in the major and final
    // matches, so cases cannot be copied across the handlers.
    switch (m_byMatchState) {
    case 3: CQelSoundEventGenerator::SendEventMusic(20); break;
    case 5:
        ResetCamera();
        CQelSoundEventGenerator::SendEventMusic(21);
        break;
    case 6: MusicOfMatch(22, 24); break;
    case 8:
        MusicOfMatch(23, 25);
        QelPlayMatchJingle("BGM\\JINGLE_PVP_END.ogg");
        break;
    default: break;
    }
}

void CQelWorldConceptQVT::EventHandler_MajorMatchStateUpdate(const void* payload)
{
    if (!TakeStateUpdate(payload))
        return;
    switch (m_byMatchState) {
    case 1: MajorResetCamera(); break;
    case 2: CQelSoundEventGenerator::SendEventMusic(20); break;
    case 4:
        // The camera is turned by the avatar's place in the team lists, so the team message has to
        // come before this state. Without it FaceLocationOfMember finds no member and leaves the
        // camera alone.
        MajorResetCamera();
        CQelSoundEventGenerator::SendEventMusic(21);
        break;
    case 5: MusicOfMatch(22, 24); break;
    case 6:
        MusicOfMatch(23, 25);
        QelPlayMatchJingle("BGM\\JINGLE_PVP_END.ogg");
        break;
    case 7: QelPlayMatchJingle("BGM\\JINGLE_QVT_RESULT.ogg"); break;
    default: break;
    }
}

void CQelWorldConceptQVT::EventHandler_FinalMatchStateUpdate(const void* payload)
{
    if (!TakeStateUpdate(payload))
        return;
    switch (m_byMatchState) {
    case 1: FinalResetCamera(); break;
    case 2:
        // The final match sets the depth itself, to 1 in state 2 and to 0 in state 8, over
        // whatever the last team message gave.
        m_byMatchDepth = 1;
        CQelSoundEventGenerator::SendEventMusic(20);
        break;
    case 4:
        FinalResetCamera();
        CQelSoundEventGenerator::SendEventMusic(21);
        break;
    case 5: MusicOfMatch(22, 24); break;
    case 6:
        MusicOfMatch(23, 25);
        QelPlayMatchJingle("BGM\\JINGLE_PVP_END.ogg");
        break;
    case 7: QelPlayMatchJingle("BGM\\JINGLE_QVT_RESULT.ogg"); break;
    case 8:
        m_byMatchDepth = 0;
        CQelSoundEventGenerator::SendEventMusic(20);
        break;
    default: break;
    }
}

// --- teams and members ---------------------------------------------------

void CQelWorldConceptQVT::ClearMemberData()
{
    // The maps own the teams and members, which point at each other with raw pointers. They are
    // emptied together so that neither side is left pointing at freed records. The avatar's team
    // is forgotten too, until a new list names it.
    m_mapTeam.clear();
    m_mapMember.clear();
    m_wMyTeam = kNoTeam;
}

void CQelWorldConceptQVT::EventHandler_MinorMatchTeamInfo(const void* payload)
{
    // The old lists go first, so a message that brings no data leaves the match with no teams
    // rather than the former ones.
    ClearMemberData();
    const auto& info = *static_cast<const SQelMinorMatchTeamInfo*>(payload);
    m_byMatchIndex = info.byMatchIndex;
    TeamInfo(info.byTeamCount, info.wTeamInfoIndex, info.pData, info.wDataBytes,
             "CQelWorldConceptQVT::EventHandler_MinorMatchTeamInfo, Invalid Tbldat");
}

void CQelWorldConceptQVT::EventHandler_MajorMatchTeamInfo(const void* payload)
{
    ClearMemberData();
    const auto& info = *static_cast<const SQelMajorMatchTeamInfo*>(payload);
    // The major and final messages carry a depth; the minor one has none and leaves the stored
    // depth as it is.
    m_byMatchDepth = info.byMatchDepth;
    m_byMatchIndex = info.byMatchIndex;
    TeamInfo(info.byTeamCount, info.wTeamInfoIndex, info.pData, info.wDataBytes,
             "CQelWorldConceptQVT::EventHandler_MajorMatchTeamInfo, Invalid Tbldat");
}

void CQelWorldConceptQVT::EventHandler_FinalMatchTeamInfo(const void* payload)
{
    ClearMemberData();
    const auto& info = *static_cast<const SQelFinalMatchTeamInfo*>(payload);
    m_byMatchDepth = info.byMatchDepth;
    m_byMatchIndex = info.byMatchIndex;
    TeamInfo(info.byTeamCount, info.wTeamInfoIndex, info.pData, info.wDataBytes,
             "CQelWorldConceptQVT::EventHandler_FinalMatchTeamInfo, Invalid Tbldat");
}

// The team array at its offset of the variable-data block, which holds the
// member arrays and the names too.
void CQelWorldConceptQVT::TeamInfo(std::uint8_t teamCount, std::uint16_t teamsAt, const sVARIABLE_DATA* data,
                                   std::uint16_t dataBytes, const char* invalidTable)
{
    // The row is only checked here. Nothing below reads it, and no return follows.
    if (!m_pMatchTbl)
        RWS_ASSERT(false, invalidTable);
    if (!data)
        return;
    // A size of 0 means that the sender of the event gave none; the largest wire body then serves
    // as the limit.
    const CQelVariableDataReader block(reinterpret_cast<const std::uint8_t*>(data),
                                       dataBytes ? dataBytes : kVyrWireBodyMost);
    const std::span<const std::uint8_t> teams = block.Entry(teamsAt);
    const std::uint32_t avatar = MatchAvatarSerial();
    // Counts are the server's: only the entries the arrays really hold are read.
    for (std::size_t t = 0; t < teamCount && (t + 1) * kQvtTeamEntry <= teams.size(); ++t) {
        // The loop stops at the last whole entry: with 20 bytes and a count of 3, two teams are
        // read, because the third would need 24.
        const std::span<const std::uint8_t> entry = teams.subspan(t * kQvtTeamEntry, kQvtTeamEntry);
        auto team = std::make_unique<stTTolvarTeam>();
        team->wTeamIndex = QvtRead<std::uint16_t>(entry, 0);
        // A team listed again replaces the earlier one with its members.
        if (auto old = m_mapTeam.find(team->wTeamIndex); old != m_mapTeam.end()) {
            // Members leave their map before the team is erased, since each of them points back to
            // it and would otherwise outlive it.
            for (stTTolvarMember* member : old->second->vecMember)
                m_mapMember.erase(member->hSerial);
            m_mapTeam.erase(old);
        }
        team->wstrTeamName = block.Text(QvtRead<std::uint16_t>(entry, 2), kNameLimit);
        const std::uint8_t memberCount = QvtRead<std::uint8_t>(entry, 5);
        const std::span<const std::uint8_t> members = block.Entry(QvtRead<std::uint16_t>(entry, 6));
        for (std::size_t m = 0; m < memberCount && (m + 1) * kQvtMemberEntry <= members.size(); ++m) {
            // The same limit holds here: 40 bytes hold two members, whatever the count says, as a
            // third would end at 51.
            const std::span<const std::uint8_t> e = members.subspan(m * kQvtMemberEntry, kQvtMemberEntry);
            auto member = std::make_unique<stTTolvarMember>();
            member->hSerial = QvtRead<std::uint32_t>(e, 0);
            member->byState = e[4];
            member->byLevel = e[5];
            member->byClass = e[6];
            const std::uint16_t guild = QvtRead<std::uint16_t>(e, 7);
            // The offset 0xFFFF stands for no guild, and the name is then left unset.
            if (guild != 0xFFFF)
                member->wstrGuildName = block.Text(guild, kNameLimit);
            member->awRecord[0] = QvtRead<std::uint16_t>(e, 9);
            // The records do not arrive in index order: offset 9 fills record 0, offset 11 record
            // 2 and offset 13 record 1.
            member->awRecord[2] = QvtRead<std::uint16_t>(e, 11);
            member->awRecord[1] = QvtRead<std::uint16_t>(e, 13);
            member->wstrName = block.Text(QvtRead<std::uint16_t>(e, 15), kNameLimit);
            // The slot is the place in the received list, and FaceLocationOfMember uses it to find
            // the member's starting location. Sorting or filtering the list would turn the camera
            // the wrong way.
            member->bySlot = static_cast<std::uint8_t>(m);
            // Stays valid when the team is moved into the map below, because only the owning
            // pointer moves and not the team.
            member->pTeam = team.get();
            if (member->hSerial == avatar)
                m_wMyTeam = team->wTeamIndex;
            team->vecMember.push_back(member.get());
            // A serial listed twice keeps its last record; the earlier one leaves its team too.
            if (auto old = m_mapMember.find(member->hSerial); old != m_mapMember.end())
                std::erase(old->second->pTeam->vecMember, old->second.get());
            // Storing the new record frees an earlier one with the same serial. That is why the
            // earlier pointer had to be taken out of its team's list first; afterwards the list
            // would hold a dangling pointer.
            m_mapMember[member->hSerial] = std::move(member);
        }
        m_mapTeam[team->wTeamIndex] = std::move(team);
    }
}

void CQelWorldConceptQVT::PlayerState(const void* payload)
{
    // A serial that is not in the lists is ignored. The new state takes effect at once in the
    // target, skill and movement rules, which read it from the member on each call.
    if (stTTolvarMember* member = FindMember(QvtRead<std::uint32_t>(payload, 0)))
        member->byState = QvtRead<std::uint8_t>(payload, 4);
}

void CQelWorldConceptQVT::EventHandler_MinorMatchPlayerState(const void* payload)
{
    PlayerState(payload);
}

void CQelWorldConceptQVT::EventHandler_MajorMatchPlayerState(const void* payload)
{
    PlayerState(payload);
}

void CQelWorldConceptQVT::EventHandler_FinalMatchPlayerState(const void* payload)
{
    PlayerState(payload);
}

void CQelWorldConceptQVT::EventHandler_MinorMatchUpdateScore(const void* payload)
{
    if (stTTolvarTeam* team = FindTeam(QvtRead<std::uint16_t>(payload, 0)))
        team->byScore = QvtRead<std::uint8_t>(payload, 2);
}

void CQelWorldConceptQVT::EventHandler_MinorMatchTeamScore(const void* payload)
{
    const auto& scores = *static_cast<const SQelEventMinorMatchTeamScore*>(payload);
    // The count comes with the event and is capped at the size of the array, so a larger one
    // cannot read past it. Teams that are not known are skipped.
    const int count = std::min<int>(scores.byCount, SQelEventMinorMatchTeamScore::kMaxTeams);
    for (int i = 0; i < count; ++i)
        if (stTTolvarTeam* team = FindTeam(scores.aTeamScore[i].wTeamIndex))
            team->byScore = scores.aTeamScore[i].byScore;
}

stTTolvarMember* CQelWorldConceptQVT::FindMember(std::uint32_t serial) const
{
    auto it = m_mapMember.find(serial);
    return it == m_mapMember.end() ? nullptr : it->second.get();
}

stTTolvarTeam* CQelWorldConceptQVT::FindTeam(std::uint16_t index) const
{
    auto it = m_mapTeam.find(index);
    return it == m_mapTeam.end() ? nullptr : it->second.get();
}

// Gives the first team in the map that is not the avatar's, which is the opponent when two teams
// meet. If the avatar is in no team, it is simply the first team; with no other team it is null.
stTTolvarTeam* CQelWorldConceptQVT::GetEnemyTeam() const
{
    for (const auto& [index, team] : m_mapTeam)
        if (index != m_wMyTeam)
            return team.get();
    return nullptr;
}

bool CQelWorldConceptQVT::MyTeamIsBlue() const
{
    const stTTolvarTeam* mine = GetMyTeam();
    // In a minor match the answer is false even if the team has the blue index, as the colours
    // count only in the other two types.
    return (m_byMatchType == MATCH_MAJOR || m_byMatchType == MATCH_FINAL) && mine && IsBlueTeam(mine->wTeamIndex);
}

// --- rules ---------------------------------------------------------------

bool CQelWorldConceptQVT::IsAttackableEnemy(std::uint32_t serial) const
{
    const stTTolvarMember* member = FindMember(serial);
    return member && member->pTeam->wTeamIndex != m_wMyTeam && member->byState == stTTolvarMember::STATE_FIGHTING;
}

CQelSobActor* CQelWorldConceptQVT::GetNearAttackableEnemy(CQelSobActor* actor) const
{
    if (!actor)
        return nullptr;
    // Distance is measured from the given actor, unlike in the free PvP zone, where it is measured
    // from the avatar.
    CQelNearEnemyPicker picker(actor->GetPosition());
    for (const auto& [serial, member] : m_mapMember) {
        if (!IsAttackableEnemy(serial))
            continue;
        // The lists can name members who have no object in the world at the moment. Find then
        // gives nothing to cast and they are passed over.
        auto* enemy = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
        if (enemy && Logic_CanTargetted(enemy) && Logic_CanAttacked(enemy))
            picker.Offer(enemy);
    }
    return picker.GetNearest();
}

bool CQelWorldConceptQVT::IsEnableAction(EAvatarAction action)
{
    // Actions past this mark are refused in all match types and states; the switch decides on the
    // others only.
    if (action > E_ACTION_CAN_COMMUNICATION)
        return false;
    switch (m_byMatchType) {
    // The avatar may act in a minor match while waiting in state 1 and while the stage runs in
    // state 6. The other two types allow it only while the stage runs, which is their state 5.
    case MATCH_MINOR: return m_byMatchState == 1 || m_byMatchState == 6;
    case MATCH_MAJOR:
    case MATCH_FINAL: return m_byMatchState == 5;
    default: return false;
    }
}

bool CQelWorldConceptQVT::CanUseSkill(unsigned int target, unsigned int& resultCode)
{
    // The target must be in the lists and not be out of the ring, so a skill on an outsider is
    // refused as well. The result code is written only on refusal; on success the caller's value
    // stays.
    const stTTolvarMember* member = FindMember(target);
    if (member && member->byState != stTTolvarMember::STATE_RING_OUT)
        return true;
    resultCode = kSkillOutOfArea;
    return false;
}

bool CQelWorldConceptQVT::IsMoveableArea(CQelSobActor* actor, const RwV3d* from, const RwV3d* to)
{
    const std::optional<CQelArenaArea> area =
        CQelArenaArea::OfActiveWorld({kArenaRuleTypes[0], kArenaRuleTypes[1], kArenaRuleTypes[2]});
    // With no arena in the active world, or with an end of the move missing, there is nothing to
    // judge and the move is allowed.
    if (!area || !from || !to)
        return true;
    if (!area->InArena(*to))
        return false;
    // The arena's outer border binds everyone and was checked above. A listed member who is not
    // out of the ring may then go anywhere inside it; ring-outs, outsiders and a null actor are
    // left to RingOutMayGo, which also needs the starting point.
    const stTTolvarMember* member = actor ? FindMember(actor->GetSerialID()) : nullptr;
    if (member && member->byState != stTTolvarMember::STATE_RING_OUT)
        return true;
    return area->RingOutMayGo(*from, *to);
}

// --- camera --------------------------------------------------------------

void CQelWorldConceptQVT::ResetCamera()
{
    CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance();
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!camera)
        return;
    // The reset comes first so that the yaw, pitch and distance set below are the ones that last.
    // Without an avatar the yaw stays as the reset leaves it.
    camera->ResetCamera();
    if (avatar) {
        const RwV3d dir = avatar->GetDirection();
        camera->SetYaw(CQelMath::LineToAngleY(&dir));
    }
    camera->SetPitch(kCameraPitch);
    camera->SetDist(kCameraDist);
}

void CQelWorldConceptQVT::MajorResetCamera()
{
    FaceLocationOfMember(false);
}

void CQelWorldConceptQVT::FinalResetCamera()
{
    FaceLocationOfMember(true);
}

// The fighters line up on the table's locations: five per team, blue first.
void CQelWorldConceptQVT::FaceLocationOfMember(bool final)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* table = tables ? dynamic_cast<CTolvarTable*>(tables->GetTable(CTableContainer::TABLE_TOLVAR)) : nullptr;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const stTTolvarMember* member = avatar ? FindMember(avatar->GetSerialID()) : nullptr;
    CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance();
    if (!table || !member || !camera)
        return;
    // Slot 2 of the blue team uses location 2, and slot 2 of the other team uses location 2 + 5 =
    // 7.
    const std::size_t entry = member->bySlot + (member->pTeam->wTeamIndex != kBlueTeam ? 5u : 0u);
    const sTOLVAR_LOCATION* locations =
        final ? table->GetSettings()->asFinalLocation : table->GetSettings()->asMajorLocation;
    // The check must come before the entry is read, because the slot follows from a received list
    // and may be larger than the table allows for.
    if (entry >= std::size(table->GetSettings()->asMajorLocation))
        return;
    const RwV3d dir{locations[entry].fDirX, locations[entry].fDirY, locations[entry].fDirZ};
    // A place the table does not give keeps its numbers unset (not a number):
    // the camera keeps its heading rather than turn to nowhere.
    if (std::isfinite(dir.x) && std::isfinite(dir.z))
        camera->SetYaw(CQelMath::LineToAngleY(&dir));
    // Pitch and distance are set even when the heading was kept, so the view is the same for all
    // fighters apart from its direction.
    camera->SetPitch(kCameraPitch);
    camera->SetDist(kCameraDist);
}

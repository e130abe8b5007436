// The tournament state of the avatar.
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"

#include "VyrShared/VyrWire/VyrWireText.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "core/RwsDebugStream.h"
#include "core/QelCoreApi.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"
#include "shared/text/VyrText.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// The match events, each handed to the tournament match concept's handler of the same name.
struct SMatchEvent {
    // The address of the global id; its number is asked for with GetRegisteredMsgs when a message
    // is compared.
    RWS::CEventId* pId;
    // The payload is passed untyped, so a row must pair an event with the handler that expects its
    // data.
    void (CQelWorldConceptQVT::*pHandler)(const void*);
};

using QvtMatch = CQelWorldConceptQVT;
// Create links these rows, Destroy unlinks them and HandleEvents dispatches by them, so a new
// match event needs only a row here. An event listed here never reaches KeepState, because
// HandleEvents returns at the first match.
const SMatchEvent kMatchEvents[] = {
    {&g_EventMinorMatchStateUpdate, &QvtMatch::EventHandler_MinorMatchStateUpdate},
    {&g_EventMinorMatchTeamInfo, &QvtMatch::EventHandler_MinorMatchTeamInfo},
    {&g_EventMinorMatchPlayerState, &QvtMatch::EventHandler_MinorMatchPlayerState},
    {&g_EventMinorMatchUpdateScore, &QvtMatch::EventHandler_MinorMatchUpdateScore},
    {&g_EventMinorMatchTeamScore, &QvtMatch::EventHandler_MinorMatchTeamScore},
    {&g_EventMinorMatchStageFinish, &QvtMatch::EventHandler_MinorMatchStageFinish},
    {&g_EventMinorMatchMatchFinish, &QvtMatch::EventHandler_MinorMatchMatchFinish},
    {&g_EventMajorMatchStateUpdate, &QvtMatch::EventHandler_MajorMatchStateUpdate},
    {&g_EventMajorMatchTeamInfo, &QvtMatch::EventHandler_MajorMatchTeamInfo},
    {&g_EventMajorMatchPlayerState, &QvtMatch::EventHandler_MajorMatchPlayerState},
    {&g_EventMajorMatchUpdateScore, &QvtMatch::EventHandler_MajorMatchUpdateScore},
    {&g_EventMajorMatchStageFinish, &QvtMatch::EventHandler_MajorMatchStageFinish},
    {&g_EventMajorMatchMatchFinish, &QvtMatch::EventHandler_MajorMatchMatchFinish},
    {&g_EventFinalMatchStateUpdate, &QvtMatch::EventHandler_FinalMatchStateUpdate},
    {&g_EventFinalMatchTeamInfo, &QvtMatch::EventHandler_FinalMatchTeamInfo},
    {&g_EventFinalMatchPlayerState, &QvtMatch::EventHandler_FinalMatchPlayerState},
    {&g_EventFinalMatchUpdateScore, &QvtMatch::EventHandler_FinalMatchUpdateScore},
    {&g_EventFinalMatchStageFinish, &QvtMatch::EventHandler_FinalMatchStageFinish},
    {&g_EventFinalMatchMatchFinish, &QvtMatch::EventHandler_FinalMatchMatchFinish},
};

// Shared by the match events and the state events; the update tick is linked with 0x8000 instead.
constexpr unsigned short kMatchPriority = 0x9000;

// The tournament's own state, kept here before the dialogs (0x8000) read it.
RWS::CEventId* const kStateEvents[] = {
    &g_EventTolvarStateInfoNfy,      &g_EventTolvarUpdateStateNfy,     &g_EventTolvarUpdateMatchStateNfy,
    &g_EventTolvarJoinIndividualRes, &g_EventTolvarLeaveIndividualRes, &g_EventTolvarJoinTeamInfoRes,
    &g_EventTolvarJoinTeamRes,       &g_EventTolvarJoinTeamNfy,        &g_EventTolvarLeaveTeamRes,
    &g_EventTolvarLeaveTeamNfy,      &g_EventTolvarLeaveTeamMemberRes, &g_EventTolvarLeaveTeamMemberNfy,
    &g_EventTolvarJoinInfoRes,       &g_EventTolvarJoinStateNfy,       &g_EventTolvarJoinStateRes,
    &g_EventTolvarProgressMessageNfy};
// The result code that the join and leave answers are compared with; on another code the entry
// stays untouched.
constexpr std::uint16_t kJoinAccepted = 500;
// Marks "no entry" in the join kind, state and result, and "no competition" in UpdateMatchState.
// Zero cannot serve, since it is a valid kind and state.
constexpr std::uint8_t kNone = 0xFF;
// These double as competition numbers: UpdateMatchState compares the join kind with the
// competition it is given, so both must keep the same numbering.
constexpr std::uint8_t kJoinIndividual = 0, kJoinTeam = 1;
// Tournament states after which nobody stands entered.
constexpr std::uint8_t kStateIdle = 0, kStateEnded = 5;

// Where the two kinds of entry keep their fields in the registration.
constexpr std::size_t kIndividualFlagAt = 0, kIndividualNumberAt = 1, kIndividualNameAt = 3;
// Individual layout: flag in byte 0, number in bytes 1 and 2, name from byte 3. 17 units take 34
// bytes, so the name ends with byte 36.
constexpr std::size_t kIndividualNameUnits = 17;
// Team layout over the same bytes: number in 0 and 1, name from 2. 21 units take 42 bytes, so the
// members start at 2 + 42 = 44. The join kind tells which layout applies.
constexpr std::size_t kTeamNumberAt = 0, kTeamNameAt = 2, kTeamNameUnits = 21, kTeamMembersAt = 44;
constexpr std::size_t kTeamMembers = 5, kMemberBytes = sizeof(sTOLVAR_TEAM_POINT_INFO), kMemberNameAt = 1;
// Counts the terminator, as the other name sizes do. It is also the number of units MemberLeft
// copies out of a member record.
constexpr std::size_t kMemberNameUnits = 17;
// The five member records must end exactly where the registration ends; the copies in JoinTeam and
// the clearing in LeaveTeam rely on it.
static_assert(kTeamMembersAt + kTeamMembers * kMemberBytes == sizeof(sTOLVAR_JOIN_INFO::abyRegistration));

// Copies bytes because the target may be unaligned: the individual number starts at offset 1. The
// value is stored in the machine's own byte order.
void PutU16(std::uint8_t* at, std::uint16_t value)
{
    std::memcpy(at, &value, sizeof value);
}

// A name into a fixed UTF-16 field of `units` units, always terminated; a
// character that would not fit with the terminator, pair and all, is left out.
void PutName(std::uint8_t* at, std::size_t units, const wchar_t* name)
{
    // Clearing the whole field first removes the tail of a longer earlier name and supplies the
    // terminator after the copied units.
    std::memset(at, 0, units * sizeof(char16_t));
    const std::u16string text = name ? vyr_text::a_utf16(name, units) : std::u16string();
    // The limit leaves one unit for the terminator, so a 17-unit field takes at most 16. The input
    // is measured in bytes, while n is counted in units.
    const std::size_t n =
        vyr_wire::WholeUnits({reinterpret_cast<const std::uint8_t*>(text.data()), 2 * text.size()}, units - 1);
    std::memcpy(at, text.data(), n * sizeof(char16_t));
}

// The avatar's name as the simulation globals hold it.
std::wstring AvatarName()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    if (!info)
        return {};
    return vyr_text::a_wstring(info->sCharPf.awchName, std::size(info->sCharPf.awchName));
}

} // namespace

// Only sets the empty state; messages arrive once Create has linked them.
CQelTTolvar::CQelTTolvar()
{
    Reset();
}

CQelTTolvar::~CQelTTolvar()
{
    // Unlinks the messages before the object goes. After an explicit Destroy this does nothing,
    // since m_bLinked is already false.
    Destroy();
}

// Leaves m_bLinked alone, because the link state belongs to Create and Destroy.
void CQelTTolvar::Reset()
{
    m_wStateTag = 0xFFFF;
    m_sStateInfo = {};
    std::memset(m_asMatchStateInfo, 0, sizeof m_asMatchStateInfo);
    m_sJoinInfo = {};
    // The zeros of the line before would read as an individual entry in state 0, so these three
    // bytes must be set to "none" afterwards.
    m_sJoinInfo.byJoinKind = m_sJoinInfo.byJoinState = m_sJoinInfo.byJoinResult = 0xFF;
    m_pTableData = nullptr;
    m_fSecond = 0.0f;
}

bool CQelTTolvar::Create()
{
    CTableContainer* tables = API_GetTableContainer();
    auto* table = tables ? dynamic_cast<CTolvarTable*>(tables->GetTable(CTableContainer::TABLE_TOLVAR)) : nullptr;
    // Stays null when the container, the table or its type is missing; Create goes on without it.
    m_pTableData = table ? table->GetSettings() : nullptr;
    // A second Create reads the table and the kept state again but does not link the messages
    // twice.
    if (!m_bLinked) {
        LinkMsg(g_EventUpdateTick, nullptr, 0x8000);
        for (const SMatchEvent& event : kMatchEvents)
            LinkMsg(*event.pId, nullptr, kMatchPriority);
        for (RWS::CEventId* id : kStateEvents)
            LinkMsg(*id, nullptr, kMatchPriority);
    }
    m_bLinked = true;
    // Picks up what the globals already hold, since notices that came before the linking did not
    // reach this object.
    TakeKeptState();
    return true;
}

// Overwrites state, match states and entry together from the globals, so the three come from the
// same block. Runs at creation and again on each full state notice.
void CQelTTolvar::TakeKeptState()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Without the globals the present values stay.
    if (!global)
        return;
    const SQelTolvarStateBlock& block = *global->GetTolvarStateBlock();
    m_sStateInfo = block.sStateInfo;
    m_wStateTag = block.sStateInfo.wStateTag;
    std::memcpy(m_asMatchStateInfo, block.asMatchStateInfo, sizeof m_asMatchStateInfo);
    m_sJoinInfo = block.sJoinInfo;
}

void CQelTTolvar::Destroy()
{
    // Mirrors the linking in Create and must cover the same tick, match and state events.
    if (m_bLinked) {
        UnLinkMsg(g_EventUpdateTick);
        for (const SMatchEvent& event : kMatchEvents)
            UnLinkMsg(*event.pId);
        for (RWS::CEventId* id : kStateEvents)
            UnLinkMsg(*id);
    }
    m_bLinked = false;
}

// Sorts a message into one of three paths: the tick drives the count-downs, match events go to the
// match concept, and the rest goes to KeepState.
void CQelTTolvar::HandleEvents(RWS::CMsg& msg)
{
    // A tick without data falls through and ends in KeepState, which drops it at its null check.
    if (msg.Id == g_EventUpdateTick.GetRegisteredMsgs() && msg.pData) {
        float elapsed = 0.0f;
        std::memcpy(&elapsed, msg.pData, sizeof elapsed);
        Tick(elapsed);
        return;
    }
    for (const SMatchEvent& event : kMatchEvents)
        if (msg.Id == event.pId->GetRegisteredMsgs())
            return PassToMatch(msg, event.pHandler, event.pId == &g_EventMinorMatchTeamScore);
    KeepState(msg);
}

// Applies one tournament message to the members. Answers to the avatar's own requests carry a
// result code and count only when accepted, while notices are applied directly.
void CQelTTolvar::KeepState(RWS::CMsg& msg)
{
    const auto* bytes = static_cast<const std::uint8_t*>(msg.pData);
    // Stands before the null check because leaving the team reads no payload; moved below it, a
    // notice without data would be lost.
    if (msg.Id == g_EventTolvarLeaveTeamNfy.GetRegisteredMsgs()) {
        LeaveTeam();
        return;
    }
    if (!bytes)
        return;
    if (msg.Id == g_EventTolvarStateInfoNfy.GetRegisteredMsgs()) {
        // The handler keeps the whole notice in the globals before it raises the message.
        TakeKeptState();
    } else if (msg.Id == g_EventTolvarUpdateStateNfy.GetRegisteredMsgs()) {
        UpdateState(*static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData));
    } else if (msg.Id == g_EventTolvarUpdateMatchStateNfy.GetRegisteredMsgs()) {
        const auto& match = *static_cast<const SQelEventTolvarUpdateMatchStateNfy*>(msg.pData);
        UpdateMatchState(match.byMatchType, match.sMatchStateInfo);
    } else if (msg.Id == g_EventTolvarJoinIndividualRes.GetRegisteredMsgs()) {
        const auto& join = *static_cast<const SQelEventTolvarJoinIndividualRes*>(msg.pData);
        if (join.wResultCode != kJoinAccepted)
            return;
        m_sJoinInfo.byJoinKind = kJoinIndividual;
        m_sJoinInfo.byJoinState = 0;
        m_sJoinInfo.byJoinResult = 0;
        // Any nonzero value is stored as 1, so 7 becomes 1.
        m_sJoinInfo.abyRegistration[kIndividualFlagAt] = join.iValue != 0 ? 1 : 0;
        PutU16(m_sJoinInfo.abyRegistration + kIndividualNumberAt, join.wValue);
        // The name is taken from the globals, not from the answer.
        PutName(m_sJoinInfo.abyRegistration + kIndividualNameAt, kIndividualNameUnits, AvatarName().c_str());
    } else if (msg.Id == g_EventTolvarLeaveIndividualRes.GetRegisteredMsgs()) {
        if (static_cast<const SQelEventTolvarResult*>(msg.pData)->wResultCode != kJoinAccepted)
            return;
        m_sJoinInfo.byJoinKind = m_sJoinInfo.byJoinState = m_sJoinInfo.byJoinResult = kNone;
        // Number 0xFFFF marks the entry as gone, while the avatar's name is written again and the
        // flag byte keeps its value.
        PutU16(m_sJoinInfo.abyRegistration + kIndividualNumberAt, 0xFFFF);
        PutName(m_sJoinInfo.abyRegistration + kIndividualNameAt, kIndividualNameUnits, AvatarName().c_str());
    } else if (msg.Id == g_EventTolvarJoinTeamRes.GetRegisteredMsgs()) {
        const auto& team = *static_cast<const SQelEventTolvarJoinTeamRes*>(msg.pData);
        // Only the answer needs this check; the team notice handled next has its data applied
        // without one.
        if (team.wResultCode == kJoinAccepted)
            JoinTeam(team.wValue, team.awchTeamName, team.byCount, team.asMember);
    } else if (msg.Id == g_EventTolvarJoinTeamNfy.GetRegisteredMsgs()) {
        const auto& team = *static_cast<const SQelEventTolvarJoinTeamNfy*>(msg.pData);
        JoinTeam(team.wValue, team.awchTeamName, team.byCount, team.asMember);
    } else if (msg.Id == g_EventTolvarLeaveTeamRes.GetRegisteredMsgs() ||
               msg.Id == g_EventTolvarLeaveTeamMemberRes.GetRegisteredMsgs()) {
        // Either accepted answer clears the whole team entry, not just one member.
        if (static_cast<const SQelEventTolvarResult*>(msg.pData)->wResultCode == kJoinAccepted)
            LeaveTeam();
    } else if (msg.Id == g_EventTolvarLeaveTeamMemberNfy.GetRegisteredMsgs()) {
        MemberLeft(static_cast<const SQelEventTolvarLeaveTeamMemberNfy*>(msg.pData)->pwcMemberName);
    } else if (msg.Id == g_EventTolvarJoinStateNfy.GetRegisteredMsgs()) {
        const auto& state = *static_cast<const SQelEventTolvarJoinStateNfy*>(msg.pData);
        SetJoinState(state.byValue1, state.byValue2, state.byValue3);
    } else if (msg.Id == g_EventTolvarJoinStateRes.GetRegisteredMsgs()) {
        const auto& state = *static_cast<const SQelEventTolvarJoinStateRes*>(msg.pData);
        if (state.wResultCode == kJoinAccepted)
            SetJoinState(state.byValue1, state.byValue2, state.byValue3);
    }
    // The team list, the join information and the progress messages are the dialogs' alone.
}

void CQelTTolvar::UpdateState(const sTOLVAR_UPDATE_STATE_INFO& info)
{
    m_sStateInfo = info;
    // The tag is saved before the clearing below, so GetStateTag still gives the last tag. A
    // notice with state 5 and tag 12 leaves a state of 0 and a tag of 0 in m_sStateInfo, but 12 in
    // m_wStateTag.
    m_wStateTag = m_sStateInfo.wStateTag;
    if (m_sStateInfo.byState != kStateIdle && m_sStateInfo.byState != kStateEnded)
        return;
    // Between tournaments nothing of the last one stays, the state just stored included.
    m_sStateInfo = {};
    std::memset(m_asMatchStateInfo, 0, sizeof m_asMatchStateInfo);
    m_sJoinInfo = {};
    // Needed after the zeroing, as in Reset: kind 0 with state 0 would look like an individual
    // entry.
    m_sJoinInfo.byJoinKind = m_sJoinInfo.byJoinState = m_sJoinInfo.byJoinResult = kNone;
}

void CQelTTolvar::UpdateMatchState(std::uint8_t competition, const sTOLVAR_UPDATE_MATCH_STATE_INFO& info)
{
    if (competition == kNone)
        return;
    // Guards the array; a number outside it is not stored but still goes through the comparison
    // below.
    if (competition < SQelTolvarStateBlock::kCompetitions)
        m_asMatchStateInfo[competition] = info;
    // The avatar's own competition moved on: its entry may have changed with it.
    if (m_sJoinInfo.byJoinState == 0 && m_sJoinInfo.byJoinKind == competition)
        if (CQelSLPacketGenerator* packets = API_GetSLPacketGenerator())
            packets->SendTolvarJoinStateReq();
}

// Replaces the whole entry with a team entry, for the avatar's own join and for the notice alike.
void CQelTTolvar::JoinTeam(std::uint16_t number, const wchar_t* name, std::uint8_t count,
                           const sTOLVAR_TEAM_POINT_INFO* members)
{
    m_sJoinInfo.byJoinKind = kJoinTeam;
    m_sJoinInfo.byJoinState = 0;
    m_sJoinInfo.byJoinResult = 0;
    std::uint8_t* registration = m_sJoinInfo.abyRegistration;
    PutU16(registration + kTeamNumberAt, number);
    PutName(registration + kTeamNameAt, kTeamNameUnits, name);
    // Caps the copy at the record space: a count of 7 keeps the first 5. The caller's array must
    // hold at least this many records.
    const std::size_t kept = std::min<std::size_t>(count, kTeamMembers);
    // The notice names the whole team: no member of an earlier one stays.
    std::memset(registration + kTeamMembersAt, 0, kTeamMembers * kMemberBytes);
    std::memcpy(registration + kTeamMembersAt, members, kept * kMemberBytes);
}

void CQelTTolvar::LeaveTeam()
{
    m_sJoinInfo.byJoinKind = m_sJoinInfo.byJoinState = m_sJoinInfo.byJoinResult = kNone;
    PutU16(m_sJoinInfo.abyRegistration + kTeamNumberAt, 0xFFFF);
    // Clears from byte 2 to the end, name and all five member records; the number before it keeps
    // the 0xFFFF just written.
    std::memset(m_sJoinInfo.abyRegistration + kTeamNameAt, 0, sizeof m_sJoinInfo.abyRegistration - kTeamNameAt);
}

void CQelTTolvar::MemberLeft(const wchar_t* name)
{
    // The member offsets mean something only in the team layout; in an individual entry the same
    // bytes are not member records.
    if (m_sJoinInfo.byJoinKind != kJoinTeam || !name)
        return;
    for (std::size_t k = 0; k < kTeamMembers; ++k) {
        std::uint8_t* member = m_sJoinInfo.abyRegistration + kTeamMembersAt + k * kMemberBytes;
        char16_t units[kMemberNameUnits];
        // Copied into an aligned array first, because the first member's name starts at the odd
        // offset 44 + 1 = 45.
        std::memcpy(units, member + kMemberNameAt, sizeof units);
        if (vyr_text::comparar(units, name, kMemberNameUnits) == 0) {
            // Empties the slot without moving the later ones up: if the second of five leaves,
            // slot 1 is zero and slots 2 to 4 stay. Readers must expect gaps.
            std::memset(member, 0, kMemberBytes);
            return;
        }
    }
}

// Changes only the three status bytes; number, names and members in the registration stay.
void CQelTTolvar::SetJoinState(std::uint8_t kind, std::uint8_t state, std::uint8_t result)
{
    m_sJoinInfo.byJoinKind = kind;
    m_sJoinInfo.byJoinState = state;
    m_sJoinInfo.byJoinResult = result;
}

// Hands the payload to the concept that runs the match; nothing is kept here. The teamScore flag
// only selects the assertion text.
void CQelTTolvar::PassToMatch(RWS::CMsg& msg, void (CQelWorldConceptQVT::*handler)(const void*), bool teamScore)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // The cast is unchecked: the controller registered for WORLD_PLAY_TOLVAR must be a
    // CQelWorldConceptQVT.
    auto* match =
        concepts ? static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR)) : nullptr;
    if (!match) {
        RWS_ASSERT(false, (teamScore ? "CQelTTolvar::HandleEvents : must World conept is valid"
                                     : "CQelTTolvar::HandleEvents : must World concept is valid"));
        // Without a match concept the event is dropped, not held for later.
        return;
    }
    if (msg.pData)
        (match->*handler)(msg.pData);
}

void CQelTTolvar::Tick(float elapsed)
{
    m_fSecond += elapsed;
    // At most one second a tick: the count-downs follow the server's seconds, not the frame rate.
    if (m_fSecond < 1.0f)
        return;
    // Subtracts instead of clearing, so the fraction carries over: 0.75 + 0.5 gives 1.25, one
    // count and 0.25 left. After a 3-second frame 2.0 remains, and the next ticks make up those
    // seconds one by one.
    m_fSecond -= 1.0f;
    --m_sStateInfo.nCountDown;
    // Runs over all slots, whether or not their competition has sent a state.
    for (sTOLVAR_UPDATE_MATCH_STATE_INFO& match : m_asMatchStateInfo)
        --match.nCountDown;
}

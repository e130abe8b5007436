// The teleport proposals: queued by index, shown as timed boxes, counted down
// once a second and answered through a second box when refused.
#include "VyrClient/Client/Main/ui/options/CTeleportProposalManager.h"

#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "shared/text/VyrTextFormat.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

#include <cstring>
#include <cwchar>
#include <vector>

namespace cteleportproposalmanager_detail {

// Keeps teleport proposals in a map by index and walks them through two message boxes. A notice is
// stored and shown at once if the game stage and avatar are there; otherwise the one-second
// countdown shows it once they are. The index travels inside the box's data, so the answer finds
// its proposal again. Yes in either box sends a confirm request, the other button switches to the
// other box, and the server's reply then removes the proposal or brings the first box back. One
// kind skips the boxes and goes out as a dojo event.
constexpr std::uint8_t kKindDojo = 21;
constexpr std::uint8_t kDojoTeleportProposal = 7;
constexpr unsigned short kProposalPriority = 0x8000;
constexpr const char* kProposalBox = "DST_TELEPORT_COMMON_CONFIRM_MSG";
constexpr const char* kFinalBox = "DST_TELEPORT_FINAL_CONFIRM_MSG";
constexpr const char* kProposalYes = "DST_TELEPORT_COMMON_CONFIRM_YES_BTN";
constexpr const char* kFinalYes = "DST_TELEPORT_FINAL_CONFIRM_YES_BTN";

// A wide "%s"/"%d" format filled and cut to a buffer of `limit` characters, its end included.
std::wstring Formatted(const std::wstring& format, std::vector<SVyrFormatArg> args, std::size_t limit)
{
    std::wstring out;
    VyrFormatText(format, args, out);
    // The limit counts the terminator, so 64 leaves at most 63 characters. A limit of 0 means no
    // cut, and testing it first keeps limit - 1 from wrapping round.
    if (limit && out.size() > limit - 1)
        out.resize(limit - 1);
    return out;
}

const char* StageKey(std::uint8_t stage)
{
    static const char* const keys[] = {"DST_TOLVAR_MAJORMATCH_INFO_TITLE_FINAL",
                                       "DST_TOLVAR_MAJORMATCH_INFO_TITLE_SEMIFINAL",
                                       "DST_TOLVAR_MAJORMATCH_INFO_TITLE_8", "DST_TOLVAR_MAJORMATCH_INFO_TITLE_16"};
    // Stages 0 to 3 pick the final, semifinal, 8 and 16 titles; from 4 up the title for 32 is
    // used, which also keeps the index inside the table.
    return stage < 4 ? keys[stage] : "DST_TOLVAR_MAJORMATCH_INFO_TITLE_32";
}

// Compares a wide text with a narrow key without regard to case. The loop stops at the shorter
// one's end, so both have to end there: "AB" against "ABC" stops at 2 and fails. A null text
// matches nothing.
bool SameKey(const wchar_t* pressed, const char* key)
{
    if (!pressed)
        return false;
    std::size_t i = 0;
    for (; pressed[i] && key[i]; ++i)
        if (std::towlower(pressed[i]) != std::towlower(static_cast<unsigned char>(key[i])))
            return false;
    return !pressed[i] && !key[i];
}

bool AvatarReady()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global && global->GetSobAvatar();
}

} // namespace cteleportproposalmanager_detail

using namespace cteleportproposalmanager_detail;

STeleportProposalFields Vyr_TeleportProposalFields(const SVyrEventTeleportProposalNfy& notify)
{
    // The notice's bytes in order: kind, index, wait time, a value not read, then the stage's byte.
    STeleportProposalFields fields;
    // For example 0x003C0510 gives kind 16 from the lowest byte, index 5 from the next and a wait
    // time of 60 from the upper half.
    fields.byKind = static_cast<std::uint8_t>(notify.uiValue1 & 0xFF);
    fields.byIndex = static_cast<std::uint8_t>(notify.uiValue1 >> 8 & 0xFF);
    fields.wWaitTime = static_cast<std::uint16_t>(notify.uiValue1 >> 16);
    fields.byStage = notify.byValue;
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    fields.strName.assign(notify.awcName, wcsnlen(notify.awcName, std::size(notify.awcName)));
    return fields;
}

void Vyr_SetTeleportProposalWaitTime(SVyrEventTeleportProposalNfy& notify, std::uint16_t seconds)
{
    // The lower half, with kind and index, is kept and the upper half replaced: setting 59 in
    // 0x003C0510 gives 0x003B0510. The countdown thus lives in the stored notice itself.
    notify.uiValue1 = (notify.uiValue1 & 0xFFFFu) | std::uint32_t{seconds} << 16;
}

std::wstring Vyr_TeleportProposalText(const SVyrEventTeleportProposalNfy& notify)
{
    const STeleportProposalFields f = Vyr_TeleportProposalFields(notify);
    const std::wstring match = DisplayText("DST_TOLVAR_TELEPORT_MSG_MATCH");
    switch (f.byKind) {
    case 10:
        return Formatted(L"%s %s", {DisplayText("DST_MOVE_POSITION"), DisplayText("DST_TELEPORT_TYPE_RANKBATTLE")},
                         128);
    case 13: return DisplayText("DST_TOLVAR_TELEPORT_MSG_QVTSERVER");
    case 15: return Formatted(match, {DisplayText("DST_TOLVAR_REQUEST_MINOR")}, 128);
    case 16: {
        // The title is built and cut to 31 characters on its own, and then fills the match text,
        // which has its own limit of 127.
        const std::wstring title =
            Formatted(L"%s %s", {DisplayText("DST_TOLVAR_REQUEST_MAJOR"), DisplayText(StageKey(f.byStage))}, 32);
        return Formatted(match, {title}, 128);
    }
    case 17: return Formatted(match, {DisplayText("DST_TOLVAR_REQUEST_FINAL")}, 64);
    case 24: return DisplayText("DST_PARTYTUMO_RECALL_FROM_PERTY");
    case 26: return Formatted(DisplayText("DST_MASCOTEX_SKILL_PARTY_SUMMON"), {f.strName}, 64);
    case 27: return Formatted(DisplayText("DST_MASCOTEX_SKILL_GUILD_SUMMON"), {f.strName}, 64);
    // A kind without a text of its own still gets a readable box, showing its number.
    default: return Formatted(L"MOVE TO TYPE: %d", {SVyrFormatArg(static_cast<int>(f.byKind))}, 64);
    }
}

bool CTeleportProposalManager::CreateInstance()
{
    // A second call keeps the existing instance and its proposals.
    if (!m_pInstance) {
        m_pInstance = new CTeleportProposalManager;
        m_pInstance->Create();
    }
    return true;
}

void CTeleportProposalManager::DeleteInstance()
{
    if (!m_pInstance)
        return;
    // The destructor calls Destroy again, which then finds empty maps and a cleared link flag and
    // does nothing.
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool CTeleportProposalManager::IsGameStage()
{
    const char* stage = Vyr_ActiveStageName();
    // The name may be null, which counts as not being in the game.
    return stage && std::strcmp(stage, "Game") == 0;
}

CTeleportProposalManager::~CTeleportProposalManager()
{
    Destroy();
}

bool CTeleportProposalManager::Create()
{
    // One table gives both the events to link and their handlers. Destroy has its own list of the
    // same four events, which has to be kept in step.
    const std::pair<RWS::CEventId*, Handler> handlers[] = {
        {&g_EventTeleportProposalNfy, &CTeleportProposalManager::HandleTeleportProposalNfy},
        {&g_EventTeleportConfirmRes, &CTeleportProposalManager::HandleTeleportConfirmRes},
        {&g_EventMsgBoxResult, &CTeleportProposalManager::HandleMsgBoxResult},
        {&g_EventUpdateTick, &CTeleportProposalManager::HandleUpdateTick},
    };
    for (const auto& [id, handler] : handlers) {
        LinkMsg(*id, nullptr, kProposalPriority);
        // Keyed by the pointer the event id registers under, which is what HandleEvents looks up
        // from the message.
        m_mapHandler[id->GetRegisteredMsgs()] = handler;
    }
    m_bLinked = true;
    return true;
}

void CTeleportProposalManager::Destroy()
{
    // The map owns its proposals through raw pointers, so they are deleted before the entries are
    // cleared.
    for (auto& [index, proposal] : m_mapProposal)
        delete proposal;
    m_mapProposal.clear();
    m_mapHandler.clear();
    if (m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventTeleportProposalNfy, &g_EventTeleportConfirmRes, &g_EventMsgBoxResult, &g_EventUpdateTick})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
}

void CTeleportProposalManager::HandleEvents(RWS::CMsg& msg)
{
    if (auto it = m_mapHandler.find(msg.Id); it != m_mapHandler.end())
        (this->*it->second)(msg);
}

STeleportProposal* CTeleportProposalManager::Find(std::uint8_t index) const
{
    auto it = m_mapProposal.find(index);
    return it == m_mapProposal.end() ? nullptr : it->second;
}

void CTeleportProposalManager::Remove(std::uint8_t index)
{
    if (auto it = m_mapProposal.find(index); it != m_mapProposal.end()) {
        delete it->second;
        m_mapProposal.erase(it);
    }
}

void CTeleportProposalManager::HandleTeleportProposalNfy(RWS::CMsg& msg)
{
    const auto* notify = static_cast<const SVyrEventTeleportProposalNfy*>(msg.pData);
    if (!notify)
        return;
    const std::uint8_t index = Vyr_TeleportProposalFields(*notify).byIndex;
    // A notice with an index already in use replaces the old proposal, which is freed first;
    // overwriting the pointer alone would leak it. The new one starts unshown, so its jingle plays
    // again.
    Remove(index);
    auto* proposal = new STeleportProposal;
    // A copy of its own, because the countdown later writes into it.
    proposal->dataNotify = *notify;
    m_mapProposal[index] = proposal;
    // If the stage or avatar is missing, byState stays 0, and that is how Update knows to show the
    // proposal later.
    if (IsGameStage() && AvatarReady())
        SendTeleportProposal(proposal, 0);
}

void CTeleportProposalManager::SendTeleportProposal(STeleportProposal* proposal, int final)
{
    if (!proposal)
        return;
    const STeleportProposalFields f = Vyr_TeleportProposalFields(proposal->dataNotify);
    if (f.byKind == kKindDojo) {
        // Into the dojo state, which keeps the index for the scramble's join button and tells the dialogs.
        CQelSLEventGenerator::DojoEvent(kDojoTeleportProposal, f.byIndex, nullptr, nullptr, nullptr);
        return;
    }
    // The box may be shown several times, but the bit lets the jingle play just once. It is set
    // even without a sound manager, as it also tells Update that the proposal has been shown.
    if (!(proposal->byState & 1)) {
        if (CQelSoundManager* sounds = CQelSoundManager::GetInstance()) {
            sQelSoundPlayParameta request;
            request.iChannelGroup = CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE;
            request.pcFileName = "BGM\\JINGLE_QVT_START.ogg";
            sounds->Play(&request);
        }
        proposal->byState = 1;
    }
    // The index goes into the box's data, where HandleMsgBoxResult reads it back to tell which
    // proposal was answered.
    sMsgBoxData data;
    sMsgBoxNpcView asked;
    asked.byIndex = f.byIndex;
    asked.Write(data);
    // The time limit is what the countdown has left, so a box shown again does not start from the
    // full wait time.
    CAlarmManager::GetInstance()->FormattedAlarmMessageTimed(final ? kFinalBox : kProposalBox, 0,
                                                             static_cast<float>(f.wWaitTime), &data,
                                                             Vyr_TeleportProposalText(proposal->dataNotify));
}

void CTeleportProposalManager::HandleMsgBoxResult(RWS::CMsg& msg)
{
    const auto* result = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
    if (!result || !result->pcKey || !result->pData)
        return;
    // Results of message boxes arrive here whoever raised them; other keys are ignored.
    const bool proposalBox = std::strcmp(result->pcKey, kProposalBox) == 0;
    const bool finalBox = std::strcmp(result->pcKey, kFinalBox) == 0;
    if ((!proposalBox && !finalBox) || !result->pData->pwcText)
        return;
    const std::uint8_t index = sMsgBoxNpcView::Read(result->pData).byIndex;
    // The answer is recognised by the text that comes back, compared with the yes button's key of
    // the box in question.
    const bool yes = SameKey(result->pData->pwcText, proposalBox ? kProposalYes : kFinalYes);
    if (yes) {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        // Yes means opposite things in the two boxes: in the first it accepts and sends true, in
        // the second it confirms the refusal and sends false.
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendTeleportConfirmReq(proposalBox, index);
        return;
    }
    // The other button of one box leads to the other box.
    SendTeleportProposal(Find(index), proposalBox ? 1 : 0);
}

void CTeleportProposalManager::HandleTeleportConfirmRes(RWS::CMsg& msg)
{
    const auto* res = static_cast<const SVyrEventTeleportConfirmRes*>(msg.pData);
    if (!res)
        return;
    // A failure is reported but does not end the handling; the proposal is still looked up and
    // treated below.
    if (res->wResultCode != kVyrResultOk)
        CAlarmManager::GetInstance()->AlarmMessage(Logic_GetResultCodeString(res->wResultCode, ""), 1);
    STeleportProposal* proposal = Find(res->byValue);
    // The index may have no proposal, and one not yet shown is left to Update.
    if (!proposal || proposal->byState != 1)
        return;
    // A 1 in this byte ends the proposal. With another value it is kept, and the first box returns
    // if time is left.
    if (res->abyReplyTail[1] == 1) {
        Remove(res->byValue);
        return;
    }
    if (Vyr_TeleportProposalFields(proposal->dataNotify).wWaitTime > 0)
        SendTeleportProposal(proposal, 0);
}

void CTeleportProposalManager::HandleUpdateTick(RWS::CMsg& msg)
{
    // The tick's data is a pointer to the elapsed time as a float.
    if (msg.pData)
        Update(*static_cast<const float*>(msg.pData));
}

void CTeleportProposalManager::Update(float elapsed)
{
    m_fTick += elapsed;
    if (m_fTick <= 1.0f)
        return;
    // Taking one second off instead of setting zero keeps the remainder: 0.75 plus 0.5 is 1.25,
    // and 0.25 carries over. A call takes off one second at most, so after a long gap the rest is
    // worked off in the following calls.
    m_fTick -= 1.0f;
    const bool ready = IsGameStage() && AvatarReady();
    for (auto& [index, proposal] : m_mapProposal) {
        const std::uint16_t left = Vyr_TeleportProposalFields(proposal->dataNotify).wWaitTime;
        // Stops at 0, as the unsigned value would otherwise wrap to 65535. Time also runs while a
        // proposal waits for the game stage.
        if (left > 0)
            Vyr_SetTeleportProposalWaitTime(proposal->dataNotify, static_cast<std::uint16_t>(left - 1));
        // Shows proposals that came before the stage or avatar was there, after the countdown
        // step, so the box gets the reduced time.
        if (!(proposal->byState & 1) && ready) {
            RWS_WARNING(false, "pProposal->dataNotify.wWaitTime: "
                                   << Vyr_TeleportProposalFields(proposal->dataNotify).wWaitTime);
            SendTeleportProposal(proposal, 0);
        }
    }
}

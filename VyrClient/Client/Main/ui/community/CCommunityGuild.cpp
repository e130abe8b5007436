// The questions about a member carry its character id in their data: the
// answer acts on the member asked about, whoever is chosen by then.
#include "VyrClient/Client/Main/ui/community/CCommunityGuild.h"

#include <cstring>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/EIconPopupWork.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"

namespace {

const char* MemberQuestion(int work)
{
    switch (work) {
    case PMW_GUILD_CHANGE_MASTER: return "DST_GUILD_ENTRUST_MASTER";
    case PMW_GUILD_APPOINT_SECOND_MASTER: return "DST_GUILD_APPOINT_SECOND_MASTER";
    case PMW_GUILD_DISAPPOINT_SECOND_MASTER: return "DST_GUILD_DISMISS_SECOND_MASTER_REQ";
    case PMW_GUILD_KICK_OUT: return "DST_GUILD_KICK_OUT";
    default: return nullptr;
    }
}

} // namespace

void CCommunityGuild::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventIconPopupResult.GetRegisteredMsgs())
        return;
    const auto* result = static_cast<const SVyrEventIconPopupResult*>(msg.pData);
    if (result->nSrcPlace == kMemberPlace)
        OnMemberPopupResult(result->uiSerial, result->nWorkId);
}

void CCommunityGuild::OnMemberPopupResult(std::uint32_t charId, int work)
{
    m_uiSelectedID = charId;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    const sGuildMember* member = avatar ? avatar->GetGuild()->GetMemberbyKey(charId) : nullptr;
    if (!member) {
        RWS_ASSERT(false, "CCommunityGuild, not exist guild member of id : " << charId);
        return;
    }
    if (work == PMW_GUILD_POST) {
        CVyrEventGenerator::OpenSendMail(member->wszMemberName);
        return;
    }
    const char* question = MemberQuestion(work);
    if (!question)
        return;
    sMsgBoxData data;
    std::memcpy(data.acKeyData, &charId, sizeof charId);
    CAlarmManager::GetInstance()->FormattedAlarmMessage(question, 0, &data, member->wszMemberName);
}

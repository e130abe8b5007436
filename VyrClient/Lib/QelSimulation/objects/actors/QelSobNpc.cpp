// CQelSobNpc: the quest marks over it, kept by its quest list and its
// condition, the direction a careless server gives it, and its greeting's end.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/NPCTable.h"

#include <cmath>

namespace qelsobnpc_detail {

// Keeps the quest mark over an NPC in step with its quest list, and adjusts the messages the NPC
// receives. Update asks at intervals for the list, boils it down to one mark number and shows it;
// the server's condition bits switch the mark on or off separately. On creation the base handler
// runs first, because the later steps read the attributes it fills.
constexpr std::uint8_t kNpcQuests = 0;
constexpr float kQuestMarkNear = 25.0f;
constexpr std::uint64_t kConditionNoQuestMark = 0x200000;
// The object flag an NPC that offers portals carries.
constexpr std::uint32_t kFlaggedNpc = 0x200000;
constexpr unsigned int kGreetingFirst = 1500, kGreetingLast = 1502, kBaseIdle = 2;
// The parts of a quest list's summary.
constexpr std::uint8_t kHasVisit = 0x10, kHasRunning = 4, kHasReached = 8, kHasNew = 2;

// Null until Logic_LinkQuestInfo sets it; until then there is no list and UpdateQuestMark leaves
// the mark alone. The rule returns a reference whose address is passed on, so the list must
// outlive the call.
QuestInfoRule g_pfnQuestInfo = nullptr;

} // namespace qelsobnpc_detail

using namespace qelsobnpc_detail;

void Logic_LinkQuestInfo(QuestInfoRule rule)
{
    g_pfnQuestInfo = rule;
}

const std::vector<sQUEST_INFO>* Logic_GetQuestInfo(std::uint8_t kind, std::uint32_t triggerId)
{
    return g_pfnQuestInfo ? &g_pfnQuestInfo(kind, triggerId) : nullptr;
}

// Reduces the list to one mark by rank: a reached quest gives 3, a running one 2, a new one 1 or
// 5. The order of the entries does not affect the rank, but the first new entry becomes the chosen
// one, even when a higher mark wins.
std::uint8_t CQelSobNpc::QuestMarkOf(const std::vector<sQUEST_INFO>& list, float avatarDistance,
                                     const sQUEST_INFO** chosen, bool runningIsReached)
{
    *chosen = nullptr;
    if (list.empty())
        return 0;
    std::uint8_t summary = 0;
    for (const sQUEST_INFO& entry : list) {
        if (entry.bVisitOP)
            summary |= kHasVisit;
        // Type 1 is running unless the caller asks to have it counted as reached; other types
        // except 0 count as reached.
        if (entry.eProgType == 1 && !runningIsReached) {
            summary |= kHasRunning;
        } else if (entry.eProgType != 0) {
            summary |= kHasReached;
        } else {
            summary |= kHasNew;
            if (!*chosen)
                *chosen = &entry;
        }
    }
    if (summary & kHasReached)
        return 3;
    if (summary & kHasRunning)
        return 2;
    // kHasNew is set only where an entry is chosen, so the pointer is valid here. With a visit
    // value other than -1, a distance of 24.9 gives 5 and one of 25 gives 1.
    if (summary & kHasNew)
        return avatarDistance < kQuestMarkNear && (*chosen)->aiVisitValue[0] != -1 ? 5 : 1;
    return summary == kHasVisit ? 4 : 0;
}

void CQelSobNpc::Update(float elapsed)
{
    UpdateQuestMark(elapsed);
    CQelSobFeelingActor::Update(elapsed);
}

void CQelSobNpc::UpdateQuestMark(float elapsed)
{
    // The list is searched only when the mark is due, not on every update.
    if (!m_QuestMark.Due(elapsed))
        return;
    const auto* attr = dynamic_cast<CQelSobNpcAttr*>(m_pSobAttr);
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    const std::vector<sQUEST_INFO>* list = Logic_GetQuestInfo(kNpcQuests, Logic_GetNPCTriggerId(this));
    // Leaving here keeps whatever mark is already shown; nothing is cleared.
    if (!record || !(record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_QUEST) || !list)
        return;
    const sQUEST_INFO* chosen = nullptr;
    const std::uint8_t mark = QuestMarkOf(*list, Logic_GetQuestNpcDistanceFromAvatar(this), &chosen);
    // The chosen entry points into the list itself and is null if no quest is new.
    m_QuestMark.Show(m_hSerialId, mark, chosen);
}

void CQelSobNpc::ActiveQuestMark(int enable)
{
    m_QuestMark.Enable(m_hSerialId, enable);
}

void CQelSobNpc::QuestMarkByCondition(std::uint64_t condition)
{
    // The bit works in reverse: a condition of 0x200000 turns the mark off, and 0 turns it on.
    ActiveQuestMark((condition & kConditionNoQuestMark) ? 0 : 1);
}

void CQelSobNpc::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData) {
        // A create without a direction faces north.
        auto& create = *static_cast<SQelEventSobNpcCreate*>(msg.pData);
        // All three parts must be near 0; a direction along a single axis is left as it is.
        if (std::fabs(create.vDir.x) < 0.0001f && std::fabs(create.vDir.y) < 0.0001f &&
            std::fabs(create.vDir.z) < 0.0001f) {
            const auto* brief = static_cast<const std::uint32_t*>(create.pBrief);
            RWS_WARNING(false, "CQelSobNpc create is direction error - table(" << (brief ? *brief : 0) << ") ");
            // Written into the payload before the base handler runs, since that is where the
            // direction is taken from.
            create.vDir = {0.0f, 0.0f, 1.0f};
        }
        CQelSobFeelingActor::HandleEvents(msg);
        // A creation without a character state counts as condition 0, so the mark is switched on.
        QuestMarkByCondition(create.pCharState ? create.pCharState->sCharStateBase.qwCharCondition : 0);
        const auto* attr = dynamic_cast<CQelSobNpcAttr*>(m_pSobAttr);
        if (attr && attr->GetNpcTbl() && (attr->GetNpcTbl()->dwFunc_Bit_Flag & NPC_FUNC_FLAG_PORTAL))
            m_uiFlags |= kFlaggedNpc;
        // The base has already handled this message above; going on would handle it twice.
        return;
    }
    if (msg.Id != nullptr && msg.Id == g_EventChangeNickName && msg.pData && m_pSobAttr) {
        // The attributes take the message before the color is set, and the base does not get it.
        m_pSobAttr->HandleEvents(msg);
        Logic_SetNickNameColor(this);
        return;
    }
    if (msg.Id != nullptr && msg.Id == g_EventSobServerUpdateCondition && msg.pData)
        QuestMarkByCondition(static_cast<const SQelEventSobServerUpdateCondition*>(msg.pData)->uiCondition);
    if (msg.Id != nullptr && msg.Id == g_EventAnimEnd && msg.pData && m_pSobProxy) {
        const auto& end = *static_cast<const SQelEventAnimEnd*>(msg.pData);
        // Only the end of animations 1500 to 1502 brings back the base idle; the end of any other
        // one leaves the base animation alone.
        if (end.uiAnimKey >= kGreetingFirst && end.uiAnimKey <= kGreetingLast)
            m_pSobProxy->SetBaseAnimation(kBaseIdle, 1, 0.0f);
    }
    CQelSobFeelingActor::HandleEvents(msg);
}

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"

#include <algorithm>

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickMob.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemEquip.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemGet.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSObjectIdxEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSRB.h"
#include "VyrShared/VyrTrigger/events/VyrTSRcvSvrEvt.h"
#include "VyrShared/VyrTrigger/events/VyrTSScoutUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSSkillUse.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"

constinit const CQelTSRTTI CVyrTSCQRecv::s_RTTI("CVyrTSCQRecv", &CVyrTSQRecv::s_RTTI);

namespace vyrtscqrecv_detail {

constexpr std::uint32_t kClassAvatar = 1;
constexpr std::uint32_t kClassNpc = 3;
constexpr std::uint32_t kClassMob = 4;
constexpr std::uint32_t kSkillTypeAny = 3;

// An event entity's target type: 0 a monster, 1 an NPC (both of the table index
// given), 2 the avatar itself, 3 any target.
template <class TARGET>
bool TargetMatches(std::int32_t targetType, std::uint32_t tblidx, const TARGET& target)
{
    switch (targetType) {
    case 3: return true;
    case 2: return target.uiClassID == kClassAvatar;
    case 1: return target.uiClassID == kClassNpc && target.tblIdx == tblidx;
    case 0: return target.uiClassID == kClassMob && target.tblIdx == tblidx;
    default: return false;
    }
}

template <class TARGET>
bool AnyTargetMatches(std::int32_t targetType, std::uint32_t tblidx, const std::vector<TARGET>& targets)
{
    return std::any_of(targets.begin(), targets.end(),
                       [&](const TARGET& t) { return TargetMatches(targetType, tblidx, t); });
}

std::uint32_t BasicSkill(std::uint32_t skill)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* skills = tables ? static_cast<CSkillTable*>(tables->GetTable(CTableContainer::TABLE_SKILL)) : nullptr;
    return skills ? skills->FindBasicSkillTblidx(skill) : skill;
}

unsigned int SkillUse(const CVyrTSSkillUse& event, const CVyrTSTCtrl& ctrl)
{
    const SSkillUseInfo& use = ctrl.GetEventGenSkillUseInfo();
    if (use.eSkillType == kSkillTypeAny) {
        const bool otherSkill = event.idx != 0xFFFFFFFF && BasicSkill(event.idx) != BasicSkill(ctrl.GetEventGenId());
        if (!otherSkill && event.ttype != 2) {
            // Target type 0 asks for a monster, 1 for an NPC; no other type matches a target.
            const std::int32_t targetType = event.ttype == 0 || event.ttype == 1 ? event.ttype : -1;
            if (!AnyTargetMatches(targetType, event.tidx, use.defSkillTargetList))
                return CVyrTSCQRecv::kNotNow;
        }
    } else if (static_cast<std::uint32_t>(event.stype) != use.eSkillType) {
        return CVyrTSCQRecv::kNotNow;
    }
    if (event.rp == 0)
        return CVyrTSCQRecv::kPass;
    return use.byRpBonusType <= 6 && (event.rp & (1u << use.byRpBonusType)) ? CVyrTSCQRecv::kPass
                                                                            : CVyrTSCQRecv::kNotNow;
}

unsigned int Region(const CVyrTSColRgn& event, const CVyrTSTCtrl& ctrl)
{
    const sCOL_RGN_DATA& region = ctrl.GetEventGenColRgnInfo();
    if (event.widx == 0xFFFFFFFF)
        return CVyrTSCQRecv::kNever;
    if (event.widx != region.worldIdx)
        return CVyrTSCQRecv::kNotNow;
    switch (region.eColCheckType) {
    case 2:
        return event.ColCheck(region.fBeginX, region.fBeginZ, region.fEndX, region.fEndZ) ? CVyrTSCQRecv::kPass
                                                                                          : CVyrTSCQRecv::kNotNow;
    case 0:
    case 1: {
        const std::uint32_t bit = region.eColCheckType == 0 ? 0x1u : 0x2u;
        if (!(event.cct & bit))
            return CVyrTSCQRecv::kNotNow;
        return event.InCheck(region.fBeginX, region.fBeginZ) ? CVyrTSCQRecv::kPass : CVyrTSCQRecv::kNotNow;
    }
    default: return CVyrTSCQRecv::kInvalid;
    }
}

unsigned int Pass(bool ok)
{
    return ok ? CVyrTSCQRecv::kPass : CVyrTSCQRecv::kNotNow;
}

// The event kind each event entity type waits for; types 25, 26 and the rest wait for none.
bool KindOf(unsigned int type, std::uint32_t& kind)
{
    if ((type >= 1 && type <= 12) || (type >= 13 && type <= 24)) {
        kind = type <= 12 ? type - 1 : type;
        return true;
    }
    switch (type) {
    case 27: kind = eEVENT_GEN_TYPE_CLICK_SIDE_ICON; return true;
    case 28: kind = eEVENT_GEN_TYPE_DIALOG_OPEN; return true;
    case 29: kind = eEVENT_GEN_TYPE_QUEST; return true;
    case 30: kind = eEVENT_GEN_TYPE_LEVEL_CHECK; return true;
    default: return false;
    }
}

// Events that a shared quest's trial run lets pass: the clicks and collisions and
// the kinds without data.
bool SkippedOnShare(unsigned int type)
{
    return type == 1 || type == 2 || type == 3 || type == 12 || type >= 13;
}

} // namespace vyrtscqrecv_detail

unsigned int CVyrTSCQRecv::Run(CQelTSEntity* entity, void* param)
{
    auto* run = static_cast<sTRUN_PARAM*>(param);
    if (!entity || !run || !run->pTCtrl)
        return kPass;
    if (!entity->IsDerivedClass("CQelTSEvent"))
        return kPass;
    if (run->IsForCheckQuestMark())
        return kPass;
    if (run->IsQuestShare() && vyrtscqrecv_detail::SkippedOnShare(entity->GetEntityType()))
        return kPass;
    return RunEvent(*entity, *run->pTCtrl);
}

unsigned int CVyrTSCQRecv::RunEvent(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl)
{
    using namespace vyrtscqrecv_detail;
    const unsigned int type = entity.GetEntityType();
    std::uint32_t kind = 0;
    if (!KindOf(type, kind))
        return kPass;
    if (ctrl.GetEventGenType() != kind)
        return kNotNow;
    const std::uint32_t target = ctrl.GetEventGenId();
    switch (type) {
    case CVyrTSClickNPC::ENTITY_TYPE: return Pass(static_cast<CVyrTSClickNPC&>(entity).GetNPCIdx() == target);
    case 2:
    case 3: {
        const auto& objects = static_cast<CVyrTSObjectIdxEvent&>(entity);
        return Pass(objects.widx == Logic_GetActiveWorldTableId() && objects.HasObjectIdx(target));
    }
    case CVyrTSItemUse::ENTITY_TYPE: {
        const auto& use = static_cast<CVyrTSItemUse&>(entity);
        return Pass(use.idx == target && AnyTargetMatches(use.ttype, use.tidx, ctrl.GetEventGenItemTargetInfo()));
    }
    case CVyrTSItemGet::ENTITY_TYPE: return Pass(static_cast<CVyrTSItemGet&>(entity).idx == target);
    case CVyrTSItemEquip::ENTITY_TYPE: return Pass(static_cast<CVyrTSItemEquip&>(entity).idx == target);
    case CVyrTSScoutUse::ENTITY_TYPE: {
        const auto& scout = static_cast<CVyrTSScoutUse&>(entity);
        return Pass(scout.idx == target && TargetMatches(scout.tt, scout.tidx, ctrl.GetEventGenGaugelUseTargetInfo()));
    }
    case CVyrTSRcvSvrEvt::ENTITY_TYPE: return Pass(static_cast<CVyrTSRcvSvrEvt&>(entity).id == target);
    case CVyrTSSkillUse::ENTITY_TYPE: return SkillUse(static_cast<CVyrTSSkillUse&>(entity), ctrl);
    case CVyrTSColRgn::ENTITY_TYPE: return Region(static_cast<CVyrTSColRgn&>(entity), ctrl);
    case CVyrTSRB::ENTITY_TYPE: {
        const auto& rb = static_cast<CVyrTSRB&>(entity);
        return Pass((rb.idx == 0xFFFFFFFF || rb.idx == target) && (rb.cond & ctrl.GetEventGenRBData()) != 0);
    }
    case CVyrTSClickMob::ENTITY_TYPE: return Pass(static_cast<CVyrTSClickMob&>(entity).mgidx == target);
    default: return kPass; // the kinds without data pass on their kind alone
    }
}

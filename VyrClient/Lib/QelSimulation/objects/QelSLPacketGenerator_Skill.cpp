// The skill and item use requests, which read the object layer: the area
// search, the final places of the skill in use, the user's place.
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicSkillArea.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "shared/rules/QelCompress.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <list>

namespace sgs_detail {

void Place(SCompressedLocationRecord& field, const RwV3d& at)
{
    QelLocationCompress(&field.value, at.x, at.y, at.z);
}

void Facing(SCompressedDirectionRecord& field, const RwV3d& dir)
{
    QelDirectionCompress(&field.value, dir.x, dir.y, dir.z);
}

} // namespace sgs_detail

// The targets past the request's room are left out.
ESendResult CQelSLPacketGenerator::SendCharSkillReq(CQelSobActor* actor, std::uint32_t target, std::uint8_t slot,
                                                    std::uint8_t rpBonus, std::uint8_t actorByte)
{
    if (!actor)
        return ESendResult::Failed;
    std::list<unsigned int> targets;
    Logic_GetAvatarSkillApplyArea(actor, target, slot, targets);
    RwV3d casterFinal = actor->GetPosition();
    RwV3d targetFinal = actor->GetPosition();
    Logic_GetSkillFinalLocation(actor, target, slot, &casterFinal, &targetFinal);
    sUG_CHAR_SKILL_REQ p;
    p.byAvatarType = actorByte;
    p.bySlotIndex = slot;
    p.byRpBonusType = rpBonus;
    p.hTarget = target;
    sgs_detail::Place(p.vCurLoc, actor->GetPosition());
    sgs_detail::Facing(p.vCurDir, actor->GetDirection());
    sgs_detail::Place(p.vFinalSubjectLoc, casterFinal);
    sgs_detail::Place(p.vFinalTargetLoc, targetFinal);
    for (unsigned int handle : targets)
        p.ahApplyTarget.Add(handle);
    Logic_SetSkillReqFlag(1);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharSkillTargetList(std::uint8_t value)
{
    std::list<unsigned int> targets;
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar(); avatar && avatar->GetBehaviorData()) {
        const SSkillStuff& skill = avatar->GetBehaviorData()->sSkillStuff;
        Logic_GetAvatarSkillApplyArea(skill.hTargetSerialId, skill.uiSkillTblId, targets);
    }
    sUG_SKILL_TARGET_LIST p;
    p.byValue = value;
    std::size_t count = 0;
    for (unsigned int handle : targets) {
        if (count == p.ahApplyTarget.size())
            break;
        p.ahApplyTarget[count++] = handle;
    }
    p.byApplyTargetCount = static_cast<std::uint8_t>(count);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharItemUseReq(CQelSobActor* actor, std::uint32_t target, std::uint8_t place,
                                                      std::uint8_t pos, std::uint32_t extra, std::uint8_t extraPlace,
                                                      std::uint8_t extraPos)
{
    if (!actor)
        return ESendResult::Failed;
    sUG_ITEM_USE_REQ p;
    p.hTarget = target;
    p.byPlace = place;
    p.byPos = pos;
    p.hExtraItem = extra;
    sgs_detail::Place(p.vCurLoc, actor->GetPosition());
    sgs_detail::Facing(p.vCurDir, actor->GetDirection());
    p.byExtraPlace = extraPlace;
    p.byExtraPos = extraPos;
    return SendLocked(p.Body(), GU_ITEM_USE_RES);
}

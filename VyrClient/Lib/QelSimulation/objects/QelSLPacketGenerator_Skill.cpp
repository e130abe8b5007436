// The skill and item use requests, which read the object layer: the area
// search, the final places of the skill in use, the user's place.
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelPacketBody.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicSkillArea.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"

#include <list>

namespace sgs_detail {
constexpr int kMaxSkillTargets = 32;
}

bool CQelSLPacketGenerator::SendCharSkillReq(CQelSobActor* actor, std::uint32_t target, std::uint8_t slot,
                                             std::uint8_t rpBonus, std::uint8_t actorByte)
{
    if (!actor)
        return false;
    std::list<unsigned int> targets;
    Logic_GetAvatarSkillApplyArea(actor, target, slot, targets);
    const int count = std::min(static_cast<int>(targets.size()), sgs_detail::kMaxSkillTargets);
    RwV3d casterFinal = actor->GetPosition();
    RwV3d targetFinal = actor->GetPosition();
    Logic_GetSkillFinalLocation(actor, target, slot, &casterFinal, &targetFinal);
    CQelPacketBody body(4244, 52 + 4 * count);
    body.Put(2, actorByte).Put(3, slot).Put(4, rpBonus).Put(5, target);
    body.PutLocation(9, actor->GetPosition()).PutDirection(21, actor->GetDirection());
    body.PutLocation(27, casterFinal).PutLocation(39, targetFinal);
    body.Put(51, static_cast<std::uint8_t>(count));
    int offset = 52;
    for (unsigned int handle : targets) {
        if (offset >= 52 + 4 * count)
            break;
        body.Put(offset, static_cast<std::uint32_t>(handle));
        offset += 4;
    }
    Logic_SetSkillReqFlag(1);
    return Send(body);
}

bool CQelSLPacketGenerator::SendCharSkillTargetList(std::uint8_t value)
{
    std::list<unsigned int> targets;
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar(); avatar && avatar->GetBehaviorData()) {
        const SSkillStuff& skill = avatar->GetBehaviorData()->sSkillStuff;
        Logic_GetAvatarSkillApplyArea(skill.hTargetSerialId, skill.uiSkillTblId, targets);
    }
    const int count = std::min(static_cast<int>(targets.size()), sgs_detail::kMaxSkillTargets);
    CQelPacketBody body(4044, 132);
    body.Put(2, value).Put(3, static_cast<std::uint8_t>(count));
    int offset = 4;
    for (unsigned int handle : targets) {
        if (offset >= 4 + 4 * count)
            break;
        body.Put(offset, static_cast<std::uint32_t>(handle));
        offset += 4;
    }
    return Send(body);
}

bool CQelSLPacketGenerator::SendCharItemUseReq(CQelSobActor* actor, std::uint32_t target, std::uint8_t place,
                                               std::uint8_t pos, std::uint32_t extra, std::uint8_t extraPlace,
                                               std::uint8_t extraPos)
{
    constexpr int kItemUseRes = 5108;
    if (!actor)
        return false;
    CQelPacketBody body(4060, 161);
    body.Put(2, target).Put(6, place).Put(7, pos).Put(8, extra);
    body.PutLocation(12, actor->GetPosition()).PutDirection(24, actor->GetDirection());
    body.Put(30, extraPlace).Put(31, extraPos);
    return SendLocked(body, kItemUseRes);
}

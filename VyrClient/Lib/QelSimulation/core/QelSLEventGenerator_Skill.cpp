// The senders of the skill, combo-skill and buff messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"

#include <cstring>

using qelsl_detail::Send;

namespace gsk_detail {

SQelEventSobBuffAdd BuffRecord(std::uint32_t serial, std::uint8_t index, std::uint8_t source, std::uint32_t tblidx,
                               std::uint32_t remain, std::uint32_t keep, const sVYR_BUFF_PARAMETER* params)
{
    SQelEventSobBuffAdd payload{};
    payload.hSerialId = serial;
    payload.byBuffIndex = index;
    payload.bySourceType = source;
    payload.uiSourceTblidx = tblidx;
    payload.uiRemainTime = remain;
    payload.uiKeepTime = keep;
    if (params)
        payload.sParameter = *params;
    payload.bFlag = 1;
    return payload;
}

void SendSkillAdd(RWS::CEventId& id, std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx)
{
    SQelEventSobSkillAdd payload{owner, slot, tblidx};
    Send(id, payload);
}

} // namespace gsk_detail

void CQelSLEventGenerator::ActionMapSkillUse(std::uint32_t owner, std::int32_t flag, std::uint32_t target,
                                             std::uint32_t skill, float range, std::uint8_t slot,
                                             std::uint8_t rpBonusType, std::uint32_t tblidx)
{
    SQelEventActionMapSkillUse payload{owner, flag, target, skill, range, slot, rpBonusType, tblidx};
    Send(g_EventActionMapSkillUse, payload);
}

void CQelSLEventGenerator::SobSkillCancel(std::uint32_t serial, std::uint16_t reason)
{
    SQelEventSobSkillCancel payload{serial, reason};
    Send(g_EventSobSkillCancel, payload);
}

void CQelSLEventGenerator::SobSkillAffectingCancel(std::uint32_t serial)
{
    SQelEventSobSkillAffectingCancel payload{serial};
    Send(g_EventSobSkillAffectingCancel, payload);
}

void CQelSLEventGenerator::SobSkillCasting(std::uint32_t serial, std::uint32_t target, std::uint32_t tblidx,
                                           float current, float total)
{
    SQelEventSobSkillCasting payload{serial, target, tblidx, current, total};
    Send(g_EventSobSkillCasting, payload);
}

void CQelSLEventGenerator::SobSkillAction(std::uint32_t serial, std::uint16_t result, std::uint32_t target,
                                          std::uint32_t tblidx, std::uint8_t rpBonusType, std::uint8_t count,
                                          const sSKILL_RESULT* results, std::uint32_t reserved, const RwV3d& pos)
{
    SQelEventSobSkillAction payload{serial, result, target, tblidx, rpBonusType, count, results, reserved, pos};
    Send(g_EventSobSkillAction, payload);
}

void CQelSLEventGenerator::SobSkillActioned(std::uint32_t target, std::uint32_t caster)
{
    SQelEventSobSkillActioned payload{target, caster};
    Send(g_EventSobSkillActioned, payload);
}

void CQelSLEventGenerator::SobSkillAdd(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx)
{
    gsk_detail::SendSkillAdd(g_EventSobSkillAdd, owner, slot, tblidx);
}

void CQelSLEventGenerator::SobSkillUpgrade(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx)
{
    gsk_detail::SendSkillAdd(g_EventSobSkillUpgrade, owner, slot, tblidx);
}

void CQelSLEventGenerator::SobQZBSkillAdd(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx)
{
    gsk_detail::SendSkillAdd(g_EventSobQZBSkillAdd, owner, slot, tblidx);
}

void CQelSLEventGenerator::SobQZBSkillAction(std::uint32_t serial, const sCHARSTATE* state)
{
    SQelEventSobQZBSkillAction payload{serial, state};
    Send(g_EventSobQZBSkillAction, payload);
}

void CQelSLEventGenerator::SobSocialActionCooling(std::uint32_t tblidx)
{
    SQelEventSobSocialActionCooling payload{tblidx};
    Send(g_EventSobSocialActionCooling, payload);
}

void CQelSLEventGenerator::SobSkillInit()
{
    RWS::CMsg msg(g_EventSkillInit, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::SobSkillSetPassiveEffect(std::uint32_t owner, std::uint8_t slot,
                                                    const sVYR_UPDATED_SKILL_DATA* data)
{
    SQelEventSetSkillPassiveEffect payload{owner, slot, data};
    Send(g_EventSetSkillPassiveEffect, payload);
}

void CQelSLEventGenerator::RpBonusSetupRes(std::uint32_t tblidx, std::uint8_t slot, std::uint8_t rpBonusType,
                                           std::int32_t automatic)
{
    SQelEventRpBonusSetupRes payload{tblidx, slot, rpBonusType, automatic};
    Send(g_EventRpBonusSetupRes, payload);
}

void CQelSLEventGenerator::SobBuffAdd(std::uint32_t serial, std::uint8_t index, std::uint8_t source,
                                      std::uint32_t tblidx, std::uint32_t remain, std::uint32_t keep,
                                      const sVYR_BUFF_PARAMETER* params)
{
    SQelEventSobBuffAdd payload = gsk_detail::BuffRecord(serial, index, source, tblidx, remain, keep, params);
    Send(g_EventSobBuffAdd, payload);
}

void CQelSLEventGenerator::SobFakeBuffAdd(std::uint32_t serial, std::uint8_t index, std::uint8_t source,
                                          std::uint32_t tblidx, std::uint32_t remain, std::uint32_t keep,
                                          const sVYR_BUFF_PARAMETER* params)
{
    SQelEventSobBuffAdd payload = gsk_detail::BuffRecord(serial, index, source, tblidx, remain, keep, params);
    Send(g_EventSobFakeBuffAdd, payload);
}

void CQelSLEventGenerator::SobBuffDrop(std::uint32_t serial, std::uint8_t index, std::uint8_t source)
{
    SQelEventSobBuffDrop payload{serial, index, source};
    Send(g_EventSobBuffDrop, payload);
}

void CQelSLEventGenerator::SobFakeBuffDrop(std::uint32_t serial, std::uint8_t index, std::uint8_t source)
{
    SQelEventSobBuffDrop payload{serial, index, source};
    Send(g_EventSobFakeBuffDrop, payload);
}

void CQelSLEventGenerator::SobBuffRefreshAll(std::uint32_t serial, std::uint8_t count, const sBUFF_INFO* buffs)
{
    SQelEventSobBuffRefreshAll payload{serial, count, buffs};
    Send(g_EventSobBuffRefreshAll, payload);
}

void CQelSLEventGenerator::SobFakeBuffRefreshAll(std::uint32_t serial, std::uint8_t count, const sBUFF_INFO* buffs)
{
    SQelEventSobBuffRefreshAll payload{serial, count, buffs};
    Send(g_EventSobFakeBuffRefreshAll, payload);
}

void CQelSLEventGenerator::SobBuffActivate(std::uint32_t serial, const sBUFF_INFO* buff)
{
    SQelEventSobBuffActivate payload{serial, buff};
    Send(g_EventSobBuffActivate, payload);
}

void CQelSLEventGenerator::SobFakeBuffActivate(std::uint32_t serial, const sBUFF_INFO* buff)
{
    SQelEventSobBuffActivate payload{serial, buff};
    Send(g_EventSobFakeBuffActivate, payload);
}

void CQelSLEventGenerator::SobBuffAutoRecover(std::uint32_t serial, std::uint8_t index, std::uint32_t interval,
                                              std::uint32_t remain)
{
    SQelEventSobBuffAutoRecover payload{serial, index, interval, remain};
    Send(g_EventSobBuffAutoRecover, payload);
}

void CQelSLEventGenerator::SobCastingDirect(CQelSobActor* actor, std::int32_t kind, std::int32_t start)
{
    SQelEventSobCastingDirect payload{actor, kind, start};
    Send(g_EventSobCastingDirect, payload);
}

void CQelSLEventGenerator::EnableAir(bool enable)
{
    SQelEventEnableAir payload{enable};
    Send(g_EventEnableAir, payload);
}

void CQelSLEventGenerator::ChargingNfy(std::int32_t start)
{
    SQelEventChargingNfy payload{start};
    Send(g_EventChargingNfy, payload);
}

void CQelSLEventGenerator::SobTransform(std::uint32_t serial, const sASPECTSTATE& aspect)
{
    SQelEventTransform payload{serial, aspect};
    Send(g_EventTransform, payload);
}

void CQelSLEventGenerator::SobMobTransform(std::uint32_t serial, std::uint32_t mobTblidx)
{
    SQelEventMobTransform payload{serial, mobTblidx};
    Send(g_EventMobTransform, payload);
}

void CQelSLEventGenerator::CommuTargetSelect(std::uint32_t charId, std::uint32_t serial, const wchar_t* name,
                                             ECommuTargetType type)
{
    SQelEventCommuTargetSelect payload{charId, serial, {}, type};
    for (std::size_t i = 0; name && i < 16 && name[i] != L'\0'; ++i)
        payload.awcName[i] = name[i];
    Send(g_EventCommuTargetSelect, payload);
}

// The senders of the skill, combo-skill and buff messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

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

void CQelSLEventGenerator::SobSkillInit()
{
    RWS::CMsg msg(g_EventSkillInit, nullptr);
    RWS::_SendMsg(msg);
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

void CQelSLEventGenerator::CommuTargetSelect(std::uint32_t charId, std::uint32_t serial, const wchar_t* name,
                                             ECommuTargetType type)
{
    SQelEventCommuTargetSelect payload{charId, serial, {}, type};
    for (std::size_t i = 0; name && i < 16 && name[i] != L'\0'; ++i)
        payload.awcName[i] = name[i];
    Send(g_EventCommuTargetSelect, payload);
}

#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Skill.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

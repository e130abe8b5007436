// CQelPLEventGenerator: one record per message, delivered synchronously.
#include "presentation/core/QelPLEventGenerator.h"

#include "core/RwsMsg.h"
#include "presentation/core/QelPLEvent.h"

namespace {

// Turns presentation events into messages: a public method packs its arguments into a local
// record, or passes the caller's value straight on, and the call ends in send. That wraps the id
// and the data pointer in a CMsg and returns the result of _SendMsg unchanged. The records die
// when the method returns, so the scheme holds only because delivery finishes inside the call;
// queuing a message instead would leave its receivers with a dangling pointer. The event id
// decides which payload layout a receiver must expect, since the pointer itself is untyped.
bool send(RWS::CEventId& id, void* pData)
{
    RWS::CMsg msg(id, pData);
    return RWS::_SendMsg(msg);
}

// Only the record is local; pData inside it is the caller's own pointer, passed on without a
// check, so null reaches the receivers as null.
bool sendAnimData(RWS::CEventId& id, std::uint32_t uiSerialId, void* pData)
{
    SQelPLEventAnimData record{uiSerialId, pData};
    return send(id, &record);
}

bool sendSerial(RWS::CEventId& id, std::uint32_t uiSerialId)
{
    SQelPLEventSerial record{uiSerialId};
    return send(id, &record);
}

// Fade out and fade in share this record, and nothing in it tells them apart; only the event id
// gives the direction.
bool sendFade(RWS::CEventId& id, std::uint8_t byType, float fFadeTime, std::uint8_t byRed, std::uint8_t byGreen,
              std::uint8_t byBlue, std::uint8_t byAlpha)
{
    SQelPLEventCinematicFade record{byType, fFadeTime, byRed, byGreen, byBlue, byAlpha};
    return send(id, &record);
}

} // namespace

bool CQelPLEventGenerator::AnimEnd(std::uint32_t uiSerialId, std::uint32_t uiAnimKey, std::uint32_t uiSubAnimKey)
{
    SQelEventAnimEnd record{uiSerialId, uiAnimKey, uiSubAnimKey};
    return send(g_EventAnimEnd, &record);
}

bool CQelPLEventGenerator::AnimHit(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimHit, id, p);
}
bool CQelPLEventGenerator::AnimFootStep(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimFootStep, id, p);
}
bool CQelPLEventGenerator::AnimWeightTime(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventWeightTime, id, p);
}
bool CQelPLEventGenerator::AnimEventSubWeaponActive(std::uint32_t id)
{
    return sendSerial(g_EventSubWeaponActive, id);
}
bool CQelPLEventGenerator::AnimEventSubWeaponDeActive(std::uint32_t id)
{
    return sendSerial(g_EventSubWeaponDeActive, id);
}
bool CQelPLEventGenerator::AnimEventSummonActive(std::uint32_t id)
{
    return sendSerial(g_EventSummon, id);
}
bool CQelPLEventGenerator::AnimEventSkillCancel(std::uint32_t id)
{
    return sendSerial(g_EventAnimSkillCancel, id);
}
bool CQelPLEventGenerator::AnimEventAlpha(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAlpha, id, p);
}
bool CQelPLEventGenerator::AnimEventExplosion(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventExplosion, id, p);
}
bool CQelPLEventGenerator::AnimEventPostEffect(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimPostEffect, id, p);
}
bool CQelPLEventGenerator::AnimEventDirect(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimDirect, id, p);
}
bool CQelPLEventGenerator::AnimEventColorChange(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimColorChange, id, p);
}
bool CQelPLEventGenerator::AnimEventStretch(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimStretch, id, p);
}
bool CQelPLEventGenerator::AnimEventTrigger(std::uint32_t id, void* p)
{
    return sendAnimData(g_EventAnimTrigger, id, p);
}

bool CQelPLEventGenerator::AnimEventVUR(std::uint32_t uiSerialId, std::int32_t iValue)
{
    // The flag is inverted on the way: iValue 0 is sent as bIn 1, and any other value, such as 5,
    // as bIn 0.
    SQelPLEventVUR record{uiSerialId, iValue == 0 ? 1 : 0};
    return send(g_EventAnimVUR, &record);
}

// No record is built for this group of calls: p becomes the message data as it is, so the caller
// must pass the layout that the receivers of that id expect.
bool CQelPLEventGenerator::IsAnotherFieldChanged(void* p)
{
    return send(NPEI_IS_ANOTHER_FIELD_CHANGED, p);
}
bool CQelPLEventGenerator::IsAnotherFieldChangedWithoutDelay(void* p)
{
    return send(NPEI_IS_ANOTHER_FIELD_CHANGED_WITHOUT_DELAY, p);
}
bool CQelPLEventGenerator::IsAnotherBlockChanged(void* p)
{
    return send(NPEI_IS_ANOTHER_BLOCK_CHANGED, p);
}
bool CQelPLEventGenerator::IsAnotherBlockChangedWithoutDelay(void* p)
{
    return send(NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY, p);
}
bool CQelPLEventGenerator::IsAnotherObjectChanged(void* p)
{
    return send(NPEI_IS_ANOTHER_OBJECT_CHANGED, p);
}
bool CQelPLEventGenerator::IsAnotherObjectChangedWithoutDelay(void* p)
{
    return send(NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY, p);
}
bool CQelPLEventGenerator::IsAnotherSectorChangedWithoutDelay(void* p)
{
    return send(NPEI_IS_ANOTHER_SECTOR_CHANGED_WITHOUT_DELAY, p);
}
bool CQelPLEventGenerator::OnMapNameChange(void* p)
{
    return send(NPEI_IS_MAPNAME_CHANGE, p);
}
bool CQelPLEventGenerator::OnTriDoodadsEvent(void* p)
{
    return send(g_EventTriDoodads, p);
}

bool CQelPLEventGenerator::CreateEventObject(std::int32_t bCreate, void* pEntity)
{
    SQelPLEventEventObject record{bCreate, pEntity};
    return send(g_EventCreateEventObject, &record);
}

// Despite its name this reports that loading is complete; id travels in the uiSerialId field.
bool CQelPLEventGenerator::CreateEventThreadLoading(std::uint32_t id)
{
    return sendSerial(g_EventThreadLoadingComplete, id);
}

bool CQelPLEventGenerator::Resize(std::int32_t iWidth, std::int32_t iHeight, std::int32_t iFlag)
{
    SQelPLEventResize record{iWidth, iHeight, iFlag};
    return send(g_EventResize, &record);
}

bool CQelPLEventGenerator::CinematicViewShow(std::int32_t bShow)
{
    SQelEventCinematicViewShow record{bShow};
    return send(g_EventCinematicViewShow, &record);
}

bool CQelPLEventGenerator::CinematicBalloonShow(std::uint32_t uiValue1, std::uint32_t uiValue2, std::uint8_t byValue1,
                                                std::uint8_t byValue2, std::uint8_t byValue3)
{
    // The leading 1 is bShow. Showing and hiding share one event id, so this field is what
    // separates them.
    SQelEventCinematicBalloon record{1, uiValue1, uiValue2, byValue1, byValue2, byValue3};
    return send(g_EventCinematicBalloon, &record);
}

// Receivers read only bShow of a hide; the rest is zero rather than left unset.
bool CQelPLEventGenerator::CinematicBalloonHide()
{
    SQelEventCinematicBalloon record{};
    return send(g_EventCinematicBalloon, &record);
}

bool CQelPLEventGenerator::CinematicFlashShow(const char* pFileName, std::int32_t iValue, float fValue,
                                              SQelCinematicEcho sEcho, float fValue2, float fValue3,
                                              std::uint32_t uiValue)
{
    // Only the pointer pFileName is stored, so the text must stay valid until send returns, and a
    // receiver that needs it later has to copy the characters.
    SQelEventCinematicFlash record{1, pFileName, iValue, fValue, sEcho, fValue2, fValue3, uiValue};
    return send(g_EventCinematicFlash, &record);
}

bool CQelPLEventGenerator::CinematicFlashHide()
{
    // A hide leaves bShow 0 and pFileName null, so a receiver has to test bShow before it touches
    // the name.
    SQelEventCinematicFlash record{};
    return send(g_EventCinematicFlash, &record);
}

bool CQelPLEventGenerator::CinematicEcho(SQelCinematicEcho sEcho)
{
    SQelEventCinematicEcho record{sEcho};
    return send(g_EventCinematicEcho, &record);
}

bool CQelPLEventGenerator::ResetCinematic(std::uint32_t uiValue)
{
    SQelPLEventResetCinematic record{uiValue};
    return send(g_EventResetCinematic, &record);
}

bool CQelPLEventGenerator::CinematicFadeOut(std::uint8_t t, float f, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                            std::uint8_t a)
{
    return sendFade(g_EventCinematicFadeOut, t, f, r, g, b, a);
}

bool CQelPLEventGenerator::CinematicFadeIn(std::uint8_t t, float f, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                           std::uint8_t a)
{
    return sendFade(g_EventCinematicFadeIn, t, f, r, g, b, a);
}

bool CQelPLEventGenerator::CinematicBreak()
{
    // This message has no payload, so its receivers must not expect a record behind the data
    // pointer.
    return send(g_EventCinematicBreak, nullptr);
}

bool CQelPLEventGenerator::EventDirectPlayCancel(std::uintptr_t uiDirectPlayId)
{
    // The id itself travels in the pointer value; there is no record behind it. A receiver has to
    // cast it back to an integer and must not dereference it, and an id of 0 looks the same as a
    // null pointer.
    return send(g_EventDirectPlayCancel, reinterpret_cast<void*>(uiDirectPlayId));
}

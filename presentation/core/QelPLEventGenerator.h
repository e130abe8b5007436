// Raises the presentation messages: each call fills its record on the stack
// and delivers it at once; receivers copy what they keep.
#pragma once

#include "presentation/core/QelCinematicEcho.h"

#include <cstdint>

// Offers static entry points for raising presentation messages, so callers need neither the event
// ids nor, for most calls, the record layouts. There is no object state, and no call depends on an
// earlier one. The returned bool is the message system's own answer, handed through. Delivery
// happens inside the call, so a caller must be ready for receivers to run before it continues.
class CQelPLEventGenerator
{
public:
    static bool AnimEnd(std::uint32_t uiSerialId, std::uint32_t uiAnimKey, std::uint32_t uiSubAnimKey);
    // In the animation calls that take pData, the pointer is wrapped together with the serial id,
    // so receivers find it in SQelPLEventAnimData::pData and not as the message data itself.
    static bool AnimHit(std::uint32_t uiSerialId, void* pData);
    static bool AnimFootStep(std::uint32_t uiSerialId, void* pData);
    static bool AnimWeightTime(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventSubWeaponActive(std::uint32_t uiSerialId);
    static bool AnimEventSubWeaponDeActive(std::uint32_t uiSerialId);
    static bool AnimEventSummonActive(std::uint32_t uiSerialId);
    static bool AnimEventSkillCancel(std::uint32_t uiSerialId);
    static bool AnimEventAlpha(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventExplosion(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventPostEffect(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventDirect(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventColorChange(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventStretch(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventTrigger(std::uint32_t uiSerialId, void* pData);
    static bool AnimEventVUR(std::uint32_t uiSerialId, std::int32_t iValue);
    // From here to OnTriDoodadsEvent pData is itself the message data, and no serial id goes with
    // it. The bool comes from sending the message, not from a comparison made here.
    static bool IsAnotherFieldChanged(void* pData);
    static bool IsAnotherFieldChangedWithoutDelay(void* pData);
    static bool IsAnotherBlockChanged(void* pData);
    static bool IsAnotherBlockChangedWithoutDelay(void* pData);
    static bool IsAnotherObjectChanged(void* pData);
    static bool IsAnotherObjectChangedWithoutDelay(void* pData);
    static bool IsAnotherSectorChangedWithoutDelay(void* pData);
    static bool OnMapNameChange(void* pData);
    static bool OnTriDoodadsEvent(void* pData);
    static bool CreateEventObject(std::int32_t bCreate, void* pEntity);
    static bool CreateEventThreadLoading(std::uint32_t uiSerialId);
    static bool Resize(std::int32_t iWidth, std::int32_t iHeight, std::int32_t iFlag);
    static bool CinematicViewShow(std::int32_t bShow);
    static bool CinematicBalloonShow(std::uint32_t uiValue1, std::uint32_t uiValue2, std::uint8_t byValue1,
                                     std::uint8_t byValue2, std::uint8_t byValue3);
    static bool CinematicBalloonHide();
    // sEcho is taken by value and copied into the record, while pFileName is only borrowed.
    static bool CinematicFlashShow(const char* pFileName, std::int32_t iValue, float fValue, SQelCinematicEcho sEcho,
                                   float fValue2, float fValue3, std::uint32_t uiValue);
    static bool CinematicFlashHide();
    static bool CinematicEcho(SQelCinematicEcho sEcho);
    static bool ResetCinematic(std::uint32_t uiValue);
    static bool CinematicFadeOut(std::uint8_t byType, float fFadeTime, std::uint8_t byRed, std::uint8_t byGreen,
                                 std::uint8_t byBlue, std::uint8_t byAlpha);
    static bool CinematicFadeIn(std::uint8_t byType, float fFadeTime, std::uint8_t byRed, std::uint8_t byGreen,
                                std::uint8_t byBlue, std::uint8_t byAlpha);
    static bool CinematicBreak();
    // The type is wide enough for a pointer because the id is sent in place of the data address.
    static bool EventDirectPlayCancel(std::uintptr_t uiDirectPlayId);
};

// The message ids of the presentation layer and the payload records its
// generator fills.
#pragma once
#include "presentation/core/QelCinematicEcho.h"

#include <cstdint>
#include <vector>

#include "core/RwsEventId.h"
#include "engine/types/RwV3d.h"

#define VYR_PL_EVENT(Name, Registered, Format) extern RWS::CEventId Name;
#include "presentation/core/QelPLEventList.h"
#undef VYR_PL_EVENT

struct SQelEventAnimEnd {
    std::uint32_t uiSerialId;
    std::uint32_t uiAnimKey;
    std::uint32_t uiSubAnimKey;
};

// The animation events that carry the record that fired.
struct SQelPLEventAnimData {
    std::uint32_t uiSerialId;
    void* pData;
};

struct SQelPLEventSerial {
    std::uint32_t uiSerialId;
};

struct SQelPLEventVUR {
    std::uint32_t uiSerialId;
    std::int32_t bIn;
};

class CQelPLObject;

// A sector's placed objects that carry the trigger flag, as the sector is
// loaded (0) or torn down (1).
enum : std::uint32_t {
    TRI_DOODADS_CREATE = 0,
    TRI_DOODADS_DELETE = 1,
};

struct sQEL_EVENT_TRI_DOODADS {
    std::uint32_t uiEventType;
    std::vector<CQelPLObject*> vecDoodads;
};

struct SQelPLEventEventObject {
    std::int32_t bCreate;
    void* pData;
};

struct SQelPLEventResize {
    std::int32_t iWidth;
    std::int32_t iHeight;
    std::int32_t iFlag;
};

struct SQelEventCinematicViewShow {
    std::int32_t bShow;
};

struct SQelEventCinematicBalloon {
    std::int32_t bShow;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    std::uint8_t byValue3;
};

struct SQelEventCinematicFlash {
    std::int32_t bShow;
    const char* pFileName;
    std::int32_t iValue;
    float fValue;
    SQelCinematicEcho sEcho;
    float fValue2;
    float fValue3;
    std::uint32_t uiValue;
};

struct SQelEventCinematicEcho {
    SQelCinematicEcho sEcho;
};

struct SQelPLEventResetCinematic {
    std::uint32_t uiValue;
};

struct SQelPLEventCinematicFade {
    std::uint8_t byType;
    float fFadeTime;
    std::uint8_t byRed;
    std::uint8_t byGreen;
    std::uint8_t byBlue;
    std::uint8_t byAlpha;
};
using SQelPLEventCinematicFadeOut = SQelPLEventCinematicFade;
using SQelPLEventCinematicFadeIn = SQelPLEventCinematicFade;

struct SQelPLEventShowProfilerGui {
    int bShow;
};

// The text is borrowed for the time of the message only.
struct SQelEventShowSpectatorBalloon {
    RwV3d vPos;
    const wchar_t* pText;
    float fShowTime;
    float fFadeTime;
    std::uint8_t byBalloonType;
};

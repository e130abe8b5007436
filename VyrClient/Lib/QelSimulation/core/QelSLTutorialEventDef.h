// Payloads of the simulation's tutorial and broadcast messages.
#pragma once
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

// The tutorial's camera target: a monster (0) or NPC (1) by table index, or a place (2).
struct SQelEventTLPlayCamera {
    std::uint32_t uiType;
    std::uint32_t uiTblIdx;
    RwV3d vLoc;
};

// The tutorial's look: its skin name (borrowed), two colours, a value, a
// word and four points, passed to the tutorial dialogs as the script gave them.
struct SQelEventTLDefaultSkin {
    const char* pcFontName;
    RwRGBA rgbFontBackColor;
    RwRGBA rgbFontColor;
    std::int32_t nFontSize;
    std::uint32_t uiFontAllign;
    RwV2d vFontOffset;
    RwV2d vMsgLayerOffset;
    RwV2d vOkOffset;
    RwV2d vIMGOffset;
};

// A tutorial guide text shown (1) or hidden (0) over the fade time.
struct SQelEventTLGuideMsg_ShowHide {
    std::uint32_t uiTextTblIdx;
    float fFadeInOutTime;
    std::int32_t bShow;
};

struct SQelEventTLGuideMsg_ChangeColor {
    std::uint32_t uiTextTblIdx;
    float fFadeInOutTime;
    RwRGBA rgbFontBackColor;
    RwRGBA rgbFontColor;
};

// A guide picture (its name borrowed) shown or hidden, with its size factor.
struct SQelEventTLGuideIMG_ShowHide {
    const char* pcFileName;
    float fFadeInOutTime;
    std::int32_t bShow;
    float fSizeRate;
};

struct SQelEventTLGuideIMGOk_ShowHide {
    float fFadeInOutTime;
    std::int32_t bShow;
};

// A pointer at an interface element: its kind, its target's name (borrowed, none when hiding), its place.
struct SQelEventTLUIIndicator_ShowHide {
    std::uint32_t uiTLIndicatorType;
    const char* pcFlashName;
    RwV2d vFocusOffPos;
    std::int32_t bShow;
};

struct SQelEventTLExcuteQuest {
    std::uint16_t tQuestID;
};

// The tutorial's lock of dialog moving (non-zero locks).
struct SQelEventTLDisableDialogMoveOption {
    std::int32_t bDisable;
};

// A tutorial lock of one input kind (non-zero locks); the keyboard and
// attack locks share the layout.
struct SQelEventTLMouseInputLockUnlock {
    std::uint32_t uiType;
    std::int32_t bLock;
};

using SQelEventTLKeyboardInputLockUnlock = SQelEventTLMouseInputLockUnlock;

using SQelEventTLAttackLockUnlock = SQelEventTLMouseInputLockUnlock;

// Whether the tutorial's skip button may skip (non-zero allows).
struct SQelEventTLEnableSkip {
    std::int32_t bEnable;
};

// The end of the broadcasts of one kind.
struct SQelEventBroadMsgEndNfy {
    std::uint8_t byMsgType = 0;
};

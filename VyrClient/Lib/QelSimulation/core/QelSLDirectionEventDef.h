// Payloads of the simulation's direction and dialog-layout messages.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <string>
#include <vector>

struct sDYNAMIC_OBJECT_BRIEF;
struct sDYNAMIC_OBJECT_STATE;

// An object plays one animation.
// A direction the server or a script plays on an actor: its kind, the
// direction's table index, a flag and a time.
struct SQelEventSobDirectPlay {
    std::uint32_t hSerialId;
    std::uint8_t byDirectType;
    std::uint32_t uiTblidx;
    std::int32_t bFlag;
    float fTime;
};

// A trigger object takes a main and a sub state (a cinematic passes time 0).
struct SQelEventTObjectUpdateState {
    std::uint32_t hSerialId;
    std::uint32_t uiTObjectId;
    std::uint8_t byMainState;
    std::uint8_t bySubState;
    std::uint32_t uiStateTime;
};

// A cinematic scales an object to a size over a time.
struct SQelEventSobCinematicScale {
    std::uint32_t hSerialId;
    float fScale;
    float fTime;
};

// A cinematic switches a named interface command on or off (the name is borrowed).
struct SQelEventCinematicGuiCommand {
    const char* pcCommand;
    std::int32_t bShow;
};

// Another player's jump in the air: its move direction and where it began.
struct SQelEventSobAirJump {
    std::uint32_t hSerialId;
    std::uint8_t byMoveDirection;
    RwV3d vLoc;
};

// A dynamic object's new state (the state record's first byte); both records borrowed.
struct SQelEventDynamicObjectUpdateState {
    std::uint32_t hSerialId;
    const sDYNAMIC_OBJECT_BRIEF* pBrief;
    const sDYNAMIC_OBJECT_STATE* pState;
};

// A player opens its shop: the name (at most 32 characters), flag and state.
struct SQelEventSobPrivateShop {
    std::uint32_t hSerialId;
    wchar_t wszName[33];
    std::int32_t iFlag;
    std::uint8_t byShopState;
};

struct SQelEventSobAnimPlay {
    std::uint32_t hSerialId;
    std::uint32_t uiAnimId;
    std::int32_t bFlag;
    float fTime;
};

using eBROAD_MSG_UI_DIR_TYPE = std::uint32_t;

using eBROAD_MSG_UI_SHOWHIDE_DIR_TYPE = std::uint32_t;

using eBROAD_MSG_UI_BALLOON_SHAPE_TYPE = std::uint32_t;

using eBROAD_MSG_UI_SPEECH_DIR_TYPE = std::uint32_t;

using eBROAD_MSG_OWNER_CONDITION = std::uint32_t;

using eBROAD_MSG_OWNER_TYPE = std::uint32_t;

// One broadcast balloon or notice and the owner it is shown for.
struct sBROAD_MSG_DATA {
    eBROAD_MSG_UI_DIR_TYPE eUIDirType = 0;
    eBROAD_MSG_UI_SHOWHIDE_DIR_TYPE eUIShowHideType = 0;
    eBROAD_MSG_UI_BALLOON_SHAPE_TYPE eUIBalloonShapeType = 0;
    eBROAD_MSG_UI_SPEECH_DIR_TYPE eUISpeechDirType = 0;
    eBROAD_MSG_OWNER_CONDITION uiOwnerCondition = 0;
    eBROAD_MSG_OWNER_TYPE eOwnerType = 0;
    std::uint32_t uiOwnerTblidx = 0;
    std::wstring wstrSpeech;
    float fDisplayTime = 0.0f;
};

// Source kinds: 0 a trigger action, 1 an emergency notice, 2 a mini narration.
struct SQelEventBroadMsgBegNfy {
    std::uint8_t byMsgType = 0;
    std::vector<sBROAD_MSG_DATA> defMsgDataList;
};

// A chat display option: its kind and two values.
struct SQelEventGameChatOption {
    std::uint8_t byType;
    std::uint8_t byData1;
    std::uint8_t byData2;
};

// The quick-slot rows shown: the second and the third row's options.
struct SQelEventQuickSlotGuiMode {
    std::int32_t bExpand1;
    std::int32_t bExpand2;
};

struct SQelEventQuickSlotLockMode {
    std::int32_t bLock;
};

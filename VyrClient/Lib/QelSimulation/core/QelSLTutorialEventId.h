// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Tutorial messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// The same declaration stands in the System header. A template may be declared repeatedly, so one
// source can include both, but a specialization may be defined only once in a source: an id has to
// be listed in just one of the two headers.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// The keyboard and attack lock names are missing here because they are aliases of the mouse
// struct. Declaring them as structs would clash with those aliases wherever the payload header is
// also included.
struct SQelEventTLDefaultSkin;
struct SQelEventTLDisableDialogMoveOption;
struct SQelEventTLEnableSkip;
struct SQelEventTLExcuteQuest;
struct SQelEventTLGuideIMGOk_ShowHide;
struct SQelEventTLGuideIMG_ShowHide;
struct SQelEventTLGuideMsg_ChangeColor;
struct SQelEventTLGuideMsg_ShowHide;
struct SQelEventTLMouseInputLockUnlock;
struct SQelEventTLPlayCamera;
struct SQelEventTLUIIndicator_ShowHide;

extern RWS::CEventId g_EventTLDefaultSkin;
// The skin name inside this payload is a borrowed pointer, so its text has to stay alive while
// receivers read it.
template <>
struct RWS::SPayloadOf<g_EventTLDefaultSkin> {
    using type = SQelEventTLDefaultSkin;
};
extern RWS::CEventId g_EventTLGuideMsg_ShowHide;
template <>
struct RWS::SPayloadOf<g_EventTLGuideMsg_ShowHide> {
    using type = SQelEventTLGuideMsg_ShowHide;
};
extern RWS::CEventId g_EventTLGuideMsg_ChangeColor;
template <>
struct RWS::SPayloadOf<g_EventTLGuideMsg_ChangeColor> {
    using type = SQelEventTLGuideMsg_ChangeColor;
};
extern RWS::CEventId g_EventTLGuideIMG_ShowHide;
template <>
struct RWS::SPayloadOf<g_EventTLGuideIMG_ShowHide> {
    using type = SQelEventTLGuideIMG_ShowHide;
};
extern RWS::CEventId g_EventTLGuideIMGOk_ShowHide;
template <>
struct RWS::SPayloadOf<g_EventTLGuideIMGOk_ShowHide> {
    using type = SQelEventTLGuideIMGOk_ShowHide;
};
extern RWS::CEventId g_EventTLUIIndicator_ShowHide;
template <>
struct RWS::SPayloadOf<g_EventTLUIIndicator_ShowHide> {
    using type = SQelEventTLUIIndicator_ShowHide;
};
extern RWS::CEventId g_EventTLMouseInputLockUnlock;
template <>
struct RWS::SPayloadOf<g_EventTLMouseInputLockUnlock> {
    using type = SQelEventTLMouseInputLockUnlock;
};
extern RWS::CEventId g_EventTLKeyboardInputLockUnlock;
// The mouse lock's struct again: the compiler accepts one lock's payload for another, and only the
// id says which input uiType refers to.
template <>
struct RWS::SPayloadOf<g_EventTLKeyboardInputLockUnlock> {
    using type = SQelEventTLMouseInputLockUnlock;
};
extern RWS::CEventId g_EventTLActionMapBackup;
// Backup and restore carry no map or handle, so the payload can't say which saved state to bring
// back.
template <>
struct RWS::SPayloadOf<g_EventTLActionMapBackup> {
    using type = void;
};
extern RWS::CEventId g_EventTLActionMapRestore;
template <>
struct RWS::SPayloadOf<g_EventTLActionMapRestore> {
    using type = void;
};
extern RWS::CEventId g_EventTLExcuteQuest;
template <>
struct RWS::SPayloadOf<g_EventTLExcuteQuest> {
    using type = SQelEventTLExcuteQuest;
};
extern RWS::CEventId g_EventTLAttackLockUnlock;
template <>
struct RWS::SPayloadOf<g_EventTLAttackLockUnlock> {
    using type = SQelEventTLMouseInputLockUnlock;
};
extern RWS::CEventId g_EventTLPlayCamera;
// The receiver has to check uiType first: 0 and 1 use the table index, 2 the place.
template <>
struct RWS::SPayloadOf<g_EventTLPlayCamera> {
    using type = SQelEventTLPlayCamera;
};
extern RWS::CEventId g_EventTLDisableDialogMoveOption;
template <>
struct RWS::SPayloadOf<g_EventTLDisableDialogMoveOption> {
    using type = SQelEventTLDisableDialogMoveOption;
};
extern RWS::CEventId g_EventTLEnableSkip;
template <>
struct RWS::SPayloadOf<g_EventTLEnableSkip> {
    using type = SQelEventTLEnableSkip;
};
extern RWS::CEventId g_EventMinorMatchStateUpdate;
// A bare signal without the new match state.
template <>
struct RWS::SPayloadOf<g_EventMinorMatchStateUpdate> {
    using type = void;
};

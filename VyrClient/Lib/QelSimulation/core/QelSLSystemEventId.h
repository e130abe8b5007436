// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The System messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Compile-time map from a message id to the struct that travels with it. The key is a reference to
// the id object, so the lookup goes by which global is named, not by a value stored in it, and a
// local variable can't serve as a key. The primary template has no body: asking for the payload of
// an id without a specialization stops the build. For example, SPayloadOf<g_EventSysMsg>::type is
// SQelEventSysMsg, while an id that carries nothing gives void.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Declarations are enough here because the aliases below only name these types. Code that fills in
// or reads a payload still needs the header with the full struct. They stand at global scope on
// purpose: declared inside RWS they would be different types from the global structs. A struct
// that serves several ids is declared once.
struct SQelEventBlockingNfy;
struct SQelEventBotHelpMe_Nfy;
struct SQelEventCameraBus;
struct SQelEventCameraControlDelete;
struct SQelEventCameraSmoothingMove;
struct SQelEventChangeWorldConceptState;
struct SQelEventCharAway;
struct SQelEventChargingNfy;
struct SQelEventCinematicGuiCommand;
struct SQelEventCondHidingKi;
struct SQelEventCreateWorld;
struct SQelEventDialogMove;
struct SQelEventDirectionNfy;
struct SQelEventFormatSysMsg;
struct SQelEventGaugel;
struct SQelEventNetSendError;
struct SQelEventNightEffect;
struct SQelEventOperateObjectTimeBar;
struct SQelEventPartyShareNfy;
struct SQelEventPartyShareRes;
struct SQelEventPortalAddReq;
struct SQelEventPortalAddRes;
struct SQelEventPortalRes;
struct SQelEventRegSideHintIcon;
struct SQelEventScreenShot;
struct SQelEventSetAp;
struct SQelEventShareTargetRelease;
struct SQelEventShareTargetSelect;
struct SQelEventSkillSelectMode;
struct SQelEventSobAttackSelect;
struct SQelEventSobCinematicScale;
struct SQelEventSobCreate;
struct SQelEventSobDynamicObjCommunity;
struct SQelEventSobNpcCommunity;
struct SQelEventSobPickWorldItem;
struct SQelEventSobPrivateShopCommunity;
struct SQelEventSobSendAttackEnd;
struct SQelEventSobSerial;
struct SQelEventSobShowNfy;
struct SQelEventSobSkillInfoText;
struct SQelEventSobTargetChanged;
struct SQelEventSobTargetInfoUpdate;
struct SQelEventSobTransfromSequela;
struct SQelEventSobTriggerObjCommunity;
struct SQelEventSobUpdateLPStatusNfy;
struct SQelEventSysMsg;
struct SQelEventSysStringMsg;
struct SQelEventTLCondition;
struct SQelEventTLNotifyLockUnlock;
struct SQelEventTolvarProgressNfy;
struct SQelEventTolvarStateInfoNfy;
struct SQelEventTolvarUpdateMatchStateNfy;
struct SQelEventToolTip;
struct SQelEventTumoNotify;
struct SQelEventVURServerState;
struct SQelEventWorldChange;
struct SQelEventZRXNarration;
struct SQelEventZRX_Res;
struct SVyrEventTolvarNoticeNfy;
struct sTOLVAR_UPDATE_STATE_INFO;

// The id is only declared here; a reference template argument needs the object's name, not its
// definition. Its spelling is also the name the linker matches, so a rename has to reach the
// definition and the users together.
extern RWS::CEventId g_EventSysMsg;
// The qualified name lets this specialization of an RWS template be written at global scope, where
// the payload types live. It has to be visible before code asks for this id's payload, so such
// code includes this header first.
template <>
struct RWS::SPayloadOf<g_EventSysMsg> {
    using type = SQelEventSysMsg;
};
extern RWS::CEventId g_EventSysStringMsg;
template <>
struct RWS::SPayloadOf<g_EventSysStringMsg> {
    using type = SQelEventSysStringMsg;
};
extern RWS::CEventId g_EventFormatSysMsg;
template <>
struct RWS::SPayloadOf<g_EventFormatSysMsg> {
    using type = SQelEventFormatSysMsg;
};
extern RWS::CEventId g_EventNetSendError;
template <>
struct RWS::SPayloadOf<g_EventNetSendError> {
    using type = SQelEventNetSendError;
};
extern RWS::CEventId g_EventNotifySendPacket;
// A void payload means the id travels alone. Generic code over SPayloadOf has to branch on this
// case, since neither an object nor a reference of type void can be formed.
template <>
struct RWS::SPayloadOf<g_EventNotifySendPacket> {
    using type = void;
};
extern RWS::CEventId g_EventNotifyReceivePacket;
template <>
struct RWS::SPayloadOf<g_EventNotifyReceivePacket> {
    using type = void;
};
extern RWS::CEventId g_EventWorldChange;
template <>
struct RWS::SPayloadOf<g_EventWorldChange> {
    using type = SQelEventWorldChange;
};
extern RWS::CEventId g_EventCreateWorld;
template <>
struct RWS::SPayloadOf<g_EventCreateWorld> {
    using type = SQelEventCreateWorld;
};
extern RWS::CEventId g_EventCameraSmoothingMove;
template <>
struct RWS::SPayloadOf<g_EventCameraSmoothingMove> {
    using type = SQelEventCameraSmoothingMove;
};
extern RWS::CEventId g_EventCameraBus;
template <>
struct RWS::SPayloadOf<g_EventCameraBus> {
    using type = SQelEventCameraBus;
};
extern RWS::CEventId g_EventCameraControlDelete;
template <>
struct RWS::SPayloadOf<g_EventCameraControlDelete> {
    using type = SQelEventCameraControlDelete;
};
extern RWS::CEventId g_EventActionMapHalt;
template <>
struct RWS::SPayloadOf<g_EventActionMapHalt> {
    using type = void;
};
extern RWS::CEventId g_EventActionMapAutoFollow;
// One of five ids that share SQelEventSobSerial, with the target release, the attack mark release
// and the two focus messages. The struct can't tell them apart, so a receiver has to go by the id,
// and a change to its fields reaches all five.
template <>
struct RWS::SPayloadOf<g_EventActionMapAutoFollow> {
    using type = SQelEventSobSerial;
};
extern RWS::CEventId g_EventActionMapDice;
// Nothing is carried, so a receiver can't learn a roll or a serial from this message itself.
template <>
struct RWS::SPayloadOf<g_EventActionMapDice> {
    using type = void;
};
extern RWS::CEventId g_EventSobShowNfy;
template <>
struct RWS::SPayloadOf<g_EventSobShowNfy> {
    using type = SQelEventSobShowNfy;
};
extern RWS::CEventId g_EventSobTargetSelectRelease;
// The release carries the shared serial struct, so its payload type can't be told from that of a
// focus change.
template <>
struct RWS::SPayloadOf<g_EventSobTargetSelectRelease> {
    using type = SQelEventSobSerial;
};
extern RWS::CEventId g_EventSobAttackMarkRelease;
template <>
struct RWS::SPayloadOf<g_EventSobAttackMarkRelease> {
    using type = SQelEventSobSerial;
};
extern RWS::CEventId g_EventSobAttackSelect;
// Unlike the mark release above, the selection has a struct of its own; code written for the
// serial payload doesn't fit it.
template <>
struct RWS::SPayloadOf<g_EventSobAttackSelect> {
    using type = SQelEventSobAttackSelect;
};
extern RWS::CEventId g_EventSobGotFocus;
template <>
struct RWS::SPayloadOf<g_EventSobGotFocus> {
    using type = SQelEventSobSerial;
};
extern RWS::CEventId g_EventSobLostFocus;
// Same payload type as the gain of focus. A handler that serves both messages needs the id, or a
// separate entry point for each, to know which one happened.
template <>
struct RWS::SPayloadOf<g_EventSobLostFocus> {
    using type = SQelEventSobSerial;
};
extern RWS::CEventId g_EventSobCreate;
template <>
struct RWS::SPayloadOf<g_EventSobCreate> {
    using type = SQelEventSobCreate;
};
extern RWS::CEventId g_EventSkillInfoText;
// The struct has Sob in its name and the id does not, so a text search for one misses the other.
template <>
struct RWS::SPayloadOf<g_EventSkillInfoText> {
    using type = SQelEventSobSkillInfoText;
};
extern RWS::CEventId g_EventSobBuffAdd;
// Carries no serial and no buff data: a receiver only learns that the message was raised and has
// to look up the details elsewhere.
template <>
struct RWS::SPayloadOf<g_EventSobBuffAdd> {
    using type = void;
};
extern RWS::CEventId g_EventSobNpcCommunity;
// The four community messages (NPC, trigger object, private shop, dynamic object) each have their
// own struct, so a handler is tied by type to one of them.
template <>
struct RWS::SPayloadOf<g_EventSobNpcCommunity> {
    using type = SQelEventSobNpcCommunity;
};
extern RWS::CEventId g_EventSobTriggerObjCommunity;
template <>
struct RWS::SPayloadOf<g_EventSobTriggerObjCommunity> {
    using type = SQelEventSobTriggerObjCommunity;
};
extern RWS::CEventId g_EventSobPrivateShopCommunity;
template <>
struct RWS::SPayloadOf<g_EventSobPrivateShopCommunity> {
    using type = SQelEventSobPrivateShopCommunity;
};
extern RWS::CEventId g_EventSobDynamicObjCommunity;
template <>
struct RWS::SPayloadOf<g_EventSobDynamicObjCommunity> {
    using type = SQelEventSobDynamicObjCommunity;
};
extern RWS::CEventId g_EventSobTargetInfoUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobTargetInfoUpdate> {
    using type = SQelEventSobTargetChanged;
};
extern RWS::CEventId g_EventSobTargetChanged;
template <>
struct RWS::SPayloadOf<g_EventSobTargetChanged> {
    using type = SQelEventSobTargetInfoUpdate;
};
extern RWS::CEventId g_EventSobPickWorldItem;
template <>
struct RWS::SPayloadOf<g_EventSobPickWorldItem> {
    using type = SQelEventSobPickWorldItem;
};
extern RWS::CEventId g_EventRegSideHintIcon;
template <>
struct RWS::SPayloadOf<g_EventRegSideHintIcon> {
    using type = SQelEventRegSideHintIcon;
};
extern RWS::CEventId g_EventChangeWorldConceptState;
template <>
struct RWS::SPayloadOf<g_EventChangeWorldConceptState> {
    using type = SQelEventChangeWorldConceptState;
};
extern RWS::CEventId g_EventVUREnterRes;
// Despite the Res in its name no result travels with it, so success or failure can't be read from
// the payload.
template <>
struct RWS::SPayloadOf<g_EventVUREnterRes> {
    using type = void;
};
extern RWS::CEventId g_EventNightEffect;
template <>
struct RWS::SPayloadOf<g_EventNightEffect> {
    using type = SQelEventNightEffect;
};
extern RWS::CEventId g_EventZRXNarration;
template <>
struct RWS::SPayloadOf<g_EventZRXNarration> {
    using type = SQelEventZRXNarration;
};
extern RWS::CEventId g_EventZRXNarrationEnd;
// The end carries nothing while the narration message has a struct, so a receiver that needs to
// know which narration ended must remember it from earlier.
template <>
struct RWS::SPayloadOf<g_EventZRXNarrationEnd> {
    using type = void;
};
extern RWS::CEventId g_EventZRXCheck_Res;
// The check, reward and collect messages share SQelEventZRX_Res. A field added for one of them
// appears in the other two as well, and the id alone says which step is reported.
template <>
struct RWS::SPayloadOf<g_EventZRXCheck_Res> {
    using type = SQelEventZRX_Res;
};
extern RWS::CEventId g_EventZRXReward_Res;
template <>
struct RWS::SPayloadOf<g_EventZRXReward_Res> {
    using type = SQelEventZRX_Res;
};
extern RWS::CEventId g_EventZRXCollect_Nfy;
template <>
struct RWS::SPayloadOf<g_EventZRXCollect_Nfy> {
    using type = SQelEventZRX_Res;
};
extern RWS::CEventId g_EventDirectionNfy;
template <>
struct RWS::SPayloadOf<g_EventDirectionNfy> {
    using type = SQelEventDirectionNfy;
};
extern RWS::CEventId g_EventUDEnterRes;
// Like g_EventVUREnterRes, this answer has no payload to inspect.
template <>
struct RWS::SPayloadOf<g_EventUDEnterRes> {
    using type = void;
};
extern RWS::CEventId g_EventCharAway;
template <>
struct RWS::SPayloadOf<g_EventCharAway> {
    using type = SQelEventCharAway;
};
extern RWS::CEventId g_EventVURCleintState;
template <>
struct RWS::SPayloadOf<g_EventVURCleintState> {
    using type = SQelEventVURServerState;
};
extern RWS::CEventId g_EventToolTip;
template <>
struct RWS::SPayloadOf<g_EventToolTip> {
    using type = SQelEventToolTip;
};
extern RWS::CEventId g_EventUIConfigReload;
// A bare signal: the payload does not say which settings changed.
template <>
struct RWS::SPayloadOf<g_EventUIConfigReload> {
    using type = void;
};
extern RWS::CEventId g_EventPortalAddReq;
template <>
struct RWS::SPayloadOf<g_EventPortalAddReq> {
    using type = SQelEventPortalAddReq;
};
extern RWS::CEventId g_EventPortalAddRes;
template <>
struct RWS::SPayloadOf<g_EventPortalAddRes> {
    using type = SQelEventPortalAddRes;
};
extern RWS::CEventId g_EventPortalRes;
template <>
struct RWS::SPayloadOf<g_EventPortalRes> {
    using type = SQelEventPortalRes;
};
extern RWS::CEventId g_EventOperateObjectTimeBar;
template <>
struct RWS::SPayloadOf<g_EventOperateObjectTimeBar> {
    using type = SQelEventOperateObjectTimeBar;
};
extern RWS::CEventId g_EventShareTargetSelect;
template <>
struct RWS::SPayloadOf<g_EventShareTargetSelect> {
    using type = SQelEventShareTargetSelect;
};
extern RWS::CEventId g_EventShareTargetRelease;
// Share targets use separate structs for selection and release, where the plain target release
// above uses the common serial struct.
template <>
struct RWS::SPayloadOf<g_EventShareTargetRelease> {
    using type = SQelEventShareTargetRelease;
};
extern RWS::CEventId g_EventAvatarTargetStateChange;
// Only the fact of a change is sent; the new state is not in the message.
template <>
struct RWS::SPayloadOf<g_EventAvatarTargetStateChange> {
    using type = void;
};
extern RWS::CEventId g_EventPartyShareTargetRes;
// The struct name leaves out the Target that the id has. The answer and the notice below have
// different structs, so their handlers are not interchangeable.
template <>
struct RWS::SPayloadOf<g_EventPartyShareTargetRes> {
    using type = SQelEventPartyShareRes;
};
extern RWS::CEventId g_EventPartyShareTargetNfy;
template <>
struct RWS::SPayloadOf<g_EventPartyShareTargetNfy> {
    using type = SQelEventPartyShareNfy;
};
extern RWS::CEventId g_EventGaugel;
template <>
struct RWS::SPayloadOf<g_EventGaugel> {
    using type = SQelEventGaugel;
};
extern RWS::CEventId g_EventKnockDownNfy;
template <>
struct RWS::SPayloadOf<g_EventKnockDownNfy> {
    using type = void;
};
extern RWS::CEventId g_EventKnockDownWakeUpNfy;
// Both the knock-down and the wake-up are bare ids, so the order in which they arrive is all that
// a receiver can go by.
template <>
struct RWS::SPayloadOf<g_EventKnockDownWakeUpNfy> {
    using type = void;
};
extern RWS::CEventId g_EventBlockingNfy;
template <>
struct RWS::SPayloadOf<g_EventBlockingNfy> {
    using type = SQelEventBlockingNfy;
};
extern RWS::CEventId g_EventChargingNfy;
template <>
struct RWS::SPayloadOf<g_EventChargingNfy> {
    using type = SQelEventChargingNfy;
};
extern RWS::CEventId g_EventTumoNotify;
template <>
struct RWS::SPayloadOf<g_EventTumoNotify> {
    using type = SQelEventTumoNotify;
};
extern RWS::CEventId g_EventTLNotifyLockUnlock;
template <>
struct RWS::SPayloadOf<g_EventTLNotifyLockUnlock> {
    using type = SQelEventTLNotifyLockUnlock;
};
extern RWS::CEventId g_EventTLCondition;
template <>
struct RWS::SPayloadOf<g_EventTLCondition> {
    using type = SQelEventTLCondition;
};
extern RWS::CEventId g_EventTLDisableMinimap;
// No on/off flag travels with this id, unlike the tutorial locks that carry a bLock or bDisable
// field, so the payload can't ask for the opposite.
template <>
struct RWS::SPayloadOf<g_EventTLDisableMinimap> {
    using type = void;
};
extern RWS::CEventId g_EventScreenShot;
template <>
struct RWS::SPayloadOf<g_EventScreenShot> {
    using type = SQelEventScreenShot;
};
extern RWS::CEventId g_EventSkillSelectMode;
template <>
struct RWS::SPayloadOf<g_EventSkillSelectMode> {
    using type = SQelEventSkillSelectMode;
};
extern RWS::CEventId g_EventBotHelpMe_Nfy;
template <>
struct RWS::SPayloadOf<g_EventBotHelpMe_Nfy> {
    using type = SQelEventBotHelpMe_Nfy;
};
extern RWS::CEventId g_EventTolvarNoticeNfy;
template <>
struct RWS::SPayloadOf<g_EventTolvarNoticeNfy> {
    using type = SVyrEventTolvarNoticeNfy;
};
extern RWS::CEventId g_EventTolvarStateInfoNfy;
template <>
struct RWS::SPayloadOf<g_EventTolvarStateInfoNfy> {
    using type = SQelEventTolvarStateInfoNfy;
};
extern RWS::CEventId g_EventTolvarUpdateStateNfy;
// The tournament state record from QelTolvarInfo.h is itself the payload, with no wrapper around
// it. A field changed in that record changes this message too, and receivers read its countdown in
// seconds.
template <>
struct RWS::SPayloadOf<g_EventTolvarUpdateStateNfy> {
    using type = sTOLVAR_UPDATE_STATE_INFO;
};
extern RWS::CEventId g_EventTolvarUpdateMatchStateNfy;
// The match state travels in an event struct of its own, not directly in
// sTOLVAR_UPDATE_MATCH_STATE_INFO, so the pattern of the previous id does not carry over.
template <>
struct RWS::SPayloadOf<g_EventTolvarUpdateMatchStateNfy> {
    using type = SQelEventTolvarUpdateMatchStateNfy;
};
extern RWS::CEventId g_EventSobTransformSequela;
// The id and the struct are spelled differently. They are independent names, so each has to be
// written exactly as it stands where it is used.
template <>
struct RWS::SPayloadOf<g_EventSobTransformSequela> {
    using type = SQelEventSobTransfromSequela;
};
extern RWS::CEventId g_EventSobCondHindingKi;
template <>
struct RWS::SPayloadOf<g_EventSobCondHindingKi> {
    using type = SQelEventCondHidingKi;
};
extern RWS::CEventId g_EventCinematicScale;
// The id lacks the Sob that the struct has; this mapping, not the similarity of names, decides the
// payload type.
template <>
struct RWS::SPayloadOf<g_EventCinematicScale> {
    using type = SQelEventSobCinematicScale;
};
extern RWS::CEventId g_EventSobSendAttackEnd;
template <>
struct RWS::SPayloadOf<g_EventSobSendAttackEnd> {
    using type = SQelEventSobSendAttackEnd;
};
extern RWS::CEventId g_EventSetAp;
template <>
struct RWS::SPayloadOf<g_EventSetAp> {
    using type = SQelEventSetAp;
};
extern RWS::CEventId g_EventSobUpdateLPStatusNfy;
template <>
struct RWS::SPayloadOf<g_EventSobUpdateLPStatusNfy> {
    using type = SQelEventSobUpdateLPStatusNfy;
};
extern RWS::CEventId g_EventNPCCommuExit;
// No serial is carried, so the receiver isn't told which NPC the exit concerns.
template <>
struct RWS::SPayloadOf<g_EventNPCCommuExit> {
    using type = void;
};
extern RWS::CEventId g_EventTolvarProgressMessageNfy;
// The id says ProgressMessage and the struct only Progress.
template <>
struct RWS::SPayloadOf<g_EventTolvarProgressMessageNfy> {
    using type = SQelEventTolvarProgressNfy;
};
extern RWS::CEventId g_EventCinematicGuiCommand;
template <>
struct RWS::SPayloadOf<g_EventCinematicGuiCommand> {
    using type = SQelEventCinematicGuiCommand;
};
extern RWS::CEventId g_EventDialogMove;
template <>
struct RWS::SPayloadOf<g_EventDialogMove> {
    using type = SQelEventDialogMove;
};

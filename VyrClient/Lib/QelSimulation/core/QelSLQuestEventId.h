// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Quest messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Declared but not defined here, so asking for the payload of an id that has no specialization
// fails to compile instead of falling back to a default. The parameter is a reference, so the key
// is the id object itself and not a value stored in it: two ids with equal contents are still two
// keys. Repeating this declaration in another header is legal, which lets several id headers be
// included together.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Forward declarations are enough because a specialization just names its payload type. Code that
// fills or reads a payload needs the full definition as well. They have to stay outside namespace
// RWS, since inside it they would declare different types.
struct SQelEventDoQuest;
struct SQelEventGiveUpQuest;
struct SQelEventQuestAcceptGiveUp_Nfy;
struct SQelEventQuestAcceptReward_Nfy;
struct SQelEventQuestNPCDialog_Req;
struct SQelEventQuestNarrationDialog_Req;
struct SQelEventQuestNarrationDialog_Res;
struct SQelEventQuestNarrationUserSelectDialog_Req;
struct SQelEventQuestObjDialog_Req;
struct SQelEventQuestProposalDialog_Req;
struct SQelEventQuestProposalDialog_Res;
struct SQelEventQuestRewardDialog_Req;
struct SQelEventQuestRewardDialog_Res;
struct SQelEventQuestUserSelectDialog_Req;
struct SQelEventQuestUserSelectDialog_Res;
struct SQelEventRegQuest_Nfy;
struct SQelEventRegisterQuestPosMark;
struct SQelEventShowIndicator;
struct SQelEventShowIndicator_Nfy;
struct SQelEventShowQuestWindow_Nfy;
struct SQelEventTSFinished;
struct SQelEventTSPCDialog_Nfy;
struct SQelEventTSRemovingVURQuest_Nfy;
struct SQelEventTSSkipContainer;
struct SQelEventTSTrevikTeleport_Res;
struct SQelEventTutorialNfy;
struct SQelEventUnregisterQuestPosMark;
struct SQelEventUpdateQuestProgressInfo_Nfy;
struct SQelEventUpdateQuestState_Nfy;

// An id must be declared before the specialization that takes it as a template argument. With
// extern this is a declaration and not a definition, so many sources can include the header
// without creating a second object.
extern RWS::CEventId g_EventRegisterQuestPosMark;
// Ties the id to its payload at compile time: for g_EventRegisterQuestPosMark the member type is
// SQelEventRegisterQuestPosMark. A specialization must be visible before the first use that would
// instantiate it, so code that looks up an id's payload needs this header and not just the
// declaration of the template.
template <>
struct RWS::SPayloadOf<g_EventRegisterQuestPosMark> {
    using type = SQelEventRegisterQuestPosMark;
};
extern RWS::CEventId g_EventUnregisterQuestPosMark;
template <>
struct RWS::SPayloadOf<g_EventUnregisterQuestPosMark> {
    using type = SQelEventUnregisterQuestPosMark;
};
extern RWS::CEventId g_EventRegQuest_Nfy;
template <>
struct RWS::SPayloadOf<g_EventRegQuest_Nfy> {
    using type = SQelEventRegQuest_Nfy;
};
extern RWS::CEventId g_EventUnregQuest_Nfy;
// Shares its payload with g_EventGiveUpQuest, so a change to SQelEventGiveUpQuest affects both
// messages.
template <>
struct RWS::SPayloadOf<g_EventUnregQuest_Nfy> {
    using type = SQelEventGiveUpQuest;
};
extern RWS::CEventId g_EventShowQuestWindow;
// void stands for a message without a payload. No object of type void can exist, so generic code
// has to branch on this case before it declares or takes a payload.
template <>
struct RWS::SPayloadOf<g_EventShowQuestWindow> {
    using type = void;
};
extern RWS::CEventId g_EventShowQuestWindow_Nfy;
template <>
struct RWS::SPayloadOf<g_EventShowQuestWindow_Nfy> {
    using type = SQelEventShowQuestWindow_Nfy;
};
extern RWS::CEventId g_EventUpdateQuestState_Nfy;
template <>
struct RWS::SPayloadOf<g_EventUpdateQuestState_Nfy> {
    using type = SQelEventUpdateQuestState_Nfy;
};
extern RWS::CEventId g_EventUpdateQuestProgressInfo_Nfy;
template <>
struct RWS::SPayloadOf<g_EventUpdateQuestProgressInfo_Nfy> {
    using type = SQelEventUpdateQuestProgressInfo_Nfy;
};
extern RWS::CEventId g_EventGiveUpQuest;
template <>
struct RWS::SPayloadOf<g_EventGiveUpQuest> {
    using type = SQelEventGiveUpQuest;
};
extern RWS::CEventId g_EventHideIndicator;
// Hiding names no indicator, while g_EventShowIndicator has a payload, so the two cannot be sent
// through the same typed call.
template <>
struct RWS::SPayloadOf<g_EventHideIndicator> {
    using type = void;
};
extern RWS::CEventId g_EventShowIndicator;
template <>
struct RWS::SPayloadOf<g_EventShowIndicator> {
    using type = SQelEventShowIndicator;
};
extern RWS::CEventId g_EventShowIndicator_Nfy;
// A different type from the payload of g_EventShowIndicator. The ids differ by a suffix, but their
// payloads are not interchangeable.
template <>
struct RWS::SPayloadOf<g_EventShowIndicator_Nfy> {
    using type = SQelEventShowIndicator_Nfy;
};
extern RWS::CEventId g_EventDoQuest;
template <>
struct RWS::SPayloadOf<g_EventDoQuest> {
    using type = SQelEventDoQuest;
};
extern RWS::CEventId g_EventQuestProposalDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestProposalDialog_Req> {
    using type = SQelEventQuestProposalDialog_Req;
};
extern RWS::CEventId g_EventQuestProposalDialog_Res;
template <>
struct RWS::SPayloadOf<g_EventQuestProposalDialog_Res> {
    using type = SQelEventQuestProposalDialog_Res;
};
extern RWS::CEventId g_EventQuestUserSelectDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestUserSelectDialog_Req> {
    using type = SQelEventQuestUserSelectDialog_Req;
};
extern RWS::CEventId g_EventQuestUserSelectDialog_Res;
template <>
struct RWS::SPayloadOf<g_EventQuestUserSelectDialog_Res> {
    using type = SQelEventQuestUserSelectDialog_Res;
};
extern RWS::CEventId g_EventQuestRewardDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestRewardDialog_Req> {
    using type = SQelEventQuestRewardDialog_Req;
};
extern RWS::CEventId g_EventQuestRewardDialog_Res;
template <>
struct RWS::SPayloadOf<g_EventQuestRewardDialog_Res> {
    using type = SQelEventQuestRewardDialog_Res;
};
extern RWS::CEventId g_EventQuestNarrationDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestNarrationDialog_Req> {
    using type = SQelEventQuestNarrationDialog_Req;
};
extern RWS::CEventId g_EventQuestNarrationDialog_Res;
template <>
struct RWS::SPayloadOf<g_EventQuestNarrationDialog_Res> {
    using type = SQelEventQuestNarrationDialog_Res;
};
extern RWS::CEventId g_EventQuestNPCDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestNPCDialog_Req> {
    using type = SQelEventQuestNPCDialog_Req;
};
extern RWS::CEventId g_EventQuestNPCDialog_Res;
// The request has a payload and this answer has none, so the message itself cannot say which
// dialog it answers.
template <>
struct RWS::SPayloadOf<g_EventQuestNPCDialog_Res> {
    using type = void;
};
extern RWS::CEventId g_EventQuestShare_Nfy;
template <>
struct RWS::SPayloadOf<g_EventQuestShare_Nfy> {
    using type = void;
};
extern RWS::CEventId g_EventQuestAcceptProposal_Nfy;
// Carries nothing, unlike the reward and give-up notices that follow, which each have a payload
// type of their own.
template <>
struct RWS::SPayloadOf<g_EventQuestAcceptProposal_Nfy> {
    using type = void;
};
extern RWS::CEventId g_EventQuestAcceptReward_Nfy;
template <>
struct RWS::SPayloadOf<g_EventQuestAcceptReward_Nfy> {
    using type = SQelEventQuestAcceptReward_Nfy;
};
extern RWS::CEventId g_EventQuestAcceptGiveUp_Nfy;
template <>
struct RWS::SPayloadOf<g_EventQuestAcceptGiveUp_Nfy> {
    using type = SQelEventQuestAcceptGiveUp_Nfy;
};
extern RWS::CEventId g_EventQuestObjDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestObjDialog_Req> {
    using type = SQelEventQuestObjDialog_Req;
};
extern RWS::CEventId g_EventQuestObjDialog_Res;
template <>
struct RWS::SPayloadOf<g_EventQuestObjDialog_Res> {
    using type = void;
};
extern RWS::CEventId g_EventShowTutorialNfy;
// The payload's name leaves out the Show of the id, so a search for the id's name does not find
// the structure.
template <>
struct RWS::SPayloadOf<g_EventShowTutorialNfy> {
    using type = SQelEventTutorialNfy;
};
extern RWS::CEventId g_EventTSRemovingVURQuest_Nfy;
template <>
struct RWS::SPayloadOf<g_EventTSRemovingVURQuest_Nfy> {
    using type = SQelEventTSRemovingVURQuest_Nfy;
};
extern RWS::CEventId g_EventQuestNarrationUserSelectDialog_Req;
template <>
struct RWS::SPayloadOf<g_EventQuestNarrationUserSelectDialog_Req> {
    using type = SQelEventQuestNarrationUserSelectDialog_Req;
};
extern RWS::CEventId g_EventQuestNarrationUserSelectDialog_Res;
// Reuses the answer type of g_EventQuestUserSelectDialog_Res, although the two requests have
// separate types. The payload type therefore does not tell which of the two dialogs was answered;
// the id does.
template <>
struct RWS::SPayloadOf<g_EventQuestNarrationUserSelectDialog_Res> {
    using type = SQelEventQuestUserSelectDialog_Res;
};
extern RWS::CEventId g_EventTSFinished;
template <>
struct RWS::SPayloadOf<g_EventTSFinished> {
    using type = SQelEventTSFinished;
};
extern RWS::CEventId g_EventTSSkipContainer;
template <>
struct RWS::SPayloadOf<g_EventTSSkipContainer> {
    using type = SQelEventTSSkipContainer;
};
extern RWS::CEventId g_EventCharReady;
template <>
struct RWS::SPayloadOf<g_EventCharReady> {
    using type = void;
};
extern RWS::CEventId g_EventTSPCDialog_Nfy;
template <>
struct RWS::SPayloadOf<g_EventTSPCDialog_Nfy> {
    using type = SQelEventTSPCDialog_Nfy;
};
extern RWS::CEventId g_EventTSTrevikTeleport_Req;
// The reverse of the NPC dialog pair: here the request is empty and the answer carries the data.
template <>
struct RWS::SPayloadOf<g_EventTSTrevikTeleport_Req> {
    using type = void;
};
extern RWS::CEventId g_EventTSTrevikTeleport_Res;
template <>
struct RWS::SPayloadOf<g_EventTSTrevikTeleport_Res> {
    using type = SQelEventTSTrevikTeleport_Res;
};

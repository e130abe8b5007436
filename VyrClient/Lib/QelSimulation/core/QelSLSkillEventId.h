// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Skill messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// The same template the Quest id header declares, repeated so that this header does not depend on
// that one. An id may be specialized once per translation unit, so listing the same id in both
// headers would break a source that includes both.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Most of these are defined in QelSLSkillEventDef.h, which a sender or listener includes to reach
// the fields. SQelEventBotCaution_Nfy and SQelEventSobSocialAction are not among the structures
// defined there.
struct SQelEventBotCaution_Nfy;
struct SQelEventCommuTargetSelect;
struct SQelEventMobTransform;
struct SQelEventRpBonusSetupRes;
struct SQelEventSetSkillPassiveEffect;
struct SQelEventSobBuffActivate;
struct SQelEventSobBuffAutoRecover;
struct SQelEventSobBuffDrop;
struct SQelEventSobBuffRefreshAll;
struct SQelEventSobCastingDirect;
struct SQelEventSobMarkRelease;
struct SQelEventSobMarkSelect;
struct SQelEventSobQZBSkillAction;
struct SQelEventSobSkillAction;
struct SQelEventSobSkillActioned;
struct SQelEventSobSkillAffectingCancel;
struct SQelEventSobSkillCancel;
struct SQelEventSobSkillCasting;
struct SQelEventSobSocialAction;
struct SQelEventSobSocialActionCooling;
struct SQelEventTransform;

extern RWS::CEventId g_EventSobSkillCancel;
template <>
struct RWS::SPayloadOf<g_EventSobSkillCancel> {
    using type = SQelEventSobSkillCancel;
};
extern RWS::CEventId g_EventSobSkillAffectingCancel;
template <>
struct RWS::SPayloadOf<g_EventSobSkillAffectingCancel> {
    using type = SQelEventSobSkillAffectingCancel;
};
extern RWS::CEventId g_EventSobSkillCasting;
template <>
struct RWS::SPayloadOf<g_EventSobSkillCasting> {
    using type = SQelEventSobSkillCasting;
};
extern RWS::CEventId g_EventSobSkillAction;
// The payload holds a pointer to byResultCount results and not the results themselves. Copying the
// structure copies that pointer, so a listener that needs the results after the delivery has to
// copy the array too.
template <>
struct RWS::SPayloadOf<g_EventSobSkillAction> {
    using type = SQelEventSobSkillAction;
};
extern RWS::CEventId g_EventSobSkillActioned;
template <>
struct RWS::SPayloadOf<g_EventSobSkillActioned> {
    using type = SQelEventSobSkillActioned;
};
extern RWS::CEventId g_EventSobSkillAdd;
template <>
struct RWS::SPayloadOf<g_EventSobSkillAdd> {
    using type = void;
};
extern RWS::CEventId g_EventSobSkillUpgrade;
template <>
struct RWS::SPayloadOf<g_EventSobSkillUpgrade> {
    using type = void;
};
extern RWS::CEventId g_EventSobQZBSkillAdd;
template <>
struct RWS::SPayloadOf<g_EventSobQZBSkillAdd> {
    using type = void;
};
extern RWS::CEventId g_EventSobQZBSkillAction;
// As with the skill action, the character state is reached through a pointer, so keeping the
// payload does not keep the state.
template <>
struct RWS::SPayloadOf<g_EventSobQZBSkillAction> {
    using type = SQelEventSobQZBSkillAction;
};
extern RWS::CEventId g_EventSobSocialAction;
template <>
struct RWS::SPayloadOf<g_EventSobSocialAction> {
    using type = SQelEventSobSocialAction;
};
extern RWS::CEventId g_EventSobSocialActionCooling;
template <>
struct RWS::SPayloadOf<g_EventSobSocialActionCooling> {
    using type = SQelEventSobSocialActionCooling;
};
extern RWS::CEventId g_EventSkillInit;
template <>
struct RWS::SPayloadOf<g_EventSkillInit> {
    using type = void;
};
extern RWS::CEventId g_EventSetSkillPassiveEffect;
template <>
struct RWS::SPayloadOf<g_EventSetSkillPassiveEffect> {
    using type = SQelEventSetSkillPassiveEffect;
};
extern RWS::CEventId g_EventSobBuffDrop;
template <>
struct RWS::SPayloadOf<g_EventSobBuffDrop> {
    using type = SQelEventSobBuffDrop;
};
extern RWS::CEventId g_EventSobBuffRefreshAll;
template <>
struct RWS::SPayloadOf<g_EventSobBuffRefreshAll> {
    using type = SQelEventSobBuffRefreshAll;
};
extern RWS::CEventId g_EventSobBuffActivate;
template <>
struct RWS::SPayloadOf<g_EventSobBuffActivate> {
    using type = SQelEventSobBuffActivate;
};
extern RWS::CEventId g_EventSobFakeBuffAdd;
template <>
struct RWS::SPayloadOf<g_EventSobFakeBuffAdd> {
    using type = void;
};
extern RWS::CEventId g_EventSobFakeBuffDrop;
// Same payload type as g_EventSobBuffDrop. One handler body can serve both, but nothing in the
// payload says whether the buff was a fake one; that is known from the id alone.
template <>
struct RWS::SPayloadOf<g_EventSobFakeBuffDrop> {
    using type = SQelEventSobBuffDrop;
};
extern RWS::CEventId g_EventSobFakeBuffRefreshAll;
// Shares the type of g_EventSobBuffRefreshAll, including its borrowed list: pBuffInfo is to be
// read for byCount entries, and a count of 0 leaves nothing to read.
template <>
struct RWS::SPayloadOf<g_EventSobFakeBuffRefreshAll> {
    using type = SQelEventSobBuffRefreshAll;
};
extern RWS::CEventId g_EventSobFakeBuffActivate;
// Shares the type of g_EventSobBuffActivate, so a field added for one message appears in the
// other.
template <>
struct RWS::SPayloadOf<g_EventSobFakeBuffActivate> {
    using type = SQelEventSobBuffActivate;
};
extern RWS::CEventId g_EventSobBuffAutoRecover;
template <>
struct RWS::SPayloadOf<g_EventSobBuffAutoRecover> {
    using type = SQelEventSobBuffAutoRecover;
};
extern RWS::CEventId g_EventSobCastingDirect;
// This payload points at the actor itself where its neighbours name an object by hSerialId. The
// raw pointer does not keep the actor alive, so it is unsuited to being stored for later.
template <>
struct RWS::SPayloadOf<g_EventSobCastingDirect> {
    using type = SQelEventSobCastingDirect;
};
extern RWS::CEventId g_EventSobRevivalNotify;
template <>
struct RWS::SPayloadOf<g_EventSobRevivalNotify> {
    using type = void;
};
extern RWS::CEventId g_EventRpBonusSetupRes;
template <>
struct RWS::SPayloadOf<g_EventRpBonusSetupRes> {
    using type = SQelEventRpBonusSetupRes;
};
extern RWS::CEventId g_EventFriendAdd_Res;
template <>
struct RWS::SPayloadOf<g_EventFriendAdd_Res> {
    using type = void;
};
extern RWS::CEventId g_EventFriendDel_Res;
template <>
struct RWS::SPayloadOf<g_EventFriendDel_Res> {
    using type = void;
};
extern RWS::CEventId g_EventCommuTargetSelect;
template <>
struct RWS::SPayloadOf<g_EventCommuTargetSelect> {
    using type = SQelEventCommuTargetSelect;
};
extern RWS::CEventId g_EventCommuTargetRelease;
// Has no payload, unlike the selection, so a listener that must know which target was released has
// to remember it from g_EventCommuTargetSelect.
template <>
struct RWS::SPayloadOf<g_EventCommuTargetRelease> {
    using type = void;
};
extern RWS::CEventId g_EventBotCaution_Nfy;
template <>
struct RWS::SPayloadOf<g_EventBotCaution_Nfy> {
    using type = SQelEventBotCaution_Nfy;
};
extern RWS::CEventId g_EventTransform;
// Carries the whole aspect state by value, so a copy of the payload stays complete.
// g_EventMobTransform carries just a table index, which the listener has to look up.
template <>
struct RWS::SPayloadOf<g_EventTransform> {
    using type = SQelEventTransform;
};
extern RWS::CEventId g_EventMobTransform;
template <>
struct RWS::SPayloadOf<g_EventMobTransform> {
    using type = SQelEventMobTransform;
};
extern RWS::CEventId g_EventSobTargetMarkSelect;
// The payload's name drops the Target of the id. It holds a lone serial, as the release payload
// does, yet the two are distinct types, so passing one for the other does not compile.
template <>
struct RWS::SPayloadOf<g_EventSobTargetMarkSelect> {
    using type = SQelEventSobMarkSelect;
};
extern RWS::CEventId g_EventSobTargetMarkRelease;
template <>
struct RWS::SPayloadOf<g_EventSobTargetMarkRelease> {
    using type = SQelEventSobMarkRelease;
};

/*
 * Tells the entity factory which classes it can make and under which names. RegisterEntityType
 * runs the base registration first and then calls the Register template once for each game type.
 * Register takes the name from the class's s_RTTI, creates the matching factory type and hands
 * both to RegisterType. Events, conditions, actions and containers all pass through that one call,
 * so the class name is what tells them apart. A new type needs the include of its factory type and
 * one Register line in its block.
 */
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"

#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActAvatarDead.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActBroadMsg.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActConcCheck.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActCustomEvt.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActDir.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActDirIndicator.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActDoSkill.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActDojo.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActDrop.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActETimerE.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActETimerS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActEscort.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActExcCGroup.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActHint.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActInQJV.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActItem.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActMail.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActMiniNarration.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActNPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActOPCam.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActOPObject.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActObjConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActObjState.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActObjWPS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActOpenWindow.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActOutMsg.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActPIDgn.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActPortal.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActQItem.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActRegCTiming.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActRegQInfo.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActRmvCoupon.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActSToCEvt.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActSWProbSF.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActSendSvrEvt.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActSkipCont.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActSkyDgn.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActTObjFriendly.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActTSState.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActTWaitTS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActTelMinorMatch.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActTelTrevik.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActTelecast.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActVURInfoShow.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActVURStage.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActVURTimeBonus.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActWPSFD.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActWorldPlayScript.h"
#include "VyrShared/VyrTrigger/actions/VyrTSEntityFactoryType_CVyrTSActZQH.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckAttachObj.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckAvatarDead.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckClrQst.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckCustomEvent.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckDistWithNPC.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckHasCoupon.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckInNPC.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckInWorld.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckItem.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckLvl.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckNPCDead.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckOPObject.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckObjItem.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckObjState.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckOutRGN.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckPCCls.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckPCRace.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckProgQuest.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckQItem.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckQJV.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckReputation.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckSToCDelivery.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckSToCEvt.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckTolvarState.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSEntityFactoryType_CVyrTSCheckWItem.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContEnd.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContGAct.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContGCond.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContProposal.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContReward.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContStart.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContSwitch.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContUnifiedNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContUsrSel.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSBindStone.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSClickMob.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSClickNPC.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSClickObject.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSClickSideIcon.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSColObject.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSColRgn.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSDialogOpen.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSFreeBattle.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSItemEquip.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSItemGet.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSItemIdentity.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSItemUpgrade.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSItemUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSLevelCheck.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSParty.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSPrivateShop.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSQuest.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSQuiboMix.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSRB.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSRcvSvrEvt.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSScoutUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSSearchQuest.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSSkillUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSSlotMachine.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSTeleport.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSTolvar.h"
#include "VyrShared/VyrTrigger/events/VyrTSEntityFactoryType_CVyrTSUseMail.h"

// Files a new factory object under a class name. FACTORY_TYPE cannot be deduced from the argument,
// so each call has to spell it out, and nothing here checks that it makes the class the record
// belongs to: a mismatched pair still compiles and puts one class's factory under another's name.
// The factory type must be default-constructible. The template is defined in this .cpp, so it can
// be instantiated just here.
template <class FACTORY_TYPE>
void CVyrTSEntityFactory::Register(const CQelTSRTTI& record)
{
    // The name comes from the record and not from a literal, so a class and its registration
    // cannot drift apart in spelling. CVyrTSContEnd's record, for one, is built with the text
    // "CVyrTSContEnd". Ownership of the factory object moves into RegisterType with the temporary
    // unique_ptr.
    RegisterType(record.GetClassName(), std::make_unique<FACTORY_TYPE>());
}

// The catalogue's types under their class records' names: 28 events, 25
// conditions, 50 actions and 10 containers.
void CVyrTSEntityFactory::RegisterEntityType()
{
    // This override hides the base version, so whatever types the base registers get in through
    // this explicit call alone. It comes first, and the game's types are added to them.
    CQelTSEntityFactory::RegisterEntityType();
    // Events start here. Down to CVyrTSParty the lines follow the order of eEVENT_GEN_TYPE, from
    // click NPC, 0, to party, 24. The order is a help to the reader: no number is passed, and no
    // call uses a result of an earlier one. This file includes the factory-type headers and not
    // the event headers themselves, so it relies on those to bring in the classes whose s_RTTI it
    // names.
    Register<CVyrTSEntityFactoryType_CVyrTSClickNPC>(CVyrTSClickNPC::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSClickObject>(CVyrTSClickObject::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSColObject>(CVyrTSColObject::s_RTTI);
    // The three item events are separate types, one for each of the kinds 3, 4 and 5, although the
    // control factory lists a single item mapper.
    Register<CVyrTSEntityFactoryType_CVyrTSItemUse>(CVyrTSItemUse::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSItemGet>(CVyrTSItemGet::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSItemEquip>(CVyrTSItemEquip::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSScoutUse>(CVyrTSScoutUse::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSRcvSvrEvt>(CVyrTSRcvSvrEvt::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSSkillUse>(CVyrTSSkillUse::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSColRgn>(CVyrTSColRgn::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSRB>(CVyrTSRB::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSClickMob>(CVyrTSClickMob::s_RTTI);
    // The enum skips 12 between click mob, 11, and bind stone, 13. The gap needs no placeholder
    // line, since registration goes by name.
    Register<CVyrTSEntityFactoryType_CVyrTSBindStone>(CVyrTSBindStone::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSSearchQuest>(CVyrTSSearchQuest::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSItemUpgrade>(CVyrTSItemUpgrade::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSTeleport>(CVyrTSTeleport::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSTolvar>(CVyrTSTolvar::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSSlotMachine>(CVyrTSSlotMachine::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSQuiboMix>(CVyrTSQuiboMix::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSPrivateShop>(CVyrTSPrivateShop::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSFreeBattle>(CVyrTSFreeBattle::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSItemIdentity>(CVyrTSItemIdentity::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSUseMail>(CVyrTSUseMail::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSParty>(CVyrTSParty::s_RTTI);
    // The last four events leave the enum's order: their kinds are 26, 29, 28 and 27. When
    // checking this block against eEVENT_GEN_TYPE, compare names here, not positions.
    Register<CVyrTSEntityFactoryType_CVyrTSClickSideIcon>(CVyrTSClickSideIcon::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSDialogOpen>(CVyrTSDialogOpen::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSQuest>(CVyrTSQuest::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSLevelCheck>(CVyrTSLevelCheck::s_RTTI);
    // Conditions start here, with Check in their class names. They use the same Register call as
    // the events, and the factory type named on each line is what decides the class that gets
    // made.
    Register<CVyrTSEntityFactoryType_CVyrTSCheckLvl>(CVyrTSCheckLvl::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckPCCls>(CVyrTSCheckPCCls::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckPCRace>(CVyrTSCheckPCRace::s_RTTI);
    // CVyrTSCheckQItem, CVyrTSCheckItem and CVyrTSCheckWItem differ by one letter, and each name
    // stands twice on its line. Change both places together, as a half-changed line compiles and
    // makes the wrong condition for that name.
    Register<CVyrTSEntityFactoryType_CVyrTSCheckQItem>(CVyrTSCheckQItem::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckClrQst>(CVyrTSCheckClrQst::s_RTTI);
    // Several names exist both as a condition and as an action: SToCEvt, QItem, Item, ObjState,
    // OPObject and AvatarDead. Check or Act in the middle is all that separates the two keys, so a
    // script name with the wrong one selects a different kind of entity and not a spelling variant
    // of the same one.
    Register<CVyrTSEntityFactoryType_CVyrTSCheckSToCEvt>(CVyrTSCheckSToCEvt::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckItem>(CVyrTSCheckItem::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckWItem>(CVyrTSCheckWItem::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckQJV>(CVyrTSCheckQJV::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckObjItem>(CVyrTSCheckObjItem::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckInNPC>(CVyrTSCheckInNPC::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckObjState>(CVyrTSCheckObjState::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckInWorld>(CVyrTSCheckInWorld::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckOPObject>(CVyrTSCheckOPObject::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckHasCoupon>(CVyrTSCheckHasCoupon::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckNPCDead>(CVyrTSCheckNPCDead::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckDistWithNPC>(CVyrTSCheckDistWithNPC::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckSToCDelivery>(CVyrTSCheckSToCDelivery::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckAttachObj>(CVyrTSCheckAttachObj::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckProgQuest>(CVyrTSCheckProgQuest::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckReputation>(CVyrTSCheckReputation::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckTolvarState>(CVyrTSCheckTolvarState::s_RTTI);
    // The condition is spelled CustomEvent, while the action further down is CustomEvt. The names
    // are keys taken from the records, so search for both spellings when working on the pair.
    Register<CVyrTSEntityFactoryType_CVyrTSCheckCustomEvent>(CVyrTSCheckCustomEvent::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckAvatarDead>(CVyrTSCheckAvatarDead::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSCheckOutRGN>(CVyrTSCheckOutRGN::s_RTTI);
    // Actions start here, the longest of the four blocks. Lines with related names are not kept
    // together: CVyrTSActVURStage, CVyrTSActVURTimeBonus and CVyrTSActVURInfoShow stand apart, for
    // example. Search the whole block before adding a type, so that it is not registered twice.
    Register<CVyrTSEntityFactoryType_CVyrTSActQItem>(CVyrTSActQItem::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActItem>(CVyrTSActItem::s_RTTI);
    // A running sEXCEPTION_TIMER points back to an action of this class through pAct. That is a
    // plain pointer which does not keep the action alive, so an action made under this name has to
    // outlast any timer that still uses it. The timer is keyed by the action's container and
    // action ids.
    Register<CVyrTSEntityFactoryType_CVyrTSActETimerS>(CVyrTSActETimerS::s_RTTI);
    // CVyrTSActETimerS and CVyrTSActETimerE differ in their last letter alone, and
    // sEXCEPTION_TIMER can point to the first but not to the second unless it derives from it.
    // Take care not to swap the two lines' arguments.
    Register<CVyrTSEntityFactoryType_CVyrTSActETimerE>(CVyrTSActETimerE::s_RTTI);
    // A new action of this type starts with an invalid event data type and an empty event block,
    // set by its member initialisers. Both have to be filled in before the action describes a real
    // objective.
    Register<CVyrTSEntityFactoryType_CVyrTSActSToCEvt>(CVyrTSActSToCEvt::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActNPCConv>(CVyrTSActNPCConv::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActRegQInfo>(CVyrTSActRegQInfo::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActDir>(CVyrTSActDir::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActOPCam>(CVyrTSActOPCam::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActTWaitTS>(CVyrTSActTWaitTS::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActInQJV>(CVyrTSActInQJV::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActTSState>(CVyrTSActTSState::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActPortal>(CVyrTSActPortal::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActObjState>(CVyrTSActObjState::s_RTTI);
    // The position of a line says nothing about an entity's type number. That number comes from
    // the class's own GetEntityType, such as 0x20000002 for CVyrTSActSToCEvt, so moving a line
    // within the block does not renumber anything.
    Register<CVyrTSEntityFactoryType_CVyrTSActConcCheck>(CVyrTSActConcCheck::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActObjConv>(CVyrTSActObjConv::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActHint>(CVyrTSActHint::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActSendSvrEvt>(CVyrTSActSendSvrEvt::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActVURStage>(CVyrTSActVURStage::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActOpenWindow>(CVyrTSActOpenWindow::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActVURTimeBonus>(CVyrTSActVURTimeBonus::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActTelecast>(CVyrTSActTelecast::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActDirIndicator>(CVyrTSActDirIndicator::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActOPObject>(CVyrTSActOPObject::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActDrop>(CVyrTSActDrop::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActRmvCoupon>(CVyrTSActRmvCoupon::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActEscort>(CVyrTSActEscort::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActVURInfoShow>(CVyrTSActVURInfoShow::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActWorldPlayScript>(CVyrTSActWorldPlayScript::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActSWProbSF>(CVyrTSActSWProbSF::s_RTTI);
    // The conversation actions are three types, for NPC, object and PC, spread over this block.
    // Each needs its own line, as registering one does nothing for the other two.
    Register<CVyrTSEntityFactoryType_CVyrTSActPCConv>(CVyrTSActPCConv::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActCustomEvt>(CVyrTSActCustomEvt::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActTelTrevik>(CVyrTSActTelTrevik::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActTelMinorMatch>(CVyrTSActTelMinorMatch::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActPIDgn>(CVyrTSActPIDgn::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActZQH>(CVyrTSActZQH::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActDoSkill>(CVyrTSActDoSkill::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActTObjFriendly>(CVyrTSActTObjFriendly::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActBroadMsg>(CVyrTSActBroadMsg::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActMiniNarration>(CVyrTSActMiniNarration::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActRegCTiming>(CVyrTSActRegCTiming::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActExcCGroup>(CVyrTSActExcCGroup::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActSkipCont>(CVyrTSActSkipCont::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActObjWPS>(CVyrTSActObjWPS::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActDojo>(CVyrTSActDojo::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActOutMsg>(CVyrTSActOutMsg::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActWPSFD>(CVyrTSActWPSFD::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActMail>(CVyrTSActMail::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActAvatarDead>(CVyrTSActAvatarDead::s_RTTI);
    Register<CVyrTSEntityFactoryType_CVyrTSActSkyDgn>(CVyrTSActSkyDgn::s_RTTI);
    // Containers start here. Their factory types are named CVyrTSContFactoryType, not
    // CVyrTSEntityFactoryType, and their headers lie in the containers directory, but they go
    // through the same template. The first five lines follow the type numbers the controllers
    // dispatch on, 0x30000001 to 0x30000005.
    Register<CVyrTSContFactoryType_CVyrTSContGCond>(CVyrTSContGCond::s_RTTI);
    // The start container derives from CVyrTSContGCond and inherits its reading and writing of
    // "yeslnk" and "nolnk". It still needs its own line, because it has its own class name and
    // reports 0x30000002 where the general condition's number is 0x30000001. Code that compares
    // type numbers must therefore test for both if it means either.
    Register<CVyrTSContFactoryType_CVyrTSContStart>(CVyrTSContStart::s_RTTI);
    // Unlike the condition containers with their two links, this one reads and writes a single
    // link, "nextlnk".
    Register<CVyrTSContFactoryType_CVyrTSContGAct>(CVyrTSContGAct::s_RTTI);
    // The reward and end containers add no script properties of their own. What they load and save
    // is what CQelTSCont handles, and their class name and type number are what set them apart.
    Register<CVyrTSContFactoryType_CVyrTSContReward>(CVyrTSContReward::s_RTTI);
    Register<CVyrTSContFactoryType_CVyrTSContEnd>(CVyrTSContEnd::s_RTTI);
    // The VYRTS_CONT_TYPE constants name the five containers above and none of the five from here
    // on. A switch over those constants does not reach these types by name, so check how a
    // controller treats them before relying on such a switch.
    Register<CVyrTSContFactoryType_CVyrTSContUsrSel>(CVyrTSContUsrSel::s_RTTI);
    Register<CVyrTSContFactoryType_CVyrTSContNarration>(CVyrTSContNarration::s_RTTI);
    Register<CVyrTSContFactoryType_CVyrTSContProposal>(CVyrTSContProposal::s_RTTI);
    Register<CVyrTSContFactoryType_CVyrTSContSwitch>(CVyrTSContSwitch::s_RTTI);
    // This closes the list at 113 game types, the sum of the four counts given above the method.
    // Adding or removing a line means changing the count of its block there as well.
    Register<CVyrTSContFactoryType_CVyrTSContUnifiedNarration>(CVyrTSContUnifiedNarration::s_RTTI);
}

/*
 * Judges trigger entities on the client: whether an event entity matches the game event its
 * controller is handling, and whether a condition holds for the avatar at this moment. Event
 * checks settle the event's kind first and then compare the data belonging to that kind, while
 * condition checks read the avatar, its inventory, the quest agency and the controller directly.
 * Both answer with the same result codes, in which kNotNow and kNever are two failures the caller
 * can tell apart. Nothing is stored between calls, so a result describes just the moment it was
 * taken. The remaining functions climb from an entity to its parents, to name it in a log line or
 * to build the key an action carries.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCEntityCheck.h"

#include <algorithm>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckClrQst.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInNPC.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInWorld.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckItem.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckLvl.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckPCCls.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckPCRace.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckProgQuest.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQItem.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQJV.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckReputation.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckWItem.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickMob.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemEquip.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemGet.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSObjectIdxEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSRB.h"
#include "VyrShared/VyrTrigger/events/VyrTSRcvSvrEvt.h"
#include "VyrShared/VyrTrigger/events/VyrTSScoutUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSSkillUse.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCDelivery.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckTolvarState.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"

namespace vyrtsccheck_detail {

// The NPC and monster ids must stay equal to the ones CVyrTSCMain writes into uiClassID when it
// turns a target handle into an info, 3 and 4, or target checks stop matching.
constexpr std::uint32_t kClassAvatar = 1;
constexpr std::uint32_t kClassNpc = 3;
constexpr std::uint32_t kClassMob = 4;
constexpr std::uint32_t kSkillTypeAny = 3;

// An event entity's target type: 0 a monster, 1 an NPC (both of the table index
// given), 2 the avatar itself, 3 any target.
template <class TARGET>
bool TargetMatches(std::int32_t targetType, std::uint32_t tblidx, const TARGET& target)
{
    // Types 3 and 2 ignore the table index. An unknown type matches nothing, and SkillUse relies
    // on that when it passes -1.
    switch (targetType) {
    case 3: return true;
    case 2: return target.uiClassID == kClassAvatar;
    case 1: return target.uiClassID == kClassNpc && target.tblIdx == tblidx;
    case 0: return target.uiClassID == kClassMob && target.tblIdx == tblidx;
    default: return false;
    }
}

template <class TARGET>
bool AnyTargetMatches(std::int32_t targetType, std::uint32_t tblidx, const std::vector<TARGET>& targets)
{
    // An empty target list gives false even for target type 3, because there is no element to
    // match. A caller that accepts a use without a target has to test for that before calling.
    return std::any_of(targets.begin(), targets.end(),
                       [&](const TARGET& t) { return TargetMatches(targetType, tblidx, t); });
}

std::uint32_t BasicSkill(std::uint32_t skill)
{
    // Two skills count as the same when they share a basic skill. Without the tables the skill
    // stands for itself, so the comparison falls back to exact ids.
    CTableContainer* tables = API_GetTableContainer();
    auto* skills = tables ? static_cast<CSkillTable*>(tables->GetTable(CTableContainer::TABLE_SKILL)) : nullptr;
    return skills ? skills->FindBasicSkillTblidx(skill) : skill;
}

unsigned int SkillUse(const CVyrTSSkillUse& event, const CVyrTSTCtrl& ctrl)
{
    // The type in the reported use picks the test: type 3 looks at the skill and its targets,
    // while another type has to equal the type the entity asks for. The RP bonus is tested last in
    // either case.
    const SSkillUseInfo& use = ctrl.GetEventGenSkillUseInfo();
    if (use.eSkillType == kSkillTypeAny) {
        const bool otherSkill = event.idx != 0xFFFFFFFF && BasicSkill(event.idx) != BasicSkill(ctrl.GetEventGenId());
        if (!otherSkill && event.ttype != 2) {
            // Target type 0 asks for a monster, 1 for an NPC; no other type matches a target.
            const std::int32_t targetType = event.ttype == 0 || event.ttype == 1 ? event.ttype : -1;
            if (!AnyTargetMatches(targetType, event.tidx, use.defSkillTargetList))
                return CVyrTSCEntityCheck::kNotNow;
        }
    } else if (static_cast<std::uint32_t>(event.stype) != use.eSkillType) {
        return CVyrTSCEntityCheck::kNotNow;
    }
    // A mask of 0 sets no RP condition, so it has to pass here: the bit test below could never
    // succeed with it.
    if (event.rp == 0)
        return CVyrTSCEntityCheck::kPass;
    // Each bit of rp admits one bonus type: rp 0x5 admits types 0 and 2 and refuses 1. The bound
    // of 6 comes before the shift, so a larger bonus type fails instead of reaching for a higher
    // bit.
    return use.byRpBonusType <= 6 && (event.rp & (1u << use.byRpBonusType)) ? CVyrTSCEntityCheck::kPass
                                                                            : CVyrTSCEntityCheck::kNotNow;
}

unsigned int Region(const CVyrTSColRgn& event, const CVyrTSTCtrl& ctrl)
{
    // The world is settled before the shape, since the coordinates mean nothing in another world.
    // An entity that names no world can never match, whereas one that names a different world is
    // just not met at present.
    const sCOL_RGN_DATA& region = ctrl.GetEventGenColRgnInfo();
    if (event.widx == 0xFFFFFFFF)
        return CVyrTSCEntityCheck::kNever;
    if (event.widx != region.worldIdx)
        return CVyrTSCEntityCheck::kNotNow;
    // Type 2 tests the whole stretch from the begin point to the end point and does not look at
    // cct. Types 0 and 1 test the begin point alone.
    switch (region.eColCheckType) {
    case 2:
        return event.ColCheck(region.fBeginX, region.fBeginZ, region.fEndX, region.fEndZ) ? CVyrTSCEntityCheck::kPass
                                                                                          : CVyrTSCEntityCheck::kNotNow;
    case 0:
    case 1: {
        // cct holds one bit for each of the two point checks: 0x1 lets type 0 through, 0x2 type 1,
        // and 0x3 both.
        const std::uint32_t bit = region.eColCheckType == 0 ? 0x1u : 0x2u;
        if (!(event.cct & bit))
            return CVyrTSCEntityCheck::kNotNow;
        return event.InCheck(region.fBeginX, region.fBeginZ) ? CVyrTSCEntityCheck::kPass : CVyrTSCEntityCheck::kNotNow;
    }
    // An unknown check type is reported as kInvalid, apart from the ordinary failures, because it
    // means bad event data and not a region that was missed.
    default: return CVyrTSCEntityCheck::kInvalid;
    }
}

unsigned int Pass(bool ok)
{
    return ok ? CVyrTSCEntityCheck::kPass : CVyrTSCEntityCheck::kNotNow;
}

// The event kind each event entity type waits for; types 25, 26 and the rest wait for none.
bool KindOf(unsigned int type, std::uint32_t& kind)
{
    // Types 1 to 12 map to the kind one below them and types 13 to 24 to the kind of the same
    // number, so type 5 gives 4, type 13 gives 13, and kind 12 comes from no type in this range.
    // When the function returns false, kind is left as it was.
    if ((type >= 1 && type <= 12) || (type >= 13 && type <= 24)) {
        kind = type <= 12 ? type - 1 : type;
        return true;
    }
    switch (type) {
    case 27: kind = eEVENT_GEN_TYPE_CLICK_SIDE_ICON; return true;
    case 28: kind = eEVENT_GEN_TYPE_DIALOG_OPEN; return true;
    case 29: kind = eEVENT_GEN_TYPE_QUEST; return true;
    case 30: kind = eEVENT_GEN_TYPE_LEVEL_CHECK; return true;
    default: return false;
    }
}

CQelSobAvatar* Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

const CQelSobItemAttr* ItemAttr(const CQelSobItem* item)
{
    return item ? item->GetItemAttr() : nullptr;
}

// How many items of the table index the avatar wears, carries as bags, and
// holds in its bags (stack counts added); with `worn` only whether it wears one.
int ItemCount(std::uint32_t tblidx, bool wornOnly)
{
    CQelSobAvatar* avatar = Avatar();
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    if (!inventory)
        return 0;
    // The sum adds stack counts, not slots: one worn piece and two stacks of 5 and 3 in the bags
    // give 11. With wornOnly the result is still a sum, which callers compare with 0.
    int count = 0;
    // An empty slot arrives here as a null item and adds nothing, so the loops need no check of
    // their own.
    auto add = [&](const CQelSobItem* item) {
        if (const CQelSobItemAttr* attr = ItemAttr(item); attr && attr->m_uiTblidx == tblidx)
            count += attr->m_byStackCount;
    };
    for (int slot = 0; slot < CQelInventory::kEquipSlots; ++slot)
        add(dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetEquipItem(slot))));
    if (wornOnly)
        return count;
    // The bag itself is counted before its contents, so a condition can ask for a bag by its own
    // table index. An empty bag slot leaves bag null, which ends the inner loop at once.
    for (int slot = 0; slot < CQelInventory::kBagSlots; ++slot) {
        auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetBagItem(slot)));
        add(bag);
        for (int i = 0; bag && i < bag->GetChildCount(); ++i)
            add(bag->GetChildItem(i));
    }
    return count;
}

// The delivery condition: every slot still short of its goal by more than the delivery's own
// count, then the server event's item condition; 2 for a failed or broken quest, else 1.
unsigned int Delivery(const CVyrTSCheckSToCDelivery& c, const CVyrTSTCtrl& ctrl)
{
    constexpr std::uint32_t kFailed = 0x1, kError = 0x2, kNone = 0xFFFFFFFF;
    // This comes before the class and binding checks, so a failed or broken quest answers kNever
    // even when no server event is bound.
    if (ctrl.GetCurState() & (kFailed | kError))
        return CVyrTSCEntityCheck::kNever;
    // The class must be confirmed by name before the static_cast below, which checks nothing
    // itself. A controller of another class has no server event to deliver to.
    if (!ctrl.IsDerivedClass("CVyrTSQCtrl"))
        return CVyrTSCEntityCheck::kNotNow;
    const auto& quest = static_cast<const CVyrTSQCtrl&>(ctrl);
    // The count slots read below belong to the delivery form of the block's data, so both the
    // binding and the data type have to be settled before the block is touched.
    if (!quest.IsSToCEvtBound() || quest.GetSToCEvtDataType() != eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM)
        return CVyrTSCEntityCheck::kNotNow;
    const sSTOC_EVT_BLOCK& block = quest.GetSToCEvtBlock();
    const std::pair<std::uint32_t, std::int32_t> items[] = {{c.iidx0, c.icnt0}, {c.iidx1, c.icnt1}, {c.iidx2, c.icnt2}};
    for (const auto& slot : block.uData.sCountSlot) {
        // An unused slot is marked by the index 0xFFFFFFFF. It has to be skipped before the
        // search, or it could pair with a delivery entry that is unused in the same way.
        if (slot.uiIndex == kNone)
            continue;
        const auto* item = std::find_if(std::begin(items), std::end(items),
                                        [&](const auto& entry) { return entry.first == slot.uiIndex; });
        // With a goal of 5 and 2 already counted, a delivery of 2 gives 4 and the slot passes,
        // while a delivery of 3 reaches 5 and the answer is kNotNow. A slot whose index is not
        // delivered, or whose delivered count is -1, is not held back. The sum is taken in 64 bits
        // so that two large counts cannot overflow.
        if (item != std::end(items) && item->second != -1 &&
            static_cast<std::int64_t>(item->second) + slot.nCurCount >= static_cast<std::int64_t>(slot.nCount))
            return CVyrTSCEntityCheck::kNotNow;
    }
    bool held = true;
    // Kinds 0 and 1 want the item worn, kind 2 accepts it worn or in the bags, and kind 3 compares
    // the quest item count with cd1. An index of 0xFFFFFFFF asks for no item and holds, as does a
    // kind not listed here.
    switch (block.ectype) {
    case 0:
    case 1: held = block.cd0 == kNone || ItemCount(block.cd0, true) > 0; break;
    case 2: held = block.cd0 == kNone || ItemCount(block.cd0, false) > 0; break;
    case 3:
        held = block.cd0 == kNone ||
               Logic_GetAvatarQuestItemCount(block.cd0) >= static_cast<int>(block.cd1);
        break;
    default: break;
    }
    return held ? CVyrTSCEntityCheck::kPass : CVyrTSCEntityCheck::kNotNow;
}

// The tournament state the avatar keeps; 0 without an avatar or a tournament.
std::uint8_t TolvarState()
{
    const CQelTTolvar* tolvar = Avatar_Tolvar();
    return tolvar ? tolvar->GetStateInfo().byState : 0;
}

} // namespace vyrtsccheck_detail

unsigned int CVyrTSCEntityCheck::RunEvent(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl)
{
    using namespace vyrtsccheck_detail;
    // The entity type alone decides the static_casts below, so each case label has to belong to
    // the class it casts to. An entity that waits for no event kind passes before the controller
    // is asked about one.
    const unsigned int type = entity.GetEntityType();
    std::uint32_t kind = 0;
    if (!KindOf(type, kind))
        return kPass;
    // The kind must agree before the id is read, because the same id field is compared with an
    // NPC, an item or a server event depending on the kind.
    if (ctrl.GetEventGenType() != kind)
        return kNotNow;
    const std::uint32_t target = ctrl.GetEventGenId();
    switch (type) {
    case CVyrTSClickNPC::ENTITY_TYPE: return Pass(static_cast<CVyrTSClickNPC&>(entity).GetNPCIdx() == target);
    // Both types share one base class and one test. The object index is checked together with the
    // active world, so the same index in another world does not match.
    case 2:
    case 3: {
        const auto& objects = static_cast<CVyrTSObjectIdxEvent&>(entity);
        return Pass(objects.widx == Logic_GetActiveWorldTableId() && objects.HasObjectIdx(target));
    }
    case CVyrTSItemUse::ENTITY_TYPE: {
        // Target type 3 needs no target: an item used on nothing passes too.
        const auto& use = static_cast<CVyrTSItemUse&>(entity);
        return Pass(use.idx == target &&
                    (use.ttype == 3 || AnyTargetMatches(use.ttype, use.tidx, ctrl.GetEventGenItemTargetInfo())));
    }
    case CVyrTSItemGet::ENTITY_TYPE: return Pass(static_cast<CVyrTSItemGet&>(entity).idx == target);
    case CVyrTSItemEquip::ENTITY_TYPE: return Pass(static_cast<CVyrTSItemEquip&>(entity).idx == target);
    case CVyrTSScoutUse::ENTITY_TYPE: {
        const auto& scout = static_cast<CVyrTSScoutUse&>(entity);
        // The use reports a single target, so it is matched directly and not through a list;
        // target type 3 passes whatever that target is.
        return Pass(scout.idx == target && TargetMatches(scout.tt, scout.tidx, ctrl.GetEventGenGaugelUseTargetInfo()));
    }
    case CVyrTSRcvSvrEvt::ENTITY_TYPE: return Pass(static_cast<CVyrTSRcvSvrEvt&>(entity).id == target);
    case CVyrTSSkillUse::ENTITY_TYPE: return SkillUse(static_cast<CVyrTSSkillUse&>(entity), ctrl);
    case CVyrTSColRgn::ENTITY_TYPE: return Region(static_cast<CVyrTSColRgn&>(entity), ctrl);
    case CVyrTSRB::ENTITY_TYPE: {
        const auto& rb = static_cast<CVyrTSRB&>(entity);
        // An index of 0xFFFFFFFF accepts every id. The reported data and cond need one bit in
        // common: cond 0x3 with data 0x2 passes, and data 0 fails against every cond.
        return Pass((rb.idx == 0xFFFFFFFF || rb.idx == target) && (rb.cond & ctrl.GetEventGenRBData()) != 0);
    }
    case CVyrTSClickMob::ENTITY_TYPE: return Pass(static_cast<CVyrTSClickMob&>(entity).mgidx == target);
    default: return kPass; // the kinds without data pass on their kind alone
    }
}

// A failing condition that names a message shows it, with the quest's title,
// only in a shared quest's trial.
unsigned int CVyrTSCEntityCheck::RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl,
                                              const CVyrTSQAgency* quests, bool outMessage)
{
    using namespace vyrtsccheck_detail;
    // The avatar may be null here. Each case that uses it picks its own fallback, such as level 0
    // or bit 31, instead of failing up front.
    CQelSobAvatar* avatar = Avatar();
    const std::uint16_t questId = ctrl.GetTrigger() ? ctrl.GetTrigger()->GetID() : 0xFFFF;
    // Returns the result it was given, so a case can report and fail in one expression. The title
    // is read from the client's quest agency after a check by class name; with another agency or
    // none the message goes out with an empty title.
    auto fail = [&](unsigned int result, const char* message) {
        if (outMessage && message) {
            const auto* client = quests && quests->IsDerivedClass("CVyrTSCQAgency")
                                     ? static_cast<const CVyrTSCQAgency*>(quests)
                                     : nullptr;
            CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, message, 0,
                                               client ? client->GetQuestText(questId) : std::wstring());
        }
        return result;
    };
    switch (entity.GetEntityType()) {
    case CVyrTSCheckLvl::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckLvl&>(entity);
        // Both limits are inclusive: for 10 to 20, level 9 gives kNotNow, 10 and 20 pass, and 21
        // gives kNever. The two failures differ because a level that is too low can still be
        // reached.
        const int level = avatar ? Logic_GetLevel(avatar) : 0;
        if (level < c.minlvl)
            return fail(kNotNow, "DST_QUEST_SHARE_COND_LEVEL");
        return level > c.maxlvl ? fail(kNever, "DST_QUEST_SHARE_COND_LEVEL") : kPass;
    }
    case CVyrTSCheckPCCls::ENTITY_TYPE: {
        // The class number selects one bit of the flags, so class 2 tests 0x4. The remainder keeps
        // the shift below 32, and a missing avatar uses bit 31, which fails unless the flags have
        // that bit set.
        const unsigned int cls = avatar ? Logic_GetPlayerClass(avatar) % 32u : 31u;
        return static_cast<CVyrTSCheckPCCls&>(entity).clsflg & (1u << cls)
                   ? kPass
                   : fail(kNever, "DST_QUEST_SHARE_COND_PC_CLASS");
    }
    case CVyrTSCheckPCRace::ENTITY_TYPE: {
        // Works like the class check: one bit per race, with bit 31 standing in for a missing
        // avatar.
        const unsigned int race = avatar ? Logic_GetPlayerRace(avatar) % 32u : 31u;
        return static_cast<CVyrTSCheckPCRace&>(entity).raceflg & (1u << race)
                   ? kPass
                   : fail(kNever, "DST_QUEST_SHARE_COND_PC_RACE");
    }
    case CVyrTSCheckQItem::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckQItem&>(entity);
        const int n = Logic_GetAvatarQuestItemCount(c.iidx);
        // ct selects the comparison: 0 for exactly icnt, 1 for at least, 2 for at most. With icnt
        // 3 and 4 items held, only 1 passes. An unknown ct fails without a message.
        switch (c.ct) {
        case 0: return n == c.icnt ? kPass : fail(kNotNow, "DST_QUEST_SHARE_COND_QITEM");
        case 1: return n >= c.icnt ? kPass : fail(kNotNow, "DST_QUEST_SHARE_COND_QITEM");
        case 2: return n <= c.icnt ? kPass : fail(kNotNow, "DST_QUEST_SHARE_COND_QITEM");
        default: return kNotNow;
        }
    }
    case CVyrTSCheckClrQst::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckClrQst&>(entity);
        const CVyrTSCompleteQInfo* record = quests ? quests->GetCompletedQInfo() : nullptr;
        // Without an agency or a record nothing counts as cleared, so the condition can then hold
        // only when both lists are empty.
        const auto cleared = [&](std::uint16_t id) { return record && record->HasBeenClearQuest(id); };
        const bool all = std::all_of(c.andlist.begin(), c.andlist.end(), cleared);
        // The empty list needs its own test because any_of gives false on an empty range, while
        // all_of gives true for an empty andlist.
        const bool any = c.orlist.empty() || std::any_of(c.orlist.begin(), c.orlist.end(), cleared);
        return all && any ? kPass : fail(kNotNow, "DST_QUEST_SHARE_COND_COMPLETE");
    }
    case CVyrTSCheckItem::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckItem&>(entity);
        // Worn items, bags and bag contents count together here, unlike the check below, which
        // looks at what is worn.
        return ItemCount(c.iidx, false) >= c.icnt ? kPass : fail(kNotNow, "DST_QUEST_SHARE_COND_ITEM");
    }
    case CVyrTSCheckWItem::ENTITY_TYPE:
        return ItemCount(static_cast<CVyrTSCheckWItem&>(entity).iidx, true) > 0
                   ? kPass
                   : fail(kNotNow, "DST_QUEST_SHARE_COND_EQUIP_ITEM");
    case CVyrTSCheckQJV::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckQJV&>(entity);
        if (c.op < 0 || c.op > 5)
            return kPass;
        // The range has to be tested before the cast to eQJV_ID and the lookup. An id outside it
        // reads as a variable that was never set, which only a var of -1 matches.
        if (c.qjvid < 0 || c.qjvid >= static_cast<int>(eQJV_ID_MAX))
            return c.var == -1 ? kPass : kNotNow;
        // The comparison is unsigned, so a var of -1 matches a stored 0xFFFFFFFF.
        return static_cast<std::uint32_t>(c.var) == ctrl.GetQJV(static_cast<eQJV_ID>(c.qjvid)) ? kPass : kNotNow;
    }
    case CVyrTSCheckInNPC::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckInNPC&>(entity);
        const CQelSobManager* sobs = CQelSobManager::GetInstance();
        CQelSob* npc = sobs ? CQelSobManager::Find(sobs->GetNpcTriggerSerialFromId(c.idx)) : nullptr;
        // An NPC that the client has no object for is treated like one out of reach, so the
        // condition can hold later once the object exists.
        if (!npc || !avatar)
            return fail(kNotNow, "DST_QUEST_SHARE_COND_NPC_REGION");
        const RwV3d a = avatar->GetPosition(), b = npc->GetPosition();
        // The distance is taken on the ground plane and height is ignored. Comparing squares
        // avoids a square root, and the edge counts as inside: with rad 5, offsets of 3 and 4 give
        // 25 against 25 and pass.
        const float dx = a.x - b.x, dz = a.z - b.z;
        return dx * dx + dz * dz <= static_cast<float>(c.rad) * static_cast<float>(c.rad)
                   ? kPass
                   : fail(kNotNow, "DST_QUEST_SHARE_COND_NPC_REGION");
    }
    case CVyrTSCheckInWorld::ENTITY_TYPE:
        return static_cast<CVyrTSCheckInWorld&>(entity).widx == Logic_GetActiveWorldTableId()
                   ? kPass
                   : fail(kNotNow, "DST_QUEST_SHARE_COND_IN_WORLD");
    case CVyrTSCheckProgQuest::ENTITY_TYPE:
        return quests && quests->FindProgressTrigger(static_cast<CVyrTSCheckProgQuest&>(entity).qid) ? kPass : kNever;
    case CVyrTSCheckReputation::ENTITY_TYPE: {
        const auto& c = static_cast<CVyrTSCheckReputation&>(entity);
        // Same pattern as the level check, with inclusive limits and 0 for a missing avatar, but
        // it fails without a message.
        const long long reputation = avatar ? Logic_GetReputation(avatar) : 0;
        if (reputation < c.minrt)
            return kNotNow;
        return reputation > c.maxrt ? kNever : kPass;
    }
    case CVyrTSCheckSToCDelivery::ENTITY_TYPE: return Delivery(static_cast<CVyrTSCheckSToCDelivery&>(entity), ctrl);
    case CVyrTSCheckTolvarState::ENTITY_TYPE:
        return static_cast<CVyrTSCheckTolvarState&>(entity).IsConditionYes(TolvarState()) ? kPass : kNever;
    // Object, coupon, NPC and attachment checks are the server's.
    case 0x1000000A:
    case 0x1000000C:
    case 0x1000000E:
    case 0x1000000F:
    case 0x10000010:
    case 0x10000011:
    case 0x10000013: return NotSupported(entity, ctrl);
    default: return kPass; // custom events, the avatar's death, out of region
    }
}

unsigned int CVyrTSCEntityCheck::NotSupported(const CQelTSEntity& entity, const CVyrTSTCtrl& ctrl)
{
    int trigger = 0, group = 0, cont = 0;
    Where(entity, ctrl, trigger, group, cont);
    CQelTSLog::Log("Not supported condition. Info[%d,%d,%d]. [%s]", trigger, group, cont, QelTSLocation().c_str());
    return kNever;
}

sTS_KEY CVyrTSCEntityCheck::ActionKey(CQelTSEntity& action, const CVyrTSTCtrl& ctrl)
{
    int trigger = 0, group = 0, cont = 0;
    Where(action, ctrl, trigger, group, cont);
    sTS_KEY key;
    key.byKind = 0xFF;
    key.tID = static_cast<std::uint16_t>(trigger);
    // Where reports 255 for an entity without a group, and the key carries group 0 in that case. A
    // missing container is not converted and stays 255.
    key.tgID = static_cast<std::uint8_t>(group == 255 ? 0 : group);
    key.tcID = static_cast<std::uint8_t>(cont);
    // Only an entity derived from CQelTSAction has an action id, so the class is checked by name
    // before the cast and others get 0xFF.
    key.taID = action.IsDerivedClass("CQelTSAction") ? static_cast<CQelTSAction&>(action).GetActionId() : 0xFF;
    return key;
}

void CVyrTSCEntityCheck::Where(const CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, int& triggerId, int& groupId,
                               int& containerId)
{
    // The container is the entity's parent and the group the container's parent, so an entity
    // without a container has no group either. The trigger id comes from the controller instead
    // and is 0xFFFF when it has no trigger. The three outputs are written on every path.
    const auto* cont = dynamic_cast<const CQelTSCont*>(entity.GetParent());
    const auto* group = cont ? dynamic_cast<const CQelTSGroup*>(cont->GetParent()) : nullptr;
    triggerId = ctrl.GetTrigger() ? static_cast<int>(ctrl.GetTrigger()->GetID()) : 0xFFFF;
    groupId = group ? group->GetID() : 255;
    containerId = cont ? cont->GetID() : 255;
}

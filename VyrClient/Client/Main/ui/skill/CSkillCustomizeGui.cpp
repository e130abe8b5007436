// The skill tree window: four item groups on the tree area, one shown at a
// time by the tab; the simulation's skill messages routed to them.
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeItemGroup.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/SkillTreeFamilies.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/text/VyrTextFormat.h"

namespace cskillcustomizegui_detail {

// Builds the skill trees for the avatar's class, puts the avatar's skill icons on them and keeps
// them current as messages arrive. A message names a container slot or a serial, which is resolved
// to a table record; its key and class mask then pick the item and the class groups that show it.
// Groups below kActionGroup are class trees, and actions go to kActionGroup without a class test.
// Trees have to be built before skills are placed, which m_bGenerated tracks. m_byGroupType names
// the group on view, the one that receives updates and scrolling.
constexpr std::uint32_t kUpdateSP = 0x80, kUpdateLevel = 0x2, kUpdateSkillAdded = 0x60, kUpdateRefresh = 0x10,
                        kUpdateQZBAdded = 0x2000, kUpdateAvatarCreated = 0x10000, kUpdateRPBonus = 0x8000,
                        kUpdateSkillReset = 0x20000;
// Closed together with this window in SwitchDialog.
constexpr int kRPBonusSetDialog = 86;
constexpr unsigned int kTutorialClose = 5;
// Compared with the number carried in pData by g_EventPickedUpHide; other places' messages are
// ignored.
constexpr std::uint32_t kTreeDragPlace = 7;
// The tutorial's input kinds that lock the tabs, and its end.
constexpr int kTutorialStatusInput = 53, kTutorialSkillInput = 6;
// Together with kTutorialEnded this is the state change that unlocks the tabs again in
// HandleEvents.
constexpr std::uint32_t kTutorialConcept = 0x10001;
constexpr std::uint32_t kTutorialEnded = 3;

CQelSobAvatar* TreeAvatar()
{
    return CQelSLGlobal::FindAvatar();
}

// Null while there is no avatar, which makes the placing methods below return without touching a
// tree.
CQelAvatarSkillContainer* TreeSkills()
{
    CQelSobAvatar* avatar = TreeAvatar();
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

// Gives 0 when the avatar, its player attributes or its class record is missing, so callers need
// no null test of their own.
std::uint32_t AvatarClassBits()
{
    CQelSobAvatar* avatar = TreeAvatar();
    auto* attr = avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr;
    return attr && attr->m_pPcTbl ? attr->m_pPcTbl->dwClass_Bit_Flag : 0;
}

// The cast is unchecked and relies on TABLE_SKILL naming a table of this type. Callers fall back
// on the record's own index when the result is null.
CSkillTable* TreeSkillTable()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? static_cast<CSkillTable*>(tables->GetTable(CTableContainer::TABLE_SKILL)) : nullptr;
}

} // namespace cskillcustomizegui_detail

using namespace cskillcustomizegui_detail;

CSkillCustomizeGui::CSkillCustomizeGui(const char* name) : CQelPLGui(name) {}

CSkillCustomizeGui::~CSkillCustomizeGui() = default;

int CSkillCustomizeGui::Create()
{
    if (!CQelPLGui::Create("gui\\SkillCustomize.rsr", "gui\\SkillCustomize.srf", "gui\\SkillCustomize.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabSkill"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pSP = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSP"));
    m_pSkillArea = GetComponent("dlgSkill");
    m_pHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    // All eight components are required, because later methods use most of them without a null
    // test. Returning here leaves no signal connected and no message linked.
    if (!m_pRoot || !m_pTitle || !m_pScroll || !m_pTabs || !m_pClose || !m_pSP || !m_pSkillArea || !m_pHelp)
        return 0;

    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CSkillCustomizeGui::OnTabChanged));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CSkillCustomizeGui::OnClickedClose));
    // A changed value and a dragged slider are separate signals, and both have to move the tree.
    m_vecSlots.push_back(m_pScroll->SigValueChanged().Connect(this, &CSkillCustomizeGui::OnScrollChanged));
    m_vecSlots.push_back(m_pScroll->SigSliderMoved().Connect(this, &CSkillCustomizeGui::OnScrollChanged));
    m_vecSlots.push_back(m_pHelp->SigClicked().Connect(this, &CSkillCustomizeGui::OnClickedHelp));
    // These two signals come from the GUI manager rather than from this window, so their handlers
    // check for themselves whether the pointer is over it.
    if (gui::CGUIManager* manager = guis->GetGuiManager()) {
        m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CSkillCustomizeGui::OnCaptureWheelMove));
        m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CSkillCustomizeGui::OnCaptureMouseDown));
    }

    m_pTitle->SetText(DisplayText("DST_SKILL_WINDOW_TITLE").c_str());
    // The first three captions are replaced by class names in GenerateSkillItems. Tabs are added
    // in group order, because OnTabChanged uses the tab index as the group index.
    m_pTabs->AddTab("Skill1", 0);
    m_pTabs->AddTab("Skill2_1", 0);
    m_pTabs->AddTab("Skill2_2", 0);
    m_pTabs->AddTab(DisplayText("DST_SKILL_TAB_ACTION_SKILL").c_str(), 1);

    CTableContainer* tables = API_GetTableContainer();
    // The parser gets its tables before a group can generate a tree. Without a table container it
    // is given null for them.
    CSkillCustomizeParser::SetCommonData(
        TreeSkillTable(),
        tables ? static_cast<CQZBSetTable*>(tables->GetTable(CTableContainer::TABLE_QZB_SET)) : nullptr,
        tables ? static_cast<CActionTable*>(tables->GetTable(CTableContainer::TABLE_ACTION)) : nullptr,
        tables ? tables->GetTextAllTable() : nullptr, guis->GetSurfaceManager());
    // The groups share one area and one scroll bar, so ShowGroup has to hide the others and
    // recalculate the bar. They must exist before ShowGroup below, which uses them unchecked.
    for (auto& group : m_apGroups)
        group = std::make_unique<CSkillCustomizeItemGroup>(m_pSkillArea, m_pScroll);
    ShowGroup(0);
    Show(false);
    EnableSerialize(true);

    // Linked after the groups are made, since HandleEvents calls into them.
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventSobConvertClass, nullptr, 0x7000);
    LinkMsg(g_EventGameServerChangeOut, nullptr, 0x8000);
    LinkMsg(g_EventChangeClassAuthorityChangedNfy, nullptr, 0x8000);
    LinkMsg(g_EventSobCooling, nullptr, 0x8000);
    LinkMsg(g_EventPickedUpHide, nullptr, 0x8000);
    LinkMsg(g_EventTLNotifyLockUnlock, nullptr, 0x8000);
    LinkMsg(g_EventChangeWorldConceptState, nullptr, 0x8000);
    LinkMsg(g_EventSkillSelectMode, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// Messages, the update function and slots are cut off first so that nothing calls into the groups
// while they go. The groups are freed before DestroyComponents because they were built on the
// skill area and the scroll bar.
void CSkillCustomizeGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventSobConvertClass);
        UnLinkMsg(g_EventGameServerChangeOut);
        UnLinkMsg(g_EventChangeClassAuthorityChangedNfy);
        UnLinkMsg(g_EventSobCooling);
        UnLinkMsg(g_EventPickedUpHide);
        UnLinkMsg(g_EventTLNotifyLockUnlock);
        UnLinkMsg(g_EventChangeWorldConceptState);
        UnLinkMsg(g_EventSkillSelectMode);
        m_bLinked = false;
    }
    // Done whether or not the window is open; SwitchDialog may have removed it already.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    m_vecSlots.clear();
    for (auto& group : m_apGroups)
        group.reset();
    DestroyComponents();
    m_pTitle = m_pSP = nullptr;
    m_pScroll = nullptr;
    m_pTabs = nullptr;
    m_pClose = m_pHelp = nullptr;
    m_pSkillArea = nullptr;
    CQelPLGui::Destroy();
}

// Tree i of the class family goes to group i and names tab i. Without a matching family the class
// groups stay empty, while the action tree is built regardless.
void CSkillCustomizeGui::GenerateSkillItems()
{
    // Departure [skill-trees-cleared-before-build]: the trees built before are cleared first, where the design
    // builds over them: a second build would free the nodes the first one's items still drive.
    for (auto& group : m_apGroups)
        group->ClearSkillItem();
    if (const skill_tree::ClassFamily* family = skill_tree::FamilyOfClassBits(AvatarClassBits())) {
        for (int i = 0; i < 3; ++i) {
            const skill_tree::ClassTree& tree = (*family)[static_cast<std::size_t>(i)];
            m_apGroups[static_cast<std::size_t>(i)]->GenerateSkillItem(tree.script, tree.classFlag);
            m_pTabs->ChangeTabText(i, DisplayText(tree.caption).c_str());
        }
    }
    m_apGroups[kActionGroup]->GenerateSkillItem(skill_tree::kActionTreeScript, 0);
    // Keeps SwitchDialog from rebuilding at each opening, until g_EventGameServerChangeOut clears
    // it.
    m_bGenerated = true;
    // The scroll bar still reflects the old content, so the current group is shown again to
    // recalculate it.
    ShowGroup(m_byGroupType);
}

// Goes from the slot to the skill, its record and the basic skill's index. An empty slot, or a
// skill without a record or icon, is passed over, so callers may try any slot in the container's
// range.
void CSkillCustomizeGui::PlaceSkill(int slot)
{
    CQelAvatarSkillContainer* skills = TreeSkills();
    CQelSob* skill = skills ? skills->GetSkill(slot) : nullptr;
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pSkillTbl || !skill->GetIcon())
        return;
    auto* record = const_cast<sSKILL_TBLDAT*>(attr->m_pSkillTbl);
    CSkillTable* table = TreeSkillTable();
    // The item is found by the basic skill's index, while the record handed over is the one the
    // avatar holds. ShowRPBonusPreset and ForSkillItem compute the same key, so their effects
    // reach the same item.
    const TBLIDX key = table ? table->FindBasicSkillTblidx(record->tblidx) : record->tblidx;
    // The loop does not stop at the first match: a record whose class mask fits several trees is
    // placed in each of them.
    for (int i = 0; i < kActionGroup; ++i) {
        CSkillCustomizeItemGroup& group = *m_apGroups[static_cast<std::size_t>(i)];
        if (skill_tree::ShowsInTree(group.GetClassBit(), record->dwPC_Class_Bit_Flag))
            group.SetSkillItem(key, skill->GetIcon(), record);
    }
}

// Finds the item as PlaceSkill does, but needs no icon and hands over the skill's attributes, from
// which the group takes the bonus type.
void CSkillCustomizeGui::ShowRPBonusPreset(int slot)
{
    CQelAvatarSkillContainer* skills = TreeSkills();
    CQelSob* skill = skills ? skills->GetSkill(slot) : nullptr;
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pSkillTbl)
        return;
    CSkillTable* table = TreeSkillTable();
    const TBLIDX key = table ? table->FindBasicSkillTblidx(attr->m_pSkillTbl->tblidx) : attr->m_pSkillTbl->tblidx;
    for (int i = 0; i < kActionGroup; ++i) {
        CSkillCustomizeItemGroup& group = *m_apGroups[static_cast<std::size_t>(i)];
        if (skill_tree::ShowsInTree(group.GetClassBit(), attr->m_pSkillTbl->dwPC_Class_Bit_Flag))
            group.SetRPType(key, attr);
    }
}

// A QZB skill is keyed by its set record's own index, with no lookup of a basic skill.
void CSkillCustomizeGui::PlaceQZBSkill(int slot)
{
    CQelAvatarSkillContainer* skills = TreeSkills();
    CQelSob* combo = skills ? skills->GetQZBSkill(slot) : nullptr;
    auto* attr = combo ? dynamic_cast<CQelSobQZBSkillAttr*>(combo->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pQZBSetTbl || !combo->GetIcon())
        return;
    for (int i = 0; i < kActionGroup; ++i) {
        CSkillCustomizeItemGroup& group = *m_apGroups[static_cast<std::size_t>(i)];
        if (skill_tree::ShowsInTree(group.GetClassBit(), attr->m_pQZBSetTbl->dwPC_Class_Bit_Flag))
            group.SetSkillItem(attr->m_pQZBSetTbl->tblidx, combo->GetIcon(), attr->m_pQZBSetTbl);
    }
}

// Walks the slots of the three kinds, empty ones included. It needs built trees, so SwitchDialog
// generates them first when necessary.
void CSkillCustomizeGui::PlaceAllSkills()
{
    for (int slot = 0; slot < CQelSkillContainer::kSkillSlots; ++slot)
        PlaceSkill(slot);
    for (int slot = 0; slot < CQelSkillContainer::kQZBSkillSlots; ++slot)
        PlaceQZBSkill(slot);
    if (CQelAvatarSkillContainer* skills = TreeSkills()) {
        for (int slot = 0; slot < CQelSkillContainer::kActionSkillSlots; ++slot) {
            CQelSob* action = skills->GetActionSkill(slot);
            auto* attr = action ? dynamic_cast<CQelSobActionSkillAttr*>(action->GetSobAttr()) : nullptr;
            // Actions are not filtered by class and go to the action group alone.
            if (attr && attr->m_pActionTbl && action->GetIcon())
                m_apGroups[kActionGroup]->SetSkillItem(attr->m_pActionTbl->tblidx, action->GetIcon(),
                                                       attr->m_pActionTbl);
        }
    }
    // Points and upgrade marks are refreshed once, after the last skill is in place, rather than
    // after each skill.
    SetSPText();
    CheckClassGroups();
}

// Reads the points afresh on each call, so it has to be called whenever they change.
void CSkillCustomizeGui::SetSPText()
{
    std::wstring text;
    const SVyrFormatArg args[] = {SVyrFormatArg(static_cast<int>(Logic_GetSp()))};
    VyrFormatText(DisplayText("DST_SKILL_SP"), args, text);
    m_pSP->SetText(text.c_str());
}

// Leaves out the action group. It is called after changes to points, level, skills or class, which
// can alter what may be upgraded.
void CSkillCustomizeGui::CheckClassGroups()
{
    for (int i = 0; i < kActionGroup; ++i)
        m_apGroups[static_cast<std::size_t>(i)]->CheckUpgradebleSkill();
}

// Asks the class groups three questions and posts at most one notice for each, however many skills
// qualify.
void CSkillCustomizeGui::PostSkillNotices()
{
    // Stops at the first group that answers yes.
    const auto any = [this](auto question) {
        for (int i = 0; i < kActionGroup; ++i)
            if (question(*m_apGroups[static_cast<std::size_t>(i)]))
                return true;
        return false;
    };
    const auto notify = [](const char* title, const char* text) {
        CQelSLEventGenerator::TumoNotify(DisplayText(title).c_str(), DisplayText(text).c_str(), 1, 30.0f);
    };
    if (any([](CSkillCustomizeItemGroup& g) { return g.IsExistUpgradebleSkill(); }))
        notify("DST_SKILL_NOTYFY_UPGRADE_TITLE", "DST_SKILL_NOTYFY_UPGRADE_ALARM");
    if (any([](CSkillCustomizeItemGroup& g) { return g.IsExistTrainableSkill(); }))
        notify("DST_SKILL_NOTYFY_LEARN_MASTER_SKILL_TITLE", "DST_SKILL_NOTYFY_LEARN_MASTER_SKILL_ALARM");
    if (any([](CSkillCustomizeItemGroup& g) { return g.IsExistSelfTrainableSkill(); }))
        notify("DST_SKILL_NOTYFY_LEARN_SELF_SKILL_TITLE", "DST_SKILL_NOTYFY_LEARN_SELF_SKILL_ALARM");
}

// A type of kGroups or more hides every group and leaves the scroll bar alone. The bar is
// recalculated last, for the group now on view.
void CSkillCustomizeGui::ShowGroup(std::uint8_t type)
{
    for (int i = 0; i < kGroups; ++i)
        m_apGroups[static_cast<std::size_t>(i)]->Show(i == type);
    if (type < kGroups)
        m_apGroups[type]->CalcScrollBar();
}

void CSkillCustomizeGui::HandleEvents(RWS::CMsg& msg)
{
    if (!m_pRoot)
        return;
    if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        CQelSobAvatar* avatar = TreeAvatar();
        // Updates about other objects arrive through the same event and are dropped here.
        if (!avatar || update.hSerialId != avatar->GetSerialID())
            return;
        const std::uint32_t type = update.uiUpdateType;
        // The branches exclude one another and are tested in this order, so a type of 0x82 takes
        // the SP branch alone. kUpdateSkillAdded holds two bits, and either 0x20 or 0x40 is enough
        // to enter its branch.
        if (type & kUpdateSP) {
            SetSPText();
            CheckClassGroups();
        } else if (type & kUpdateLevel) {
            CheckClassGroups();
            PostSkillNotices();
        } else if (type & kUpdateSkillAdded) {
            // For the added-skill, added-QZB and bonus updates, uiParam1 is the container slot.
            // The skill is placed before the groups are checked so that the check takes it into
            // account.
            PlaceSkill(static_cast<int>(update.uiParam1));
            CheckClassGroups();
        } else if (type & kUpdateRefresh) {
            PlaceAllSkills();
        } else if (type & kUpdateQZBAdded) {
            PlaceQZBSkill(static_cast<int>(update.uiParam1));
            CheckClassGroups();
        } else if (type & kUpdateAvatarCreated) {
            // Builds empty trees. The icons follow with a refresh update, with single additions,
            // or when the window is opened.
            GenerateSkillItems();
        } else if (type & kUpdateRPBonus) {
            ShowRPBonusPreset(static_cast<int>(update.uiParam1));
        } else if (type & kUpdateSkillReset) {
            // A reset puts back the class trees alone; the action group keeps its items.
            for (int i = 0; i < kActionGroup; ++i)
                m_apGroups[static_cast<std::size_t>(i)]->SetInitSkill();
            PostSkillNotices();
        }
    } else if (msg.Id == g_EventSobConvertClass) {
        CQelSobAvatar* avatar = TreeAvatar();
        const auto* serial = static_cast<const std::uint32_t*>(msg.pData);
        if (avatar && serial && *serial == avatar->GetSerialID())
            CheckClassGroups();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        // The items go together with the flag, so the next avatar creation or opening builds the
        // trees again.
        for (auto& group : m_apGroups)
            group->ClearSkillItem();
        m_bGenerated = false;
    } else if (msg.Id == g_EventChangeClassAuthorityChangedNfy) {
        CheckClassGroups();
    } else if (msg.Id == g_EventSobCooling && msg.pData) {
        const auto& cooling = *static_cast<const SQelEventSobCooling*>(msg.pData);
        // The event carries a serial, not a slot. ForSkillItem turns it into a key and calls the
        // lambda for each group that shows the skill.
        ForSkillItem(cooling.hSerialId, "CSkillCustomizeGui::CoolingEffectProc : Invalid Serial ID",
                     [&](CSkillCustomizeItemGroup& group, TBLIDX key) {
                         group.CoolingEffectProc(key, cooling.bStartOrEnd != 0);
                     });
    } else if (msg.Id == g_EventSkillSelectMode && msg.pData) {
        const auto& select = *static_cast<const SQelEventSkillSelectMode*>(msg.pData);
        ForSkillItem(select.hSkillSerial, "CSkillCustomizeGui::SelectEffectProc : Invalid Serial ID",
                     [&](CSkillCustomizeItemGroup& group, TBLIDX key) { group.SelectEffectProc(key, select.bOn); });
    } else if (msg.Id == g_EventPickedUpHide) {
        // Here pData is a number and not a pointer, so it is compared after a cast and must never
        // be dereferenced.
        if (static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(msg.pData)) == kTreeDragPlace)
            for (auto& group : m_apGroups)
                group->HidePickedUp();
    } else if (msg.Id == g_EventTLNotifyLockUnlock && msg.pData) {
        const auto& lock = *static_cast<const SQelEventTLNotifyLockUnlock*>(msg.pData);
        // Lock type 0 with either input kind acts on all the tabs at once. A nonzero bLock
        // disables them and zero enables them.
        if (lock.byLockType == 0 && (lock.byIndex == kTutorialStatusInput || lock.byIndex == kTutorialSkillInput))
            EnableTabs(lock.bLock == 0);
    } else if (msg.Id == g_EventChangeWorldConceptState && msg.pData) {
        const auto& state = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Unlocks the tabs when the tutorial ends, even if no unlock message came for them.
        if (static_cast<std::uint32_t>(state.eWorldConcept) == kTutorialConcept && state.uiState == kTutorialEnded)
            EnableTabs(true);
    }
}

void CSkillCustomizeGui::EnableTabs(bool enable)
{
    for (int i = 0; i < kGroups; ++i)
        m_pTabs->EnableTab(i, enable);
}

// Resolves a serial to a key and class mask, then runs apply on the matching groups. Action skills
// have no mask and go straight to their own group. An unknown serial raises the caller's assert
// text and changes nothing, and an object without a usable record is passed over silently.
void CSkillCustomizeGui::ForSkillItem(std::uint32_t serial, const char* unknown,
                                      const std::function<void(CSkillCustomizeItemGroup&, TBLIDX)>& apply)
{
    CQelSob* sob = CQelSobManager::Find(serial);
    if (!sob) {
        RWS_ASSERT(false, unknown);
        return;
    }
    if (auto* action = dynamic_cast<CQelSobActionSkillAttr*>(sob->GetSobAttr())) {
        if (action->m_pActionTbl)
            apply(*m_apGroups[kActionGroup], action->m_pActionTbl->tblidx);
        // Returns even when the action has no record, so an action never reaches the class test
        // below.
        return;
    }
    TBLIDX key = INVALID_TBLIDX;
    std::uint32_t mask = 0;
    if (auto* combo = dynamic_cast<CQelSobQZBSkillAttr*>(sob->GetSobAttr()); combo && combo->m_pQZBSetTbl) {
        key = combo->m_pQZBSetTbl->tblidx;
        mask = combo->m_pQZBSetTbl->dwPC_Class_Bit_Flag;
    } else if (auto* skill = dynamic_cast<CQelSobSkillAttr*>(sob->GetSobAttr()); skill && skill->m_pSkillTbl) {
        CSkillTable* table = TreeSkillTable();
        key = table ? table->FindBasicSkillTblidx(skill->m_pSkillTbl->tblidx) : skill->m_pSkillTbl->tblidx;
        mask = skill->m_pSkillTbl->dwPC_Class_Bit_Flag;
    } else {
        return;
    }
    for (int i = 0; i < kActionGroup; ++i) {
        CSkillCustomizeItemGroup& group = *m_apGroups[static_cast<std::size_t>(i)];
        if (skill_tree::ShowsInTree(group.GetClassBit(), mask))
            apply(group, key);
    }
}

// On opening, trees come first, then skills, then the tab, because each step uses the result of
// the one before. Updates are registered only while the window is open.
int CSkillCustomizeGui::SwitchDialog(bool open)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (open) {
        // Departure [skill-trees-built-at-opening]: an opening builds the trees when they are not built yet and
        // places the avatar's skills, where the design leaves both to the avatar's creation and full refresh:
        // a window made after the avatar missed them and would open empty.
        if (!m_bGenerated)
            GenerateSkillItems();
        PlaceAllSkills();
        Show(true);
        const std::uint32_t classBits = AvatarClassBits();
        // Group 1 is tried first, then group 2, and tab 0 is the fallback. An avatar whose class
        // bits match group 2 but not group 1 opens on tab 2.
        const int tab = skill_tree::ShowsInTree(m_apGroups[1]->GetClassBit(), classBits)   ? 1
                        : skill_tree::ShowsInTree(m_apGroups[2]->GetClassBit(), classBits) ? 2
                                                                                           : 0;
        // When the wanted tab is already selected there is no change to report, so the handler is
        // called directly. Either way the group on view and m_byGroupType agree with the tab.
        if (m_pTabs->GetSelectedButtonIndex() == tab)
            OnTabChanged(tab, tab);
        else
            m_pTabs->SelectTab(tab, 1);
        RaiseTop();
        Logic_SendTutorialCondition(3, static_cast<int>(0xFFFFFFFF));
        if (guis)
            guis->AddUpdateFunc(this);
    } else {
        Show(false);
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            if (dialogs->IsOpenDialog(kRPBonusSetDialog))
                dialogs->CloseDialog(kRPBonusSetDialog);
        // The info window is shared, so it is hidden only if this window asked for it; otherwise
        // another window's information would vanish.
        if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
        Logic_SendTutorialCondition(4, static_cast<int>(0xFFFFFFFF));
        if (guis)
            guis->RemoveUpdateFunc(this);
    }
    return 1;
}

// Runs for presses anywhere on the screen. It raises the window when the press is inside it and no
// sibling lies on top at that point.
void CSkillCustomizeGui::OnCaptureMouseDown(const CKey& key)
{
    if (!m_pRoot || !m_pRoot->GetParent() || !IsShow())
        return;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    if (m_pRoot->GetParent()->GetChildComponentReverseAt(x, y) != m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The right and bottom edges are outside: with left 100 and right 400, x = 399 counts and x =
    // 400 does not.
    if (x < screen.left || x >= screen.right || y < screen.top || y >= screen.bottom)
        return;
    RaiseLinked();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RaiseDialogbyUser(kDialogId);
}

// Hidden groups are not updated. The assert reports an invalid group, and the test after it keeps
// that value from indexing the array.
void CSkillCustomizeGui::Update(float elapsed)
{
    RWS_ASSERT(m_byGroupType < kGroups, "CSkillCustomizeGui::Update : Invalid GroupType");
    if (m_byGroupType < kGroups)
        m_apGroups[m_byGroupType]->Update(elapsed);
}

void CSkillCustomizeGui::OnTabChanged(int index, int)
{
    // Clamped before the cast to a byte, so -1 becomes 0 instead of wrapping to 255. An index of
    // 300 becomes 255, for which ShowGroup hides every group.
    m_byGroupType = static_cast<std::uint8_t>(std::clamp(index, 0, 255));
    ShowGroup(m_byGroupType);
}

void CSkillCustomizeGui::OnClickedClose(gui::CComponent*)
{
    // The tutorial can forbid this click, in which case the window stays open.
    if (!Logic_CanMouseInput_in_Tutorial(kTutorialClose))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CSkillCustomizeGui::OnClickedHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

// Moves the group on view and no other; the rest get their bar recalculated when ShowGroup brings
// them up.
void CSkillCustomizeGui::OnScrollChanged(int value)
{
    if (m_byGroupType >= kGroups) {
        RWS_ASSERT(false, "CSkillCustomizeGui::OnScrollChanged : Invalid GroupType");
        return;
    }
    m_apGroups[m_byGroupType]->SetOffset(value);
}

void CSkillCustomizeGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    // The wheel is reported for the whole screen, so a hidden window or a pointer outside the tree
    // area is turned away first.
    if (!IsShow() || !m_pSkillArea || !m_pSkillArea->GetScreenRect().PtInRect(pos))
        return;
    // A window standing over the tree takes the wheel for itself.
    gui::CComponent* window = m_pSkillArea->GetParent();
    // Goes up from the skill area to its window and on to that window's parent, whose children are
    // the windows that might overlap. If either level is missing, the wheel is ignored.
    gui::CComponent* desk = window ? window->GetParent() : nullptr;
    if (!desk)
        return;
    // The child search works in the parent's own coordinates: with the parent's left edge at 10, a
    // pointer at x = 210 is looked up at 200.
    const CRectangle at = desk->GetScreenRect();
    if (desk->GetChildComponentReverseAt(pos.x - at.left, pos.y - at.top) != window)
        return;
    // A positive delta scrolls up: from 50, a delta of 120 gives 50 - 12 = 38. The division is on
    // integers, so a delta between -9 and 9 moves nothing. The upper bound is raised to at least 0
    // because std::clamp needs bounds in order.
    const int value = std::clamp(m_pScroll->GetValue() - delta / 10, 0, std::max(0, m_pScroll->GetMaxValue()));
    m_pScroll->SetValue(value, 1);
}

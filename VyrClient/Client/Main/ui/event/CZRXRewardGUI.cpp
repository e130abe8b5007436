/*
 * Lets the player walk a tree of wish rewards, look at one and ask the server for it. Create
 * builds the tree from the reward table and leaves the dialog hidden; the end of the summoning
 * speech opens it through the dialog manager. Clicks then move between a list view and an item
 * view, with m_pBackNode remembering the way up and m_pSelected the reward on show. The OK button
 * just sends a request, and the answer or a time-out arrives in HandleEvents and closes the
 * dialog. Closing sets a flag, and the next Update deletes the object.
 */
#include "VyrClient/Client/Main/ui/event/CZRXRewardGUI.h"

#include <algorithm>
#include <cwchar>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CZRXDjinnDialogGUI.h"
#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/WishgemRewardTable.h"
#include "shared/tables/WishgemTable.h"
#include "shared/text/VyrTextFormat.h"

namespace czrxreward_detail {

constexpr unsigned int kRewardPriority = 0x8000;
constexpr int kRewardTexts = 18;
constexpr const char* kRewardPage = "ZRXReward.srf";
constexpr std::uint32_t kTextDownColour = 0x0064A3F1; // RGB(241, 163, 100)
// Red sits in the lowest byte, as in the colour above, so these are RGB(255, 247, 181) and
// RGB(255, 247, 220).
constexpr std::uint32_t kListUp = 0x00B5F7FF, kListFocus = 0x00DCF7FF;
constexpr int kListX = 26, kListY = 48, kListGap = 2, kListButtonW = 284, kListButtonH = 25;
// Offsets from the dialog's top left corner; OnMove turns them into screen coordinates.
constexpr int kIconX = 157, kIconY = 90, kIconSize = 32;
// The distance between sibling record ids at each depth of the reward tree, from depth 1 at 100000
// down to depth 5 at 10.
constexpr std::uint32_t kDepthSteps[] = {100000, 10000, 1000, 100, 10};
// Types 1 and 3 both link to a skill, but 3 skips the class filter, the check for an already
// learned skill and the tooltip.
constexpr int kRewardItem = 0, kRewardSkill = 1, kRewardMoney = 2, kRewardSkillPlain = 3;
constexpr std::uint32_t kHurryMs = 60000;
constexpr int kFarewellState = 10, kTimeOverState = 11;
constexpr int kGiveBackEvent = 4, kGiveBackSource = 12, kGiveBackPlace = 2;

// Gives null while no wish concept is to be had, so callers test it. It is looked up anew at each
// use rather than trusted to stay the same.
CQelWorldConceptZRX* RewardConcept()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptZRX*>(concepts->GetWorldConceptController(WORLD_PLAY_ZRX)) : nullptr;
}

CQelSobAvatar* RewardAvatar()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    return sl ? sl->GetSobAvatar() : nullptr;
}

// Zero stands for an unknown class. It matches no skill's class flags, so ShowList then leaves out
// the rewards of type 1.
std::uint32_t AvatarClassBit()
{
    CQelSobAvatar* avatar = RewardAvatar();
    auto* attr = avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr;
    return attr && attr->m_pPcTbl ? attr->m_pPcTbl->dwClass_Bit_Flag : 0;
}

sSKILL_TBLDAT* RewardSkill(std::uint32_t tblidx)
{
    return Logic_GetSkillDataFromTable(tblidx);
}

// Null when the table or the concept is missing, which lets callers fold these cases into one test
// before they read a dialog id.
const sWISHGEM_TBLDAT* SetRecord(CWishgemTable* sets, CQelWorldConceptZRX* wishes)
{
    return sets && wishes ? sets->GetWGMTbldat(wishes->GetWishgemType()) : nullptr;
}

// Callers use the result unchecked and so rely on the dialog being made on first use.
CZRXDjinnDialogGUI* Djinn()
{
    return CZRXDjinnDialogGUI::GetInstance();
}

} // namespace czrxreward_detail

using namespace czrxreward_detail;

CZRXRewardGUI* CZRXRewardGUI::m_pInstance = nullptr;

CZRXRewardGUI::CZRXRewardGUI(const char* name) : CQelPLGui(name) {}

CZRXRewardGUI::~CZRXRewardGUI() = default;

// The instance pointer is set after Create has succeeded, so a half-built dialog is not handed
// out. A failed one still goes through Destroy, which copes with whatever part was made.
void CZRXRewardGUI::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* reward = new CZRXRewardGUI("ZRXRewardGUI");
    if (!reward->Create()) {
        reward->Destroy();
        delete reward;
        return;
    }
    m_pInstance = reward;
    CQelPLGuiManager::GetInstance()->AddGui(reward);
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->RegistDialog(kDialogId, reward, &CZRXRewardGUI::SwitchDialog);
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
    }
}

void CZRXRewardGUI::DeleteInstance()
{
    if (m_pInstance)
        m_pInstance->DestroyNow();
}

// Ends in delete this, so a caller must not touch a member afterwards. The dialog manager and the
// GUI manager let go first, or they would keep a pointer to a deleted object.
void CZRXRewardGUI::DestroyNow()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(kDialogId);
    CQelPLGuiManager::GetInstance()->RemoveGui(this);
    Destroy();
    if (m_pInstance == this)
        m_pInstance = nullptr;
    delete this;
}

bool CZRXRewardGUI::Create()
{
    if (!CQelPLGui::Create("", "gui\\ZRXReward.srf", "gui\\ZRXReward.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pPnlSelectMenu = dynamic_cast<gui::CPanel*>(GetComponent("pnlSelectMenu"));
    m_pBtnSelectMenuBack = dynamic_cast<gui::CButton*>(GetComponent("btnSelectMenuBack"));
    m_pScbScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    m_pPnlSelectItem = dynamic_cast<gui::CPanel*>(GetComponent("pnlSelectItem"));
    m_pBtnSelectItemOK = dynamic_cast<gui::CButton*>(GetComponent("btnSelectItemOK"));
    m_pBtnSelectItemCancel = dynamic_cast<gui::CButton*>(GetComponent("btnSelectItemCancel"));
    m_pSttItemName = dynamic_cast<gui::CStaticBox*>(GetComponent("sttItemName"));
    m_pSttItemText = dynamic_cast<gui::CStaticBox*>(GetComponent("sttItemText"));
    m_pSttTime = dynamic_cast<gui::CStaticBox*>(GetComponent("sttTime"));
    // The casts above give null both for an absent component and for one of another class, so this
    // one test covers a wrong layout. Later methods use these pointers without checking them.
    if (!m_pRoot || !m_pPnlSelectMenu || !m_pBtnSelectMenuBack || !m_pScbScroll || !m_pPnlSelectItem ||
        !m_pBtnSelectItemOK || !m_pBtnSelectItemCancel || !m_pSttItemName || !m_pSttItemText || !m_pSttTime)
        return false;
    m_listReward.Create(m_pRoot, this, &CZRXRewardGUI::OnCreateItem, &CZRXRewardGUI::OnDestroyItem,
                        &CZRXRewardGUI::OnClickedItem, kListX, kListY, kListGap, kVisibleButtons, 0);
    // Tells Destroy and ShowListView that the list exists; Create can fail before this point.
    m_bListMade = true;
    m_pBtnSelectMenuBack->SetText(DisplayText("DST_ZRX_ITEM_BACK").c_str());
    m_pBtnSelectItemOK->SetText(DisplayText("DST_ZRX_ITEM_OK").c_str());
    m_pBtnSelectItemOK->SetTextDownColor(kTextDownColour);
    m_pBtnSelectItemCancel->SetText(DisplayText("DST_ZRX_ITEM_BACK").c_str());
    m_pBtnSelectItemCancel->SetTextDownColor(kTextDownColour);
    m_pSttItemText->SetText(DisplayText("DST_ZRX_ITEM_CONFIRM").c_str());
    m_pSttTime->SetEffectColor(0, 1);
    m_pSttTime->SetEffectMode(1, 1);
    // The slots are kept as members because they hold the connections; Destroy clears them before
    // the components go.
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CZRXRewardGUI::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CZRXRewardGUI::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CZRXRewardGUI::OnMouseLeave));
    m_vecSlots.push_back(m_pBtnSelectMenuBack->SigClicked().Connect(this, &CZRXRewardGUI::OnClickBackBtn));
    m_vecSlots.push_back(m_pScbScroll->SigSliderMoved().Connect(this, &CZRXRewardGUI::OnScrollBarChanged));
    m_vecSlots.push_back(m_pScbScroll->SigValueChanged().Connect(this, &CZRXRewardGUI::OnScrollBarChanged));
    m_vecSlots.push_back(m_pPnlSelectItem->SigPaint().Connect(this, &CZRXRewardGUI::OnPaint));
    m_vecSlots.push_back(m_pBtnSelectItemOK->SigClicked().Connect(this, &CZRXRewardGUI::OnClickOkBtn));
    m_vecSlots.push_back(m_pBtnSelectItemCancel->SigClicked().Connect(this, &CZRXRewardGUI::OnClickCancelBtn));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CZRXRewardGUI::OnCaptureMouseDown));
    m_pZRXConcept = RewardConcept();
    // A missing table does not fail Create. Without texts the labels stay empty, and without the
    // reward table the tree has no entries.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    m_pTextTable = texts ? texts->GetTextTable(kRewardTexts) : nullptr;
    m_pWishgemTable = tables ? static_cast<CWishgemTable*>(tables->GetTable(CTableContainer::TABLE_WISHGEM)) : nullptr;
    m_pRewardTable =
        tables ? static_cast<CWishgemRewardTable*>(tables->GetTable(CTableContainer::TABLE_WISHGEM_REWARD)) : nullptr;
    // The order matters: the tree must exist before it is listed, and ShowList must come after
    // ShowListView, which shows the scroll bar even when the list is too short to need it.
    ShowListView();
    CreateRewardTree(&m_root, 1);
    ShowList(&m_root, 0);
    // Places the icon once by hand, since no move signal has come yet. The arguments are not used.
    OnMove(0, 0);
    guis->AddUpdateFunc(this);
    Show(false);
    // Linked last, so a Create that failed above leaves no messages to unlink.
    LinkMsg(g_EventZRXNarrationEnd, nullptr, kRewardPriority);
    LinkMsg(g_EventZRXReward_Res, nullptr, kRewardPriority);
    LinkMsg(g_EventZRXCollect_Nfy, nullptr, kRewardPriority);
    m_bLinked = true;
    return true;
}

// Also runs after a failed Create, hence the flags around the list and the messages. The list goes
// before the tree because its entries point to tree nodes.
void CZRXRewardGUI::Destroy()
{
    m_srfIcon.UnsetTexture();
    if (m_bListMade)
        m_listReward.Destroy();
    m_bListMade = false;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventZRXNarrationEnd);
        UnLinkMsg(g_EventZRXReward_Res);
        UnLinkMsg(g_EventZRXCollect_Nfy);
    }
    m_bLinked = false;
    m_vecSlots.clear();
    for (gui::CSlot& slot : m_aslotWheel)
        slot = gui::CSlot();
    // Dropping the top children frees the whole tree, as each node owns its children. The two node
    // pointers would dangle, so they are cleared next.
    m_root.vecChild.clear();
    m_pSelected = m_pBackNode = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

// A repeated open or close changes nothing. Closing must not delete the object here, because the
// dialog manager is still inside its call to it; the flag leaves that to the next Update.
int CZRXRewardGUI::SwitchDialog(bool open)
{
    if (IsShow() == open)
        return 1;
    if (open) {
        Show(true);
        return 1;
    }
    Show(false);
    m_bDestroyPending = true;
    return 1;
}

// Gives an empty string when there is no text table.
std::wstring CZRXRewardGUI::RewardText(std::uint32_t id) const
{
    std::wstring text;
    if (m_pTextTable)
        m_pTextTable->GetText(id, &text);
    return text;
}

// Finds children by arithmetic on record ids. Depth 1 tries 100000, 200000 and so on; under
// 100000, depth 2 tries 110000, 120000, and under 110000, depth 3 tries 111000. The depth limit of
// 5 ends the recursion.
void CZRXRewardGUI::CreateRewardTree(SRewardItem* node, int depth)
{
    if (!node || depth < 1 || depth > 5 || !m_pRewardTable)
        return;
    const std::uint32_t step = kDepthSteps[depth - 1];
    const std::uint32_t base = node->pData ? node->pData->tblidx : 0;
    CQelWorldConceptZRX* wishes = RewardConcept();
    const std::uint8_t kind = wishes ? wishes->GetWishgemType() : 0;
    // The first unused id ends the run, so siblings must be numbered without gaps from 1. There is
    // no upper limit on k: under 100000, k = 10 gives 200000, the second top entry, so a gap has
    // to come before that.
    for (std::uint32_t k = 1;; ++k) {
        auto* record = static_cast<sWISHGEM_REWARD_TBLDAT*>(m_pRewardTable->FindData(base + k * step));
        if (!record)
            break;
        // A record for another wishgem type is passed over but does not end the run, since records
        // of the wanted type may follow it.
        if (record->byBall_Type != kind)
            continue;
        auto child = std::make_unique<SRewardItem>();
        child->pData = record;
        child->pParent = node;
        // Taken before the move, which leaves child empty. The node itself stays where it is when
        // the vector grows, so the pointers of its children to it hold.
        SRewardItem* made = child.get();
        node->vecChild.push_back(std::move(child));
        CreateRewardTree(made, depth + 1);
    }
}

// Fills the list with the children of a node, starting at entry top. The root has no record, so
// going back to it leaves the djinn's upper line as it was.
void CZRXRewardGUI::ShowList(SRewardItem* node, int top)
{
    if (!node)
        return;
    m_listReward.ClearItem();
    if (node->pData && m_pTextTable) {
        std::wstring text;
        if (m_pTextTable->GetText(node->pData->dwReward_Category_Dialog, &text))
            Djinn()->SetText(text, CZRXDjinnDialogGUI::DIALOG_UPPER);
    }
    const std::uint32_t classBit = AvatarClassBit();
    for (const auto& child : node->vecChild) {
        if (child->pData->byReward_Type == kRewardSkill) {
            const sSKILL_TBLDAT* skill = RewardSkill(child->pData->dwReward_Link_Tblidx);
            // With class bit 4, a skill flagged 6 is kept (6 & 4 = 4), while one flagged 3 is left
            // out (3 & 4 = 0).
            if (!skill || !(skill->dwPC_Class_Bit_Flag & classBit))
                continue;
        }
        m_listReward.AddItem(RewardText(child->pData->dwReward_Category_Name), child.get());
    }
    m_listReward.m_nTop = top;
    m_listReward.m_bNeedUpdate = true;
    // The range counts every child, those left out for another class too.
    const int range = static_cast<int>(node->vecChild.size()) - kVisibleButtons;
    // Two children more than kVisibleButtons give a range of 2, so the top entry can be 0, 1 or 2.
    // An exact fit gives 0, and the bar still shows.
    if (range < 0) {
        m_pScbScroll->Show(false);
    } else {
        m_pScbScroll->Show(true);
        m_pScbScroll->SetRange(0, range);
        m_pScbScroll->SetValue(top, 0);
    }
}

// Shows the scroll bar whatever the length of the list, so a call to ShowList has to follow and
// hide it again for a short one.
void CZRXRewardGUI::ShowListView()
{
    m_bItemView = false;
    m_pPnlSelectItem->Show(false);
    m_pBtnSelectItemOK->Show(false);
    m_pBtnSelectItemCancel->Show(false);
    m_pSttItemName->Show(false);
    m_pSttItemText->Show(false);
    m_pPnlSelectMenu->Show(true);
    m_pBtnSelectMenuBack->Show(true);
    if (m_bListMade)
        m_listReward.GetDialog()->Show(true);
    m_pScbScroll->Show(true);
}

void CZRXRewardGUI::ShowItemView()
{
    // Lets OnMouseMove offer the tooltip; in the list view the icon is not on show and must not
    // react.
    m_bItemView = true;
    m_pPnlSelectItem->Show(true);
    m_pBtnSelectItemOK->Show(true);
    m_pBtnSelectItemCancel->Show(true);
    m_pSttItemName->Show(true);
    m_pSttItemText->Show(true);
    m_pPnlSelectMenu->Show(false);
    m_pBtnSelectMenuBack->Show(false);
    m_listReward.GetDialog()->Show(false);
    m_pScbScroll->Show(false);
}

// A node with children opens as the next list, and a leaf opens the item view. In both cases its
// parent becomes the place to go back to.
void CZRXRewardGUI::OnClickedItem(int index)
{
    const auto* entry = m_listReward.GetItem(index);
    SRewardItem* node = entry ? entry->itemValue : nullptr;
    if (!node || !node->pData)
        return;
    if (!node->vecChild.empty()) {
        m_pBackNode = node->pParent;
        ShowListView();
        ShowList(node, 0);
        return;
    }
    if (node->pData->byReward_Type == kRewardSkill) {
        CQelSobAvatar* avatar = RewardAvatar();
        CQelAvatarSkillContainer* skills = avatar ? avatar->GetSkillContainer() : nullptr;
        // A skill the avatar already has is refused with a spoken line. Returning here keeps the
        // list on show and m_pSelected unchanged.
        if (skills && skills->GetSkillFromTableId(node->pData->dwReward_Link_Tblidx)) {
            if (const sWISHGEM_TBLDAT* set = SetRecord(m_pWishgemTable, RewardConcept()))
                Djinn()->SetText(static_cast<int>(set->dwNo_Repeat_Dialog), CZRXDjinnDialogGUI::DIALOG_UPPER);
            return;
        }
    }
    m_pBackNode = node->pParent;
    ShowItemView();
    ShowItemInfo(node);
}

// Fills the item view and makes the node the one that OnClickOkBtn will ask for.
void CZRXRewardGUI::ShowItemInfo(SRewardItem* node)
{
    if (!node || !node->pData)
        return;
    const sWISHGEM_REWARD_TBLDAT& reward = *node->pData;
    std::wstring name = RewardText(reward.dwReward_Name);
    // Cleared first, so a reward without a usable icon does not show the one before it.
    m_srfIcon.UnsetTexture();
    const char* icon = nullptr;
    switch (reward.byReward_Type) {
    case kRewardItem:
        if (const sITEM_TBLDAT* item = Logic_GetItemDataFromTable(reward.dwReward_Link_Tblidx)) {
            m_pInfoData = item;
            icon = item->szIcon_Name;
        }
        break;
    case kRewardSkill:
    case kRewardSkillPlain:
        if (const sSKILL_TBLDAT* skill = RewardSkill(reward.dwReward_Link_Tblidx)) {
            m_pInfoData = skill;
            icon = skill->szIcon_Name;
        }
        break;
    case kRewardMoney: {
        icon = "money.PNG";
        const unsigned int level = Logic_GetLevel(RewardAvatar());
        // The sum grows with the avatar's level: a table value of 1000 at level 50 reads as 50000.
        // The formatted text takes the place of the table's name.
        const std::vector<SVyrFormatArg> args{SVyrFormatArg(Logic_FormatKold(reward.dwReward_Kolda * level))};
        SVyrFormatOptions options;
        options.uiMaxLength = 64;
        VyrFormatText(DisplayText("DST_DROPITEM_KOLDA"), args, name, options);
        break;
    }
    default: RWS_ASSERT(false, "Not Define Reward Type"); break;
    }
    if (icon && *icon)
        if (gui::CTexture* texture = Logic_CreateTexture(icon))
            m_srfIcon.SetTexture(texture, 1);
    m_pSttItemName->SetText(name.c_str());
    std::wstring said;
    if (m_pTextTable && m_pTextTable->GetText(reward.dwReward_Category_Dialog, &said))
        Djinn()->SetText(said, CZRXDjinnDialogGUI::DIALOG_UPPER);
    m_pSelected = node;
}

// Climbs one level per press. From the list of B, inside A, inside the root, the first press shows
// A and the second the root; once the back node is null, presses do nothing.
void CZRXRewardGUI::OnClickBackBtn(gui::CComponent*)
{
    if (!m_pBackNode)
        return;
    ShowList(m_pBackNode, 0);
    m_pBackNode = m_pBackNode->pParent;
}

// The back node is the parent of the leaf on show, so going back lands in the list the reward was
// picked from.
void CZRXRewardGUI::OnClickCancelBtn(gui::CComponent* component)
{
    ShowListView();
    OnClickBackBtn(component);
}

// Sends the request and leaves the dialog open. It closes when a good result comes back, so a
// refused wish can be followed by another choice.
void CZRXRewardGUI::OnClickOkBtn(gui::CComponent*)
{
    if (!m_pSelected || !m_pSelected->pData)
        return;
    Djinn()->ShowNormalDialog(false);
    const std::uint32_t tblidx = m_pSelected->pData->tblidx;
    if (!m_pRewardTable || !m_pRewardTable->FindData(tblidx)) {
        RWS_ASSERT(false, "Not Data in Reward Table");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CQelWorldConceptZRX* wishes = RewardConcept();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendZRXRewardReq(wishes ? wishes->GetAltarSerial() : 0xFFFFFFFF, tblidx);
}

void CZRXRewardGUI::OnScrollBarChanged(int value)
{
    m_listReward.m_nTop = value;
    m_listReward.m_bNeedUpdate = true;
}

// One wheel notch is 120: a delta of 120 moves up one entry, and -240 takes 3 to 5. A delta under
// 120 divides to 0 and moves nothing. The list is not touched here but follows through
// OnScrollBarChanged.
void CZRXRewardGUI::OnCaptureWheelMove(int, short delta, CPos&)
{
    if (!IsShow() || !m_pScbScroll->IsVisible())
        return;
    const int value = std::clamp(m_pScbScroll->GetValue() - delta / 120, 0, m_pScbScroll->GetMaxValue());
    m_pScbScroll->SetValue(value, 1);
}

// Called by the list for its buttons; OnDestroyItem deletes what is made here.
gui::CButton* CZRXRewardGUI::OnCreateItem()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    auto* button = new gui::CButton(CRectangle(0, 0, kListButtonW, kListButtonH), static_cast<const wchar_t*>(nullptr),
                                    nullptr, surfaces, false);
    if (surfaces) {
        const gui::CSurface focus = surfaces->GetSurface(kRewardPage, "srfZRXRewardDlgListFoc");
        button->AddSurfaceFocus(focus);
        button->AddSurfaceDown(focus);
    }
    button->SetTextUpColor(kListUp);
    button->SetTextFocusColor(kListFocus);
    button->SetTextDownColor(kListUp);
    button->SetTextStyle(0);
    button->SetTextCoord(17, 4);
    button->SetTextDownCoordDiff(0, 2);
    // The bound keeps the index inside the array of wheel slots if more buttons are asked for.
    if (m_nWheelSlot < kVisibleButtons)
        m_aslotWheel[m_nWheelSlot++] = button->SigMouseWheel().Connect(this, &CZRXRewardGUI::OnCaptureWheelMove);
    return button;
}

void CZRXRewardGUI::OnDestroyItem(gui::CButton* button)
{
    delete button;
}

// The icon is a bare surface, not a component, so it has to be drawn by hand. It hangs on the
// paint signal of the item panel, which ShowListView hides.
void CZRXRewardGUI::OnPaint()
{
    if (m_srfIcon.GetTexture())
        m_srfIcon.Render();
}

// Keeps the icon on the dialog: with the dialog at (100, 50) it is drawn at (257, 140).
void CZRXRewardGUI::OnMove(int, int)
{
    const CRectangle at = m_pRoot->GetScreenRect();
    m_srfIcon.SetRectWH(at.left + kIconX, at.top + kIconY, kIconSize, kIconSize);
}

void CZRXRewardGUI::OnMouseMove(int, int x, int y)
{
    if (!m_bItemView || !m_srfIcon.GetTexture() || !m_pSelected || !m_pSelected->pData)
        return;
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (!tips)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    // The mouse position is relative to the dialog and the icon's rectangle is on the screen. With
    // the dialog at (100, 50), a mouse at (160, 95) becomes (260, 145), which is on the icon.
    const int px = at.left + x, py = at.top + y;
    if (m_srfIcon.PtInRect(px, py)) {
        const int type = m_pSelected->pData->byReward_Type;
        // m_pInfoData is set for items and skills but not for money, where it may still point to
        // an earlier reward, so the type decides whether it is used.
        if (type == kRewardItem || type == kRewardSkill)
            tips->ShowInfoWindow(1,
                                 type == kRewardItem ? CInfoWndManager::INFOWND_STATE_TABLE_ITEM
                                                     : CInfoWndManager::INFOWND_STATE_NOTLEARN_SKILL,
                                 px, py, const_cast<void*>(m_pInfoData), kDialogId);
        return;
    }
    // Closes the tooltip if this dialog asked for it, and leaves one that belongs to another
    // dialog alone.
    if (tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void CZRXRewardGUI::OnMouseLeave(gui::CComponent*)
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (tips && tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void CZRXRewardGUI::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CZRXRewardGUI::Update(float)
{
    // DestroyNow deletes the object, so the return must follow at once.
    if (m_bDestroyPending) {
        DestroyNow();
        return;
    }
    m_pZRXConcept = RewardConcept();
    if (!m_pZRXConcept)
        return;
    const std::uint32_t t = m_pZRXConcept->GetReaminTime();
    // Once the hurry line has been said, a time of 0 is still written as 00:00.
    if (t > 0 || m_bHurryShown) {
        const std::wstring label = DisplayText("DST_ZRX_TIME_LIMIT");
        // The time is in milliseconds: 125000 gives 2 minutes and 5000 / 1000 = 5 seconds, shown
        // as 02:05.
        std::swprintf(m_awcTime, std::size(m_awcTime), L"%ls %02u:%02u", label.c_str(), t / 60000u,
                      (t % 60000u) / 1000u);
        m_pSttTime->SetText(m_awcTime);
        if (t <= kHurryMs && !m_bHurryShown)
            if (const sWISHGEM_TBLDAT* set = SetRecord(m_pWishgemTable, m_pZRXConcept)) {
                Djinn()->SetText(static_cast<int>(set->dwHurry_Dialog), CZRXDjinnDialogGUI::DIALOG_LOWER);
                // Set once the line has been said, so it comes a single time. If no record was
                // found, the next update tries again.
                m_bHurryShown = true;
            }
    } else {
        RWS_ASSERT(false, "WorldConcept Fail");
    }
}

void CZRXRewardGUI::HandleEvents(RWS::CMsg& msg)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Handled before the data check, as it reads no data.
    if (msg.Id == g_EventZRXNarrationEnd) {
        CQelWorldConceptZRX* wishes = RewardConcept();
        // Only the summoning speech opens the choice, not the farewell.
        if (wishes && (wishes->GetState() == 8 || wishes->GetState() == 9) && dialogs)
            dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventZRXReward_Res) {
        const std::uint16_t result = static_cast<const SQelEventZRX_Res*>(msg.pData)->wResult;
        switch (result) {
        case kVyrResultOk:
            // Reaches SwitchDialog, which just hides the dialog and sets the flag, so the object
            // is still alive for the lines after it.
            if (dialogs)
                dialogs->CloseDialog(kDialogId);
            if (CQelWorldConceptZRX* wishes = RewardConcept())
                wishes->ChangeState(kFarewellState);
            break;
        // A full inventory leaves the dialog open, so the player can make room and press OK again.
        case 688:
            if (const sWISHGEM_TBLDAT* set = SetRecord(m_pWishgemTable, RewardConcept()))
                Djinn()->SetText(static_cast<int>(set->dwInventory_Full_Dialog), CZRXDjinnDialogGUI::DIALOG_LOWER);
            break;
        // These refusals pass without a word or an assertion, and the choice stays open.
        case 519:
        case 600:
        case 612:
        case 613:
        case 614:
        case 615:
        case 616:
        case 619:
        case 620:
        case 681: break;
        case 501: RWS_ASSERT(false, "Result is Fail"); break;
        case 749: RWS_ASSERT(false, "Reward Not Found"); break;
        default: RWS_ASSERT(false, "Result Code is Not Found"); break;
        }
        return;
    }
    if (msg.Id == g_EventZRXCollect_Nfy) {
        CQelWorldConceptZRX* wishes = RewardConcept();
        if (const sWISHGEM_TBLDAT* set = SetRecord(m_pWishgemTable, wishes))
            Djinn()->SetText(static_cast<int>(set->dwTimeover_Dialog), CZRXDjinnDialogGUI::DIALOG_LOWER);
        Djinn()->ShowNormalDialog(false);
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
        // Departure [wish-reward-timeout-while-hidden]: a time-out during the speech, before the choice
        // opened, would not reach the hidden dialog's close; it goes all the same, so the next summoning
        // builds its own tree instead of finding this one.
        m_bDestroyPending = true;
        // Without the concept there is no list of wishgems to give back.
        if (!wishes)
            return;
        wishes->ChangeState(kTimeOverState);
        // Raises one event per wishgem, naming the slot it lies in and the slot of its container.
        // Empty entries are skipped.
        for (CQelSobItem* item : wishes->GetWishgems())
            if (item)
                CVyrEventGenerator::DialogEvent(kGiveBackEvent, kGiveBackSource, kGiveBackPlace,
                                                static_cast<int>(item->GetParentItemSlotIdx()),
                                                static_cast<int>(item->GetItemSlotIdx()), 0xFFFFFFFF, 0xFFFFFFFF);
    }
}

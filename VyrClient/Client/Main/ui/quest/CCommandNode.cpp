// A service opened from the menu closes it without the close sound and keeps
// the NPC talk, so the service dialog stands for the same NPC.
#include "VyrClient/Client/Main/ui/quest/CCommandNode.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/quest/CCommandList.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "shared/rules/VyrGuildFunction.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MerchantTable.h"
#include "shared/tables/NPCTable.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "shared/rules/VyrItemRules.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"

namespace ccommandnode_detail {

// Dialog id that Close shuts; it has to be the conversation menu's own id.
constexpr int kMenu = 92;
// The icon's centre, measured from the entry's top left corner.
constexpr int kIconCentreX = 44, kIconCentreY = 34;

// The service commands that close the menu and open a dialog for the NPC.
struct SService {
    int iCommand;
    int iDialog;
};
// Just the commands that need nothing beyond closing and opening belong here; the others have
// their own branch in OnServiceCommand. Commands 0 and 16 share dialog 100.
constexpr SService kServices[] = {{0, 100},  {16, 100}, {2, 103},  {5, 96},  {7, 101}, {8, 102},
                                  {17, 112}, {64, 104}, {66, 122}, {67, 66}, {69, 97}};

// Services pass 0 and leave silently, while exits pass 1. The NPC talk is not ended here; that is
// what Exit adds.
void Close(int sound)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kMenu, sound);
}

void Exit()
{
    // Leaving the conversation also ends the talk, unlike Close(0), after which a service dialog
    // still needs the NPC.
    Close(1);
    Logic_CancelNpcFacing();
}

std::wstring QuestCaption(std::uint32_t textId, const wchar_t* missing)
{
    std::wstring text;
    if (SLQuestPlainText(textId, text))
        return text;
    // The fallback shows the id of the missing text. The format must take exactly one 32-bit
    // integer; both callers' strings fit the 64 characters even with the longest number.
    wchar_t buffer[64];
    std::swprintf(buffer, 64, missing, textId);
    return buffer;
}

CQelSobAvatarAttr* AvatarAttr()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // Null when there is no avatar or its attributes are of another type, so callers must test the
    // result.
    return avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
}

// Bits of the NPC's function flags that OnFunctionCommand tests; the point menu in CCommandList
// was built by the NPC's job instead.
constexpr std::uint32_t kGuildManagerBit = 0x40, kDojoManagerBit = 0x800000;
constexpr int kDojoUpgradeDialog = 110, kUniformDialog = 109, kDojoInfoDialog = 107;
// The guild function whose price is quoted when command 19 asks about founding a dojo.
constexpr unsigned char kHaveDojo = 14;
// Dojo functions that open the upgrade dialog instead of a yes or no question.
constexpr unsigned char kDojoUpgrades[] = {19, 22, 26, 27, 30, 32};

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// The answer sends its request to the NPC the avatar is talking with, so the box keeps it.
sMsgBoxData AtTarget()
{
    sMsgBoxData data;
    data.hNPCHandle = Logic_GetAvatarTargetHandle();
    return data;
}

// The dojo information, uniform and upgrade dialogs, made by the game group when first asked for.
void DojoDialogs()
{
    CVyrEventGenerator::DialogEvent(DIALOG_EVENT_CREATE_DOJO_DIALOGS, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
}

} // namespace ccommandnode_detail

CCommandNode::CCommandNode(CGuiLineTree* tree, int id, gui::CSurface icon, std::wstring caption, NODE_TYPE kind)
    : CGuiLineTreeNode(tree, id), m_eKind(kind)
{
    Build(icon, caption);
}

CCommandNode::CCommandNode(CGuiLineTree* tree, int selection, gui::CSurface icon, int textId)
    : CGuiLineTreeNode(tree, selection), m_eKind(NODE_USER_SELECT)
{
    Build(icon,
          ccommandnode_detail::QuestCaption(static_cast<std::uint32_t>(textId), L"QuestTextTable %d is not present!"));
}

CCommandNode::CCommandNode(CGuiLineTree* tree, int id, gui::CSurface icon, sQUEST_INFO info)
    : CGuiLineTreeNode(tree, id), m_eKind(NODE_QUEST), m_sQuestInfo(info)
{
    Build(icon, ccommandnode_detail::QuestCaption(info.uiTitle, L"QuestTextTable %u is not present"));
}

CCommandNode::~CCommandNode()
{
    // The links are dropped before the button is deleted, so no signal can reach a node that is
    // half destroyed.
    m_slotClick = gui::CSlot();
    m_slotPress = gui::CSlot();
    m_slotRelease = gui::CSlot();
    // The node deletes both widgets itself, although they were created on the dialog's panel.
    delete m_pButton;
    delete m_pIcon;
}

void CCommandNode::Build(gui::CSurface icon, const std::wstring& caption)
{
    using namespace ccommandnode_detail;
    gui::CComponent* panel = m_pMgr->GetDialog();
    MdReemplazarBoton(&m_pButton, caption, panel);
    const int w = icon.m_BaseShot.rtRect.GetWidth(), h = icon.m_BaseShot.rtRect.GetHeight();
    // Negative sizes are clamped to zero, so an empty surface still gives a valid panel and the
    // later calls on m_pIcon need no null test.
    m_pIcon = new gui::CPanel(CRectangle(0, 0, w > 0 ? w : 0, h > 0 ? h : 0), panel,
                              CQelPLGuiManager::GetInstance()->GetSurfaceManager(), icon);
    // The icon lies over the button and is disabled so that it does not take the button's clicks.
    m_pIcon->Enable(false);
    if (w > 0 && h > 0) {
        // Icons under 27 pixels high are doubled; taller ones are scaled to a height of 52 with
        // the width in proportion. A 20 x 20 icon becomes 40 x 40 at offset 24, 14, and a 40 x 40
        // one becomes 52 x 52 at 18, 8. Doubling 26 also gives 52, so sizes do not jump at the
        // limit.
        const unsigned int width = h < 27 ? 2u * w : static_cast<unsigned int>(w) * 104u / (2u * h);
        const unsigned int height = h < 27 ? 2u * h : 52u;
        m_iIconX = kIconCentreX - static_cast<int>(width) / 2;
        m_iIconY = kIconCentreY - static_cast<int>(height) / 2;
        GuiPanelRect(m_pIcon, m_iIconX, m_iIconY, static_cast<int>(width), static_cast<int>(height));
    } else {
        // Without a usable size nothing is scaled, and an icon of 0 x 0 gets the offset 15, 12.
        m_iIconX = 15 - w / 2;
        m_iIconY = 12 - h / 2;
    }
    // Both stay hidden until the tree calls ShowProc, which also gives them their position.
    m_pButton->Show(false);
    m_pIcon->Show(false);
    m_slotClick = m_pButton->SigClicked().Connect(this, &CCommandNode::OnClickCommand);
    m_slotPress = m_pButton->SigPressed().Connect(this, &CCommandNode::OnPressedCommand);
    m_slotRelease = m_pButton->SigReleased().Connect(this, &CCommandNode::OnReleasedCommand);
}

CCommandList* CCommandNode::List() const
{
    // The cast is unchecked, so these nodes may be put only into a CCommandList.
    return static_cast<CCommandList*>(m_pMgr);
}

void CCommandNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pButton->SetPosition(m_nPosX, m_nPosY);
    m_pButton->Show(true);
    // The offset worked out in Build is added to the line's position, so the icon follows its
    // entry when the list scrolls.
    m_pIcon->SetPosition(m_nPosX + m_iIconX, m_nPosY + m_iIconY);
    m_pIcon->Show(true);
}

void CCommandNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pButton->Show(false);
    m_pIcon->Show(false);
}

void CCommandNode::OnPressedCommand(gui::CComponent*)
{
    // Moves the icon one pixel right and down, so it seems to sink with the button.
    const CRectangle at = m_pIcon->GetPosition();
    m_pIcon->SetPosition(at.left + 1, at.top + 1);
}

void CCommandNode::OnReleasedCommand(gui::CComponent*)
{
    // Undoes the press by a relative move, so each release must follow one press or the icon
    // drifts; the next ShowProc sets the exact position again.
    const CRectangle at = m_pIcon->GetPosition();
    m_pIcon->SetPosition(at.left - 1, at.top - 1);
}

void CCommandNode::OnServiceCommand()
{
    using namespace ccommandnode_detail;
    CCommandList* list = List();
    CMultiDialogGui* menu = list->GetOwner();
    // Read before any Close, since the menu loses its partner when it closes; the branches below
    // use this copy.
    const std::uint32_t partner = menu ? menu->GetPartner() : 0xFFFFFFFF;
    // The quests are added at once, which is possible because nothing is cleared and this node
    // stays in the list.
    if (m_nID == 4) {
        list->SendQuest();
        return;
    }
    // Just the builder is stored: clearing the list here would remove the node whose click is
    // still being handled.
    if (m_nID == 6) {
        list->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeGuildMenu;
        return;
    }
    if (m_nID == 3) {
        list->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeBuyBankMenu;
        return;
    }
    // No return follows, so the exit below still works without a partner.
    if (partner == 0xFFFFFFFF)
        RWS_ASSERT(false, "CCommandNode::OnClickCommand, Invalid NPC serial ID");
    if (m_nID == kExit) {
        Exit();
        return;
    }
    // The menu closes before the service dialog opens, and the talk goes on, so the dialog serves
    // the same NPC.
    for (const SService& service : kServices)
        if (service.iCommand == m_nID) {
            Close(0);
            CVyrEventGenerator::NPCDialogOpen(partner, service.iDialog);
            return;
        }
    if (m_nID == 21) {
        list->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeGuildPointMenu;
        return;
    }
    // OnGambleCommand closes the menu itself, and just when its checks pass; a refused draw leaves
    // the menu open.
    if (m_nID == 65) {
        OnGambleCommand(partner);
        return;
    }
    if (m_nID == 15) {
        Close(0);
        if (CGamePacketGenerator* game = Game())
            game->SendGuildWarehouseStart_Req(partner);
        return;
    }
    if (m_nID == 19) {
        Close(0);
        const sVYR_GUILD_FUNCTION_INFO* dojo = Vyr_GetGuildFunctionInfo(static_cast<eVYR_GUILD_FUNCTION>(kHaveDojo));
        // Close(0) has not ended the talk, so the avatar's target is still this NPC. If the
        // function's data is missing, the price shown is 0.
        sMsgBoxData data = AtTarget();
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->FormattedAlarmMessage("DST_DOJO_ASK_ESTABLISHMENT", 0, &data,
                                          static_cast<unsigned int>(dojo ? dojo->dwKolda : 0));
        return;
    }
    if (m_nID == 20) {
        // The dialogs are requested first, because the page call below needs the information
        // window to exist.
        DojoDialogs();
        // The window always opens on its information page.
        if (!s_pfnDojoInfoPage || !s_pfnDojoInfoPage(0))
            RWS_WARNING(false, "CCommandNode::OnClickCommand, Not exist CDojoInfoGui instance");
        Close(0);
        CVyrEventGenerator::NPCDialogOpen(partner, kDojoInfoDialog);
        return;
    }
    if (m_nID == 23) {
        DojoDialogs();
        Close(0);
        CVyrEventGenerator::NPCDialogOpen(partner, kUniformDialog);
        return;
    }
    if (m_nID == 1) {
        CQelSobAvatarAttr* avatar = AvatarAttr();
        if (!avatar)
            return;
        sMsgBoxData data;
        // The partner travels in the box's data, so the answer knows which NPC was asked.
        sMsgBoxNpcView{partner}.Write(data);
        // Level 30 with m_uiSp at 4 gives 30 - 4 - 1 = 25 points in the question. Both values are
        // cast to int first, so the subtraction is signed and cannot wrap.
        const int points = static_cast<int>(avatar->m_byLevel) - static_cast<int>(avatar->m_uiSp) - 1;
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->FormattedAlarmMessage("DST_NPC_SKILL_POINT_RESET_MSG", 0, &data, points,
                                          Logic_FormatKold(Vyr_GetRequiredKoldaForNpcSkillInit(avatar->m_byLevel)));
        return;
    }
    // An id without a branch is logged and the menu stays open.
    RWS_WARNING(false, "Wrong command Type : " << int(m_eKind) << "ID : " << m_nID);
}

void CCommandNode::OnClickCommand(gui::CComponent*)
{
    using namespace ccommandnode_detail;
    CCommandList* list = List();
    // The kind must be tested before the id, because ids repeat between menus: 1 resets skills as
    // a command but is a slot in the warehouse menu, and 14 means contribution only in the guild
    // menu.
    switch (m_eKind) {
    case NODE_COMMAND: OnServiceCommand(); return;
    case NODE_QUEST:
        if (m_nID == kExit) {
            Exit();
            return;
        }
        // A value of 1 shows the quest's message first; otherwise the quest is run directly. Both
        // need the event type and target stored in the list.
        if (m_sQuestInfo.bVisitOP == 1)
            CVyrEventGenerator::QuestMessage(&m_sQuestInfo, list->m_eEventType, list->m_uiQuestTargetID);
        else
            CQelSLEventGenerator::DoQuest(m_sQuestInfo, list->m_eEventType, list->m_uiQuestTargetID, 1);
        Close(0);
        return;
    case NODE_QUEST_TEXT:
        // Closes without ending the NPC talk, unlike the exits that go through Exit.
        if (m_nID == kExit)
            Close(1);
        return;
    case NODE_USER_SELECT:
        // Leaving counts as an answer too: 255 with a false result, so the waiting request is not
        // left open. The answer goes out before the menu closes, and the list then forgets the
        // sync unit, so a further call sends nothing.
        if (m_nID == kExit)
            list->SendUserSelect(255, false);
        else
            list->SendUserSelect(m_nID & 0xFF, true);
        Close(1);
        return;
    case NODE_TOURNAMENT_EXIT:
        if (m_nID != kExit)
            return;
        // The exit answers the request named by the list's key, with 255 in place of a choice.
        CQelSLEventGenerator::TSTrevikTeleport_Res(list->m_sTSKey, 255, 1);
        Close(1);
        return;
    case NODE_GUILD: OnGuildCommand(); return;
    case NODE_GUILD_FUNCTION: OnFunctionCommand(); return;
    case NODE_CONTRIBUTION: OnContributionCommand(); return;
    case NODE_BUY_BANK: OnBuyBankCommand(); return;
    default: return;
    }
}

// The draw is paid for at the server: here only what the avatar holds is checked before the machine plays.
void CCommandNode::OnGambleCommand(std::uint32_t partner)
{
    using namespace ccommandnode_detail;
    // The prize needs a free item slot, so a full bag is refused before anything else is looked
    // at.
    if (!Logic_FindEmptyItemSlot()) {
        Alarm("DST_ITEM_BAG_FULL");
        return;
    }
    // The NPC must still be present in the world before its table data is read.
    const sNPC_TBLDAT* npc = CQelSobManager::Find(partner) ? Logic_GetNPCDataFromSob(partner) : nullptr;
    if (!npc) {
        RWS_ASSERT(false, "CMultiDialogGui::OnClickCommand : Invalid NPC SerialID");
        return;
    }
    const sMERCHANT_TBLDAT* merchant = CMultiDialogGui::GambleMerchant(*npc);
    if (!merchant)
        return;
    constexpr unsigned int kPointMachineMoney = 10000;
    // What dwNeed_Mileage counts depends on the sell type: money for 8, Trevik points for 6. Type
    // 6 costs money as well, so a need of 50 asks for 50 points and 10000 Kolda. Other types are
    // not checked here.
    if (merchant->bySell_Type == 8 && Logic_GetKolda() < merchant->dwNeed_Mileage) {
        Alarm("DST_LACK_OF_KOLDA");
        return;
    }
    if (merchant->bySell_Type == 6) {
        if (Logic_GetTrevikPoint() < merchant->dwNeed_Mileage) {
            Alarm("DST_GAMBLE_NOT_ENOUGH_TREVIK_POINT");
            return;
        }
        if (Logic_GetKolda() < kPointMachineMoney) {
            Alarm("DST_LACK_OF_KOLDA");
            return;
        }
    }
    CQelSLEventGenerator::GambleAniStart(partner);
    Close(0);
}

// A warehouse slot asks for its price first; the answer sends the purchase.
void CCommandNode::OnBuyBankCommand()
{
    using namespace ccommandnode_detail;
    if (m_nID == kExit) {
        Exit();
        return;
    }
    CMultiDialogGui* menu = List()->GetOwner();
    const std::uint32_t partner = menu ? menu->GetPartner() : 0xFFFFFFFF;
    // The node id is the slot, 1 or 2. The item is looked up again for its price; if there is
    // none, the menu closes without a question.
    if (const sITEM_TBLDAT* item = CCommandList::BankSlotItem(partner, m_nID)) {
        sMsgBoxData data;
        // The box carries both the NPC and the slot, since this menu is closed by the time the
        // player answers.
        sMsgBoxNpcView{partner, static_cast<std::uint8_t>(m_nID)}.Write(data);
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->FormattedAlarmMessage("DST_WAREHOUSE_WANT_YOU_BUY", 0, &data, Logic_FormatKold(item->dwCost));
    }
    Close(1);
}

void CCommandNode::OnGuildCommand()
{
    using namespace ccommandnode_detail;
    CCommandList* list = List();
    CMultiDialogGui* menu = list->GetOwner();
    // Entries 12 and 14 store a submenu's builder and keep the menu open for it; the others close
    // the menu.
    switch (m_nID) {
    case 9: {
        Close(0);
        // The founding question carries the NPC's handle, whereas the two dissolve messages below
        // are raised without data.
        sMsgBoxData data = AtTarget();
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_GUILD_DO_MAKE", 0, &data);
        return;
    }
    case 10:
        Close(0);
        Alarm("DST_GUILD_DO_DISSOLVE");
        return;
    case 11:
        Close(0);
        Alarm("DST_GUILD_CANCEL_DISSOLVE");
        return;
    case 12: list->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeGuildPointMenu; return;
    case 14: list->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeGuildContributionMenu; return;
    case 23: {
        // The menu forgets its partner as it closes.
        const std::uint32_t partner = menu ? menu->GetPartner() : 0xFFFFFFFF;
        DojoDialogs();
        Close(0);
        CVyrEventGenerator::NPCDialogOpen(partner, kUniformDialog);
        return;
    }
    case kExit: Exit(); return;
    default: return;
    }
}

void CCommandNode::OnFunctionCommand()
{
    using namespace ccommandnode_detail;
    if (m_nID == kExit) {
        Exit();
        return;
    }
    // The point menu was built for the avatar's target, so the same handle is used here instead of
    // the menu's partner.
    const std::uint32_t target = Logic_GetAvatarTargetHandle();
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(target);
    if (!npc) {
        RWS_WARNING(false, "Not exist NPC table of handle : " << target);
        Close(1);
        return;
    }
    // Reverses the numbering of the point menu: entry 46 is function 17. The exit has to be
    // handled before this, as its id is not a function.
    const auto function = static_cast<unsigned char>(m_nID - CCommandList::kFirstFunction);
    const sVYR_GUILD_FUNCTION_INFO* info = Vyr_GetGuildFunctionInfo(static_cast<eVYR_GUILD_FUNCTION>(function));
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (info && alarms) {
        const std::wstring name = Logic_GetGuildFunctionString(function);
        const int points = static_cast<int>(info->dwPoint);
        const std::wstring money = Logic_FormatKold(info->dwKolda);
        sMsgBoxData data;
        data.hNPCHandle = target;
        // Both answers read the NPC first, then the function.
        sMsgBoxNpcView{target, function}.Write(data);
        // The guild bit is tested first, so an NPC with both bits is treated as a guild manager.
        if (npc->dwFunc_Bit_Flag & kGuildManagerBit) {
            alarms->FormattedAlarmMessage("DST_GUILD_ADD_FUNCTION", 0, &data, name, points, money);
        } else if (npc->dwFunc_Bit_Flag & kDojoManagerBit) {
            // Function 19 is in the list and opens the upgrade dialog; 20 is not and gets the
            // question with name, points and price.
            const bool upgrade =
                std::find(std::begin(kDojoUpgrades), std::end(kDojoUpgrades), function) != std::end(kDojoUpgrades);
            if (upgrade) {
                // The upgrade dialog is made on demand, so it must be requested before it is
                // opened.
                DojoDialogs();
                if (CDialogManager* dialogs = CDialogManager::GetInstance())
                    dialogs->OpenDialog(kDojoUpgradeDialog, 0xFFFFFFFF, 1);
            } else {
                alarms->FormattedAlarmMessage("DST_DOJO_ADD_FUNCTION", 0, &data, name, points, money);
            }
        } else {
            RWS_ASSERT(false, "Invalid NPC function");
        }
    }
    // Reached by every path above except the early returns, so the menu closes even when no
    // question could be shown.
    Close(1);
}

void CCommandNode::OnContributionCommand()
{
    using namespace ccommandnode_detail;
    const int index = m_nID - CCommandList::kFirstContribution;
    // The exit is tested before the index is used; it just ends the talk here, because the Close
    // at the end is shared.
    if (m_nID == kExit) {
        Logic_CancelNpcFacing();
    } else if (index >= 0 && index < static_cast<int>(std::size(CCommandList::kContributions))) {
        // Entry 27 gives index 3, which is 1000000. The range test above keeps an id from another
        // menu out of the array.
        const std::uint32_t amount = CCommandList::kContributions[index];
        sMsgBoxData data;
        sMsgBoxAmountView{amount}.Write(data);
        // The handle is read while the talk still stands, so that the answer goes to the same NPC.
        data.hNPCHandle = Logic_GetAvatarTargetHandle();
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->FormattedAlarmMessage("DST_GUILD_CONTRIBUTION_KOLDA", 0, &data, Logic_FormatKold(amount));
    }
    Close(1);
}

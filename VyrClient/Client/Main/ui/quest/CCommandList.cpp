/*
 * Fills the list of an NPC conversation with clickable CCommandNode entries and swaps them when a
 * submenu is chosen. The Regist functions append entries, while the ClearState functions empty the
 * list first and then build a whole menu. A node's click stores one of these builders in
 * m_pfnClearState; the dialog's paint signal reaches OnClear, which runs it, and a finished
 * builder puts ClearState_No back. The delay keeps ClearNodes from running inside the click
 * handler of a node it would clear. The quest target, event type, key and sync unit are stored in
 * the list from outside and must be set before quests are listed or an answer is sent.
 */
#include "VyrClient/Client/Main/ui/quest/CCommandList.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CCommandNode.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MerchantTable.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "shared/rules/VyrGuildFunction.h"
#include "shared/text/VyrTextFormat.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"

namespace ccommandlist_detail {

constexpr const char* kPage = "MultiDialog.srf";

// A null icon or text is filled in by RegistCommand, so an entry with a null needs a branch there.
struct SCommand {
    int iId;
    const char* szIcon; // of the menu's page; null: chosen by the job
    const char* szText;
};

// The ids are the values CCommandNode::OnServiceCommand compares its node id with, so an id
// changed here must change there too. Commands 0, 1 and 17 have no fixed icon because it depends
// on the NPC's job, and 17 takes its caption from the job as well.
constexpr SCommand kCommands[] = {
    {-1, "srfExitIcon", "DST_MULTIDIALOG_MENU_EXIT"},
    {0, nullptr, "DST_MULTIDIALOG_MENU_SHOP"},
    {1, nullptr, "DST_MULTIDIALOG_MENU_SKILL_INIT"},
    {2, "srfWareHouseIcon", "DST_MULTIDIALOG_MENU_BANK"},
    {3, "srfWareHouseIcon", "DST_MULTIDIALOG_MENU_BUY_BANK"},
    {4, "srfQuestIcon", "DST_MULTIDIALOG_MENU_QUEST"},
    {5, "srfWeaponMerchantIcon", "DST_MULTIDIALOG_MENU_UPGRADE"},
    {6, "srfGuildIcon", "DST_MULTIDIALOG_MENU_GUILD"},
    {7, "srfTimeMachineIcon", "DST_MULTIDIALOG_MENU_VUR"},
    {8, "srfTimeMachineIcon", "DST_ULTIMATE_DUNGEON_TITLE"},
    {15, "srfWareHouseIcon", "DST_MULTIDIALOG_MENU_OPEN_GUILD_BANK"},
    {16, "srfSubWeaponMerchantIcon", "DST_MULTIDIALOG_MENU_SHOP"},
    {17, nullptr, nullptr},
    {18, "srfEventReward", "DST_MULTIDIALOG_EVENTREWARD"},
    {19, "srfGambleIcon", "DST_MULTIDIALOG_DOJO_ESTABLISHMENT"},
    {20, "srfGambleIcon", "DST_MULTIDIALOG_DOJO_INFO"},
    {21, "srfGambleIcon", "DST_MULTIDIALOG_GUILDMENU_POINT_USE"},
    {23, "srfGambleIcon", "DST_DOGI_SETUP"},
    {64, "srfKeeperIcon", "DST_MULTIDIALOG_MENU_PORTAL"},
    {65, "srfGambleIcon", "DST_GAMBLE_COMMAND"},
    {66, "srfKeeperIcon", "DST_MULTIDIALOG_MENU_QWXJ"},
    {67, "srfQuiboCreateIcon", "DST_QUIBOMIX_CREATE"},
    {68, "srfQuiboMixJobReset", "DST_JXQ_FIELD_ENTER_COMMAND"},
    {69, "srfEventItemChangeBattleAttributeicon", "DST_ITEMPROPERTY_TRANSFER"},
    {70, "srfEventItemGradeTransfericon", "DST_MULTIDIALOG_UPDATE_ITEMGRADETRANSFER"},
};

// With this job, command 17 is shown as an ordinary shop with the NPC's class icon; with another
// job it is shown as an item swap.
constexpr std::uint8_t kItemSwapMerchant = 57;

// An id outside the table gives null, and RegistCommand then adds no entry.
const SCommand* FindCommand(int id)
{
    for (const SCommand& c : kCommands)
        if (c.iId == id)
            return &c;
    return nullptr;
}

// The quest state's icon: new, in progress, ready to hand in.
const char* QuestIcon(std::int32_t state)
{
    // Another state gives null, which MenuSurface turns into an empty surface: the quest is still
    // listed, but without an icon.
    switch (state) {
    case 0: return "srfNewQuest";
    case 1: return "srfProgressQuest";
    case 2: return "srfRewardQuest";
    default: return nullptr;
    }
}

// NPC job values that decide whether the point menu asks the guild's or the dojo's test for each
// function.
constexpr std::uint8_t kGuildManager = 14, kDojoManager = 40;
// The guild must own this function before its menu offers entry 23.
constexpr unsigned char kUniformFunction = 17;

CQelGuild* AvatarGuild()
{
    return Avatar_Guild();
}

} // namespace ccommandlist_detail

CCommandList::~CCommandList() = default;

gui::CSurface CCommandList::MenuSurface(const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // A null name is accepted on purpose: it comes from QuestIcon and from the commands without a
    // fixed icon.
    return name && surfaces ? surfaces->GetSurface(ccommandlist_detail::kPage, name) : gui::CSurface();
}

bool CCommandList::Create(CRectangle& rect, gui::CComponent* parent, int lineHeight, int lineGap, int indent,
                          int scrollBarWidth, CMultiDialogGui* owner)
{
    // The base creates the scroll bar and dialog used below, so it goes first; if it fails,
    // neither the owner nor the paint link is set.
    if (!CGuiLineTree::Create(rect, parent, lineHeight, lineGap, indent, scrollBarWidth))
        return false;
    if (m_pScroll) {
        m_pScroll->AddSurfaceLayout(MenuSurface("srfScrollLayout"));
        m_pScroll->AddSurfaceSlider(MenuSurface("srfScrollSmall"));
        // The bar gets no end buttons, just the 12 by 26 slider, and starts hidden.
        m_pScroll->SetButtonSize(0, 0);
        m_pScroll->SetSliderSize(12, 26);
        m_pScroll->Show(false);
    }
    // This link drives the deferred rebuilds: without it a builder stored by a click would wait in
    // m_pfnClearState and the old menu would stay.
    if (m_pDialog)
        m_slotPaint = m_pDialog->SigPaint().Connect(this, &CCommandList::OnClear);
    m_pOwner = owner;
    return true;
}

void CCommandList::Destroy()
{
    // The paint link goes before the base is torn down, so that a late paint cannot run a builder
    // on a list being destroyed.
    m_slotPaint = gui::CSlot();
    CGuiLineTree::Destroy();
}

bool CCommandList::AppendQuests()
{
    CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
    CVyrTSCQAgency* quests = triggers && triggers->IsCreated() ? API_GetQuestAgency() : nullptr;
    // False means the agency could not be had, not that there are no quests: an empty quest list
    // still returns true.
    if (!quests)
        return false;
    // Each node receives its own copy of the quest's info, so a later click does not have to look
    // the quest up again.
    for (const sQUEST_INFO& info : quests->GetQuestInfoList(m_eEventType, m_uiQuestTargetID, nullptr))
        AddNode(
            new CCommandNode(this, info.sKey.tID, MenuSurface(ccommandlist_detail::QuestIcon(info.eProgType)), info),
            -1);
    return true;
}

void CCommandList::SendQuest()
{
    // Appends below the entries already shown, without clearing them or adding an exit. When the
    // agency is not ready nothing is added, and there is no later retry as in
    // ClearState_ClearAndMakeQuest.
    AppendQuests();
}

void CCommandList::RegistCommand(int command, std::uint8_t job)
{
    using namespace ccommandlist_detail;
    const SCommand* entry = FindCommand(command);
    if (!entry)
        return;
    // Still empty for commands 0, 1 and 17; the branches below replace it.
    gui::CSurface icon = MenuSurface(entry->szIcon);
    const char* text = entry->szText;
    if (command == 0) {
        icon = Logic_GetNPCClassIconSurface(job, false);
    } else if (command == 1) {
        // Two job ranges choose the skill master icons: job 7 gets the first and job 24 the
        // second. A job such as 15 is in neither and is reported.
        if (job >= 5 && job <= 11)
            icon = MenuSurface("srfSkillMasterIcon");
        else if (job >= 22 && job <= 28)
            icon = MenuSurface("srfGrandSkillMasterIcon");
        else
            RWS_ASSERT(false, "NPC Table Job, JobFlag Error: " << int(job));
    } else if (command == 17) {
        // Job 57 gives the class icon and the shop caption; job 3, for example, gives the swap
        // icon and the swap caption.
        const bool merchant = job == kItemSwapMerchant;
        gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
        icon = merchant ? Logic_GetNPCClassIconSurface(job, false)
                        : (surfaces ? surfaces->GetSurface("GameCommon.srf", "srfItemSwapIcon") : gui::CSurface());
        text = merchant ? "DST_MULTIDIALOG_MENU_SHOP" : "DST_MULTIDIALOG_MENU_ITEMSWAP";
    }
    AddNode(new CCommandNode(this, command, icon, DisplayText(text), CCommandNode::NODE_COMMAND), -1);
}

void CCommandList::RegistQuestCommand(std::uint32_t textId, std::uint32_t selection)
{
    // Passing the text id as an int picks the constructor that makes a NODE_USER_SELECT entry. The
    // selection becomes the node's id and comes back through SendUserSelect as one byte, so it
    // must lie within 0 to 255, and 255 is also what the exit sends.
    AddNode(new CCommandNode(this, static_cast<int>(selection), MenuSurface("srfQuestIcon"), static_cast<int>(textId)),
            -1);
}

void CCommandList::RegistExitCommand(int entryKind)
{
    // The exit must carry the kind of the menu it closes, because OnClickCommand chooses the
    // handler by kind before it looks at the id.
    AddNode(new CCommandNode(this, CCommandNode::kExit, MenuSurface("srfExitIcon"),
                             DisplayText("DST_MULTIDIALOG_MENU_EXIT"), static_cast<CCommandNode::NODE_TYPE>(entryKind)),
            -1);
}

void CCommandList::SendUserSelect(int selection, bool selected)
{
    // No sync unit means that no request is waiting or that it has been answered already, so an
    // answer goes out at most once per unit.
    if (!m_pTCUnit)
        return;
    SQelEventQuestDirect_Echo echo;
    echo.pTCUnit = m_pTCUnit;
    echo.eTDType = eTRIGGER_DIRECT_TYPE_USER_SELECT;
    echo.bResult = selected;
    echo.sTSKey = m_sTSKey;
    echo.tcSelID = static_cast<std::uint8_t>(selection);
    // Cleared before the event is raised, so a second call made while the echo is being handled
    // finds nothing left to answer.
    m_pTCUnit = nullptr;
    CQelSLEventGenerator::QuestTriggerDirectEcho(echo);
}

// Runs at each paint of the dialog, so a builder that does not restore ClearState_No is run again
// at the next one.
void CCommandList::OnClear()
{
    (this->*m_pfnClearState)();
}

// The idle state: the paint leaves the list as it is.
void CCommandList::ClearState_No() {}

void CCommandList::ClearState_ClearAndMakeQuest()
{
    ClearNodes();
    if (m_pOwner)
        m_pOwner->SetMode(CMultiDialogGui::MODE_QUEST_MENU);
    // The builder stays stored while the agency is not ready, so the next paint tries again; until
    // then the list has no entries, not even the exit.
    if (!AppendQuests())
        return;
    RegistExitCommand(CCommandNode::NODE_QUEST);
    m_pfnClearState = &CCommandList::ClearState_No;
}

void CCommandList::AddEntry(int id, const char* icon, const std::wstring& caption, int kind)
{
    // The kind arrives as an int and is cast unchecked, so it must be a NODE_TYPE value.
    AddNode(new CCommandNode(this, id, MenuSurface(icon), caption, static_cast<CCommandNode::NODE_TYPE>(kind)), -1);
}

void CCommandList::ClearState_ClearAndMakeGuildMenu()
{
    using namespace ccommandlist_detail;
    ClearNodes();
    const int kind = CCommandNode::NODE_GUILD;
    const CQelGuild* guild = AvatarGuild();
    // Without a guild the avatar is offered just the founding entry, 9. A leader gets either 10 or
    // its cancellation 11, then 12; contribution, 14, is open to ordinary members too.
    // OnGuildCommand handles these ids.
    if (guild && guild->IsHaveGroup()) {
        if (Logic_I_am_GuildLeader()) {
            if (guild->IsBeingDisband())
                AddEntry(11, "srfGuildIcon", DisplayText("DST_MULTIDIALOG_GUILDMENU_CANCEL_DISSOLVE"), kind);
            else
                AddEntry(10, "srfGuildIcon", DisplayText("DST_MULTIDIALOG_GUILDMENU_DISSOLVE"), kind);
            AddEntry(12, "srfGuildIcon", DisplayText("DST_MULTIDIALOG_GUILDMENU_POINT_USE"), kind);
        }
        AddEntry(14, "srfGuildIcon", DisplayText("DST_MULTIDIALOG_GUILDMENU_CONTIBUTION"), kind);
        if (guild->IsExistFunction(kUniformFunction))
            AddEntry(23, "srfGambleIcon", DisplayText("DST_DOGI_SETUP"), kind);
    } else {
        AddEntry(9, "srfGuildIcon", DisplayText("DST_MULTIDIALOG_GUILDMENU_MAKE"), kind);
    }
    RegistExitCommand(kind);
    m_pfnClearState = &CCommandList::ClearState_No;
}

void CCommandList::ClearState_ClearAndMakeGuildPointMenu()
{
    using namespace ccommandlist_detail;
    ClearNodes();
    // The NPC is the avatar's current target, not the owner's partner; OnFunctionCommand reads the
    // same one when an entry is clicked.
    const unsigned int target = Logic_GetAvatarTargetHandle();
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(target);
    if (!npc) {
        RWS_ASSERT(false,
                   "CCommandList::ClearState_ClearAndMakeGuildPointMenu, Not exist sob npc of handle : " << target);
        return;
    }
    const CQelGuild* guild = AvatarGuild();
    // A null guild ends the loop at once and leaves just the exit. The counter is an unsigned
    // char, so the last function id must stay below 255 or the loop would wrap round and not end.
    for (unsigned char f = VYR_GUILD_FUNCTION_FIRST; guild && f <= VYR_GUILD_FUNCTION_LAST; ++f) {
        const bool offered = npc->byJob == kGuildManager  ? guild->EnableUIGuildFunction(f)
                             : npc->byJob == kDojoManager ? guild->EnableUIDojoFunction(f)
                                                          : false;
        if (offered)
            AddEntry(kFirstFunction + f, "srfGuildIcon", Logic_GetGuildFunctionString(f),
                     CCommandNode::NODE_GUILD_FUNCTION);
    }
    RegistExitCommand(CCommandNode::NODE_GUILD_FUNCTION);
    m_pfnClearState = &CCommandList::ClearState_No;
}

void CCommandList::ClearState_ClearAndMakeGuildContributionMenu()
{
    ClearNodes();
    // Ids follow the order of kContributions, which OnContributionCommand relies on to turn an id
    // back into an amount: 500000 is third and gets 26.
    int id = kFirstContribution;
    for (std::uint32_t amount : kContributions) {
        const SVyrFormatArg args[] = {SVyrFormatArg(Logic_FormatKold(amount))};
        std::wstring caption;
        VyrFormatText(DisplayText("DST_MULTIDIALOG_GUILDMENU_CONTIBUTION_TITLE"), args, caption, {.uiMaxLength = 127});
        AddEntry(id++, "srfGuildIcon", caption, CCommandNode::NODE_CONTRIBUTION);
    }
    RegistExitCommand(CCommandNode::NODE_CONTRIBUTION);
    m_pfnClearState = &CCommandList::ClearState_No;
}

const sITEM_TBLDAT* CCommandList::BankSlotItem(std::uint32_t npcSerial, int slot)
{
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcSerial);
    // Without an NPC the invalid index is looked up instead, so both failures end in the one check
    // below.
    const std::uint32_t merchantIndex = npc ? npc->amerchant_Tblidx[0] : 0xFFFFFFFF;
    const auto* merchant = SLFindTableRecord<sMERCHANT_TBLDAT>(CTableContainer::TABLE_MERCHANT, merchantIndex);
    if (!merchant) {
        RWS_ASSERT(false, "Not exist merchant index in NPC table");
        return nullptr;
    }
    // The slot is checked before it indexes the item array, since OnBuyBankCommand passes a node
    // id straight in. Slot 1 reads index 1, so index 0 is never used here.
    const auto* item = slot >= 1 && slot <= 2 ? SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM,
                                                                                merchant->adwItem_Tblidx[slot])
                                              : nullptr;
    if (!item)
        RWS_ASSERT(false, "Not exist item index in Merchant table");
    return item;
}

// The warehouse's empty slots 1 and 2, each at its price; the warehouse must be known first.
void CCommandList::ClearState_ClearAndMakeBuyBankMenu()
{
    ClearNodes();
    CQelWarehouse* bank = Avatar_Warehouse();
    // Until the server's data has arrived, an empty slot cannot be told from one not yet known.
    if (!bank || !bank->IsRecieveData_from_Server()) {
        // The idle state is restored first, so that the retry message is not raised again at a
        // further paint.
        m_pfnClearState = &CCommandList::ClearState_No;
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_PLEASE_RETRY");
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(CMultiDialogGui::kDialogId, 1);
        Logic_CancelNpcFacing();
        return;
    }
    const std::uint32_t partner = m_pOwner ? m_pOwner->GetPartner() : 0xFFFFFFFF;
    for (int slot = 1; slot <= 2; ++slot) {
        // An invalid serial marks a slot without a warehouse; a slot already filled is not for
        // sale.
        if (bank->GetSlotSerailID(static_cast<unsigned char>(slot)) != 0xFFFFFFFF)
            continue;
        const sITEM_TBLDAT* item = BankSlotItem(partner, slot);
        // A missing item drops just this slot, and the other one can still be offered.
        if (!item)
            continue;
        // The caption counts from one, so slot 1 is shown as number 2, while the node id stays the
        // slot itself.
        const SVyrFormatArg args[] = {SVyrFormatArg(slot + 1), SVyrFormatArg(Logic_FormatKold(item->dwCost))};
        std::wstring caption;
        VyrFormatText(DisplayText("DST_MULTIDIALOG_BUYBANKMENU_BUYBANK"), args, caption, {.uiMaxLength = 255});
        AddEntry(slot, "srfWareHouseIcon", caption, CCommandNode::NODE_BUY_BANK);
    }
    RegistExitCommand(CCommandNode::NODE_BUY_BANK);
    m_pfnClearState = &CCommandList::ClearState_No;
}

// The figures come from the avatar's record of the NPC's dojo and follow its
// level, the guild's points and the avatar's money; the dojo's name comes with
// the NPC's reply. The confirmation's yes is the message-box manager's: it
// sends the upgrade with the function the box carries.
#include "VyrClient/Client/Main/ui/event/CDojoUpradeGui.h"

#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrGuildFunction.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"

namespace cdojoupgrade_detail {

// Runs the dojo upgrade dialog: the present and next level, the costs beside what guild and avatar
// own, a slot for one item, and the button that asks for confirmation. SwitchDialog(true) takes
// the avatar's target as the NPC, fills the figures through Refresh and requests the NPC info;
// from then on HandleEvents keeps single boxes current. m_hNPCSerial and m_uiDojoIndex decide
// which events concern the dialog, and Clear sets both back to kNone. Pictures, costs and the
// requested guild function all derive from the level through kUpgradeRows. An item enters the slot
// by drag or by a direct move, and its bag icon is disabled as long as it lies there.
constexpr unsigned int kUpgradePriority = 0x8000;
// iType values of a dialog event addressed to this dialog; either one closes it.
constexpr int kUpgradeLeaveNpc = 0, kUpgradeRefused = 7;
constexpr std::uint8_t kUpgradeLevel = 1, kUpgradeNpcInfo = 4, kUpgradeLost = 5;
// iType values of guild notices: the first closes the dialog, the second rewrites the dojo's name,
// the third the owned points.
constexpr int kUpgradeGuildGone = 9, kUpgradeGuildName = 17, kUpgradeGuildPoints = 20;
// Bits of uiUpdateType, which is a mask, so they are tested with & and not compared.
constexpr std::uint32_t kUpgradeMoneyBit = 0x1000, kUpgradeItemBit = 4;
// Place numbers in icon events: 17 is this dialog's slot, 2 the place its items are taken from.
constexpr int kUpgradeRockPlace = 17, kUpgradeBagPlace = 2;
// Slot square in dialog coordinates. The slot's picture starts two pixels further up and left, at
// 266, 299, so a change here has to be matched in Create.
constexpr int kUpgradeSlotX = 268, kUpgradeSlotY = 301, kUpgradeSlotSize = 32;
constexpr int kUpgradeCurX = 13, kUpgradeNextX = 182, kUpgradePictureY = 74;

// Create links and Destroy or the destructor unlinks by walking this one array, so the two cannot
// drift apart when a message is added.
RWS::CEventId* const kUpgradeMessages[] = {&g_EventCharObjDelete, &g_EventDialog,        &g_EventIconMoveClick,
                                           &g_EventNotifyGuild,   &g_EventSobInfoUpdate, &g_EventDirectMoveIcon,
                                           &g_EventDojoNotify,    &g_EventEnableItemIcon};

// Level 1 to 6: the pictures shown (the second none at visual level 3) and the next upgrade's function.
struct SUpgradeRow {
    // Index into m_srfLevel.
    int visual;
    // Index into g_aGuildFunctionInfo, and the value the confirmation box carries.
    std::uint8_t function;
};
// Read at level minus one: level 2 gives {1, 22}, that is picture 1 now, picture 2 as the next,
// and the cost of function 22. Levels 3 to 5 share picture 2.
constexpr SUpgradeRow kUpgradeRows[] = {{0, 19}, {1, 22}, {2, 26}, {2, 27}, {2, 30}, {3, 32}};

// Gives an empty surface when a manager is missing, so callers need no test of their own.
gui::CSurface UpgradeSurface(const char* page, const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// The part is a common stem: "srfDojoName" loads srfDojoNameLeft, srfDojoNameCenter and
// srfDojoNameRight.
void UpgradeFrame(CWindowby3& frame, const char* part, int w, int h, int x, int y)
{
    frame.SetType(CWindowby3::WT_HORIZONTAL);
    const std::string base = part;
    frame.SetSurface(0, UpgradeSurface("DojoUpgrade.srf", (base + "Left").c_str()));
    frame.SetSurface(1, UpgradeSurface("DojoUpgrade.srf", (base + "Center").c_str()));
    frame.SetSurface(2, UpgradeSurface("DojoUpgrade.srf", (base + "Right").c_str()));
    frame.SetSize(static_cast<unsigned int>(w), static_cast<unsigned int>(h));
    frame.SetPositionfromParent(x, y);
}

// Tests for kNone here, so callers may pass m_hNPCSerial while no NPC is set and simply get null.
const sQelDojoInfo* NpcDojo(std::uint32_t npc)
{
    return npc == CDojoUpradeGui::kNone ? nullptr : Logic_GetDojoInfo(npc);
}

CQelGuild* AvatarGuild()
{
    return Avatar_Guild();
}

bool UpgradeIsOpen()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(CDojoUpradeGui::kDialogId);
}

// Null for a missing component as well as for one of another type; Create treats both as failure.
template <class T>
T* UpgradeComponent(CQelPLGui* gui, const char* name)
{
    return dynamic_cast<T*>(gui->GetComponent(name));
}

} // namespace cdojoupgrade_detail

using namespace cdojoupgrade_detail;

CDojoUpradeGui::CDojoUpradeGui(const char* name) : CQelPLGui(name) {}

CDojoUpradeGui::~CDojoUpradeGui()
{
    // m_bLinked is set once Create has linked the messages and reset by Destroy, so nothing is
    // unlinked twice or after a Create that failed early.
    if (m_bLinked)
        for (RWS::CEventId* id : kUpgradeMessages)
            UnLinkMsg(*id);
}

// Returns false as soon as the layout or a needed widget is missing. Signals and messages are
// connected only after those checks.
bool CDojoUpradeGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\DojoUpgrade.srf", "gui\\DojoUpgrade.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pHelpButton = UpgradeComponent<gui::CButton>(this, "btnHelp");
    m_pExitButton = UpgradeComponent<gui::CButton>(this, "btnExit");
    m_pUpgradeButton = UpgradeComponent<gui::CButton>(this, "btnUpgrade");
    m_pTitle = UpgradeComponent<gui::CStaticBox>(this, "stbTitle");
    m_pDojoName = UpgradeComponent<gui::CStaticBox>(this, "stbDojoName");
    m_pCurLevel = UpgradeComponent<gui::CStaticBox>(this, "stbDojoCurLevel");
    m_pNextLevel = UpgradeComponent<gui::CStaticBox>(this, "stbDojoNextLevel");
    m_pNeedGuildPoint = UpgradeComponent<gui::CStaticBox>(this, "stbNeedGuildPoint");
    m_pConsumptionGuildPoint = UpgradeComponent<gui::CStaticBox>(this, "stbConsumptionGuildPoint");
    m_pNeedKolda = UpgradeComponent<gui::CStaticBox>(this, "stbNeedKoldaPoint");
    m_pConsumptionKolda = UpgradeComponent<gui::CStaticBox>(this, "stbNeedConsumptionKolda");
    m_pNeedItem = UpgradeComponent<gui::CStaticBox>(this, "stbNeedItem");
    if (!m_pRoot || !m_pHelpButton || !m_pExitButton || !m_pUpgradeButton || !m_pTitle || !m_pDojoName ||
        !m_pCurLevel || !m_pNextLevel || !m_pNeedGuildPoint || !m_pConsumptionGuildPoint || !m_pNeedKolda ||
        !m_pConsumptionKolda || !m_pNeedItem)
        return false;
    const char* captions[][2] = {{"stbDojoNameStatic", "DST_DOJO_NAME"},
                                 {"stbNeedGuildPointStatic", "DST_DOJO_NEED_GUILD_POINT"},
                                 {"stbConsumptionGuildPointStatic", "DST_DOJO_UPGRADE_CONSUMPTION_GUILD_POINT"},
                                 {"stbNeedKoldaStatic", "DST_DOJO_NEED_KOLDA"},
                                 {"stbConsumptionKoldaStatic", "DST_DOJO_UPGRADE_CONSUMPTION_KOLDA"},
                                 {"stbNeedItemStatic", "DST_DOJO_NEED_ITEM"}};
    for (const auto& [name, key] : captions) {
        auto* caption = UpgradeComponent<gui::CStaticBox>(this, name);
        if (!caption)
            return false;
        caption->SetText(DisplayText(key).c_str());
    }
    m_pUpgradeButton->SetText(DisplayText("DST_DOJO_RUN_UPGRADE").c_str());
    m_pTitle->SetText(DisplayText("DST_DOJO_UPGRADE").c_str());
    m_pTitle->SetPosition(30, 2);

    const char* pictures[] = {"srfDojoLevel1", "srfDojoLevel2", "srfDojoLevel3", "srfDojoLevel4"};
    // The loop runs over m_srfLevel, so the list of names must have at least as many entries as
    // that array.
    for (std::size_t i = 0; i < m_srfLevel.size(); ++i)
        m_srfLevel[i].SetSurface(UpgradeSurface("DojoUpgrade.srf", pictures[i]));
    m_srfArrow.SetSurface(UpgradeSurface("DojoUpgrade.srf", "srfNextArrow"));
    m_srfArrow.SetPositionfromParent(147, 103);
    for (std::size_t i = 0; i < 2; ++i) {
        m_srfGuildPointMark[i].SetSurface(UpgradeSurface("GameCommon.srf", "srfGuildPoint"));
        // Two marks 24 pixels apart: 185 and 209 for the guild points, and likewise 241 and 265
        // for the Kolda marks below.
        m_srfGuildPointMark[i].SetPositionfromParent(289, 185 + 24 * static_cast<int>(i));
        m_srfKoldaMark[i].SetSurface(UpgradeSurface("GameCommon.srf", "srfKoldaMark"));
        m_srfKoldaMark[i].SetPositionfromParent(289, 241 + 24 * static_cast<int>(i));
    }
    m_srfSlot.SetSurface(UpgradeSurface("GameCommon.srf", "srfSlot"));
    m_srfSlot.SetPositionfromParent(266, 299);
    m_srfSlotFocus.SetSurface(UpgradeSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_srfSlotFocus.SetPositionfromParent(266, 299);
    UpgradeFrame(m_srfNameFrame, "srfDojoName", 298, 21, 11, 38);
    // The panels start 56 pixels apart, the first two at 180 and 236; each is 50 high, which
    // leaves a gap of 6.
    for (std::size_t i = 0; i < m_srfPanel.size(); ++i)
        UpgradeFrame(m_srfPanel[i], "srfNeedGuildPoint", 298, 50, 11, 180 + 56 * static_cast<int>(i));
    // A slot that could not be made does not fail Create. Filling, emptying, moving and painting
    // it all test m_bSlotMade first.
    m_bSlotMade = m_RockSlot.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_SOB, 0) != 0;
    m_RockSlot.SetPosition_fromParent(kUpgradeSlotX, kUpgradeSlotY);

    m_vecSlots.push_back(m_pHelpButton->SigClicked().Connect(this, &CDojoUpradeGui::OnClicked_HelpButton));
    m_vecSlots.push_back(m_pExitButton->SigClicked().Connect(this, &CDojoUpradeGui::OnClicked_ExitButton));
    m_vecSlots.push_back(m_pUpgradeButton->SigClicked().Connect(this, &CDojoUpradeGui::OnClicked_UpgradeButton));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CDojoUpradeGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CDojoUpradeGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CDojoUpradeGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CDojoUpradeGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CDojoUpradeGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CDojoUpradeGui::OnMouseLeave));
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        this, &CDojoUpradeGui::OnCaptureMouseDown));
    // Gives the surfaces their first screen corner, since no move may have happened before the
    // first paint.
    OnMove(0, 0);
    // Comes after the last return of false, so a failed Create leaves no message linked.
    for (RWS::CEventId* id : kUpgradeMessages)
        LinkMsg(*id, nullptr, kUpgradePriority);
    m_bLinked = true;
    Show(false);
    return true;
}

// The slot is destroyed while its parent m_pRoot still exists, and the signal connections are
// dropped before the components that raise them. Both flags are reset, so a second call skips the
// slot and the messages.
void CDojoUpradeGui::Destroy()
{
    if (m_bSlotMade)
        m_RockSlot.Destroy();
    m_bSlotMade = false;
    if (m_bLinked)
        for (RWS::CEventId* id : kUpgradeMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CDojoUpradeGui::Close()
{
    // Goes through the dialog manager instead of hiding the window directly, because UpgradeIsOpen
    // asks that manager whether the dialog is up.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// Returns 1 when the dialog was switched and -1 when the targeted NPC has no dojo record, in which
// case it is not shown.
int CDojoUpradeGui::SwitchDialog(bool open)
{
    if (!open) {
        Clear();
        Logic_CancelNpcFacing();
        // An unanswered question must not outlast the dialog that raised it, so both possible
        // boxes are deleted.
        if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance()) {
            boxes->DeleteMsgBox("DST_DOJO_ASK_UPGRAGE_WITH_KOLDA_AND_QUIBO");
            boxes->DeleteMsgBox("DST_DOJO_ASK_UPGRAGE_WITH_KOLDA");
        }
        Show(false);
        return 1;
    }
    const unsigned int target = Logic_GetAvatarTargetHandle();
    const sQelDojoInfo* dojo = NpcDojo(target);
    if (!dojo) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_DOJO_HAVE_NOT_DOJO");
        // The dialog will not open and so cannot end the facing when it closes; it has to be ended
        // here.
        Logic_CancelNpcFacing();
        return -1;
    }
    // Both are set before the request goes out: HandleEvents compares the reply's uiParam with
    // m_uiDojoIndex and looks the dojo up by m_hNPCSerial.
    m_hNPCSerial = target;
    m_uiDojoIndex = dojo->uiDojoTblidx;
    Refresh(dojo);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendDojo_NPCInfoReq(target);
    Show(true);
    return 1;
}

// Rewrites everything that depends on the level. The dojo's name is not among it, since it comes
// by a separate route.
void CDojoUpradeGui::Refresh(const sQelDojoInfo* dojo)
{
    SetDojoLevel(dojo);
    SetNeedGuildPoint(dojo);
    SetConsumptionGuildPoint(dojo);
    SetNeedKoldaPoint(dojo);
    SetConsumptionKoldaPoint(dojo);
    SetNeedItem(dojo);
}

// Returns the dialog to the state without an NPC. It runs on closing and also when the dojo is
// lost while the dialog is still up.
void CDojoUpradeGui::Clear()
{
    for (gui::CStaticBox* box : {m_pDojoName, m_pCurLevel, m_pNextLevel, m_pNeedGuildPoint, m_pConsumptionGuildPoint,
                                 m_pNeedKolda, m_pConsumptionKolda, m_pNeedItem})
        if (box)
            box->Clear();
    CheckInfoWindow();
    // Enables the rock's bag icon again; clearing the slot alone would leave that icon disabled.
    UnsetQuiboRock();
    // These point into m_srfLevel and own nothing; null makes OnPaint and OnMouseMove skip them.
    m_pCurPicture = m_pNextPicture = nullptr;
    m_iVisualLevel = 0;
    m_eInfoWindowState = INFO_NONE;
    m_hNPCSerial = m_uiDojoIndex = kNone;
    // 0xFF means that no press started inside the slot, 0 that one did.
    m_byLeftPressInSlot = m_byRightPressInSlot = 0xFF;
    m_bRockSlotLocked = m_bSlotFocus = m_bRockDragFocus = false;
}

// Accepts levels 1 to 6. For null, level 0 or level 7 it returns false and leaves both outputs
// untouched.
bool CDojoUpradeGui::LevelRow(const sQelDojoInfo* dojo, int& visual, std::uint8_t& function)
{
    if (!dojo || dojo->byLevel < 1 || dojo->byLevel > std::size(kUpgradeRows))
        return false;
    visual = kUpgradeRows[dojo->byLevel - 1].visual;
    function = kUpgradeRows[dojo->byLevel - 1].function;
    return true;
}

void CDojoUpradeGui::SetDojoLevel(const sQelDojoInfo* dojo)
{
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    int visual = 0;
    std::uint8_t function = 0;
    if (!LevelRow(dojo, visual, function)) {
        RWS_ASSERT(false, "Invalid dojo visual level");
        return;
    }
    m_iVisualLevel = visual;
    m_pCurPicture = &m_srfLevel[static_cast<std::size_t>(visual)];
    // Visual level 3 is the last picture, so no index past it is formed. Level 6 therefore shows
    // one picture, level 1 shows pictures 0 and 1.
    m_pNextPicture = visual < 3 ? &m_srfLevel[static_cast<std::size_t>(visual) + 1] : nullptr;
    m_pCurPicture->SetPositionfromParent(kUpgradeCurX, kUpgradePictureY);
    if (m_pNextPicture)
        m_pNextPicture->SetPositionfromParent(kUpgradeNextX, kUpgradePictureY);
    // The offsets have just changed, so the screen corner is handed over once more.
    OnMove(0, 0);
    m_pCurLevel->SetText((L"Lv " + std::to_wstring(dojo->byLevel)).c_str());
    // Level 2 names "Lv 3" as the next one. From level 3 on the box is emptied, in line with the
    // upgrade button, which refuses from that level.
    if (dojo->byLevel <= 2)
        m_pNextLevel->SetText((L"Lv " + std::to_wstring(dojo->byLevel + 1)).c_str());
    else
        m_pNextLevel->Clear();
}

// The guild points the next upgrade costs: level 1 reads entry 19, level 2 entry 22. Null or a
// level outside the rows gives 0, which a caller cannot tell from an upgrade that costs nothing.
unsigned int CDojoUpradeGui::GetNeedGuildPoint(const sQelDojoInfo* dojo)
{
    int visual = 0;
    std::uint8_t function = 0;
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return 0;
    }
    if (!LevelRow(dojo, visual, function)) {
        RWS_ASSERT(false, "Invalid guild function");
        return 0;
    }
    // The table's record itself: the dojo's upgrades lie past the functions the guild's lookup offers.
    return g_aGuildFunctionInfo[function].dwPoint;
}

// Takes the cost from the same entry as GetNeedGuildPoint, with the same 0 for a null dojo or an
// unknown level.
unsigned int CDojoUpradeGui::GetNeedKoldaPoint(const sQelDojoInfo* dojo)
{
    int visual = 0;
    std::uint8_t function = 0;
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return 0;
    }
    if (!LevelRow(dojo, visual, function)) {
        RWS_ASSERT(false, "Invalid guild function");
        return 0;
    }
    return g_aGuildFunctionInfo[function].dwKolda;
}

void CDojoUpradeGui::SetNeedGuildPoint(const sQelDojoInfo* dojo)
{
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    m_pNeedGuildPoint->SetText(std::to_wstring(GetNeedGuildPoint(dojo)).c_str());
}

void CDojoUpradeGui::SetNeedKoldaPoint(const sQelDojoInfo* dojo)
{
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    // Formatted by the same function as the owned sum, so the two can be compared at a glance.
    m_pNeedKolda->SetText(Logic_FormatKold(GetNeedKoldaPoint(dojo)).c_str());
}

void CDojoUpradeGui::SetConsumptionGuildPoint(const sQelDojoInfo* dojo)
{
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    CQelGuild* guild = AvatarGuild();
    // No guild counts as zero points, which gives the short colour whenever the upgrade costs any.
    const unsigned int owned = guild ? guild->GetReputation() : 0;
    m_pConsumptionGuildPoint->SetTextColor(owned < GetNeedGuildPoint(dojo) ? kShortColor : kEnoughColor, 0);
    m_pConsumptionGuildPoint->SetText(std::to_wstring(owned).c_str());
}

void CDojoUpradeGui::SetConsumptionKoldaPoint(const sQelDojoInfo* dojo)
{
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    const unsigned int owned = Logic_GetKolda();
    // The test is strict, so an exact match is enough: 500 owned against 500 needed gets
    // kEnoughColor, 499 gets kShortColor.
    m_pConsumptionKolda->SetTextColor(owned < GetNeedKoldaPoint(dojo) ? kShortColor : kEnoughColor, 0);
    m_pConsumptionKolda->SetText(Logic_FormatKold(owned).c_str());
}

void CDojoUpradeGui::SetNeedItem(const sQelDojoInfo* dojo)
{
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    m_pNeedItem->Clear();
}

// A null or empty guild name falls back to the city of the dojo. That path reads m_uiDojoIndex, so
// the index has to be set first.
void CDojoUpradeGui::SetDojoName(const wchar_t* guildName)
{
    if (guildName && *guildName) {
        m_pDojoName->SetText((std::wstring(guildName) + L" " + DisplayText("DST_DOJO")).c_str());
        return;
    }
    const auto* dojo = SLFindTableRecord<sDOJO_TBLDAT>(CTableContainer::TABLE_DOJO, m_uiDojoIndex);
    if (!dojo) {
        RWS_ASSERT(false, "Not exist dojo table of index : " << m_uiDojoIndex);
        return;
    }
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CMapNameTextTable* maps = texts ? texts->GetMapNameTbl() : nullptr;
    // Stays empty when a text table is missing; the box then shows the dojo word without a city.
    std::wstring city;
    if (maps)
        maps->GetText(dojo->dwMap_Name, &city);
    m_pDojoName->SetText((city + L" " + DisplayText("DST_DOJO")).c_str());
}

// Returns true only when the slot holds the new item. A locked slot, or one that was never made,
// refuses and keeps its content.
bool CDojoUpradeGui::SetQuiboRock(unsigned int itemHandle, unsigned int stackCount)
{
    if (m_bRockSlotLocked || !m_bSlotMade)
        return false;
    // The former rock is released first, so its bag icon is enabled again before another takes its
    // place. If the new icon then fails, the slot is left empty.
    UnsetQuiboRock();
    if (!m_RockSlot.SetIcon(itemHandle, stackCount)) {
        RWS_ASSERT(false, "Can not register QuiboRock item");
        return false;
    }
    // The item object is needed to find the bag place whose icon is to be disabled. Without it the
    // slot is cleared again, so no rock lies here with its bag icon still active.
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(itemHandle));
    if (!item) {
        RWS_ASSERT(false, "Invalid item pointer");
        m_RockSlot.Clear();
        return false;
    }
    // The leading 0 disables the icon in the bag while the item lies here. UnsetQuiboRock makes
    // the same call with 1, and both must name the same place and indices.
    CVyrEventGenerator::EnableItemIcon(0, kUpgradeBagPlace, item->GetItemSlotIdx(),
                                       static_cast<int>(item->GetParentItemSlotIdx()));
    return true;
}

void CDojoUpradeGui::UnsetQuiboRock()
{
    if (!m_bSlotMade)
        return;
    // When no object exists for the slot's serial any more, there is no icon to enable and only
    // the slot is cleared.
    if (auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_RockSlot.GetSerial())))
        CVyrEventGenerator::EnableItemIcon(1, kUpgradeBagPlace, item->GetItemSlotIdx(),
                                           static_cast<int>(item->GetParentItemSlotIdx()));
    m_RockSlot.Clear();
}

void CDojoUpradeGui::CheckInfoWindow()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Closes the info window only if this dialog asked for it; one requested by another dialog
    // stays.
    if (!info || info->GetRequestGui() != kDialogId)
        return;
    m_eInfoWindowState = INFO_NONE;
    info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Unlike CheckInfoWindow it does not ask who requested the window. It is used when the mouse is
// over none of the dialog's info areas or has left the dialog.
void CDojoUpradeGui::CloseInfoWindow()
{
    m_eInfoWindowState = INFO_NONE;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void CDojoUpradeGui::ShowLevelInfo(int state, int x, int y)
{
    const sQelDojoInfo* dojo = NpcDojo(Logic_GetAvatarTargetHandle());
    // Levels above 2 get no description for either picture.
    if (!dojo || dojo->byLevel > 2)
        return;
    // Remembered so that further moves over the same picture do not open the window again. At
    // level 2 the two keys end in CURENT_LEVEL_2 and NEXT_LEVEL_3; the spelling is part of the
    // key.
    m_eInfoWindowState = state;
    // Level n's own description, and the one of the level it rises to.
    const std::string key = state == INFO_CURRENT_LEVEL
                                ? "DST_DOJO_UPGRADE_CURENT_LEVEL_" + std::to_string(dojo->byLevel)
                                : "DST_DOJO_UPGRADE_NEXT_LEVEL_" + std::to_string(dojo->byLevel + 1);
    std::wstring text = DisplayText(key);
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, x, y, text.data(), kDialogId);
}

void CDojoUpradeGui::HandleEvents(RWS::CMsg& msg)
{
    // A put-down carries no data: it ends the highlight too.
    if (msg.Id == g_EventIconMoveClick) {
        CIconMoveManager* icons = CIconMoveManager::GetInstance();
        const bool picked =
            msg.pData != nullptr && icons && icons->GetSrcPlace() == static_cast<std::uint32_t>(kUpgradeBagPlace);
        // picked is true only with a non-null icons, so the manager can be used here without
        // another test.
        const sITEM_TBLDAT* record = picked ? Logic_GetItemDataFromSob(icons->GetSrcSerial()) : nullptr;
        if (picked && !record)
            RWS_ASSERT(false, "Not exist item table of handle : " << icons->GetSrcSerial());
        m_bRockDragFocus = record && record->byItem_Type == kRockType;
        return;
    }
    // The icon message is dealt with above because its null data has a meaning. The branches below
    // read pData without testing it, so they depend on this return.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCharObjDelete) {
        // The kNone test keeps a dialog without an NPC from comparing serials at all.
        if (m_hNPCSerial != kNone && static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial == m_hNPCSerial)
            Close();
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog->iDestDialog == kDialogId && (dialog->iType == kUpgradeLeaveNpc || dialog->iType == kUpgradeRefused))
            Close();
    } else if (msg.Id == g_EventNotifyGuild) {
        if (!UpgradeIsOpen())
            return;
        const sQelDojoInfo* dojo = NpcDojo(m_hNPCSerial);
        if (!dojo) {
            RWS_ASSERT(false, "Invalid dojo info pointer");
            return;
        }
        CQelGuild* guild = AvatarGuild();
        // The notice is about the avatar's guild; a dojo owned by another guild must not take over
        // its name or points.
        if (!guild || dojo->uiGuildId != guild->GetGuildID())
            return;
        const int type = static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType;
        if (type == kUpgradeGuildGone)
            Close();
        else if (type == kUpgradeGuildName)
            SetDojoName(guild->GetGuildName());
        else if (type == kUpgradeGuildPoints)
            SetConsumptionGuildPoint(dojo);
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Only changes to the avatar itself matter, and only while an NPC is set.
        if (m_hNPCSerial == kNone || update->hSerialId != Logic_GetAvatarHandle())
            return;
        if (update->uiUpdateType & kUpgradeMoneyBit) {
            if (const sQelDojoInfo* dojo = NpcDojo(m_hNPCSerial))
                SetConsumptionKoldaPoint(dojo);
        } else if ((update->uiUpdateType & kUpgradeItemBit) && m_RockSlot.GetSerial() != kNone &&
                   !CQelSobManager::Find(m_RockSlot.GetSerial())) {
            // The rock's object is gone. The info window was given a pointer to that item, so it
            // is closed before the slot is emptied.
            CheckInfoWindow();
            UnsetQuiboRock();
        }
    } else if (msg.Id == g_EventDirectMoveIcon) {
        const auto* move = static_cast<const SVyrEventDirectMoveIcon*>(msg.pData);
        if (UpgradeIsOpen() && move->uiDestPlace == static_cast<std::uint32_t>(kUpgradeRockPlace)) {
            // An info window may still describe the rock that is about to be replaced.
            CheckInfoWindow();
            SetQuiboRock(move->uiSrcSerial, move->uiStackCount);
        }
    } else if (msg.Id == g_EventDojoNotify) {
        const auto& e = *static_cast<const SQelEventDojoNotify*>(msg.pData);
        if (!UpgradeIsOpen() || e.uiParam != m_uiDojoIndex)
            return;
        // A new level changes the function, costs and pictures together, so everything is rebuilt.
        // The rock is taken out even if the record is not found.
        if (e.byDojoEventType == kUpgradeLevel) {
            if (const sQelDojoInfo* dojo = NpcDojo(m_hNPCSerial))
                Refresh(dojo);
            UnsetQuiboRock();
        } else if (e.byDojoEventType == kUpgradeNpcInfo && e.pExData) {
            // The name arrives in 16-bit units and is widened one by one. An empty one makes
            // SetDojoName use the city.
            const auto name = static_cast<const sVYR_DOJO_NPC_INFO*>(e.pExData)->wszName.View();
            SetDojoName(std::wstring(name.begin(), name.end()).c_str());
        } else if (e.byDojoEventType == kUpgradeLost) {
            // The dialog stays up but empty. With the index back at kNone, later notices for this
            // dojo no longer match.
            Clear();
        }
    } else if (msg.Id == g_EventEnableItemIcon) {
        // The lock follows events that name this slot's place: bEnable false locks it and true
        // frees it, which also ends the lock set by OnClicked_UpgradeButton.
        const auto* icon = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        if (UpgradeIsOpen() && icon->ePlace == kUpgradeRockPlace)
            m_bRockSlotLocked = !icon->bEnable;
    }
}

void CDojoUpradeGui::OnClicked_HelpButton(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CDojoUpradeGui::OnClicked_ExitButton(gui::CComponent*)
{
    Close();
}

void CDojoUpradeGui::OnClicked_UpgradeButton(gui::CComponent*)
{
    const sQelDojoInfo* dojo = NpcDojo(m_hNPCSerial);
    if (!dojo) {
        RWS_ASSERT(false, "Not exist dojo info of NPC handle : " << m_hNPCSerial);
        return;
    }
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!alarms)
        return;
    // kUpgradeRows goes on to level 6, but the dialog offers an upgrade from levels 1 and 2 only.
    if (dojo->byLevel >= 3) {
        alarms->AlarmMessage("DST_DOJO_CAN_NOT_UPGRADE_BECAUSE_MAX_LEVEL");
        return;
    }
    // With 0 excluded here and 3 upwards above, the row index below is 0 or 1, so the function is
    // 19 or 22.
    if (dojo->byLevel < 1) {
        RWS_ASSERT(false, "Invalid guild function");
        return;
    }
    // The box takes its own data along, since the answer comes after this method has returned. The
    // function is written into the record through the view, which has to happen before the message
    // is raised.
    sMsgBoxData data;
    data.hNPCHandle = m_hNPCSerial;
    sMsgBoxDojoUpgradeView upgrade;
    upgrade.byFunction = static_cast<std::uint8_t>(kUpgradeRows[dojo->byLevel - 1].function);
    upgrade.Write(data);
    // The price in the text comes from the same row as the function in the box, so the player
    // agrees to the upgrade that is requested.
    alarms->FormattedAlarmMessage("DST_DOJO_ASK_UPGRAGE_WITH_KOLDA", 0, &data,
                                  Logic_FormatKold(GetNeedKoldaPoint(dojo)));
    // Raising the message does not prove that a box exists, so it is looked up. The slot is locked
    // only with a question open; without one there would be no answer to end the lock.
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance();
        boxes && boxes->GetMsgBox("DST_DOJO_ASK_UPGRAGE_WITH_KOLDA"))
        m_bRockSlotLocked = true;
}

// The far edges are excluded: x 268 to 299 and y 301 to 332 are inside, 300 and 333 are not.
bool CDojoUpradeGui::InRockSlot(int x, int y) const
{
    return x >= kUpgradeSlotX && x < kUpgradeSlotX + kUpgradeSlotSize && y >= kUpgradeSlotY &&
           y < kUpgradeSlotY + kUpgradeSlotSize;
}

void CDojoUpradeGui::OnMouseDown(const CKey& key)
{
    // 0 is the left button and 1 the right; others neither record a press nor capture the mouse.
    if (key.m_nID != 0 && key.m_nID != 1)
        return;
    const std::uint8_t inSlot = InRockSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) ? 0 : 0xFF;
    (key.m_nID == 0 ? m_byLeftPressInSlot : m_byRightPressInSlot) = inSlot;
    // With the mouse captured, a release outside the dialog still reaches OnMouseUp, which gives
    // the capture back.
    m_pRoot->CaptureMouse();
}

void CDojoUpradeGui::OnMouseUp(const CKey& key)
{
    m_pRoot->ReleaseMouse();
    const bool inSlot = InRockSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    const bool dragging = icons && icons->IsPickedUp();
    // Both inside the slot or both outside it: a right click anywhere on the dialog takes the rock out.
    if (key.m_nID == 1 && !dragging && (m_byRightPressInSlot == 0) == inSlot) {
        CheckInfoWindow();
        UnsetQuiboRock();
    } else if (key.m_nID == 0 && inSlot && m_byLeftPressInSlot == 0 && dragging &&
             icons->GetSrcPlace() == static_cast<std::uint32_t>(kUpgradeBagPlace)) {
        // A drop: the left button was pressed and released in the slot while an icon from the bag
        // was being carried.
        const std::uint32_t serial = icons->GetSrcSerial();
        CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(serial);
        const sITEM_TBLDAT* record = Logic_GetItemDataFromSob(serial);
        if (!attr) {
            RWS_ASSERT(false, "Not exist sob item of handle : " << serial);
        } else if (!attr->IsNeedToIdentify()) {
            // An item still to be identified is passed over without a message. One of the wrong
            // type brings up a message and stays on the cursor, because only the rock branch ends
            // the carrying.
            if (!record) {
                RWS_ASSERT(false, "Not exist ITEM TABLE of handle : " << serial);
            } else if (record->byItem_Type != kRockType) {
                if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                    alarms->AlarmMessage("DST_DOJO_ONLY_REGISTER_ITEM");
            } else {
                // Serial and stack count are taken from the icon manager before IconMoveEnd ends
                // the carrying.
                SetQuiboRock(serial, icons->GetSrcStackCount());
                icons->IconMoveEnd();
            }
        }
    }
    // Any release forgets both presses, so an old press cannot pair with a later release.
    m_byLeftPressInSlot = m_byRightPressInSlot = 0xFF;
}

// The arguments go unused because the corner is read from the root, which is why Create and
// SetDojoLevel can call this with zeros to reposition everything.
void CDojoUpradeGui::OnMove(int, int)
{
    const CRectangle s = m_pRoot->GetScreenRect();
    // All pictures are moved, not only the two shown, so a later change of level finds them in
    // place.
    for (CSurfaceGui& picture : m_srfLevel)
        picture.SetPositionbyParent(s.left, s.top);
    for (CSurfaceGui* single : {&m_srfArrow, &m_srfGuildPointMark[0], &m_srfGuildPointMark[1], &m_srfKoldaMark[0],
                                &m_srfKoldaMark[1], &m_srfSlot, &m_srfSlotFocus})
        single->SetPositionbyParent(s.left, s.top);
    m_srfNameFrame.SetPositionbyParent(s.left, s.top);
    for (CWindowby3& panel : m_srfPanel)
        panel.SetPositionbyParent(s.left, s.top);
    if (m_bSlotMade)
        m_RockSlot.SetParentPosition(s.left, s.top);
}

// x and y are relative to the dialog. The slot comes first and returns early, so the pictures are
// tested only outside it.
void CDojoUpradeGui::OnMouseMove(int, int x, int y)
{
    const CRectangle s = m_pRoot->GetScreenRect();
    if (InRockSlot(x, y)) {
        CQelSobItem* rock = m_bSlotMade ? m_RockSlot.GetSobItem() : nullptr;
        // The state keeps the item window from being opened again on each move inside the slot.
        if (rock && m_eInfoWindowState != INFO_ROCK) {
            m_eInfoWindowState = INFO_ROCK;
            if (CInfoWndManager* info = CInfoWndManager::GetInstance())
                info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, s.left + kUpgradeSlotX,
                                     s.top + kUpgradeSlotY, rock, kDialogId);
        }
        m_bSlotFocus = true;
        return;
    }
    m_bSlotFocus = false;
    // The pictures' rectangles are in screen coordinates: a dialog at 100, 50 and a mouse at 20,
    // 80 give 120, 130.
    const int screenX = s.left + x, screenY = s.top + y;
    if (m_pCurPicture && m_pCurPicture->PtInRect(screenX, screenY)) {
        if (m_eInfoWindowState != INFO_CURRENT_LEVEL)
            ShowLevelInfo(INFO_CURRENT_LEVEL, m_pCurPicture->GetRect().left, m_pCurPicture->GetRect().top);
    } else if (m_pNextPicture && m_pNextPicture->PtInRect(screenX, screenY)) {
        if (m_eInfoWindowState != INFO_NEXT_LEVEL)
            ShowLevelInfo(INFO_NEXT_LEVEL, m_pNextPicture->GetRect().left, m_pNextPicture->GetRect().top);
    } else {
        CloseInfoWindow();
    }
}

void CDojoUpradeGui::OnMouseLeave(gui::CComponent*)
{
    // No further move arrives to switch the highlight off once the mouse has left, so it is done
    // here.
    m_bSlotFocus = false;
    CloseInfoWindow();
}

// Paints from back to front: frames first, then the marks and the slot on them, then the item and
// last the highlight. Another order would let a frame cover what belongs on top of it.
void CDojoUpradeGui::OnPaint()
{
    if (m_pCurPicture)
        m_pCurPicture->Render();
    if (m_pNextPicture)
        m_pNextPicture->Render();
    m_srfNameFrame.Render(false);
    for (CWindowby3& panel : m_srfPanel)
        panel.Render(false);
    for (CSurfaceGui* single : {&m_srfArrow, &m_srfGuildPointMark[0], &m_srfGuildPointMark[1], &m_srfKoldaMark[0],
                                &m_srfKoldaMark[1], &m_srfSlot})
        single->Render();
    if (m_bSlotMade)
        m_RockSlot.Paint(false);
    // Two independent reasons light the slot: the mouse over it, or a rock being carried anywhere.
    // Each flag is cleared by its own event, so one cannot switch off the other.
    if (m_bSlotFocus || m_bRockDragFocus)
        m_srfSlotFocus.Render();
}

void CDojoUpradeGui::OnCaptureMouseDown(const CKey& key)
{
    // The press comes from the GUI manager's signal and not from m_pRoot, so its position is
    // passed on together with this dialog's id.
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

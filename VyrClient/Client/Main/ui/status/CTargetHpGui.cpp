// The panel keeps the target by serial and looks it up on each use; how much
// it shows of players and monsters depends on a working power-reading device.
#include "VyrClient/Client/Main/ui/status/CTargetHpGui.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/VyrDisplayNames.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/text/QelStringConvert.h"
#include "shared/tables/TableContainer.h"

namespace ctargethpgui_detail {
// The popup place goes out with each request in ShowPopup and comes back in the result, which is
// how HandleEvents tells its own popups from those of other windows.
constexpr int kDialog = 16, kPopupPlace = 25;
// Stands for no object in both m_hTarget and m_hTargetsTarget, and in the message that says the
// target has no target of its own.
constexpr std::uint32_t kInvalid = 0xFFFFFFFF;
// Class ids as GetClassID returns them. They decide which attribute and table an object is read
// from and which parts of the panel are shown.
constexpr std::uint32_t kAvatar = 1, kPlayer = 2, kNpc = 3, kMonster = 4, kPet = 5;
constexpr std::uint32_t kTriggerObject = 23;
// Flag bits in table records: the first, in an NPC's function flags, lets its life bar show; the
// second, in an object's, marks it as a seal.
constexpr std::uint32_t kLifeShown = 0x80000, kSealObject = 0x4000;
// Bits of an info update, tested separately so that one message can carry several: 0x403 refreshes
// the gauges, the level and the buffs.
constexpr std::uint32_t kLife = 0x1, kLevel = 0x2, kBuffs = 0x400;
constexpr unsigned short kPriority = 400;
// Scales the drawing but not the size the component reports, so code that needs the drawn size
// multiplies through Scaled.
constexpr float kScale = 1.7f;
// The dojo's notice that a seal changed hands.
constexpr std::uint8_t kSealOwnerChanged = 12;
// One table serves both linking and unlinking, so the two cannot drift apart.
RWS::CEventId* const kMessages[] = {&g_EventSobTargetInfoUpdate, &g_EventSobTargetChanged, &g_EventSobInfoUpdate,
                                    &g_EventCharObjDelete,       &g_EventIconPopupResult,  &g_EventTargetStatusRefresh,
                                    &g_EventPartyLeaderChange,   &g_EventPartyLeave,       &g_EventDojoNotify,
                                    &g_EventTObjectUpdateState,  &g_EventChangeCharName};

// Rounds toward zero: at 1.7 a length of 200 gives 340, while 35 gives 59 and not 59.5.
int Scaled(float scale, int length)
{
    return static_cast<int>(scale * static_cast<float>(length));
}

// Gives null both when the name is absent and when the component is of another type; Create tests
// all results together.
template <class T>
T* Find(CTargetHpGui& gui, const char* name)
{
    return dynamic_cast<T*>(gui.GetComponent(name));
}

gui::CSurface Common(const char* name)
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("GameCommon.srf", name);
}

// The old surface is cleared first, otherwise the icons of earlier targets would pile up in the
// same panel.
void SetIcon(gui::CPanel* panel, const char* surface)
{
    if (!panel)
        return;
    panel->ClearSurface();
    panel->AddSurface(Common(surface ? surface : ""));
}

// NPCs and pets keep their records in the same kind of table but behind different attributes, so
// both are tried. Other objects give null, and callers then pass 255 as the type or job.
const sNPC_TBLDAT* NpcRecord(CQelSob* sob)
{
    if (auto* npc = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()))
        return npc->GetNpcTbl();
    if (auto* pet = dynamic_cast<CQelSobPetAttr*>(sob->GetSobAttr()))
        return pet->GetNpcTbl();
    return nullptr;
}

// Goes from the object to its table index and from there to the record. A missing attribute,
// container or table yields null, as does an index the table cannot find.
const sMOB_TBLDAT* MobRecord(CQelSob* sob)
{
    auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr());
    CTableContainer* tables = API_GetTableContainer();
    CMobTable* mobs = tables ? tables->GetMobTable() : nullptr;
    return attr && mobs ? static_cast<const sMOB_TBLDAT*>(mobs->FindData(attr->GetMobTblIdx())) : nullptr;
}

// An object without a social attribute counts as race 0, which the race icons draw as human.
unsigned char Race(CQelSob* sob)
{
    auto* attr = dynamic_cast<CQelSobSocialAttr*>(sob->GetSobAttr());
    return attr ? attr->m_byRace : 0;
}

// False for anything but a monster. The answer is handed to the device check, which decides
// whether the monster's name and figures may be read.
bool NameShown(CQelSob* sob)
{
    auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr());
    return attr && attr->IsNameShown();
}

// The type is the index into the table, 0 to 15. Types 5 and 14 share the robot icon, and anything
// above 15, including the 255 used for a missing record, gives null.
const char* TypeSurface(unsigned char type)
{
    static const char* const kTypes[] = {"srfRaceAnimal",  "srfRaceHumanAnimal", "srfRaceDinosaur", "srfRaceAlien",
                                         "srfRaceAndroid", "srfRaceRobot",       "srfRaceDjinn",    "srfRaceDevil",
                                         "srfRaceUndead",  "srfRacePlant",       "srfRaceInsect",   "srfRaceHuman",
                                         "srfRaceVurevo",  "srfRaceGumeri",      "srfRaceRobot",    "srfRaceItemBox"};
    return type < std::size(kTypes) ? kTypes[type] : nullptr;
}

// Two ranges of jobs share one icon each, 5 to 11 and 22 to 28; the rest are matched singly. Jobs
// without an icon, such as 15, 31 or the 255 of a missing record, give null.
const char* JobSurface(unsigned char job)
{
    if (job >= 5 && job <= 11)
        return "srfSkillMasterIcon";
    if (job >= 22 && job <= 28)
        return "srfGrandSkillMasterIcon";
    switch (job) {
    case 0: return "srfWeaponMerchantIcon";
    case 1: return "srfArmorMerchantIcon";
    case 2: return "srfMiscMerchantIcon";
    case 3: return "srfGaugelMerchantIcon";
    case 4: return "srfGuardIcon";
    case 12: return "srfWareHouseIcon";
    case 13: return "srfTalkerIcon";
    case 14: return "srfGuildIcon";
    case 16: return "srfDogiMerchantIcon";
    case 17: return "srfSPWeaponMerchantIcon";
    case 18: return "srfSPArmorMerchantIcon";
    case 19: return "srfSPMiscMerchantIcon";
    case 20: return "srfSPFoodMerchantIcon";
    case 21: return "srfSPGaugelMerchantIcon";
    case 29: return "srfSubWeaponMerchantIcon";
    case 30: return "srfKeeperIcon";
    case 32: return "srfTimeMachineIcon";
    case 33: return "srfKeeperIcon";
    default: return nullptr;
    }
}

std::string Utf8(const wchar_t* text)
{
    char* utf8 = Qel_WC2MB(text ? text : L"");
    std::string out = utf8 ? utf8 : "";
    // The converted text is copied into the string above before its heap buffer is released with
    // the matching function.
    Qel_CleanUpHeapString(utf8);
    return out;
}
} // namespace ctargethpgui_detail

CTargetHpGui::CTargetHpGui(const char* name) : CQelPLGui(name) {}

// Destroy may already have run, so it has to tolerate a second call. Called from a destructor it
// resolves to this class's own version.
CTargetHpGui::~CTargetHpGui()
{
    Destroy();
}

// Loads the layout, checks every component, prepares the second display and the buff row, and only
// then connects signals and messages. The handlers use the components unchecked, so none of them
// may be reachable before the check has passed.
bool CTargetHpGui::Create()
{
    using namespace ctargethpgui_detail;
    AddSurPage("gui\\TargetStatus.srf");
    // The result is kept as a member because Destroy must know whether there are pages to release,
    // even if a later step fails.
    m_bPagesMade = CQelPLGui::Create("", "gui\\StatusBar.srf", "gui\\TargetStatus.frm") != 0;
    if (!m_bPagesMade)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgTargetStatus");
    m_pNickName = Find<gui::CStaticBox>(*this, "sttNickName");
    m_pJobName = Find<gui::CStaticBox>(*this, "sttJobName");
    m_pLpBack = Find<gui::CPanel>(*this, "pnlTargetLpBack");
    m_pLpGauge = Find<gui::CProgressBar>(*this, "pgbTargetLpGauge");
    m_pLpText = Find<gui::CStaticBox>(*this, "sttTargetLp");
    m_pEpBack = Find<gui::CPanel>(*this, "pnlTargetEpBack");
    m_pEpGauge = Find<gui::CProgressBar>(*this, "pgbTargetEpGauge");
    m_pEpText = Find<gui::CStaticBox>(*this, "sttTargetEp");
    m_pMenuButton = Find<gui::CButton>(*this, "btnMenuButton");
    m_pShareTargetButton = Find<gui::CButton>(*this, "btnShareTargetButton");
    m_pRaceIcon = Find<gui::CPanel>(*this, "pnlRaceIcon");
    m_pMobGrade = Find<gui::CPanel>(*this, "pnlMobGrade");
    m_pNpcJob = Find<gui::CPanel>(*this, "pnlNpcJob");
    m_pPlayerLevel = Find<gui::CPanel>(*this, "pnlPlayerLevel");
    m_pLevelText = Find<gui::CStaticBox>(*this, "stPlayerLevel");
    m_pTargetName = Find<gui::CStaticBox>(*this, "sttTargetName");
    m_pTargetIcon = Find<gui::CPanel>(*this, "pnlTargetIcon");
    m_pTargetIconButton = Find<gui::CPanel>(*this, "btTargetIcon");
    m_pAggroLp = Find<gui::CProgressBar>(*this, "pgbTargetAggroLpGauge");
    m_pAggroEp = Find<gui::CProgressBar>(*this, "pgbTargetAggroEpGauge");
    // Held as locals because these two panels are hidden once below and not touched again.
    auto* selfAttack = Find<gui::CPanel>(*this, "pnlSelfattack");
    auto* firstAttack = Find<gui::CPanel>(*this, "pnlfirstattack");
    // One missing or wrongly typed component ends creation before anything is connected.
    if (!m_pRoot || !m_pNickName || !m_pJobName || !m_pLpBack || !m_pLpGauge || !m_pLpText || !m_pEpBack ||
        !m_pEpGauge || !m_pEpText || !m_pMenuButton || !m_pShareTargetButton || !m_pRaceIcon || !m_pMobGrade ||
        !m_pNpcJob || !m_pPlayerLevel || !m_pLevelText || !m_pTargetName || !m_pTargetIcon || !m_pTargetIconButton ||
        !m_pAggroLp || !m_pAggroEp || !selfAttack || !firstAttack)
        return false;
    m_pRoot->SetPriority(kPriority);
    m_pRoot->m_fEscala = kScale;
    selfAttack->Show(false);
    firstAttack->Show(false);
    m_pMenuButton->SetToolTip(DisplayText("DST_TARGET_MENU"));
    m_pShareTargetButton->SetToolTip(DisplayText("DST_TARGET_SHARED_TARGET"));
    m_pTargetIcon->SetToolTip(DisplayText("DST_TARGET_OF_TARGET"));
    m_pTargetName->Show(false);
    m_pTargetName->SetPriority(kPriority);
    m_pTargetIcon->Show(false);
    m_pTargetIcon->SetPriority(kPriority);

    // Outside the panel's tree the second display takes the panel's scale itself.
    int iconHeight = m_pTargetIcon->GetHeight();
    // Under the root the icon would already be drawn at the root's scale. Outside it, its height
    // has to be scaled for the buff row's offset as well: 40 becomes 68, and the row is created
    // with 71.
    if (m_pTargetIcon->GetParent() != m_pRoot) {
        m_pTargetIcon->m_fEscala = kScale;
        iconHeight = Scaled(kScale, iconHeight);
    }
    if (m_pTargetName->GetParent() != m_pRoot)
        m_pTargetName->m_fEscala = kScale;
    m_pBuff = std::make_unique<CBuffDispGui>();
    m_pBuff->Create(3, CBuffDispGui::ICONSIZE_NORMAL, 5, iconHeight + 3, kDialog, CBuffDispGui::ORIGIN_SOB);
    m_pBuff->Show(false);
    m_pShareTargetButton->Show(false);
    Show(false);
    // Registers the panel for Update, which returns at once while it is hidden.
    guis->AddUpdateFunc(this);

    // Each connection is a member of its own; Destroy ends it by assigning an empty slot.
    m_slotMove = m_pRoot->SigMove().Connect(this, &CTargetHpGui::OnMove);
    m_slotMenu = m_pMenuButton->SigClicked().Connect(this, &CTargetHpGui::OnClickMenuBtn);
    m_slotShareTarget = m_pShareTargetButton->SigClicked().Connect(this, &CTargetHpGui::OnClickShareTargetBtn);
    m_slotTargetsTargetUp = m_pTargetIconButton->SigMouseUp().Connect(this, &CTargetHpGui::OnMouseUpTargetsTarget);
    m_slotTargetsTargetEnter =
        m_pTargetIconButton->SigMouseEnter().Connect(this, &CTargetHpGui::OnMouseEnterTargetsTarget);
    m_slotTargetsTargetLeave =
        m_pTargetIconButton->SigMouseLeave().Connect(this, &CTargetHpGui::OnMouseLeaveTargetsTarget);
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    // No move signal has been heard yet, so the handler is run by hand to place the buff row and
    // the second display beside the panel. It needs m_pBuff, made above, to have any effect on the
    // row.
    const CRectangle screen = m_pRoot->GetScreenRect();
    OnMove(screen.left, screen.top);
    return true;
}

// Can run after a partial Create and more than once. Handles, buffs, update hook, messages and
// slots are released in a way that bears repeating, while the pages are guarded by m_bPagesMade.
void CTargetHpGui::Destroy()
{
    // With both serials invalid, Target gives null and nothing here can reach an object of the
    // world any more.
    m_hTarget = m_hTargetsTarget = ctargethpgui_detail::kInvalid;
    m_strLoggedGauges.clear();
    m_pBuff.reset();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        for (RWS::CEventId* id : ctargethpgui_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    for (gui::CSlot* slot : {&m_slotMove, &m_slotMenu, &m_slotShareTarget, &m_slotTargetsTargetUp,
                             &m_slotTargetsTargetEnter, &m_slotTargetsTargetLeave})
        *slot = gui::CSlot();
    // Run again by the destructor: the pages go once.
    if (!m_bPagesMade)
        return;
    // Cleared before the release, so the destructor's later call stops at the check above.
    m_bPagesMade = false;
    DestroyComponents();
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

// Looked up afresh on each call because the object may vanish between messages; callers must test
// for null and should not keep the pointer.
CQelSob* CTargetHpGui::Target() const
{
    return m_hTarget == ctargethpgui_detail::kInvalid ? nullptr : CQelSobManager::Find(m_hTarget);
}

// Shows or hides the panel. It returns 1 when done and -1 when opening is refused, in which case
// nothing has been changed.
int CTargetHpGui::SwitchDialog(bool open)
{
    if (open) {
        // Spectators of a running tournament match get no target panel.
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        auto* match = concepts ? dynamic_cast<CQelWorldConceptQVT*>(
                                     concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                               : nullptr;
        // Two match states count as running, 1 and 2. An avatar who is a member of the match
        // passes, as does everyone while no match controller is found.
        if (match && (match->GetState() == 1 || match->GetState() == 2) &&
            !match->FindMember(Logic_GetAvatarHandle()))
            return -1;
        Show(true);
        // The side icons make way for the panel while it is open.
        if (CSideIconGui::s_pSideIconGui)
            CSideIconGui::s_pSideIconGui->RocateSideIcon();
        return 1;
    }
    // Hidden before the side icons are arranged, so that they are placed with the panel already
    // gone.
    Show(false);
    if (CSideIconGui::s_pSideIconGui)
        CSideIconGui::s_pSideIconGui->RocateSideIcon();
    if (m_pBuff && m_pBuff->IsShown())
        m_pBuff->Show(false);
    HideTargetsTarget();
    // The popup belongs to the target just dropped from view; 25 is this panel's popup place, so
    // popups opened from elsewhere stay.
    if (CPopupManager* popups = CPopupManager::GetInstance(); popups && popups->IsVisiblePopupGui(25))
        popups->AllPopupClose();
    return 1;
}

// Keeps the panel centred each frame, moves it off the screen while a window covers it, and lets
// the buff row advance.
void CTargetHpGui::Update(float elapsed)
{
    if (!m_pRoot || !IsShow())
        return;
    // Kept centred on the screen's width at its drawn size, wherever the layout first put it.
    const CRectangle rect = m_pRoot->GetScreenRect();
    // The reported width is unscaled, so the drawn width is worked out first: 200 is drawn as 340,
    // and on a screen 1280 wide x becomes (1280 - 340) / 2 = 470.
    const int x = (CQelPLGuiManager::GetInstance()->GetGuiManager()->GetScreenRect().GetWidth() -
                   ctargethpgui_detail::Scaled(m_pRoot->m_fEscala, rect.GetWidth())) /
                  2;
    // A negative value means the layout's top has not been noted yet. It is noted once, because
    // later the current top may be the parked one.
    if (m_iOwnTop < 0)
        m_iOwnTop = m_pRoot->GetPosition().top;
    // Departure [target-panel-gives-way-to-windows]: a window opened over most of the panel's place (a
    // shop, a stall, a cart, the upgrade) keeps it off the screen until it closes, where the panel would
    // show its name cut at the window's top and its texts through the window's see-through back.
    const int width = ctargethpgui_detail::Scaled(m_pRoot->m_fEscala, rect.GetWidth());
    const int height = ctargethpgui_detail::Scaled(m_pRoot->m_fEscala, rect.GetHeight());
    // The test uses the panel's proper place and not its current one; a parked panel would
    // otherwise overlap nothing, return at once and be pushed away again on the next frame.
    const CRectangle own(x, m_iOwnTop, x + width, m_iOwnTop + height);
    bool covered = false;
    for (const CRectangle& t : CScreenRoom::Taken(m_pRoot, CScreenRoom::RANK_COUNTDOWN, true)) {
        // Width and height of the overlap; zero or negative means the two do not meet in that
        // direction.
        const int w = std::min(own.right, t.right) - std::max(own.left, t.left);
        const int h = std::min(own.bottom, t.bottom) - std::max(own.top, t.top);
        // Covered means at least half the area in a single window. For a panel of 340 by 170,
        // 57800 in all, an overlap of 200 by 150 counts since 60000 reaches it, and 190 by 150
        // does not. Both sides must be positive, because two negative ones would multiply to a
        // positive area.
        covered = covered || (w > 0 && h > 0 && w * h * 2 >= width * height);
    }
    // Parked just below the screen instead of hidden: a hidden panel would fail the IsShow test
    // above and this method could not bring it back.
    const int top =
        covered ? CQelPLGuiManager::GetInstance()->GetGuiManager()->GetScreenRect().bottom : m_iOwnTop;
    // The position is written only when it differs, so a resting panel is not moved every frame.
    if (x != rect.left || top != m_pRoot->GetPosition().top)
        m_pRoot->SetPosition(x, top);
    if (m_hTarget != ctargethpgui_detail::kInvalid && m_pBuff && m_pBuff->IsShown())
        m_pBuff->Update(elapsed);
}

// The rectangle as drawn. The top left corner stays and the size grows: left 470 with a width of
// 200 at 1.7 gives right 810.
CRectangle CTargetHpGui::ScaledRect() const
{
    using ctargethpgui_detail::Scaled;
    CRectangle rect = m_pRoot->GetScreenRect();
    const float s = m_pRoot->m_fEscala;
    if (s != 1.0f) {
        const int width = rect.GetWidth(), height = rect.GetHeight();
        rect.right = rect.left + Scaled(s, width);
        rect.bottom = rect.top + Scaled(s, height);
    }
    return rect;
}

// The signal's coordinates are ignored because the followers need the drawn rectangle. The buff
// row receives it whole, and the second display goes to its right.
void CTargetHpGui::OnMove(int, int)
{
    const CRectangle rect = ScaledRect();
    if (m_pBuff)
        m_pBuff->SetMove(rect);
    using ctargethpgui_detail::Scaled;
    const float t = m_pTargetIcon->m_fEscala;
    m_pTargetIcon->SetPosition(rect.right + 10, rect.top);
    // The gap of 10 stays fixed while the offsets inside the icon follow the icon's own scale.
    // With right at 810 and a scale of 1.7 the icon starts at 820 and the name at 820 + 59 = 879,
    // 40 below the top.
    m_pTargetName->SetPosition(rect.right + 10 + Scaled(t, 35), rect.top + Scaled(t, 24));
}

// Writes bars and texts with the real figures. Callers that must hide them overwrite the texts
// afterwards, so their masking has to come after this call.
void CTargetHpGui::RefreshGauges(CQelSob* target)
{
    using namespace ctargethpgui_detail;
    const unsigned int lp = Logic_GetLp(target), maxLp = Logic_GetMaxLp(target);
    const unsigned int ep = Logic_GetEp(target), maxEp = Logic_GetMaxEp(target);
    // The range is set before the position, so the new value is placed within the new target's
    // limits and not the last one's.
    m_pLpGauge->SetRange(0, static_cast<int>(maxLp));
    m_pLpGauge->SetPos(static_cast<int>(lp));
    m_pEpGauge->SetRange(0, static_cast<int>(maxEp));
    m_pEpGauge->SetPos(static_cast<int>(ep));
    // Integer division cuts the percentage: 450 of 1200 shows 37%. A maximum of zero shows 0% and
    // avoids dividing by it.
    m_pLpText->Format(L"%u / %u  (%u%%)", lp, maxLp, maxLp ? lp * 100 / maxLp : 0u);
    m_pEpText->Format(L"%u / %u", ep, maxEp);
    const wchar_t* name = Logic_GetName(target);
    // The serial is part of the key, so two monsters with the same name and life are logged
    // separately. The key lacks the EP, so a change in EP alone writes no new line.
    const std::wstring shown = std::to_wstring(m_hTarget) + L" " + (name ? name : L"") + L" " + std::to_wstring(lp) +
                               L"/" + std::to_wstring(maxLp);
    if (shown == m_strLoggedGauges)
        return;
    m_strLoggedGauges = shown;
    SDL_Log("VYR target: %s lp %u/%u", Utf8(name).c_str(), lp, maxLp);
}

// Fills the panel from the current target and opens the dialog. It returns false when the target
// cannot be found or is an object that is not a seal of the avatar's scramble; the dialog is then
// not opened, though some parts may already have changed. Callers that set a new target must take
// it back on false.
bool CTargetHpGui::TargetUpdateProc()
{
    using namespace ctargethpgui_detail;
    CQelSob* target = Target();
    if (!target)
        return false;
    // Optional parts left by the previous target are hidden first, and each case below shows just
    // those it needs.
    m_pMenuButton->Show(false);
    const std::uint32_t kind = target->GetClassID();
    CQelSob* avatar = CQelSLGlobal::GetInstance() ? CQelSLGlobal::GetInstance()->GetSobAvatar() : nullptr;
    const std::wstring unidentified = DisplayText("DST_STATUS_UNIDENTIFIED_LPEP");
    const wchar_t* name = Logic_GetName(target);
    m_pNickName->SetText(name ? name : L"");
    m_pJobName->Show(false);
    m_pMobGrade->Show(false);
    m_pNpcJob->Show(false);
    m_pPlayerLevel->Show(false);
    m_pRaceIcon->Show(true);
    bool buffs = false;
    switch (kind) {
    case kAvatar:
    case kPlayer: {
        // On this path the avatar's own figures count as readable; another player's need a working
        // device.
        const bool device = kind == kAvatar || Logic_IsValidGaugelEquipped(false);
        m_pLpBack->Show(true);
        m_pEpBack->Show(true);
        RefreshGauges(target);
        // Only the texts are masked. The bars keep the values RefreshGauges has just given them.
        if (!device) {
            m_pLpText->SetText(unidentified.c_str());
            m_pEpText->SetText(unidentified.c_str());
        }
        SetRaceIcon(Race(target));
        // The level and the menu button are for other players; this is the one case that shows the
        // button again.
        if (kind == kPlayer) {
            m_pPlayerLevel->Show(true);
            if (device)
                m_pLevelText->SetText(static_cast<unsigned int>(Logic_GetLevel(target)));
            else
                m_pLevelText->SetText(L"??");
            m_pMenuButton->Show(true);
            // Another player's buffs are shown under the same condition as the figures.
            buffs = device;
        }
        break;
    }
    case kNpc: {
        const sNPC_TBLDAT* record = NpcRecord(target);
        // Most parts depend on the record, so its absence is allowed for throughout: no life bar,
        // an empty job name and 255 for type and job.
        const bool life = record && (record->dwFunc_Bit_Flag & kLifeShown);
        m_pLpBack->Show(life);
        m_pEpBack->Show(false);
        if (life)
            RefreshGauges(target);
        m_pJobName->Show(true);
        // The job line sits at 51 when the life bar is shown and moves up to 41 when it is not.
        m_pJobName->SetPosition(18, life ? 51 : 41);
        const wchar_t* job = record ? Logic_GetNPCJobName(record->byJob) : nullptr;
        m_pJobName->SetText(job ? job : L"");
        SetMobNpcTypeIcon(record ? record->byNpcType : 255);
        m_pNpcJob->Show(true);
        SetNPCJobIcon(record ? record->byJob : 255);
        m_pNpcJob->SetToolTip(std::wstring(job ? job : L""));
        break;
    }
    case kMonster: {
        const sMOB_TBLDAT* record = MobRecord(target);
        // The monster's own name flag takes part in the device check, so two monsters can differ
        // with the same equipment.
        const bool device = Logic_IsValidGaugelEquipped(NameShown(target));
        if (!device)
            m_pNickName->SetText(DisplayText("DST_STATUS_UNIDENTIFIED_NAME").c_str());
        m_pLpBack->Show(true);
        m_pEpBack->Show(true);
        RefreshGauges(target);
        if (!device) {
            m_pLpText->SetText(unidentified.c_str());
            m_pEpText->SetText(unidentified.c_str());
        }
        SetMobNpcTypeIcon(record ? record->byMob_Type : 255);
        m_pMobGrade->Show(true);
        // Without a device or a record the grade is passed as 0, and SetMobGrade hides the panel
        // shown just above.
        SetMobGrade(device && record ? record->byGrade : 0);
        m_pPlayerLevel->Show(true);
        if (device)
            m_pLevelText->SetText(static_cast<unsigned int>(Logic_GetLevel(target)));
        else
            m_pLevelText->SetText(L"??");
        buffs = true;
        Logic_PlayGUISound("System\\SYSTEM_ENEMY_FOCUS.wav");
        break;
    }
    case kPet: {
        const sNPC_TBLDAT* record = NpcRecord(target);
        m_pLpBack->Show(true);
        m_pEpBack->Show(true);
        // A pet's figures are shown without a device check.
        RefreshGauges(target);
        SetMobNpcTypeIcon(record ? record->byNpcType : 255);
        buffs = true;
        break;
    }
    case kTriggerObject: {
        // A trigger object shows only as a seal the avatar's scramble holds.
        auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(target->GetSobAttr());
        const sOBJECT_TBLDAT* record = attr ? attr->GetTriggerObjectTbl() : nullptr;
        auto* own = dynamic_cast<CQelSobAvatar*>(avatar);
        CQelDojo* dojo = own ? own->GetDojo() : nullptr;
        // All three are needed: a record to identify the object, the seal bit, and a dojo whose
        // scramble can be searched.
        if (!record || !(record->dwFunction & kSealObject) || !dojo)
            return false;
        // Searched with find, so asking about an unknown seal does not add an entry to the dojo's
        // map.
        const auto seal = dojo->GetScramble()->mapSeal.find(record->tblidx);
        if (seal == dojo->GetScramble()->mapSeal.end())
            return false;
        m_pLpBack->Show(false);
        m_pEpBack->Show(false);
        m_pJobName->Show(true);
        m_pJobName->SetPosition(18, 41);
        SetScrambleOwner(seal->second.byOwner);
        // Seals carry no type of their own here and are given type 5, the robot icon of
        // TypeSurface; the second display does the same.
        SetMobNpcTypeIcon(5);
        m_pNpcJob->Show(true);
        SetObjectIcon(record->dwFunction);
        m_pNpcJob->SetToolTip(std::wstring(name ? name : L""));
        break;
    }
    default: RWS::cdbg() << "CTargetHpGui::TargetUpdateProc - Invalid SobObj's Class ID" << std::endl; break;
    }
    // Set after the switch, so kinds that leave the flag false, such as NPCs and seals, also hide
    // a row left by the target before.
    if (m_pBuff)
        m_pBuff->Show(buffs);
    // Opened last, so the panel appears with its parts already filled.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialog, kInvalid, 1);
    return true;
}

// Accepts 0 to 2 as indices into both tables. Another value is logged and the icon and its tip
// stay as they were.
void CTargetHpGui::SetRaceIcon(unsigned char race)
{
    static const char* const kSurfaces[] = {"srfRaceHuman", "srfRaceVurevo", "srfRaceGumeri"};
    static const char* const kTips[] = {"DST_HUMAN", "DST_VUREVO", "DST_GUMERI"};
    if (race >= std::size(kSurfaces)) {
        RWS::cdbg() << "CTargetHpGui::SetRaceIcon : Invalid Race type" << std::endl;
        return;
    }
    ctargethpgui_detail::SetIcon(m_pRaceIcon, kSurfaces[race]);
    m_pRaceIcon->SetToolTip(DisplayText(kTips[race]));
}

// The same race icons for the target's target, drawn on the small button and without a tip.
void CTargetHpGui::SetTargetRaceIcon(unsigned char race)
{
    static const char* const kSurfaces[] = {"srfRaceHuman", "srfRaceVurevo", "srfRaceGumeri"};
    if (race >= std::size(kSurfaces)) {
        RWS::cdbg() << "CTargetHpGui::SetTargetRaceIcon : Invalid Race type" << std::endl;
        return;
    }
    ctargethpgui_detail::SetIcon(m_pTargetIconButton, kSurfaces[race]);
}

// Takes an NPC's or a monster's type for the icon shared with player races. A type without a
// surface clears the previous icon, so it does not linger on the new target.
void CTargetHpGui::SetMobNpcTypeIcon(unsigned char type)
{
    ctargethpgui_detail::SetIcon(m_pRaceIcon, ctargethpgui_detail::TypeSurface(type));
    m_pRaceIcon->SetToolTip(Logic_GetMobRaceName(type));
}

void CTargetHpGui::SetTargetMobNpcTypeIcon(unsigned char type)
{
    ctargethpgui_detail::SetIcon(m_pTargetIconButton, ctargethpgui_detail::TypeSurface(type));
}

// Grades count from 1 and the tables from 0: grade 3 reads entry 2, the boss. Grade 0 hides the
// panel, and a grade above 4 shows it with no known icon and an empty tip.
void CTargetHpGui::SetMobGrade(unsigned char grade)
{
    static const char* const kSurfaces[] = {"srfGradeSuper", "srfGradeUltra", "srfGradeBoss", "srfGradeHero"};
    static const char* const kTips[] = {"DST_MOB_GRADE_SUPER", "DST_MOB_GRADE_ULTRA", "DST_MOB_GRADE_BOSS",
                                        "DST_MOB_GRADE_HERO"};
    if (grade == 0) {
        m_pMobGrade->Show(false);
        return;
    }
    m_pMobGrade->Show(true);
    const bool known = grade <= std::size(kSurfaces);
    ctargethpgui_detail::SetIcon(m_pMobGrade, known ? kSurfaces[grade - 1] : nullptr);
    m_pMobGrade->SetToolTip(known ? DisplayText(kTips[grade - 1]) : std::wstring());
}

void CTargetHpGui::SetNPCJobIcon(unsigned char job)
{
    ctargethpgui_detail::SetIcon(m_pNpcJob, ctargethpgui_detail::JobSurface(job));
}

// Uses the same panel as an NPC's job icon; the bit tested is the seal flag also held in
// kSealObject.
void CTargetHpGui::SetObjectIcon(std::uint32_t funcFlags)
{
    ctargethpgui_detail::SetIcon(m_pNpcJob, (funcFlags & 0x4000) ? "srfSealObject" : nullptr);
}

// The stored owner is first turned into its relation to the avatar's side, and the text is chosen
// by that. A result outside the three is logged and the old text stays.
void CTargetHpGui::SetScrambleOwner(unsigned char ownerState)
{
    switch (Logic_GetScrambleTeam(ownerState)) {
    case VYR_TEAM_MY: m_pJobName->SetText(DisplayText("DST_DOJO_SCRAMBLE_OUR_GUILD_SEAL").c_str()); break;
    case VYR_TEAM_ENEMY: m_pJobName->SetText(DisplayText("DST_DOJO_SCRAMBLE_OTHER_GUILD_SEAL").c_str()); break;
    case VYR_TEAM_NONE: m_pJobName->SetText(DisplayText("DST_DOJO_SCRAMBLE_NO_OWNER_SEAL").c_str()); break;
    default: RWS::cdbg() << "Invalid VYR team : " << int(ownerState) << std::endl; break;
    }
}

// The null checks allow it to be called when Create has not found the components.
void CTargetHpGui::HideTargetsTarget()
{
    if (m_pTargetName)
        m_pTargetName->Show(false);
    if (m_pTargetIcon)
        m_pTargetIcon->Show(false);
}

// Drops the target and closes the panel. The order matters: the buff test compares the old serial,
// so it has to come before the serials are reset.
void CTargetHpGui::Remove()
{
    CQelSob* avatar = CQelSLGlobal::GetInstance() ? CQelSLGlobal::GetInstance()->GetSobAvatar() : nullptr;
    // The row is cleared for a foreign target but left alone when the avatar was targeting itself,
    // the same rule as on a change of target.
    if (m_pBuff && (!avatar || avatar->GetSerialID() != m_hTarget) && m_hTarget != ctargethpgui_detail::kInvalid)
        m_pBuff->ClearBuff();
    m_hTarget = m_hTargetsTarget = ctargethpgui_detail::kInvalid;
    m_strLoggedGauges.clear();
    HideTargetsTarget();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(ctargethpgui_detail::kDialog, 0);
}

// Asks for a popup about the current target. The mode tells the two buttons apart, 0 for the menu
// and 1 for sharing a target, and the choice comes back through HandleEvents to OnPopupResult.
void CTargetHpGui::ShowPopup(int mode)
{
    const CRectangle rect = ScaledRect();
    CVyrEventGenerator::IconPopupShow(1, m_hTarget, ctargethpgui_detail::kPopupPlace, mode, rect.right - 37, -37);
}

void CTargetHpGui::OnClickMenuBtn(gui::CComponent*)
{
    ShowPopup(0);
}

void CTargetHpGui::OnClickShareTargetBtn(gui::CComponent*)
{
    ShowPopup(1);
}

// Makes the target's target the avatar's own target. If a skill was waiting for a target, the same
// click also uses it.
void CTargetHpGui::OnMouseUpTargetsTarget(const CKey&)
{
    if (m_hTargetsTarget == ctargethpgui_detail::kInvalid)
        return;
    // Must come before the skill is used, because the skill's target is read back through the
    // avatar's target handle.
    Logic_SobTarget(m_hTargetsTarget, 255);
    if (CQelSLGlobal::IsSkillSelectMode()) {
        Logic_UseProc(CQelSLGlobal::GetSkillSelectModeHandle(), 255, Logic_GetAvatarTargetHandle(), false);
        // The mode is tested again because using the skill may have ended it already; it is closed
        // here only if it is still on.
        if (CQelSLGlobal::IsSkillSelectMode())
            CQelSLEventGenerator::ActionSkillSelectMode(false, 0xFFFFFFFF);
    }
}

// While a skill waits for its target the cursor is left as it is, so the selection cursor of that
// mode is not replaced.
void CTargetHpGui::OnMouseEnterTargetsTarget(gui::CComponent*)
{
    if (CQelSLGlobal::IsSkillSelectMode())
        return;
    if (CCursorManager* cursors = CCursorManager::GetInstance())
        cursors->SetDesignatedCursor(CCursorManager::CS_ENEMY_SELECT);
}

void CTargetHpGui::OnMouseLeaveTargetsTarget(gui::CComponent*)
{
    CCursorManager* cursors = CCursorManager::GetInstance();
    // The cursor is given back only if it is still the one set on entering; one set by something
    // else in the meantime is kept.
    if (cursors && cursors->GetCursorState() == CCursorManager::CS_ENEMY_SELECT)
        cursors->SetDesignatedCursor(CCursorManager::CS_INVALID);
}

// Turns the chosen popup entry into a packet or a warning. Nothing happens without a packet
// generator, and unknown entries are ignored.
void CTargetHpGui::OnPopupResult(std::uint32_t serial, int workId)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* packets = global ? global->GetGamePacketGenerator() : nullptr;
    if (!packets)
        return;
    switch (workId) {
    case 13: {
        // Only a player who is not in the party yet.
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        CQelSob* player = CQelSobManager::Find(serial);
        // The avatar must already have a party; without one, no invitation is sent from here.
        if (avatar && avatar->GetParty() && !avatar->GetParty()->IsMember(serial) && player &&
            player->GetClassID() == ctargethpgui_detail::kPlayer)
            packets->SendPartyInvite(serial);
        break;
    }
    case 14: packets->SendPartyChangeLeader(serial); break;
    case 15: packets->SendPartyKickOut(serial); break;
    case 17:
        // The world's current state may forbid a challenge; the player then gets a warning and no
        // packet is sent.
        if (Logic_CanRequestFreeBattle())
            packets->SendFreeBattleChallengeReq(m_hTarget);
        else
            Logic_WarnningWorldConceptActionMessage(WORLD_PLAY_FREEBATTLE);
        break;
    case 18:
        if (!Logic_CanRequestTrade()) {
            Logic_WarnningWorldConceptActionMessage(WORLD_PLAY_FREEBATTLE);
            break;
        }
        // A request still held by its reply's lock is told as asked all the same.
        if (packets->SendTradeStartReq(m_hTarget) != ESendResult::Failed)
            TradeAsked(m_hTarget);
        break;
    case 19: packets->SendGuildInviteReq(m_hTarget); break;
    default: break;
    }
}

// Tells the user that a trade has been asked for, naming the other player. The object is looked up
// again and must be a player; each failing check also returns, so the message is not built from a
// missing object.
void CTargetHpGui::TradeAsked(std::uint32_t serial)
{
    CQelSob* player = CQelSobManager::Find(serial);
    if (!player) {
        RWS_ASSERT(false, "CTargetHpGui::HandleEvents, g_EventIconPopupResult, pPacket->nWorkId == PMW_USER_TRADE, "
                          "Not exist player of handle : "
                              << serial);
        return;
    }
    if (!dynamic_cast<CQelSobPlayerAttr*>(player->GetSobAttr())) {
        RWS_ASSERT(false, "CTargetHpGui::HandleEvents, g_EventIconPopupResult, pPacket->nWorkId == PMW_USER_TRADE, "
                          "Not exist player attr of handle : "
                              << serial);
        return;
    }
    const wchar_t* name = Logic_GetName(player);
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage("DST_TRADE_REQUEST_START", 0, nullptr, name ? name : L"");
}

// Routes messages in two groups. The first three are handled without a payload and must stay above
// the null check; all the others read theirs and depend on it.
void CTargetHpGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace ctargethpgui_detail;
    if (msg.Id == g_EventTargetStatusRefresh) {
        // A refresh without a target has nothing to fill, so it is dropped.
        if (m_hTarget != kInvalid)
            TargetUpdateProc();
        return;
    }
    if (msg.Id == g_EventPartyLeave) {
        m_pShareTargetButton->Show(false);
        return;
    }
    if (msg.Id == g_EventPartyLeaderChange) {
        // The share button follows the leadership, so it also disappears for a leader who has just
        // handed it over.
        m_pShareTargetButton->Show(Logic_I_am_PartyLeader());
        return;
    }
    if (!msg.pData)
        return;
    CQelSob* avatar = CQelSLGlobal::GetInstance() ? CQelSLGlobal::GetInstance()->GetSobAvatar() : nullptr;
    if (msg.Id == g_EventSobTargetInfoUpdate) {
        const auto& info = *static_cast<const SQelEventSobTargetChanged*>(msg.pData);
        if (!info.bShow) {
            Remove();
            return;
        }
        // Repeating the current target is ignored, which keeps the panel from being refilled and
        // the monster sound from playing again. An object the client does not know is ignored too.
        if (info.hSerialId == m_hTarget || !CQelSobManager::Find(info.hSerialId))
            return;
        // Stored before the fill, because TargetUpdateProc finds its object through this serial; a
        // failed fill clears it again.
        m_hTarget = info.hSerialId;
        if (!TargetUpdateProc()) {
            m_hTarget = m_hTargetsTarget = kInvalid;
            HideTargetsTarget();
        } else if (m_pBuff && (!avatar || avatar->GetSerialID() != m_hTarget)) {
            m_pBuff->ClearBuff();
        }
    } else if (msg.Id == g_EventSobTargetChanged) {
        const auto& changed = *static_cast<const SQelEventSobTargetInfoUpdate*>(msg.pData);
        // Concerns the second display, so only news about the shown target counts; what the avatar
        // itself targets is not repeated here.
        if (m_hTarget == kInvalid || changed.hSerialId != m_hTarget ||
            (avatar && changed.hSerialId == avatar->GetSerialID()))
            return;
        if (changed.hTargetSerialId == kInvalid) {
            HideTargetsTarget();
            return;
        }
        CQelSob* next = CQelSobManager::Find(changed.hTargetSerialId);
        // Leaves the display unchanged when the new object is unknown, and so the serial is stored
        // after this check.
        if (!next)
            return;
        m_hTargetsTarget = changed.hTargetSerialId;
        m_pAggroLp->SetRange(0, static_cast<int>(Logic_GetMaxLp(next)));
        m_pAggroLp->SetPos(static_cast<int>(Logic_GetLp(next)));
        m_pAggroEp->SetRange(0, static_cast<int>(Logic_GetMaxEp(next)));
        m_pAggroEp->SetPos(static_cast<int>(Logic_GetEp(next)));
        const std::uint32_t kind = next->GetClassID();
        const wchar_t* name = Logic_GetName(next);
        // Players show their race and name openly. For other kinds the icon comes from the
        // record's type, and the name needs a device.
        if (kind == kAvatar || kind == kPlayer) {
            SetTargetRaceIcon(Race(next));
            m_pTargetName->SetText(name ? name : L"");
        } else {
            if (kind == kNpc || kind == kPet) {
                const sNPC_TBLDAT* record = NpcRecord(next);
                SetTargetMobNpcTypeIcon(record ? record->byNpcType : 255);
            } else if (kind == kMonster) {
                const sMOB_TBLDAT* record = MobRecord(next);
                SetTargetMobNpcTypeIcon(record ? record->byMob_Type : 255);
            } else if (kind == 23) {
                SetTargetMobNpcTypeIcon(5);
            }
            // The name is shown when the device works and a name exists; either one missing gives
            // the question marks.
            m_pTargetName->SetText(Logic_IsValidGaugelEquipped(false) && name ? name : L"???");
        }
        m_pTargetName->Show(true);
        m_pTargetIcon->Show(true);
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Tested apart from the main target and without returning, since one object can be both,
        // as when the target targets itself. An update for both then refreshes the two displays.
        if (update.hSerialId == m_hTargetsTarget && (update.uiUpdateType & kLife)) {
            if (CQelSob* next = CQelSobManager::Find(m_hTargetsTarget)) {
                m_pAggroLp->SetRange(0, static_cast<int>(Logic_GetMaxLp(next)));
                m_pAggroLp->SetPos(static_cast<int>(Logic_GetLp(next)));
                m_pAggroEp->SetRange(0, static_cast<int>(Logic_GetMaxEp(next)));
                m_pAggroEp->SetPos(static_cast<int>(Logic_GetEp(next)));
            }
        }
        CQelSob* target = update.hSerialId == m_hTarget ? Target() : nullptr;
        if (!target)
            return;
        const std::uint32_t kind = target->GetClassID();
        if (update.uiUpdateType & kLife) {
            // This writes the real figures again, so the masking has to be repeated right after
            // it.
            RefreshGauges(target);
            const bool device =
                kind == kMonster ? Logic_IsValidGaugelEquipped(NameShown(target)) : Logic_IsValidGaugelEquipped(false);
            if ((kind == kAvatar || kind == kPlayer || kind == kMonster) && !device) {
                const std::wstring unidentified = DisplayText("DST_STATUS_UNIDENTIFIED_LPEP");
                m_pLpText->SetText(unidentified.c_str());
                m_pEpText->SetText(unidentified.c_str());
            }
        }
        if ((update.uiUpdateType & kLevel) && (kind == kPlayer || kind == kMonster))
            m_pLevelText->SetText(static_cast<unsigned int>(Logic_GetLevel(target)));
        // Rebuilds the whole row for the target's serial; the avatar's own buffs are not rebuilt
        // from here.
        if ((update.uiUpdateType & kBuffs) && kind != kAvatar && m_pBuff)
            m_pBuff->SetBuffAll(m_hTarget);
    } else if (msg.Id == g_EventCharObjDelete) {
        // The second test keeps a message carrying the invalid serial from matching an empty
        // target.
        if (static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial == m_hTarget && m_hTarget != kInvalid)
            Remove();
    } else if (msg.Id == g_EventIconPopupResult) {
        const auto& result = *static_cast<const SVyrEventIconPopupResult*>(msg.pData);
        // Results of popups opened by other windows pass through the same message and are dropped
        // here.
        if (result.nSrcPlace == kPopupPlace)
            OnPopupResult(result.uiSerial, result.nWorkId);
    } else if (msg.Id == g_EventDojoNotify) {
        const auto& notify = *static_cast<const SQelEventDojoNotify*>(msg.pData);
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        // Needs a change of seal owner, the data that names the seal, and a scramble in progress.
        if (notify.byDojoEventType != kSealOwnerChanged || !notify.pExData || !concepts ||
            !concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
            return;
        CQelSob* target = Target();
        auto* attr = target && target->GetClassID() == kTriggerObject
                         ? dynamic_cast<CQelSobTriggerObjectAttr*>(target->GetSobAttr())
                         : nullptr;
        const sOBJECT_TBLDAT* record = attr ? attr->GetTriggerObjectTbl() : nullptr;
        // The shown target must itself be a seal, otherwise there is no owner line to update.
        if (!record || !(record->dwFunction & kSealObject))
            return;
        const auto* bytes = static_cast<const std::uint8_t*>(notify.pExData);
        // The first four bytes are the seal's table index, lowest byte first: 0x10, 0x27, 0, 0
        // gives 10000. Reading byte by byte needs no alignment, and the last byte is widened to
        // unsigned before the shift so it cannot run into a sign bit.
        const std::uint32_t seal = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24;
        if (seal != record->tblidx)
            return;
        auto* avatar = dynamic_cast<CQelSobAvatar*>(CQelSLGlobal::GetInstance()->GetSobAvatar());
        CQelDojo* dojo = avatar ? avatar->GetDojo() : nullptr;
        if (!dojo)
            return;
        // The notice only says which seal changed; the new owner is taken from the dojo's scramble
        // map, which must hold it by now.
        const auto found = dojo->GetScramble()->mapSeal.find(record->tblidx);
        if (found != dojo->GetScramble()->mapSeal.end())
            SetScrambleOwner(found->second.byOwner);
    } else if (msg.Id == g_EventTObjectUpdateState) {
        // The targeted object's state leaves the one it could be looked at in.
        const auto& state = *static_cast<const SQelEventTObjectUpdateState*>(msg.pData);
        // The lowest bit of the sub state decides: 2 closes the panel, 3 leaves it open. The
        // object is compared with the avatar's target handle and not with m_hTarget.
        if (state.hSerialId == Logic_GetAvatarTargetHandle() && IsShow() && !(state.bySubState & 1))
            if (CDialogManager* dialogs = CDialogManager::GetInstance())
                dialogs->CloseDialog(kDialog, 0);
    } else if (msg.Id == g_EventChangeCharName) {
        const auto& rename = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        if (!IsShow())
            return;
        // Names are matched by the text on display, so a masked name such as the question marks
        // stays masked after a rename.
        if (m_pNickName->GetText() == rename.awchOldName)
            m_pNickName->SetText(rename.awchNewName);
        // A hidden second display may still hold an old name, so it is compared only while
        // visible.
        if (m_pTargetName->IsVisible() && m_pTargetName->GetText() == rename.awchOldName)
            m_pTargetName->SetText(rename.awchNewName);
    }
}

// The RP bonus use dialog and its icons.
#include "VyrClient/Client/Main/ui/skill/CSkillAbilityUseGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/skill/SkillAbilityLayout.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"

namespace cskillabilityusegui_detail {

// Turns two events into a short bonus prompt. Select fills a numbered row from the skill's record
// and waits for a key, click or movie command, while Auto shows one icon that plays and goes.
// Icons are stored by bonus type and reused, so a row is prepared before icons are placed and
// measured after. A choice goes through Choose, which uses the skill and leaves closing to the end
// of the icon's movie; without a choice, Update closes the row by time. The open, chosen and key
// flags, set after the dialog is opened, decide which of these paths may still act.
constexpr const char* kMovies[CSkillAbilityUseGui::kTypes] = {
    "swfKnockDown", "swfResult", "swfEp", "swfKeepTime", "swfCastingTime", "swfCoolTime", "swfGuardCrash"};
constexpr std::uint8_t kIconCooling = 2;
// While this dialog is open, Select ignores the event and leaves any open row alone.
constexpr int kQZBBallUseDialog = 88;
// The key code of the digit 1. Position 0 answers to 0x31 and position 5, the last one, to 0x36.
constexpr int kFirstNumberKey = 0x31;
constexpr unsigned int kNoTarget = 0xFFFFFFFF;

const sSKILL_TBLDAT* AbilityUseRecord(TBLIDX tblidx)
{
    return SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, tblidx);
}

} // namespace cskillabilityusegui_detail

using namespace cskillabilityusegui_detail;

// The label is a child of the dialog root, not of the movie, so Place has to move both. The
// connections are kept in m_vecSlots until Destroy drops them.
void CSkillAbilityUseIcon::Create(CSkillAbilityUseGui* dialog, gui::CFlash* movie, unsigned char type)
{
    m_pDialog = dialog;
    m_pMovie = movie;
    m_byType = type;
    gui::CComponent* root = dialog->GetRoot();
    m_pLabel =
        new gui::CStaticBox(CRectangle(44, 44, 64, 74), root, root ? root->GetSurfaceManager() : nullptr, 0x48, 0);
    m_pLabel->CreateFontStd(const_cast<char*>("Default"), 120, 0);
    m_pLabel->SetEffectMode(1, 0);
    m_pLabel->SetEffectColor(1, 0);
    m_pLabel->Enable(false);
    if (m_pMovie) {
        m_vecSlots.push_back(m_pMovie->SigFSCallBack().Connect(this, &CSkillAbilityUseIcon::OnCommand));
        m_vecSlots.push_back(m_pMovie->SigMovieEnd().Connect(this, &CSkillAbilityUseIcon::OnMovieEnd));
        m_vecSlots.push_back(m_pMovie->SigMouseDown().Connect(this, &CSkillAbilityUseIcon::OnMouseDown));
    }
}

// The dialog calls this before DestroyComponents, so the slots and the label go while the form's
// components are still there.
void CSkillAbilityUseIcon::Destroy()
{
    m_vecSlots.clear();
    delete m_pLabel;
    m_pLabel = nullptr;
    m_pMovie = nullptr;
}

// Needs Create to have run, because the label is used without a null test. The position gives both
// the column and the number: position 2 lands at x = 140 and reads "3".
void CSkillAbilityUseIcon::Place(std::uint8_t position, bool enabled)
{
    m_byPosition = position;
    const int x = CSkillAbilityUseGui::kIconWidth * position;
    if (m_pMovie)
        m_pMovie->SetPosition(x, 0);
    m_pLabel->SetPosition(x, 0);
    // Icons are reused from row to row. A flag left over from an earlier choice would let
    // OnMovieEnd close the new row.
    m_bCloseOnEnd = false;
    m_bEnabled = enabled;
    if (m_pMovie) {
        m_pMovie->Show(true);
        m_pMovie->PlayMovie(1);
        m_pMovie->Invoke("gotoAndPlay", "%s", enabled ? "start" : "disable");
        if (enabled)
            m_pMovie->RestartMovie();
    }
    // A bonus only a higher level offers has no number: no key chooses it.
    if (enabled)
        m_pLabel->SetText(static_cast<int>(position) + 1);
    else
        m_pLabel->SetText(L"");
}

// Marks the movie's end as the moment to close. Auto sets m_bChosen, so the time limit in Update
// does not close the dialog instead.
void CSkillAbilityUseIcon::PlayAuto()
{
    if (m_pMovie) {
        m_pMovie->PlayMovie(1);
        m_pMovie->Invoke("gotoAndPlay", "%s", "auto");
    }
    m_bCloseOnEnd = true;
}

// Touches the movie alone; the number beside it is removed through ClearLabel.
void CSkillAbilityUseIcon::Show(bool show)
{
    if (m_pMovie)
        m_pMovie->Show(show);
}

void CSkillAbilityUseIcon::ClearLabel()
{
    m_pLabel->SetText(L"");
}

// The movie itself reports the push, so Choose is told not to send it to its "end" frames.
void CSkillAbilityUseIcon::OnCommand(const char* command, const char*)
{
    if (command && std::string(command) == "push")
        m_pDialog->Choose(*this, false);
}

// Ignored unless Choose or PlayAuto has set the flag, so another movie's end leaves the row open.
void CSkillAbilityUseIcon::OnMovieEnd(gui::CComponent*)
{
    if (m_bCloseOnEnd)
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(CSkillAbilityUseGui::kDialogId);
}

// An icon shown by Auto has a position but is not enabled, so clicking it does nothing.
void CSkillAbilityUseIcon::OnMouseDown(const CKey&)
{
    if (m_bEnabled && m_byPosition != kNoPosition)
        m_pDialog->Choose(*this, true);
}

CSkillAbilityUseGui::CSkillAbilityUseGui(const char* name) : CQelPLGui(name) {}

CSkillAbilityUseGui::~CSkillAbilityUseGui() = default;

// Returns 0 when the form, its root or one of the movies is missing. These tests come before the
// first connection and message link, so a failed call leaves neither behind.
int CSkillAbilityUseGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\SkillAbilityUse.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    std::array<gui::CFlash*, kTypes> movies{};
    for (int t = 0; t < kTypes; ++t) {
        // The index in kMovies is the bonus type, so the order of the names there decides which
        // movie stands for which type.
        movies[static_cast<std::size_t>(t)] = dynamic_cast<gui::CFlash*>(GetComponent(kMovies[t]));
        if (!movies[static_cast<std::size_t>(t)])
            return 0;
    }
    m_pRoot->SetPriority(0x7FFF);
    if (gui::CGUIManager* manager = guis->GetGuiManager())
        m_slotKeyDown = manager->SigCaptureKeyDown().Connect(this, &CSkillAbilityUseGui::OnCaptureKeyDown);
    for (int t = 0; t < kTypes; ++t)
        m_aIcons[static_cast<std::size_t>(t)].Create(this, movies[static_cast<std::size_t>(t)],
                                                     static_cast<unsigned char>(t));
    Show(false);
    ShowAllIcon(0);
    LinkMsg(g_EventRpBonusSelect, nullptr, 0x8000);
    LinkMsg(g_EventRpBonusAuto, nullptr, 0x8000);
    // Tells Destroy that there are links and an update function to take back.
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    return 1;
}

// After a Create that returned early, m_bLinked is still false and the icons hold null pointers,
// so the unlinking is skipped and the icons have nothing to free.
void CSkillAbilityUseGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventRpBonusSelect);
        UnLinkMsg(g_EventRpBonusAuto);
        m_bLinked = false;
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
    }
    m_slotKeyDown = gui::CSlot();
    for (CSkillAbilityUseIcon& icon : m_aIcons)
        icon.Destroy();
    m_pSkillIcon = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opening just shows the window; Select or Auto fills the row and sets m_bOpen afterwards. Closing
// resets the timer and flags, so late key presses and updates are ignored.
int CSkillAbilityUseGui::SwitchDialog(bool open)
{
    if (open) {
        Logic_PlayGUISound("System\\SYSTEM_SKILL_OPEN.wav");
        Show(true);
    } else {
        m_fElapsed = 0.0f;
        m_bOpen = m_bChosen = m_bKeyAccept = false;
        ShowAllIcon(0);
        Show(false);
    }
    return 1;
}

// The two events use pData differently: for a selection it is the icon itself, with null refused
// in Select, and for an automatic bonus it points to one byte holding the type.
void CSkillAbilityUseGui::HandleEvents(RWS::CMsg& msg)
{
    if (!m_pRoot)
        return;
    if (msg.Id == g_EventRpBonusSelect)
        Select(static_cast<CQelSobIcon*>(msg.pData));
    else if (msg.Id == g_EventRpBonusAuto && msg.pData)
        Auto(*static_cast<const std::uint8_t*>(msg.pData));
}

void CSkillAbilityUseGui::CloseSelf()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CSkillAbilityUseGui::Select(CQelSobIcon* icon)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!icon || (dialogs && dialogs->IsOpenDialog(kQZBBallUseDialog)))
        return;
    // The old row is closed before the cooling test, so picking a skill that is still cooling
    // leaves no row open.
    if (m_bOpen)
        CloseSelf();
    m_pSkillIcon = icon;
    CQelSob* skill = icon->GetSobObj();
    if (icon->GetIconState() == kIconCooling) {
        CQelSLEventGenerator::SysMsg(skill ? skill->GetOwnerID() : 0xFFFFFFFF, "GAME_SKILL_NOT_READY_TO_BE_CAST", 1);
        return;
    }
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    if (dialogs)
        dialogs->OpenDialog(kDialogId);
    // Must precede SetAbility. A position left from the last skill would keep its number key alive
    // and widen the row in AdjustLayout.
    PrepareRow();
    if (attr && attr->m_pSkillTbl)
        for (int p = 0; p < kPositions; ++p) {
            // A position without a bonus is left empty, and later bonuses keep their own places
            // and numbers.
            const skill_ability::PlacedBonus bonus =
                skill_ability::BonusAt(*attr->m_pSkillTbl, p, [](TBLIDX id) { return AbilityUseRecord(id); });
            if (bonus.type != skill_ability::kNoType)
                SetAbility(p, bonus.type, bonus.enabled);
        }
    // Set after OpenDialog and after any CloseSelf above, since SwitchDialog clears these flags
    // when it closes.
    m_fElapsed = 0.0f;
    m_bOpen = true;
    m_bChosen = false;
    m_bKeyAccept = true;
    AdjustLayout();
}

// A type of 7 or more is dropped before it can index m_aIcons. The icon is positioned here rather
// than through Place, so it gets no number and stays disabled.
void CSkillAbilityUseGui::Auto(std::uint8_t type)
{
    if (type >= kTypes)
        return;
    if (m_bOpen)
        CloseSelf();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId);
    PrepareRow();
    CSkillAbilityUseIcon& icon = m_aIcons[type];
    icon.SetPosition(0);
    if (icon.GetMovie())
        icon.GetMovie()->SetPosition(0, 0);
    icon.GetLabel()->SetPosition(0, 0);
    icon.Show(true);
    AdjustLayout();
    // Comes after PrepareRow, which would clear the close-on-end flag that PlayAuto sets.
    icon.PlayAuto();
    m_bOpen = true;
    m_bChosen = true;
    m_bKeyAccept = false;
    m_fElapsed = 0.0f;
}

// kNoPosition takes an icon out of the width calculation and the key search until it is placed
// again.
void CSkillAbilityUseGui::PrepareRow()
{
    for (CSkillAbilityUseIcon& icon : m_aIcons) {
        icon.SetPosition(CSkillAbilityUseIcon::kNoPosition);
        icon.SetEnabled(false);
        icon.SetCloseOnEnd(false);
    }
    ShowAllIcon(0);
}

// There is one icon for each type, so placing the same type twice moves it to the later position.
void CSkillAbilityUseGui::SetAbility(int position, std::uint8_t type, bool enabled)
{
    if (type >= kTypes) {
        RWS_ASSERT(false, "CSkillAbilityUseGui::SetAbility - byAbilityType over VYR_RP_BONUS_TYPE");
        return;
    }
    if (position < 0 || position >= kPositions) {
        RWS_ASSERT(false, "CSkillAbilityUSeGui::SetAbility - byIconIndex over ICONPOS");
        return;
    }
    m_aIcons[type].Place(static_cast<std::uint8_t>(position), enabled);
}

void CSkillAbilityUseGui::ShowAllIcon(int show)
{
    for (CSkillAbilityUseIcon& icon : m_aIcons) {
        if (!show) {
            icon.ClearLabel();
        } else {
            icon.SetCloseOnEnd(false);
        }
        icon.Show(show != 0);
    }
}

// Centres the row across the screen and at 70 percent of its height. With the highest position 2
// on a 1024 by 768 screen, the width is 210, x is 512 - 105 = 407 and y is 537 - 32 = 505.
// Disabled icons count too, and an empty row is one icon wide.
void CSkillAbilityUseGui::AdjustLayout()
{
    int highest = 0;
    for (const CSkillAbilityUseIcon& icon : m_aIcons)
        if (icon.GetPosition() != CSkillAbilityUseIcon::kNoPosition)
            highest = std::max(highest, static_cast<int>(icon.GetPosition()));
    const int width = kIconWidth * highest + kIconWidth;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int screenW = global ? global->m_iClientWidth : 0, screenH = global ? global->m_iClientHeight : 0;
    const int x = static_cast<int>(screenW * 0.5) - width / 2;
    const int y = static_cast<int>(screenH * 0.7) - kRowHeight / 2;
    m_pRoot->SetPosition(CRectangle(x, y, x + width, y + kRowHeight));
}

void CSkillAbilityUseGui::Choose(CSkillAbilityUseIcon& icon, bool playEnd)
{
    // The dialog closes when the chosen movie ends, so an icon without a movie is refused.
    if (!icon.GetMovie())
        return;
    if (m_pSkillIcon) {
        if (CQelSob* skill = m_pSkillIcon->GetSobObj())
            Logic_UseProc(skill->GetSerialID(), icon.GetType(), kNoTarget, false);
        m_bChosen = true;
    }
    // Hides the whole row and its numbers, then the chosen icon is brought back to play out alone.
    ShowAllIcon(0);
    icon.Show(true);
    icon.SetCloseOnEnd(true);
    if (playEnd)
        icon.GetMovie()->Invoke("gotoAndPlay", "%s", "end");
}

void CSkillAbilityUseGui::OnCaptureKeyDown(gui::CComponent*, CInputDevice*, const CKey& key)
{
    // A repeat of a held key is not a new choice.
    if (!m_bOpen || !m_bKeyAccept || m_bChosen || key.m_nID == 2)
        return;
    for (CSkillAbilityUseIcon& icon : m_aIcons) {
        if (!icon.IsEnabled() || icon.GetPosition() == CSkillAbilityUseIcon::kNoPosition ||
            key.m_nCode != kFirstNumberKey + icon.GetPosition())
            continue;
        if (CInputActionMap* actions = CInputActionMap::GetInstance())
            actions->RegisterIgnoreKey(static_cast<unsigned char>(key.m_nCode), 1);
        Choose(icon, true);
        // Choose sets m_bChosen when there is a skill icon; this flag shuts out further keys in
        // either case.
        m_bKeyAccept = false;
        return;
    }
}

// Registered from Create to Destroy, so it must return at once while no row is open. The limit is
// exclusive: at exactly 2.0 seconds the row stays, and the next update closes it.
void CSkillAbilityUseGui::Update(float elapsed)
{
    if (!m_bOpen)
        return;
    m_fElapsed += elapsed;
    for (CSkillAbilityUseIcon& icon : m_aIcons)
        if (icon.GetMovie())
            icon.GetMovie()->Update(elapsed);
    if (m_fElapsed > kChoiceSeconds && !m_bChosen)
        CloseSelf();
}

/*
 * Runs the battle dungeon's status panel as a single instance driven by events and the frame
 * update. CreateInstance builds the dialog and registers SwitchDialog with the side dialog
 * manager, through which the character-ready event later opens it. Stage updates then fill in the
 * texts and set the time, and limit-time events start or stop the countdown that Update lowers.
 * Two flags keep this apart: m_bCountDown lets the time run, m_bShowTime lets it be drawn, so a
 * limit can be on screen before it runs. The digits are painted by hand, so OnMove has to keep
 * them aligned with the root component.
 */
#include "VyrClient/Client/Main/ui/event/CQWXJStatusGui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrTextFormat.h"

namespace cqwxjstatus_detail {

constexpr unsigned int kStatusPriority = 0x8000;
constexpr unsigned int kStatusMainPriority = 0x7FFF;
constexpr unsigned int kLineColour = 0x50FAAC;
constexpr int kAimTextCategory = 20;
constexpr int kTimeX = 35, kTimeY = 56;

// Create links and Destroy unlinks from this one list, so the two cannot drift apart. A new event
// needs an entry here and a branch in HandleEvents.
RWS::CEventId* const kStatusMessages[] = {&g_EventCharReady, &g_EventBattleDungeonStateUpdate,
                                          &g_EventBattleDungeonLimitTime};

// True while the world concept manager has a controller for the dungeon's play mode; without a
// manager the answer is false. It gates both the automatic opening and SwitchDialog.
bool InBattleDungeon()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->GetWorldConceptController(WORLD_PLAY_QWXJ);
}

gui::CSurface NumberSurface(const std::string& name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface("CommonNumber.srf", name) : gui::CSurface();
}

// Each step of the lookup may yield null, and then the box gets a single space instead of a text.
std::wstring AimText(unsigned int id)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kAimTextCategory) : nullptr;
    return texts ? texts->GetText(id) : std::wstring(L" ");
}

void WarnHidden()
{
    RWS_WARNING(false, "Can not process qwxj state update because the status is not visible");
}

} // namespace cqwxjstatus_detail

using namespace cqwxjstatus_detail;

CQWXJStatusGui* CQWXJStatusGui::m_pInstance = nullptr;

CQWXJStatusGui::CQWXJStatusGui(const char* name) : CQelPLGui(name) {}

CQWXJStatusGui::~CQWXJStatusGui() = default;

void CQWXJStatusGui::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* dialog = new CQWXJStatusGui("QWXJStatusGui");
    if (!dialog->Create()) {
        // Destroy can follow a Create that stopped early, because m_bUpdating and m_bLinked tell
        // it which registrations were really made.
        dialog->Destroy();
        delete dialog;
        return;
    }
    // Set only after Create has succeeded, so GetInstance never hands out a half-built dialog.
    m_pInstance = dialog;
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->RegistDialog(kSideDialogId, dialog, &CQWXJStatusGui::SwitchDialog);
}

void CQWXJStatusGui::DestroyInstance()
{
    if (!m_pInstance)
        return;
    // The side dialog manager and the GUI manager both hold this pointer, so they must let go of
    // it before the delete below.
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->UnRegistDialog(kSideDialogId);
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool CQWXJStatusGui::Create()
{
    if (!CQelPLGui::Create("gui\\QWXJStatusGui.rsr", "gui\\QWXJStatusGui.srf", "gui\\QWXJStatusGui.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    m_pstbDialogName = box("stbDialogName");
    m_pbtnMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pstbFloor = box("stbFloor");
    m_pstbAimStatic = box("stbAimStatic");
    m_pstbAim = box("stbAim");
    m_pstbLeftTimeStatic = box("stbLeftTimeStatic");
    gui::CComponent* icons[] = {GetComponent("pnlDisableItem"), GetComponent("pnlDisableChargeLPEP"),
                                GetComponent("pnlDisableGetEXP")};
    // A layout that lacks one of these names fails here, before any update or message is
    // registered. That is why the event handlers can use the boxes without null checks.
    if (!m_pRoot || !m_pstbDialogName || !m_pbtnMinimize || !m_pstbFloor || !m_pstbAimStatic || !m_pstbAim ||
        !m_pstbLeftTimeStatic || !icons[0] || !icons[1] || !icons[2])
        return false;
    m_pstbDialogName->SetText(DisplayText("DST_QWXJ").c_str());
    for (gui::CStaticBox* line : {m_pstbFloor, m_pstbAimStatic, m_pstbLeftTimeStatic})
        line->SetTextColor(kLineColour, 1);
    m_pstbLeftTimeStatic->SetText(DisplayText("DST_VUR_STATUS_REMAIN_TIME").c_str());
    m_pstbLeftTimeStatic->Show(false);
    // The order must match icons above, since tip i goes to icon i.
    const char* tips[] = {"DST_QWXJ_STATUS_DISABLE_ITEM", "DST_QWXJ_STATUS_DISABLE_CHARGE_LPEP",
                          "DST_QWXJ_STATUS_DISABLE_GET_EXP"};
    for (int i = 0; i < 3; ++i)
        icons[i]->SetToolTip(DisplayText(tips[i]));

    for (CNumberGui* number : {&m_numMinute, &m_numSecond}) {
        number->Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, -5, 0, 2);
        for (int digit = 0; digit < 10; ++digit)
            number->Glyph(digit).SetSurface(NumberSurface("srfSideNum_" + std::to_string(digit)));
        number->SetNumber(0);
    }
    m_srfColon.SetSurface(NumberSurface("srfSemiColon"));
    m_numMinute.SetPosition(kTimeX, kTimeY);
    // The three parts are chained from left to right, each starting where the one before ends.
    // With minutes 30 wide and a colon 8 wide, the colon starts at x 65 and the seconds at x 73.
    m_srfColon.SetPositionfromParent(kTimeX + m_numMinute.GetWidth(), kTimeY);
    m_numSecond.SetPosition(kTimeX + m_numMinute.GetWidth() + m_srfColon.GetWidth(), kTimeY);

    m_vecSlots.push_back(m_pbtnMinimize->SigClicked().Connect(this, &CQWXJStatusGui::OnClickedBtnMinimize));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQWXJStatusGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQWXJStatusGui::OnPaint));
    m_pRoot->SetPriority(kStatusMainPriority);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    for (RWS::CEventId* id : kStatusMessages)
        LinkMsg(*id, nullptr, kStatusPriority);
    m_bLinked = true;
    // The panel stays hidden until SwitchDialog opens it.
    Show(false);
    return true;
}

void CQWXJStatusGui::Destroy()
{
    m_bCountDown = 0;
    m_bShowTime = 0;
    // Updates and messages stop before the components go, because their handlers work on those
    // components.
    if (m_bUpdating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_bUpdating = false;
    }
    if (m_bLinked) {
        for (RWS::CEventId* id : kStatusMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_numMinute.Destroy();
    m_numSecond.Destroy();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Time runs only while the panel is visible and a limit has been started.
void CQWXJStatusGui::Update(float elapsed)
{
    if (!IsShow() || !m_bCountDown)
        return;
    // Clamping at zero keeps a long frame from giving negative digits. The countdown flag stays
    // set at zero, so the display rests at 0 minutes and 0 seconds until another event or a close.
    m_fLeftTime = std::max(0.0f, m_fLeftTime - elapsed);
    ShowTime();
}

// Fractions are cut off, not rounded: 125.7 seconds become 125, shown as 2 minutes and 5 seconds.
// The closing OnMove call lays the parts out again, since new digits may change the widths.
void CQWXJStatusGui::ShowTime()
{
    const auto seconds = static_cast<long long>(m_fLeftTime);
    m_numMinute.SetNumber(seconds / 60);
    m_numSecond.SetNumber(seconds % 60);
    OnMove(0, 0);
}

// The character-ready event is handled without a payload; the other two are ignored when theirs is
// null. Each cast relies on the event id having named the right structure.
void CQWXJStatusGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCharReady) {
        if (InBattleDungeon() && !IsShow())
            if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
                sides->OpenDialog(kSideDialogId, 1);
    } else if (msg.Id == g_EventBattleDungeonStateUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventBattleDungeonStateUpdate*>(msg.pData);
        // The first two values are text ids for the aims, the third is the stage's time in
        // seconds.
        StageUpdate(update.byState, update.uiValue[0], update.uiValue[1], update.uiValue[2]);
    } else if (msg.Id == g_EventBattleDungeonLimitTime && msg.pData) {
        const auto& limit = *static_cast<const SQelEventBattleDungeonLimitTime*>(msg.pData);
        LimitTime(limit.uiTime, limit.bStart != 0);
    }
}

void CQWXJStatusGui::StageUpdate(unsigned char stage, unsigned int firstAim, unsigned int secondAim,
                                 unsigned int seconds)
{
    // An update that arrives while the panel is hidden is dropped, not stored, so opening the
    // panel later does not bring its texts back.
    if (!IsShow()) {
        WarnHidden();
        return;
    }
    std::wstring floor;
    const std::vector<SVyrFormatArg> args{SVyrFormatArg(static_cast<int>(stage))};
    VyrFormatText(DisplayText("DST_QWXJ_AGREE_CHALLENGE_STAGE"), args, floor);
    m_pstbFloor->SetText(floor.c_str());
    m_pstbAimStatic->SetText(AimText(firstAim).c_str());
    m_pstbAim->SetText(AimText(secondAim).c_str());
    // A stage with 0 seconds leaves the time fields, and any countdown already running, as they
    // were.
    if (seconds == 0)
        return;
    // The digits keep their values until a time limit starts the countdown.
    m_fLeftTime = static_cast<float>(seconds);
    m_bCountDown = 0;
    m_bShowTime = 1;
    m_pstbLeftTimeStatic->Show(true);
}

// Starting shows the label and the digits and lets the time run from the given seconds; stopping
// hides both and sets the time to 0, whatever seconds says. The digits themselves change at the
// next Update, not here.
void CQWXJStatusGui::LimitTime(unsigned int seconds, bool start)
{
    if (!IsShow()) {
        WarnHidden();
        return;
    }
    m_pstbLeftTimeStatic->Show(start);
    m_bCountDown = start ? 1 : 0;
    m_bShowTime = start ? 1 : 0;
    m_fLeftTime = start ? static_cast<float>(seconds) : 0.0f;
}

// Returns 1 when the request was carried out and -1 when opening was refused outside the dungeon.
// Closing is never refused, and it clears the time so that a reopened panel draws no digits until
// a new event sets them.
int CQWXJStatusGui::SwitchDialog(bool open)
{
    if (!open) {
        m_bCountDown = 0;
        m_bShowTime = 0;
        m_fLeftTime = 0.0f;
        Show(false);
        return 1;
    }
    if (!InBattleDungeon())
        return -1;
    Show(true);
    return 1;
}

// The arguments are ignored and the position is read from the root, so ShowTime can call this with
// zeros just to refresh the layout.
void CQWXJStatusGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    m_numMinute.SetParentOffset(at.left, at.top);
    m_numSecond.SetParentOffset(at.left, at.top);
    // The colon must be placed before the seconds and after the minutes have their new number, as
    // the offsets build on the current widths.
    m_srfColon.SetPositionfromParent(kTimeX + m_numMinute.GetWidth(), kTimeY);
    m_srfColon.SetPositionbyParent(at.left, at.top);
    m_numSecond.SetPosition(kTimeX + m_numMinute.GetWidth() + m_srfColon.GetWidth(), kTimeY);
}

// The digits and the colon are not components of the layout, so they appear only because the
// root's paint signal draws them here.
void CQWXJStatusGui::OnPaint()
{
    if (!m_bShowTime)
        return;
    m_numMinute.Render();
    m_numSecond.Render();
    m_srfColon.Render();
}

void CQWXJStatusGui::OnClickedBtnMinimize(gui::CComponent*)
{
    // The click only raises an event under this dialog's id; the panel does not hide itself here.
    CVyrEventGenerator::SideDialogEvent(2, kSideDialogId, 10, 0);
}

// The combo skill's RP ball dialog and its icons.
#include "VyrClient/Client/Main/ui/skill/CSkillQzbRpUse.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cskillqzbrpuse_detail {

// Runs one timed choice of RP balls. The stock event leads to Open, which lays out the icons and
// starts the clock; a click or number key then goes through the icon's "push" command to
// SelectedQzpRpUse, which sends the request and starts the closing movies. The dialog closes when
// the pushed icon's movie ends, or from Update when time runs out without a choice. m_bActive and
// m_bChosen gate all of these paths, so a change to one path has to respect both flags.
constexpr int kRpBonusUseDialog = 87;
// Key '1' stands for icon 0, so '7' is the last ball and '8' is the cancel icon.
constexpr int kBallNumberKey = '1';
constexpr int kBallKeyRepeat = 2;
constexpr std::uint32_t kBallAttributeUpdate = 0x1;
// Steps of the time bar, from full at the start down to 0 at kChoiceSeconds.
constexpr int kBallTimeRange = 1000;

CQelSobAvatar* Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

} // namespace cskillqzbrpuse_detail

using namespace cskillqzbrpuse_detail;

CSkillQzbRpUseIcon::~CSkillQzbRpUseIcon()
{
    Destroy();
}

// The owner's root must exist by now, as it becomes the movie's parent and supplies the surfaces.
// The number box is a child of the movie, so its rectangle is relative to the movie's corner.
void CSkillQzbRpUseIcon::Create(CSkillQzbRpUse* owner, const char* movieFile, std::uint8_t index)
{
    m_pOwner = owner;
    gui::CComponent* root = owner->GetRoot();
    gui::CSurfaceManager* surfaces = root ? root->GetSurfaceManager() : nullptr;
    m_pMovie = new gui::CFlash(CRectangle(0, 0, 64, 64), root, surfaces, movieFile, 0, 0, 0);
    m_pNumber = new gui::CStaticBox(CRectangle(44, 44, 59, 64), m_pMovie, surfaces, 0x48, 0);
    m_pNumber->CreateFontStd(const_cast<char*>("Default"), 120, 0);
    m_pNumber->SetEffectMode(1, 0);
    m_pNumber->SetEffectColor(1, 0);
    m_pNumber->Enable(false);
    m_byIndex = index;
    m_vecSlots.push_back(m_pMovie->SigFSCallBack().Connect(this, &CSkillQzbRpUseIcon::OnFSCallBack));
    m_vecSlots.push_back(m_pMovie->SigMovieEnd().Connect(this, &CSkillQzbRpUseIcon::OnMovieEnd));
    // Our movies carry no script of their own: the icon hears the click and pushes itself.
    m_vecSlots.push_back(m_pMovie->SigMouseDown().Connect(this, &CSkillQzbRpUseIcon::OnMouseDown));
    m_pMovie->SetPosition(index * CSkillQzbRpUse::kIconStep, 0);
}

void CSkillQzbRpUseIcon::Destroy()
{
    // Slots go first, so no signal reaches an icon that is half taken down, and the number box
    // goes before the movie that is its parent. Cleared pointers make a second call harmless,
    // which matters because the destructor calls this again after the dialog's Destroy.
    m_vecSlots.clear();
    delete m_pNumber;
    m_pNumber = nullptr;
    delete m_pMovie;
    m_pMovie = nullptr;
}

// Takes commands from the movie and also from OnMouseDown and OnKeyDown, which both test that the
// icon is usable and nothing is chosen before they send "push". A null command counts as empty,
// and unknown ones are ignored.
void CSkillQzbRpUseIcon::OnFSCallBack(const char* command, const char*)
{
    const std::string cmd = command ? command : "";
    if (cmd == "TextOut" && m_pNumber) {
        m_pNumber->SetText(static_cast<int>(m_byIndex) + 1);
    } else if (cmd == "push" && m_pMovie) {
        m_bPushed = true;
        m_pOwner->SelectedQzpRpUse(m_byIndex);
    }
}

void CSkillQzbRpUseIcon::OnMovieEnd(gui::CComponent*)
{
    // Other movies end too, such as the "end" movies of the lower balls; only the pushed icon
    // closes the dialog. After a choice of three balls, icons 0 to 2 play "end" but icon 2 alone
    // closes.
    if (m_bPushed)
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(CSkillQzbRpUse::kDialogId, 1);
}

void CSkillQzbRpUseIcon::OnMouseDown(const CKey&)
{
    if (m_bUsable && m_pOwner->IsActive() && !m_pOwner->IsChosen())
        OnFSCallBack("push", "");
}

void CSkillQzbRpUseIcon::Show(bool show)
{
    if (m_pMovie)
        m_pMovie->Show(show);
    if (m_pNumber)
        m_pNumber->Show(show);
}

void CSkillQzbRpUseIcon::Goto(const char* label)
{
    if (m_pMovie)
        m_pMovie->Invoke("gotoAndPlay", "%s", label);
}

void CSkillQzbRpUseIcon::ClearText()
{
    if (m_pNumber)
        m_pNumber->SetText(L"");
}

CSkillQzbRpUse::CSkillQzbRpUse(const char* name) : CQelPLGui(name) {}

CSkillQzbRpUse::~CSkillQzbRpUse() = default;

// Returns 0 if the layout or a needed widget is missing, before any icon, event link or update
// call has been set up. The update call stays registered until Destroy; Update itself returns
// early while no choice is running.
int CSkillQzbRpUse::Create()
{
    if (!CQelPLGui::Create("", "gui\\QZBRpUse.srf", "gui\\QZBRpUse.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTimeBack = GetComponent("pnlTimeBack");
    m_pTimeBar = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbLP"));
    if (!m_pRoot || !m_pTimeBack || !m_pTimeBar)
        return 0;
    m_pRoot->SetPriority(0x7FFF);
    for (std::uint8_t i = 0; i < kBalls; ++i)
        m_aIcons[i].Create(this, "QZB_ball.swf", i);
    m_aIcons[kCancelIndex].Create(this, "QZB_cancel.swf", kCancelIndex);
    if (gui::CGUIManager* manager = guis->GetGuiManager())
        m_slotKeyDown = manager->SigCaptureKeyDown().Connect(this, &CSkillQzbRpUse::OnKeyDown);
    Show(false);
    LinkMsg(g_EventQZBRPStock, nullptr, 0x8000);
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    return 1;
}

void CSkillQzbRpUse::Destroy()
{
    if (m_bLinked) {
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
        UnLinkMsg(g_EventQZBRPStock);
        UnLinkMsg(g_EventSobInfoUpdate);
        m_bLinked = false;
    }
    m_slotKeyDown = gui::CSlot();
    // The icons' movies were created under the root, so they are deleted before DestroyComponents.
    for (CSkillQzbRpUseIcon& icon : m_aIcons)
        icon.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opening only shows the dialog; Open sets up the round afterwards. Closing resets the clock and
// both flags, which shuts out late clicks, keys and updates.
int CSkillQzbRpUse::SwitchDialog(bool open)
{
    Show(open);
    if (!open) {
        m_fElapsed = 0.0f;
        m_bActive = m_bChosen = false;
    }
    return 1;
}

void CSkillQzbRpUse::HandleEvents(RWS::CMsg& msg)
{
    if (!m_pRoot)
        return;
    if (msg.Id == g_EventQZBRPStock) {
        Open();
    } else if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        // Only the avatar's own attribute updates matter, and only during a round. This test also
        // guarantees StockChanged an avatar that is not null.
        if (m_bActive && avatar && update->hSerialId == avatar->GetSerialID() &&
            (update->uiUpdateType & kBallAttributeUpdate))
            StockChanged();
    }
}

void CSkillQzbRpUse::Open()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    // Kept uncapped, because StockChanged compares it with the raw stock; the capped value below
    // serves only the layout.
    m_uiStock = Logic_GetRpStock(avatar);
    const unsigned int maximum = std::min<unsigned int>(Logic_GetMaxRpStock(avatar), kBalls);
    const unsigned int stock = std::min(m_uiStock, maximum);
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        // A round still open is closed first, so the new one starts from a fresh dialog.
        if (dialogs->IsOpenDialog(kDialogId))
            dialogs->CloseDialog(kDialogId, 1);
        if (dialogs->IsOpenDialog(kRpBonusUseDialog))
            dialogs->CloseDialog(kRpBonusUseDialog, 1);
        dialogs->OpenDialog(kDialogId, CDialogManager::INVALID_SERIAL, 1);
    }
    for (CSkillQzbRpUseIcon& icon : m_aIcons) {
        icon.SetPushed(false);
        icon.SetUsable(false);
    }
    ShowAllIcon(0);
    // One step for each ball plus one for cancel: a maximum of 3 gives 200 pixels, which on a 1024
    // by 768 screen starts at x 412, y 537.
    const int width = static_cast<int>(maximum) * kIconStep + kIconStep;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int screenW = global ? global->m_iClientWidth : 0, screenH = global ? global->m_iClientHeight : 0;
    const int x = screenW / 2 - width / 2, y = static_cast<int>(screenH * 0.7);
    m_pRoot->SetPosition(CRectangle(x, y, x + width, y + 100));
    for (unsigned int i = 0; i < maximum; ++i) {
        CSkillQzbRpUseIcon& icon = m_aIcons[i];
        icon.Show(true);
        // With stock 2 and maximum 3, icons 0 and 1 can be chosen, icon 2 is shown disabled with
        // the number 3, and icons 3 to 6 are hidden below.
        if (i < stock) {
            icon.SetUsable(true);
            icon.Goto("start");
            icon.GetMovie()->RestartMovie();
            icon.GetMovie()->PlayMovie(1);
        } else {
            icon.GetMovie()->PlayMovie(1);
            icon.Goto("disable");
            // Written directly here; a usable icon gets its number when its movie sends "TextOut".
            icon.GetNumber()->SetText(static_cast<int>(i) + 1);
        }
        icon.GetMovie()->SetPosition(static_cast<int>(i) * kIconStep, 0);
    }
    for (unsigned int i = maximum; i < kBalls; ++i) {
        m_aIcons[i].ClearText();
        m_aIcons[i].Show(false);
    }
    CSkillQzbRpUseIcon& cancel = m_aIcons[kCancelIndex];
    // Cancel follows the last ball shown, so with a maximum of 3 it moves from x 350 to x 150.
    cancel.GetMovie()->SetPosition(static_cast<int>(maximum) * kIconStep, 0);
    cancel.Show(true);
    cancel.SetUsable(true);
    cancel.GetMovie()->PlayMovie(1);
    cancel.Goto("start");
    cancel.GetMovie()->RestartMovie();
    const int backX = width / 2 - m_pTimeBack->GetWidth() / 2;
    m_pTimeBack->SetPosition(backX, 75);
    m_pTimeBar->SetPosition(backX + 23, 82);
    m_pTimeBar->SetRange(0, kBallTimeRange);
    m_pTimeBar->SetPos(kBallTimeRange);
    // Set after the dialog calls above, since SwitchDialog(false) clears the clock and the flags.
    m_fElapsed = 0.0f;
    m_bActive = true;
    m_bChosen = false;
    m_bKeyInput = true;
}

void CSkillQzbRpUse::StockChanged()
{
    CQelSobAvatar* avatar = Avatar();
    const unsigned int stock = Logic_GetRpStock(avatar);
    // Once a choice is made a stock change is ignored; otherwise "disable" could cut off the "end"
    // movie whose finish closes the dialog.
    if (stock == m_uiStock || m_bChosen)
        return;
    m_uiStock = stock;
    const unsigned int maximum = std::min<unsigned int>(Logic_GetMaxRpStock(avatar), kBalls);
    // A drop from 4 to 2 with a maximum of 5 disables icons 2 to 4; when the stock is at or above
    // the maximum the loop does nothing.
    for (unsigned int i = stock; i < maximum; ++i) {
        m_aIcons[i].SetUsable(false);
        m_aIcons[i].Goto("disable");
    }
}

// Sends a count, not an index: icon 2 requests 3 balls, plays "end" on icons 0 to 2 and hides the
// rest with cancel. Index 7 or above requests 0 and leaves only cancel playing. Without a
// generator nothing is sent, but the icons still finish the round.
void CSkillQzbRpUse::SelectedQzpRpUse(std::uint8_t index)
{
    CQelSLPacketGenerator* generator = API_GetSLPacketGenerator();
    if (index >= kCancelIndex) {
        if (generator)
            generator->SendQZBRPBallUseReq(0);
        for (std::uint8_t i = 0; i < kBalls; ++i) {
            m_aIcons[i].ClearText();
            m_aIcons[i].Show(false);
        }
        m_aIcons[kCancelIndex].Goto("end");
        m_aIcons[kCancelIndex].ClearText();
    } else {
        if (generator)
            generator->SendQZBRPBallUseReq(static_cast<std::uint8_t>(index + 1));
        for (std::uint8_t i = 0; i <= index; ++i) {
            m_aIcons[i].Goto("end");
            m_aIcons[i].ClearText();
        }
        for (std::uint8_t i = static_cast<std::uint8_t>(index + 1); i <= kCancelIndex; ++i) {
            m_aIcons[i].ClearText();
            m_aIcons[i].Show(false);
        }
    }
    // From here on clicks, keys, stock changes and the timeout are all shut out, which keeps the
    // request to one a round.
    m_bChosen = true;
}

// Leaves the usable flags alone; Open resets those itself. A nonzero value shows all seven balls
// whatever the avatar's maximum is.
void CSkillQzbRpUse::ShowAllIcon(int show)
{
    for (std::uint8_t i = 0; i < kBalls; ++i) {
        if (show) {
            m_aIcons[i].SetPushed(false);
            m_aIcons[i].Show(true);
        } else {
            m_aIcons[i].ClearText();
            m_aIcons[i].Show(false);
        }
    }
    CSkillQzbRpUseIcon& cancel = m_aIcons[kCancelIndex];
    if (show)
        cancel.SetPushed(false);
    else
        cancel.ClearText();
    cancel.Show(show != 0);
}

void CSkillQzbRpUse::OnKeyDown(gui::CComponent*, CInputDevice*, const CKey& key)
{
    // A held key's repeat is no second choice.
    if (!m_bActive || !m_bKeyInput || m_bChosen || key.m_nID == kBallKeyRepeat)
        return;
    // Keys outside '1' to '8' fall out of range. With a maximum of 3, '5' gives icon 4, which is
    // hidden and not usable, while '8' still cancels.
    const int index = key.m_nCode - kBallNumberKey;
    if (index < 0 || index > kCancelIndex || !m_aIcons[static_cast<std::size_t>(index)].IsUsable())
        return;
    CSkillQzbRpUseIcon& icon = m_aIcons[static_cast<std::size_t>(index)];
    if (CInputActionMap* actions = CInputActionMap::GetInstance())
        actions->RegisterIgnoreKey(static_cast<unsigned char>(key.m_nCode), 1);
    // Cleared before the push, so one round accepts one key; Open sets it again.
    m_bKeyInput = false;
    icon.OnFSCallBack("push", "");
}

void CSkillQzbRpUse::CloseSelf()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CSkillQzbRpUse::Update(float elapsed)
{
    if (!m_bActive || !IsShow())
        return;
    m_fElapsed += elapsed;
    for (CSkillQzbRpUseIcon& icon : m_aIcons)
        if (icon.GetMovie())
            icon.GetMovie()->Update(elapsed);
    const float left = std::max(0.0f, kChoiceSeconds - m_fElapsed);
    // After 1.5 of 3 seconds the bar stands at 500; the clamp above keeps it from going below 0.
    m_pTimeBar->SetPos(static_cast<int>(left / kChoiceSeconds * kBallTimeRange));
    // After a choice the close is left to the pushed icon's movie, so its "end" can play past the
    // limit. A timeout sends no request from here.
    if (m_fElapsed > kChoiceSeconds && !m_bChosen)
        CloseSelf();
}

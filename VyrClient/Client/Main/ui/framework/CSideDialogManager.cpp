// The side dialog manager's registry and its open, set-aside and minimise rules.
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CDialog.h"
#include "gui/core/CGUIManager.h"

// Two maps keyed by dialog id carry the state: one holds the registrations, the other the open
// dialogs with their state of shown, minimised or set aside. Opening a dialog that is not yet
// open, or closing one, first asks its registered callback, and a negative answer leaves both maps
// as they were. After a change a side dialog event is raised, and the manager also listens to that
// event for minimise requests. CreateInstance has to come before the other calls, since the
// registry and the anchor dialog live in the single instance.
CSideDialogManager* CSideDialogManager::m_pInstance = nullptr;

namespace {

bool NarrationOn()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION);
}

void Raise(std::uint8_t message, std::uint32_t src, std::uint32_t dest, std::uint32_t dialog)
{
    CVyrEventGenerator::SideDialogEvent(message, src, dest, dialog);
}

} // namespace

CSideDialogManager::CSideDialogManager() : CQelPLGui("SideDialogManager") {}

CSideDialogManager::~CSideDialogManager()
{
    // The callbacks were allocated by RegistDialog and belong to the registry. The dialogs they
    // point to are not deleted here.
    for (auto& [id, info] : m_mapDialog)
        delete info.pCallSwitch;
    // The slot is emptied while the root whose move signal it was connected to still exists.
    m_slotMove = gui::CSlot();
    delete m_pRoot;
    m_pRoot = nullptr;
}

void CSideDialogManager::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* manager = new CSideDialogManager();
    m_pInstance = manager;
    if (CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance(); bridge && bridge->GetGuiManager()) {
        auto* root =
            new gui::CDialog(CRectangle(0, 0, 0, 0), bridge->GetGuiManager(), bridge->GetSurfaceManager(), false);
        root->SetMovable(0);
        manager->m_pRoot = root;
        manager->m_slotMove = root->SigMove().Connect(manager, &CSideDialogManager::OnMove);
    }
    manager->Show(false);
    manager->LinkMsg(g_EventSideDialog, nullptr, 0x8000);
}

void CSideDialogManager::DestoryInstance()
{
    CSideDialogManager* manager = m_pInstance;
    if (!manager)
        return;
    // The event link goes first, so that no side dialog message can reach a deleted manager.
    manager->UnLinkMsg(g_EventSideDialog);
    delete manager;
    m_pInstance = nullptr;
}

CSideDialogManager* CSideDialogManager::GetInstance()
{
    RWS_ASSERT(m_pInstance, "CSideDialogManager::GetInstance, Not exist instance");
    return m_pInstance;
}

void CSideDialogManager::OnRegistered(CQelPLGui* pDialog)
{
    if (gui::CComponent* root = pDialog ? pDialog->GetRoot() : nullptr)
        root->SetPriority(400);
}

CQelPLGui* CSideDialogManager::RegisteredDialog(int iSDialog) const
{
    auto it = m_mapDialog.find(iSDialog);
    return it == m_mapDialog.end() ? nullptr : it->second.pDialog;
}

void CSideDialogManager::UnRegistDialog(int iSDialog)
{
    auto it = m_mapDialog.find(iSDialog);
    if (it == m_mapDialog.end())
        return;
    // The open entry goes before the message is raised, so a handler that asks IsOpenDialog or
    // GetPresentation already finds the dialog closed.
    m_mapPresentation.erase(iSDialog);
    Raise(SDIALOG_MESSAGE_CLOSE, 0, 0, static_cast<std::uint32_t>(iSDialog));
    // The message's handlers may have changed the registry: look the entry up again.
    it = m_mapDialog.find(iSDialog);
    if (it == m_mapDialog.end())
        return;
    if (it->second.pDialog)
        it->second.pDialog->Show(false);
    delete it->second.pCallSwitch;
    m_mapDialog.erase(it);
}

void CSideDialogManager::PlaceBelowAnchor(CQelPLGui* pDialog, const CRectangle& anchor)
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    // The right edge is the client area's, or the anchor's when there is no global object. With a
    // client width of 1024 and a dialog 200 wide, x becomes 824.
    const int width = g ? g->m_iClientWidth : anchor.right;
    pDialog->SetPosition(width - pDialog->GetWidth(), anchor.bottom);
}

// Returns 1 when the dialog was opened or brought back, and 0 in narration mode, for an
// unregistered id, for a dialog already shown or when the callback refuses. If 504 is shown and
// 505 is opened, 504 is hidden and set aside. Opening 504 again then brings it back and sets 505
// aside.
int CSideDialogManager::OpenDialog(int iSDialog, int bSound)
{
    if (NarrationOn())
        return 0;
    auto reg = m_mapDialog.find(iSDialog);
    if (reg == m_mapDialog.end())
        return 0;
    sPresentationDialog* current = nullptr;
    // A minimised dialog counts as current too, so opening another one turns its state into set
    // aside.
    for (auto& [id, entry] : m_mapPresentation)
        if (id != iSDialog && entry.uiState != SDPS_SETASIDE)
            current = &entry;
    auto setAside = [this](sPresentationDialog* entry) {
        if (!entry)
            return;
        entry->uiState = SDPS_SETASIDE;
        if (CQelPLGui* d = RegisteredDialog(entry->iSDialog))
            d->Show(false);
    };
    // A dialog that is still open is only shown again: its callback is not called, no sound is
    // played and it is not placed anew.
    if (auto open = m_mapPresentation.find(iSDialog); open != m_mapPresentation.end()) {
        if (open->second.uiState == SDPS_SHOW)
            return 0;
        open->second.uiState = SDPS_SHOW;
        reg->second.pDialog->Show(true);
        setAside(current);
        Raise(SDIALOG_MESSAGE_RESTORE, 0, 0, 0);
        return 1;
    }
    // The callback runs before anything is changed, so a refusal leaves the current dialog in its
    // place.
    if (reg->second.pCallSwitch->Call(true) < 0)
        return 0;
    setAside(current);
    PlaceBelowAnchor(reg->second.pDialog, GetPosition());
    m_mapPresentation[iSDialog] = sPresentationDialog{iSDialog, SDPS_SHOW};
    if (bSound)
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_OPEN.wav");
    Raise(SDIALOG_MESSAGE_OPEN, 0, 0, static_cast<std::uint32_t>(iSDialog));
    return 1;
}

int CSideDialogManager::CloseDialog(int iSDialog, int bSound)
{
    auto reg = m_mapDialog.find(iSDialog);
    if (reg == m_mapDialog.end() || !m_mapPresentation.count(iSDialog))
        return 0;
    // Hiding the dialog is the callback's part, as only the open entry is removed here. A refusal
    // keeps the dialog open, and a dialog that was set aside is not brought back by this method.
    if (reg->second.pCallSwitch->Call(false) < 0)
        return 0;
    m_mapPresentation.erase(iSDialog);
    // The window-open sound on closing too, as the side dialogs have always sounded.
    if (bSound)
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_OPEN.wav");
    Raise(SDIALOG_MESSAGE_CLOSE, 0, 0, static_cast<std::uint32_t>(iSDialog));
    return 1;
}

void CSideDialogManager::OpenDefaultDialog()
{
    if (NarrationOn())
        return;
    // Each dialog that opens sets the one before it aside, so the highest id that opens is the one
    // left showing. Id 509 lies past this range and is not opened.
    for (int id = SDIALOG_FIRST; id <= SDIALOG_DEFAULT_LAST; ++id)
        OpenDialog(id, 0);
}

void CSideDialogManager::CloseAll()
{
    for (int id = SDIALOG_FIRST; id <= SDIALOG_LAST; ++id)
        CloseDialog(id, 0);
}

bool CSideDialogManager::IsOpenDialog(int iSDialog) const
{
    // Minimised and set-aside dialogs answer false here although they still have an entry.
    // GetPresentation tells them apart from closed ones.
    auto it = m_mapPresentation.find(iSDialog);
    return it != m_mapPresentation.end() && it->second.uiState == SDPS_SHOW;
}

int CSideDialogManager::GetPresentation(int iSDialog) const
{
    auto it = m_mapPresentation.find(iSDialog);
    return it == m_mapPresentation.end() ? -1 : static_cast<int>(it->second.uiState);
}

int CSideDialogManager::SwitchDialog(bool open)
{
    Show(open);
    // Has the signature RegistDialog expects of a callback, and the 1 counts as consent because
    // only negative answers refuse.
    return 1;
}

void CSideDialogManager::OnMove(int, int)
{
    const CRectangle anchor = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle(0, 0, 0, 0);
    // Hidden dialogs are moved as well, because OpenDialog does not place them again when it
    // brings them back.
    for (const auto& [id, entry] : m_mapPresentation)
        if (CQelPLGui* d = RegisteredDialog(id))
            d->SetPosition(anchor.right - d->GetWidth(), anchor.bottom);
}

void CSideDialogManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSideDialog.GetRegisteredMsgs() || !msg.pData)
        return;
    const auto* event = static_cast<const SVyrEventSideDialog*>(msg.pData);
    // The manager's own open, close and restore messages arrive here too and are passed over.
    if (event->byMessage != SDIALOG_MESSAGE_MINIMIZE)
        return;
    auto it = m_mapPresentation.find(static_cast<int>(event->uiSrcSDialog));
    if (it == m_mapPresentation.end())
        return;
    // The entry stays in the map, so a later OpenDialog restores the dialog without calling its
    // callback again.
    it->second.uiState = SDPS_MINIMIZE;
    if (CQelPLGui* d = RegisteredDialog(it->first))
        d->Show(false);
}

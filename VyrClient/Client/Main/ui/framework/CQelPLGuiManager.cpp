// The GUI bridge: removals from the per-frame lists wait for the start of the
// next pass, so a pass never erases from the map it walks.
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"

#include <cstdio>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiGroup.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CInputBox.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"

void (*CQelPLGuiManager::s_pfnOverlay)() = nullptr;
void (*CQelPLGuiManager::s_pfnOverlayFinal)() = nullptr;

CQelPLGuiManager* CQelPLGuiManager::GetInstance()
{
    static CQelPLGuiManager instance;
    return &instance;
}

int CQelPLGuiManager::Create(int iWidth, int iHeight)
{
    m_pResourceManager = new gui::CResourceManager();
    m_pSurfaceManager = new gui::CSurfaceManager(m_pResourceManager);
    m_pComponentManager = new gui::CComponentManager();
    m_pGuiManager = new gui::CGUIManager(CRectangle(0, 0, iWidth, iHeight));
    return 1;
}

void CQelPLGuiManager::Destroy()
{
    // A dialog's Destroy may remove and delete the windows it opened (the guild
    // page its emblem maker): each leaves the map before it is destroyed, so one
    // taken down by another is no longer there to be deleted twice.
    while (!m_mapGui.empty()) {
        const auto first = m_mapGui.begin();
        CQelPLGui* gui = first->second;
        m_mapGui.erase(first);
        gui->Destroy();
        delete gui;
    }
    m_mapUpdateBefore.clear();
    m_mapRemoveUpdateBefore.clear();
    m_mapUpdate.clear();
    m_mapRemoveUpdate.clear();
    delete m_pGuiManager;
    m_pGuiManager = nullptr;
    delete m_pComponentManager;
    m_pComponentManager = nullptr;
    delete m_pSurfaceManager;
    m_pSurfaceManager = nullptr;
    delete m_pResourceManager;
    m_pResourceManager = nullptr;
}

int CQelPLGuiManager::CreatePLGuiGroup()
{
    m_pPLGuiGroup = new CQelPLGuiGroup;
    const int made = m_pPLGuiGroup->Create();
    if (!made) {
        delete m_pPLGuiGroup;
        m_pPLGuiGroup = nullptr;
    }
    return made;
}

void CQelPLGuiManager::DestroyPLGuiGroup()
{
    if (!m_pPLGuiGroup)
        return;
    m_pPLGuiGroup->Destroy();
    delete m_pPLGuiGroup;
    m_pPLGuiGroup = nullptr;
}

void CQelPLGuiManager::AddGui(CQelPLGui* pGui)
{
    if (!pGui)
        return;
    const std::string base = pGui->GetName().substr(0, 255);
    std::string name = base;
    for (int counter = 0; FindPLGui(name.c_str()); ++counter) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%s_%d", base.c_str(), counter);
        name = buffer;
    }
    pGui->SetName(name.c_str());
    m_mapGui[name] = pGui;
}

void CQelPLGuiManager::RemoveGui(CQelPLGui* pGui)
{
    if (!pGui)
        return;
    auto it = m_mapGui.find(pGui->GetName());
    if (it != m_mapGui.end() && it->second == pGui)
        m_mapGui.erase(it);
}

CQelPLGui* CQelPLGuiManager::FindPLGui(const char* name)
{
    auto it = m_mapGui.find(name ? name : "");
    return it == m_mapGui.end() ? nullptr : it->second;
}

void CQelPLGuiManager::AddCounted(CountMap& list, CountMap& pending, CQelPLGui* pGui)
{
    if (pending.erase(pGui)) {
        list[pGui] = 1;
        return;
    }
    ++list[pGui];
}

void CQelPLGuiManager::RemoveCounted(CountMap& list, CountMap& pending, CQelPLGui* pGui, bool checkCount)
{
    auto it = list.find(pGui);
    if (it == list.end())
        return;
    if (!checkCount) {
        it->second = 0;
        pending[pGui] = 0;
        return;
    }
    const int before = it->second--;
    if (before <= 1)
        pending[pGui] = 0;
}

void CQelPLGuiManager::ApplyPending(CountMap& list, CountMap& pending)
{
    for (auto& [gui, unused] : pending)
        list.erase(gui);
    pending.clear();
}

void CQelPLGuiManager::AddUpdateFunc(CQelPLGui* pGui)
{
    AddCounted(m_mapUpdate, m_mapRemoveUpdate, pGui);
}

void CQelPLGuiManager::RemoveUpdateFunc(CQelPLGui* pGui)
{
    RemoveCounted(m_mapUpdate, m_mapRemoveUpdate, pGui, true);
}

void CQelPLGuiManager::RemoveUpdateFuncWithoutRefCheck(CQelPLGui* pGui)
{
    RemoveCounted(m_mapUpdate, m_mapRemoveUpdate, pGui, false);
}

void CQelPLGuiManager::AddUpdateBeforeFunc(CQelPLGui* pGui)
{
    AddCounted(m_mapUpdateBefore, m_mapRemoveUpdateBefore, pGui);
}

void CQelPLGuiManager::RemoveUpdateBeforeFunc(CQelPLGui* pGui)
{
    RemoveCounted(m_mapUpdateBefore, m_mapRemoveUpdateBefore, pGui, true);
}

void CQelPLGuiManager::RemoveUpdateBeforeFuncWithoutRefCheck(CQelPLGui* pGui)
{
    RemoveCounted(m_mapUpdateBefore, m_mapRemoveUpdateBefore, pGui, false);
}

void CQelPLGuiManager::Update(float fElapsed)
{
    CEventTimer::KeepAlive();
    ApplyPending(m_mapUpdate, m_mapRemoveUpdate);
    // The texts that make room for themselves on this pass read the windows once between them.
    CScreenRoom::BeginFrame();
    // Departure [pending-dialog-skipped-in-pass]: a dialog made pending during the pass (deleted,
    // or done) is not called later in the same pass, so a deleted dialog is never called, and one
    // erased from the list is never reached through a stale iterator.
    for (auto it = m_mapUpdate.begin(); it != m_mapUpdate.end();) {
        CQelPLGui* gui = it->first;
        ++it;
        if (!m_mapRemoveUpdate.count(gui))
            gui->Update(fElapsed);
    }
    // The windows as this frame shows them: the plates under their texts are not drawn.
    CScreenRoom::PutPlatesUnderWindows(Vyr_ClientWidth(), Vyr_ClientHeight(), m_bRenderEnable != 0);
    CScreenRoom::EndFrame();
}

void CQelPLGuiManager::UpdateBeforeCamera(float fElapsed)
{
    ApplyPending(m_mapUpdateBefore, m_mapRemoveUpdateBefore);
    // Departure [pending-dialog-skipped-in-pass]: as in the update pass.
    for (auto it = m_mapUpdateBefore.begin(); it != m_mapUpdateBefore.end();) {
        CQelPLGui* gui = it->first;
        ++it;
        if (!m_mapRemoveUpdateBefore.count(gui))
            gui->UpdateBeforeCamera(fElapsed);
    }
}

void CQelPLGuiManager::Render()
{
    if (!m_bRenderEnable)
        return;
    gui::g_GuiRenderer.ResetRender();
    if (m_pGuiManager)
        m_pGuiManager->Show();
    if (s_pfnOverlay)
        s_pfnOverlay();
    gui::g_GuiRenderer.Render();
    if (s_pfnOverlayFinal)
        s_pfnOverlayFinal();
}

bool CQelPLGuiManager::IsGuiFocus() const
{
    if (!m_pGuiManager)
        return false;
    for (gui::CComponent* c : {m_pGuiManager->GetCapturedMouse(), m_pGuiManager->GetMouseOver()})
        if (c && c != m_pGuiManager)
            return true;
    // Departure [gui-focus-only-while-typing]: a click leaves its window the focus, so a focused
    // component counts only when it is a box that takes typing; otherwise one click on any window
    // would keep every later click from the world.
    return dynamic_cast<gui::CInputBox*>(m_pGuiManager->GetFocus()) != nullptr;
}

int CQelPLGuiManager::GetUpdateCount(CQelPLGui* pGui) const
{
    auto it = m_mapUpdate.find(pGui);
    return it == m_mapUpdate.end() ? -1 : it->second;
}

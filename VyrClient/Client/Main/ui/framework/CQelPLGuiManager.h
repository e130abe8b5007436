// The bridge between the presentation layer and the GUI library: owner of the
// page managers and the GUI root, the registry of dialogs by name and the two
// counted per-frame lists.
#pragma once
#include <map>
#include <string>

class CQelPLGui;
class CQelPLGuiGroup;
namespace gui {
class CResourceManager;
class CSurfaceManager;
class CComponentManager;
class CGUIManager;
} // namespace gui

class CQelPLGuiManager
{
public:
    static CQelPLGuiManager* GetInstance();

    int Create(int iWidth, int iHeight);
    void Destroy();

    // The presentation layer's own dialogs, made and ended by the game GUI group.
    int CreatePLGuiGroup();
    void DestroyPLGuiGroup();
    CQelPLGuiGroup* GetPLGuiGroup() const { return m_pPLGuiGroup; }

    void AddGui(CQelPLGui* pGui);
    void RemoveGui(CQelPLGui* pGui);
    CQelPLGui* FindPLGui(const char* name);

    void AddUpdateFunc(CQelPLGui* pGui);
    void RemoveUpdateFunc(CQelPLGui* pGui);
    void RemoveUpdateFuncWithoutRefCheck(CQelPLGui* pGui);
    void AddUpdateBeforeFunc(CQelPLGui* pGui);
    void RemoveUpdateBeforeFunc(CQelPLGui* pGui);
    void RemoveUpdateBeforeFuncWithoutRefCheck(CQelPLGui* pGui);

    void Update(float fElapsed);
    void UpdateBeforeCamera(float fElapsed);
    void Render();
    void PostRender() {}
    // The GUI holds the pointer: a capture, a component under it, or an input box with the focus.
    bool IsGuiFocus() const;
    void RenderEnable(int bEnable) { m_bRenderEnable = bEnable; }

    gui::CResourceManager* GetResourceManager() const { return m_pResourceManager; }
    gui::CSurfaceManager* GetSurfaceManager() const { return m_pSurfaceManager; }
    gui::CComponentManager* GetComponentManager() const { return m_pComponentManager; }
    gui::CGUIManager* GetGuiManager() const { return m_pGuiManager; }

    // The count of a dialog on the update list; -1 when it is not there (tests).
    int GetUpdateCount(CQelPLGui* pGui) const;
    bool IsUpdateRemovePending(CQelPLGui* pGui) const { return m_mapRemoveUpdate.count(pGui) != 0; }

    // The last GUI page that would not load, named in the failure a player sees.
    void NoteFailedPage(const std::string& path) { m_strFailedPage = path; }
    const std::string& GetLastFailedPage() const { return m_strFailedPage; }

    static void (*s_pfnOverlay)();
    static void (*s_pfnOverlayFinal)();

private:
    CQelPLGuiManager() = default;
    using CountMap = std::map<CQelPLGui*, int>;
    static void AddCounted(CountMap& list, CountMap& pending, CQelPLGui* pGui);
    static void RemoveCounted(CountMap& list, CountMap& pending, CQelPLGui* pGui, bool checkCount);
    static void ApplyPending(CountMap& list, CountMap& pending);

    std::map<std::string, CQelPLGui*> m_mapGui;
    std::string m_strFailedPage;
    CountMap m_mapUpdate;
    CountMap m_mapRemoveUpdate;
    CountMap m_mapUpdateBefore;
    CountMap m_mapRemoveUpdateBefore;
    gui::CResourceManager* m_pResourceManager = nullptr;
    gui::CSurfaceManager* m_pSurfaceManager = nullptr;
    gui::CComponentManager* m_pComponentManager = nullptr;
    gui::CGUIManager* m_pGuiManager = nullptr;
    int m_bRenderEnable = 1;
    CQelPLGuiGroup* m_pPLGuiGroup = nullptr;
};

// The character status window (dialog 53): a frame with four tabs (avatar,
// honor, technic, stats). On this platform the touch equipment window takes
// the dialog's open requests; this window opens when it is switched itself.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <memory>
#include <vector>

class CKey;
class CStatusAvatarTab;
class CStatusHonorTab;
class CStatusStatsTab;
class CStatusTechnicTab;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
class CTabButton;
} // namespace gui

// Owns the frame and its four tabs. Create must succeed before the window is switched, selected or
// sent messages, since those paths use the tabs unchecked. SwitchDialog and the tab signal both
// lead to SelectTab, which sets the index that HandleEvents and UpdateBeforeCamera follow.
class CStatusWindowGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_STATUS;
    // Bounds both the valid indices in SelectTab and the loop in EnableTabs; a fifth tab needs a
    // button, a root and a case in each switch too.
    static constexpr int kTabs = 4;

    explicit CStatusWindowGui(const char* name);
    ~CStatusWindowGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void SelectTab(int index);
    void SetBasicUISetting();
    void UpdateBeforeCamera(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClickedHelp(gui::CComponent*);
    void OnSelectedTab(int newIndex, int oldIndex);
    void OnClickedExit(gui::CComponent*);
    void OnAbsolulteClick(const CKey& key);

    int CurrentTab() const { return m_iCurrentTab; }
    // This and the other tab accessors lend a pointer the window keeps owning; it is null before
    // Create and after Destroy.
    CStatusAvatarTab* AvatarTab() const { return m_pAvatarTab.get(); }
    CStatusHonorTab* HonorTab() const { return m_pHonorTab.get(); }
    CStatusTechnicTab* TechnicTab() const { return m_pTechnicTab.get(); }
    CStatusStatsTab* StatsTab() const { return m_pStatsTab.get(); }
    gui::CTabButton* TabBar() const { return m_pTabs; }

private:
    void EnableTabs(bool enable);

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pHelp = nullptr;
    std::unique_ptr<CStatusAvatarTab> m_pAvatarTab;
    std::unique_ptr<CStatusHonorTab> m_pHonorTab;
    std::unique_ptr<CStatusTechnicTab> m_pTechnicTab;
    std::unique_ptr<CStatusStatsTab> m_pStatsTab;
    // -1 until the first SelectTab, so no tab is treated as current before the tabs are filled.
    int m_iCurrentTab = -1;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    // True while the update manager holds this window, so that Destroy removes it once.
    bool m_bBeforeCamera = false;
};

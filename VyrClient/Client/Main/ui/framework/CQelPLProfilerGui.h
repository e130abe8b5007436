// The developer window over the hierarchical profiler: the children of one
// node as rows of figures, refreshed once a second; click a row to step in,
// U to step out, R to reset, X to close. Built in code, no script pages.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLProfilerItem.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <memory>
#include <vector>

class CProfileIterator;
class CKey;
namespace gui {
class CButton;

class CScrollBar;
class CStaticBox;
} // namespace gui

class CQelPLProfilerGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kVisibleRows = 9;
    static constexpr int kNoRow = 255;

    explicit CQelPLProfilerGui(const char* name);
    ~CQelPLProfilerGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void GetCurrentProfileData();
    void UpdateData();
    void UpdatePanel();
    void DestroyProfilerItems();

    void OnScrollChanged(int value);
    void OnClickedBtnUpperExplore(gui::CComponent* component);
    void OnClickedBtnReset(gui::CComponent* component);
    void OnClickedBtnClose(gui::CComponent* component);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);

    int GetCount() const { return m_iCount; }
    const std::vector<SQelProfileNode>& GetNodes() const { return m_vecNodes; }
    CQelPLProfilerItem& GetItem(int row) { return *m_vecItems[static_cast<std::size_t>(row)]; }
    gui::CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    gui::CComponent* GetPanel() const { return m_pPanel; }
    const char* GetCurrentName() const { return m_chCurrentName; }
    // Where the window stands in the profile tree; made at the root on first use.
    CProfileIterator& Iterator();

private:
    // The visible row under a panel point that shows a child entry; -1 when none.
    int ChildRowAt(int x, int y) const;

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_apHeader[CQelPLProfilerItem::kColumns] = {};
    gui::CButton* m_pBtnUpper = nullptr;
    gui::CButton* m_pBtnReset = nullptr;
    gui::CButton* m_pBtnClose = nullptr;
    gui::CComponent* m_pPanel = nullptr;
    gui::CScrollBar* m_pScrollBar = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    std::vector<SQelProfileNode> m_vecNodes;
    std::vector<std::unique_ptr<CQelPLProfilerItem>> m_vecItems;
    char m_chCurrentName[SQelProfileNode::kNameSize] = {};
    float m_fRefreshTime = 0.0f;
    int m_iCount = 0;
    int m_iPressed = kNoRow;
    std::unique_ptr<CProfileIterator> m_pIterator;
    bool m_bLinked = false;
};

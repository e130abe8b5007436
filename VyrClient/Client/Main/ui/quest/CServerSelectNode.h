// One tournament area in the NPC conversation menu: its caption, an icon and a
// bar of its players. A click answers the trigger's teleport request with the
// area's index.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/core/CSlot.h"

class CGuiLineTree;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CProgressBar;
} // namespace gui

class CServerSelectNode : public CGuiLineTreeNode
{
public:
    static constexpr int kMaxUsers = 200;

    CServerSelectNode(CGuiLineTree* tree, int index, const wchar_t* caption, int userCount);
    ~CServerSelectNode() override;

    void ShowProc() override;
    void HideProc() override;

    void OnClickCommand(gui::CComponent* component);
    void OnPressedCommand(gui::CComponent* component);
    void OnReleasedCommand(gui::CComponent* component);

    gui::CButton* GetButton() const { return m_pButton; }
    gui::CPanel* GetIcon() const { return m_pIcon; }
    gui::CProgressBar* GetCount() const { return m_pCount; }
    int GetCountX() const { return m_iCountX; }
    int GetCountY() const { return m_iCountY; }

private:
    gui::CSlot m_slotClick, m_slotPress, m_slotRelease;
    gui::CButton* m_pButton = nullptr;
    gui::CPanel* m_pIcon = nullptr;
    gui::CPanel* m_pCountBack = nullptr;
    gui::CProgressBar* m_pCount = nullptr;
    int m_iIconX = 0, m_iIconY = 0;
    int m_iCountX = 0, m_iCountY = 0;
};

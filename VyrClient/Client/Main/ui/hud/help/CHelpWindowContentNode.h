// A topic line of the help topic tree: one button that opens the topic.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CHelpWindowContentNode : public CGuiLineTreeNode
{
public:
    CHelpWindowContentNode(CGuiLineTree* pMgr, int nTblidx, const std::wstring& title);
    ~CHelpWindowContentNode() override;

    void ShowProc() override;
    void HideProc() override;

    void OnClickedContent(gui::CComponent* pComponent);
    gui::CButton* GetButton() const { return m_pButton; }

private:
    gui::CButton* m_pButton = nullptr;
    gui::CSlot m_slotClicked;
};

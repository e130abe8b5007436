// A category line of the help topic tree: an expand and a reduce button, one
// of them shown by the node's state.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CHelpWindowCategoryNode : public CGuiLineTreeNode
{
public:
    CHelpWindowCategoryNode(CGuiLineTree* pMgr, int nCategory, const std::wstring& text);
    ~CHelpWindowCategoryNode() override;

    void ShowProc() override;
    void HideProc() override;

    void OnClickedExpand(gui::CComponent* pComponent);
    void OnClickedReduce(gui::CComponent* pComponent);

    gui::CButton* GetExpandButton() const { return m_pExpand; }
    gui::CButton* GetReduceButton() const { return m_pReduce; }

private:
    void SetUpColor(unsigned int color);

    gui::CButton* m_pExpand = nullptr;
    gui::CButton* m_pReduce = nullptr;
    gui::CSlot m_slotExpand;
    gui::CSlot m_slotReduce;
};

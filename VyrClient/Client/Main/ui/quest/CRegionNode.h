// A group row of the quest list: its name and the button that folds or
// unfolds the quests under it.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/core/CSlot.h"

class CGuiLineTree;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CRegionNode : public CGuiLineTreeNode
{
public:
    CRegionNode(CGuiLineTree* tree, int id, const std::wstring& name);
    ~CRegionNode() override;

    void Expand(int bExpand) override;
    void ShowProc() override;
    void HideProc() override;

    void OnClickExpand(gui::CComponent* component);
    void OnClickReduce(gui::CComponent* component);

    gui::CStaticBox* GetTitle() const { return m_pstbTitle; }
    gui::CButton* GetExpandButton() const { return m_pbtnExpand; }
    gui::CButton* GetReduceButton() const { return m_pbtnReduce; }

private:
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CButton* m_pbtnExpand = nullptr;
    gui::CButton* m_pbtnReduce = nullptr;
    gui::CSlot m_slotExpand;
    gui::CSlot m_slotReduce;
};

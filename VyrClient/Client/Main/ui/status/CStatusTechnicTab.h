// The status window's technic tab: the crafting level and experience with
// its bar and the guide texts, in a panel that folds away.
#pragma once

#include "gui/core/CSignal.h"

#include <cstdint>
#include <vector>

class CQelPLGui;
namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CStatusTechnicTab
{
public:
    bool Create(CQelPLGui* owner);
    gui::CComponent* GetRoot() const { return m_pRoot; }
    // The payload of a crafting experience message, or nothing.
    void Refresh(const void* payload);
    bool Expanded() const { return m_byExpanded != 0; }
    void OnClickedBtnExpandQuiboMix(gui::CComponent*);
    void OnClickedBtnReduceQuiboMix(gui::CComponent*);
    void ReleaseConnections() { m_vecSlots.clear(); }

private:
    gui::CComponent* m_pRoot = nullptr;
    gui::CButton* m_pExpand = nullptr;
    gui::CButton* m_pReduce = nullptr;
    gui::CComponent* m_pMix = nullptr;
    gui::CStaticBox* m_pLevelData = nullptr;
    gui::CStaticBox* m_pExpData = nullptr;
    gui::CProgressBar* m_pExpBar = nullptr;
    gui::CHtmlBox* m_pNormalGuide = nullptr;
    std::uint8_t m_byExpanded = 1;
    std::vector<gui::CSlot> m_vecSlots;
};

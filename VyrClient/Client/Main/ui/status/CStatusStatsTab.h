// The status window's stats tab: every value of the avatar in two columns
// that scroll together, names on the left and values on the right.
#pragma once

#include "gui/core/CSignal.h"

#include <vector>

class CQelPLGui;
struct CPos;
namespace gui {
class CComponent;
class COutputBox;
} // namespace gui

class CStatusStatsTab
{
public:
    static constexpr int kLines = 89;

    ~CStatusStatsTab();
    bool Create(CQelPLGui* owner);
    gui::CComponent* GetRoot() const { return m_pRoot; }
    void UpdateStatData();
    // Both columns go to their first line, now and again once their next paint has laid the lines out.
    void ShowFirstLine();
    gui::COutputBox* Names() const { return m_pNames; }
    gui::COutputBox* Values() const { return m_pValues; }
    void OnCaptureWheelMove(int flags, short delta, CPos& point);
    void OnScrollChanged(int line);

private:
    void OnNamesPainted();
    void OnValuesPainted();

    gui::CComponent* m_pRoot = nullptr;
    gui::COutputBox* m_pNames = nullptr;
    gui::COutputBox* m_pValues = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bNamesToTop = false;
    bool m_bValuesToTop = false;
};

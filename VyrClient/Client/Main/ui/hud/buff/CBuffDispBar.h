// One block of 16 buff icons beside its owner dialog: a surfaceless dialog
// under the GUI root (its position is a screen position) with the slots, their
// remaining-time texts, the tooltip on hover and, on the HP panel, the drop of
// a buff by two clicks.
#pragma once
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/hud/buff/CBuff.h"
#include "gui/core/CSlot.h"

class CKey;
namespace gui {
class CComponent;
class CDialog;
class CStaticBox;
} // namespace gui

class CBuffDispBar
{
public:
    CBuffDispBar() = default;
    ~CBuffDispBar();
    CBuffDispBar(const CBuffDispBar&) = delete;
    CBuffDispBar& operator=(const CBuffDispBar&) = delete;

    void Create(int count, int dialogType, int iconSize, int origin);
    void Destroy();
    void SetBuffRect(int iconSize, int perRow);
    void SetBuff(void* buff, CBuff::TYPE type, int index);
    // Formats a time text only when its whole seconds change.
    void ActualizarTiempos();
    void RefreshInfoWnd();
    // Forgets the selection and closes a tooltip this bar opened.
    void ReleaseTooltip();

    void OnMouseDown(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnMove(int x, int y);
    void OnPaint();

    gui::CDialog* GetDialog() const { return m_pDialog; }
    int GetCount() const { return static_cast<int>(m_vecBuff.size()); }
    CBuff* GetBuff(int index) const { return m_vecBuff[index].get(); }
    gui::CStaticBox* GetTimeText(int index) const { return m_vecTime[index]; }
    int GetPerRow() const { return m_iPerRow; }
    int GetSelectedIndex() const { return m_iSelected; }
    int GetTooltipIndex() const { return m_iTooltip; }
    // The used rows' height: (highest used row + 1) x (size + 1).
    int GetUsedHeight(int iconSize) const;
    void Update(float elapsed);

private:
    int SlotAt(int x, int y) const;
    void HideTooltip();

    gui::CDialog* m_pDialog = nullptr;
    int m_iDialogType = 0;
    std::vector<std::unique_ptr<CBuff>> m_vecBuff;
    std::vector<gui::CStaticBox*> m_vecTime;
    std::vector<int> m_vecShownTime;
    int m_iPerRow = 0;
    int m_iTooltip = -1;
    int m_iSelected = -1;
    gui::CSlot m_slotMouseDown;
    gui::CSlot m_slotMouseMove;
    gui::CSlot m_slotMouseLeave;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotPaint;
};

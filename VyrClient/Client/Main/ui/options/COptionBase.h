// What every option page shares: its rows of controls, placed into the option
// window's nine row slots under the window's scroll bar, and its on/off pairs
// of radio buttons. The pages own no dialog; they borrow the window's parts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/core/CSlot.h"

namespace RWS {
class CMsg;
}
namespace gui {
class CButton;
class CComponent;
class CScrollBar;
} // namespace gui
class COptionWindowGui;

class COptionBase
{
public:
    struct SOnOff {
        int nValue = 0;
        gui::CButton* pOn = nullptr;
        gui::CButton* pOff = nullptr;
        gui::CSlot slotOn, slotOff;
    };

    COptionBase() = default;
    virtual ~COptionBase() = default;
    COptionBase(const COptionBase&) = delete;
    COptionBase& operator=(const COptionBase&) = delete;

    virtual bool Create(COptionWindowGui* pOptionWindow);
    virtual void Destroy() {}
    virtual void Show(int bShow);
    virtual void Show();
    virtual void Hide();
    virtual void Update();
    virtual void OnInit() = 0;
    virtual void OnReset() = 0;
    virtual void OnOk() = 0;
    virtual void OnCancel() = 0;
    virtual void OnHandleEvents(RWS::CMsg& msg) = 0;

    // The components end with a null pointer; the first is the row's label.
    void SetComponentGroup(int nRow, const wchar_t* pText, const wchar_t* pToolTip, ...);
    void SetComponentOnOff(SOnOff* pOnOff, gui::CButton* pOn, gui::CButton* pOff, int nValue);
    void SetOnOff(SOnOff* pOnOff, int nValue);
    void OnOnOffToggled(gui::CComponent* pComponent, bool bDown);
    gui::CComponent* GetComponent(const std::string& name);

    int GetRowCount() const { return m_nRowCount; }
    const std::vector<gui::CComponent*>& GetRow(int nRow) const { return m_vecComponents[nRow]; }

protected:
    COptionWindowGui* m_pOptionWindow = nullptr;
    std::vector<std::vector<gui::CComponent*>> m_vecComponents;
    std::vector<const wchar_t*> m_vecText;
    std::vector<const wchar_t*> m_vecToolTip;
    std::map<gui::CButton*, SOnOff*> m_mapOnOff;
    int m_nRowCount = 0;
    gui::CScrollBar* m_pScrollBar = nullptr;
    int m_nVisibleRows = 9;
};

// The option line lists' scroll bar in the common scroll surfaces.
void OptionListScrollBarLook(gui::CScrollBar* pBar);

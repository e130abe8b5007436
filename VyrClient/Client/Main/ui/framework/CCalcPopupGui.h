// The numeric keypad for an amount: opened by a place with its largest amount,
// answered once by g_EventCalcPopupResult. While shown it has the keyboard.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CPopupGui.h"
#include "gui/core/CSlot.h"

class CInputDevice;
class CKey;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CCalcPopupGui : public CPopupGui
{
public:
    enum { BUTTON_CLEAR = 10, BUTTON_OK = 11, BUTTON_COUNT = 12 };

    explicit CCalcPopupGui(const char* name);
    ~CCalcPopupGui() override;

    bool Create() override;
    void Destroy() override;
    void Show(bool show) override;
    void ShowEvent(RWS::CMsg& msg) override;

    void OnButtonClick(gui::CComponent* component);
    void OnButtonClearClick(gui::CComponent*);
    void OnButtonOkClick(gui::CComponent*);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureKeyDown(gui::CComponent*, CInputDevice*, const CKey& key);
    void OnCaptureKeyUp(gui::CComponent*, CInputDevice*, const CKey& key);

    std::uint32_t GetAmount() const { return m_uiAmount; }
    gui::CButton* GetButton(int index) const { return m_apButton[index]; }
    gui::CStaticBox* GetAmountBox() const { return m_pAmount; }

private:
    // 0-9 for a digit key of the row or the pad, -1 for any other key.
    static int DigitOfKey(int code);
    void ShowAmount();
    void Answer();

    std::uint32_t m_uiSerial = 0xFFFFFFFF;
    int m_iPlace = 0;
    gui::CButton* m_apButton[BUTTON_COUNT] = {};
    gui::CStaticBox* m_pAmount = nullptr;
    std::uint32_t m_uiAmount = 0;
    std::uint32_t m_uiMaxValue = 0;
    bool m_bAcceptZero = false;
    gui::CSlot m_slotClick[BUTTON_COUNT];
    gui::CSlot m_slotCaptureMouseDown;
    gui::CSlot m_slotCaptureKeyDown;
    gui::CSlot m_slotCaptureKeyUp;
};

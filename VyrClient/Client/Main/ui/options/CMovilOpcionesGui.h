// The touch options window that stands in for the desktop option dialog: four
// tabs of up to twelve rows, each a choice stepped with arrows or a yes/no
// switch. Changes stay in the window until "Aplicar" stores, applies and saves
// them; only the volumes are heard at once, and are put back on a close.
#pragma once

#include <array>

#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

// Twelve slots of widgets serve all 31 table rows, so a widget belongs to a screen position and
// not to an option. The values are held apart from the widgets, in m_aiValues, which covers the
// rows of the other tabs too.
class CMovilOpcionesGui : public CTouchWindow<CMovilOpcionesGui>, public RWS::CEventHandler
{
public:
    enum EType { TYPE_LIST, TYPE_NUMBER, TYPE_YES_NO };
    // One row of the table. Its place in k_aFilas and its iValue are separate numbers, so a value
    // has to be reached through iValue and not through the row number. With four name entries, a
    // list row can label at most four choices.
    struct SFila {
        int iTab;
        int iValue; // index into the window's values
        const wchar_t* pwszLabel;
        EType eType;
        int iMin, iMax, iStep;
        const wchar_t* apwszNames[4]; // a list row's labels; a number row's suffix in the first
    };
    static constexpr int kTabs = 4, kVisibleRows = 12, kRows = 31, kValues = 31;
    static const SFila k_aFilas[kRows];
    static const int k_aiPreset[3][10];

    CMovilOpcionesGui();
    ~CMovilOpcionesGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();

    void Colocar(int iWidth, int iHeight);
    void Refrescar();
    void CargarPestana(int iTab);
    void PorDefectoPestana(int iTab);
    void Cambiar(int iSlot, int iDelta);
    void AplicarTodo();
    void AplicarGraficos();
    void AplicarSonido();
    void AplicarJuego();
    void AplicarChat();
    void RestaurarSonido();

    void OnClickTab(gui::CComponent* pComponent);
    void OnClickIzq(gui::CComponent* pComponent);
    void OnClickDer(gui::CComponent* pComponent);
    void OnClickSiNo(gui::CComponent* pComponent);
    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickDefecto(gui::CComponent* pComponent);
    void OnClickAplicar(gui::CComponent* pComponent);

    // The movie player lies above this window; the application links its volume.

    int GetCurrentTab() const { return m_iTab; }
    // There is no bounds check: iValue must lie in 0 to 30, and it is a value index, not a row or
    // a slot.
    int GetCurrentValue(int iValue) const { return m_aiValues[iValue]; }
    bool GetDirty(int iTab) const { return m_aiDirty[iTab] != 0; }
    int GetVisibleCount() const { return m_iVisibleCount; }
    // Only slots below GetVisibleCount() are meaningful. The array starts zeroed and 0 is also a
    // valid row, so the number alone can't show that a slot is unused.
    int GetVisibleRow(int iSlot) const { return m_aiVisibleRows[iSlot]; }
    // Right and bottom are sums and are not stored: an origin of 100 with a width of 800 gives
    // 900. While the four fields still hold their initial 0 the rectangle is empty.
    CRectangle GetWindowRect() const { return {m_iX0, m_iY0, m_iX0 + m_iWindowWidth, m_iY0 + m_iWindowHeight}; }
    int GetRowStep() const { return m_iStep; }
    bool GetDoubleRows() const { return m_bDoubleRows; }
    // The widget getters return null until the widgets exist, and take an unchecked index: 0 to 3
    // for tabs, 0 to 11 for slots.
    gui::CButton* GetTab(int i) const { return m_apTab[i]; }
    gui::CButton* GetLeft(int i) const { return m_apLeft[i]; }
    gui::CButton* GetRight(int i) const { return m_apRight[i]; }
    gui::CButton* GetSiNo(int i) const { return m_apSiNo[i]; }
    gui::CStaticBox* GetValueBox(int i) const { return m_apValue[i]; }
    gui::CStaticBox* GetLabel(int i) const { return m_apLabel[i]; }
    gui::CStaticBox* GetState() const { return m_pStatus; }
    gui::CButton* GetCloseButton() const { return m_pClose; }
    gui::CButton* GetDefaultsButton() const { return m_pDefaults; }
    gui::CButton* GetApplyButton() const { return m_pApply; }

private:
    void CopyPreset(int iPreset);
    void SoundFromStorage();
    // Turns the sender of a click into a slot. The caller passes the array for its own kind of
    // button, since left, right and yes/no buttons are held apart.
    int SlotOf(gui::CComponent* pComponent, const std::array<gui::CButton*, kVisibleRows>& rowButtons) const;
    void MarkDirty(int iTab);

    int m_iTab = 0;
    std::array<int, kValues> m_aiValues{};
    // One flag for each tab, not for each row, so a single changed row marks its whole tab.
    std::array<int, kTabs> m_aiDirty{};
    // Links a slot to a row: with 14 in m_aiVisibleRows[2], slot 2 shows k_aFilas[14] and its
    // value is m_aiValues[k_aFilas[14].iValue].
    std::array<int, kVisibleRows> m_aiVisibleRows{};
    int m_iVisibleCount = 0;
    int m_iAncho = 0, m_iAlto = 0;
    int m_iX0 = 0, m_iY0 = 0, m_iWindowWidth = 0, m_iWindowHeight = 0;
    int m_iColumn = 0, m_iRowY = 0, m_iStep = 0;
    bool m_bDoubleRows = false;
    int m_iTabStep = 252;
    bool m_bLinked = false;

    gui::CPanel* m_pDim = nullptr;
    gui::CPanel* m_pWindow = nullptr;
    std::array<gui::CPanel*, kVisibleRows> m_apPanel{};
    std::array<gui::CButton*, kTabs> m_apTab{};
    gui::CPanel* m_pMark = nullptr;
    std::array<gui::CStaticBox*, kTabs> m_apTabText{};
    gui::CStaticBox* m_pTitle = nullptr;
    std::array<gui::CStaticBox*, kVisibleRows> m_apLabel{};
    std::array<gui::CButton*, kVisibleRows> m_apLeft{};
    std::array<gui::CButton*, kVisibleRows> m_apRight{};
    std::array<gui::CButton*, kVisibleRows> m_apSiNo{};
    std::array<gui::CStaticBox*, kVisibleRows> m_apValue{};
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pDefaults = nullptr;
    gui::CButton* m_pApply = nullptr;
    gui::CStaticBox* m_pStatus = nullptr;

    std::array<gui::CSlot, kTabs> m_aslotTab;
    std::array<gui::CSlot, kVisibleRows> m_aslotLeft, m_aslotRight, m_aslotSiNo;
    gui::CSlot m_slotClose, m_slotDefaults, m_slotApply;
};

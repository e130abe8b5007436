// The touch inventory in place of the desktop bags: every item of the
// avatar's five bags in pages of 5 x 5 cells, the money, the chosen item's
// name, icon and quantity, and the actions that fit it (use, equip,
// information, a quick-slot shortcut, discard).
#pragma once

#include <array>
#include <string>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CTouchGridWindow.h"
#include "gui/core/CSlot.h"

namespace gui {
// Forward declarations are enough for these types because the class holds only pointers to them.
// CSlot is held by value further down, so its full header has to be included.
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui
class CQelSobItem;

// The window passes its own type to the base template. The friend declaration in the private part
// lets that base call private members such as CrearComponentes.
class CMovilInventarioGui : public CTouchGridWindow<CMovilInventarioGui>
{
public:
    // kCells sizes the cell ids, buttons, icons, counts and slots together, so one index from 0 to
    // 24 means the same cell in each of those arrays. kShortcuts does the same for the numbered
    // buttons, their captions and their slots.
    static constexpr int kCells = 25, kShortcuts = 10;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    CMovilInventarioGui();
    ~CMovilInventarioGui() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();
    void Ubicar();
    void Refrescar();
    // One flag for each action that depends on the chosen item. Information has a button but no
    // flag here.
    void PonerAcciones(bool bUse, bool bEquip, bool bAssign, bool bDrop);
    void ActualizarAtajos(std::uint32_t uiSerial);
    void AsignarAtajo(int iPosition);

    // The click handlers receive the component that fired, so a single handler can serve a whole
    // row or grid of buttons and tell them apart by pointer.
    void OnCelda(gui::CComponent* pComponent);
    void OnCerrar(gui::CComponent* pComponent);
    void OnPrev(gui::CComponent* pComponent);
    void OnNext(gui::CComponent* pComponent);
    void OnUsar(gui::CComponent* pComponent);
    void OnInfo(gui::CComponent* pComponent);
    void OnEquipar(gui::CComponent* pComponent);
    void OnAtajo(gui::CComponent* pComponent);
    void OnTirar(gui::CComponent* pComponent);
    void OnAtajoNum(gui::CComponent* pComponent);
    void OnAtajoCancelar(gui::CComponent* pComponent);

    // Whether the item may go on a quick slot.
    static bool ShortcutRule(const CQelSobItem* item);

    std::uint32_t GetSelection() const { return m_uiSeleccion; }
    int GetPage() const { return m_iPagina; }
    int GetPages() const { return m_iPaginas; }
    bool GetShortcutMode() const { return m_bShortcutMode; }
    // The caption last given to numbered shortcut button k.
    const std::wstring& GetShortcutLabel(int k) const { return m_awstrShortcut[k]; }
    gui::CStaticBox* GetShortcutText() const { return m_pShortcutText; }
    // Hands out a reference to the window's own list. Copy it before calling something that may
    // rebuild the list while you walk it.
    const std::vector<std::uint32_t>& GetItems() const { return m_vecItems; }
    // The index is not checked here or in the two getters below. It must lie from 0 to kCells - 1.
    std::uint32_t GetCell(int i) const { return m_auiCells[i]; }
    gui::CButton* GetCellButton(int i) const { return m_apCell[i]; }
    gui::CStaticBox* GetCount(int i) const { return m_apCount[i]; }
    gui::CStaticBox* GetMoney() const { return m_pMoney; }
    gui::CStaticBox* GetPageText() const { return m_pPage; }
    // Index 0 gives the first name line and any other value gives the second, so GetName(1) and
    // GetName(5) return the same box.
    gui::CStaticBox* GetName(int i) const { return i == 0 ? m_pName1 : m_pName2; }
    gui::CStaticBox* GetAmount() const { return m_pAmount; }
    gui::CStaticBox* GetHint() const { return m_pHint; }
    gui::CButton* GetUse() const { return m_pUse; }
    gui::CButton* GetEquip() const { return m_pEquip; }
    gui::CButton* GetInfoButton() const { return m_pInfo; }
    gui::CButton* GetAssign() const { return m_pAssign; }
    gui::CButton* GetDrop() const { return m_pDrop; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CButton* GetNext() const { return m_pNext; }

private:
    friend class CTouchGridWindow<CMovilInventarioGui>;
    void CrearComponentes();
    CQelSobItem* Chosen() const;

    bool m_bShortcutMode = false;
    // Starts at kNone rather than 0, so a new window has no selection.
    std::uint32_t m_uiSeleccion = kNone;
    int m_iPagina = 0;
    // Starts at 1 while the page index starts at 0, so the index is below the count even before
    // items are listed.
    int m_iPaginas = 1;
    int m_iAnchoPantalla = 0, m_iAltoPantalla = 0;
    std::array<std::uint32_t, kCells> m_auiCells{};
    std::vector<std::uint32_t> m_vecItems;

    // The widget pointers stay null until the components are created, and the getters above return
    // them untested.
    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kCells> m_apCell{};
    gui::CPanel* m_pMark = nullptr;
    std::array<gui::CPanel*, kCells> m_apIcon{};
    std::array<gui::CStaticBox*, kCells> m_apCount{};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pMoney = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    gui::CPanel* m_pLargeIcon = nullptr;
    gui::CStaticBox* m_pName1 = nullptr;
    gui::CStaticBox* m_pName2 = nullptr;
    gui::CStaticBox* m_pAmount = nullptr;
    gui::CStaticBox* m_pHint = nullptr;
    gui::CStaticBox* m_pShortcutText = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CButton* m_pUse = nullptr;
    gui::CButton* m_pInfo = nullptr;
    gui::CButton* m_pEquip = nullptr;
    gui::CButton* m_pAssign = nullptr;
    gui::CButton* m_pDrop = nullptr;
    std::array<gui::CButton*, kShortcuts> m_apShortcut{};
    gui::CButton* m_pCancelShortcut = nullptr;
    std::array<std::wstring, kShortcuts> m_awstrShortcut{};

    // The slots are members by value, one for each button, so they last exactly as long as the
    // window object.
    std::array<gui::CSlot, kCells> m_aslotCell;
    std::array<gui::CSlot, kShortcuts> m_aslotShortcut;
    gui::CSlot m_slotClose, m_slotPrev, m_slotNext, m_slotUse, m_slotInfo, m_slotEquip, m_slotAssign, m_slotDrop,
        m_slotCancel;
};

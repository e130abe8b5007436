// The touch warehouse in place of the desktop warehouse bar and pages: one
// container of the avatar's warehouse (tabs "1", "2", "3" and "Común") in a
// 4 x 4 grid on the left, the bag items 16 to a page on the right, and in
// the middle the chosen item with "Guardar" or "Retirar", a keypad for a
// part of a stack or a sum of money. Every move goes through the item-move
// rules; the window shows what the server then confirms.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CTouchGridWindow.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui
class CQelSobItem;

class CMovilAlmacenGui : public CTouchGridWindow<CMovilAlmacenGui>
{
public:
    static constexpr int kCells = 16, kTabs = 4, kKeys = 12;
    static constexpr int kWidth = 1132;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    // What the keypad is for.
    enum EMode : int { MODE_NONE = 0, MODE_DEPOSIT = 1, MODE_WITHDRAW = 2, MODE_QUANTITY = 3 };

    CMovilAlmacenGui();
    ~CMovilAlmacenGui() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    // Closed without asking the server (it ended the visit, or the game left).
    void Cerrar();
    void Ubicar();
    void Refrescar();
    void MoverSeleccion(std::uint32_t cantidad);

    void OnCeldaBodega(gui::CComponent* pComponent);
    void OnCeldaInv(gui::CComponent* pComponent);
    void OnCerrar(gui::CComponent* pComponent);
    void OnPrev(gui::CComponent* pComponent);
    void OnNext(gui::CComponent* pComponent);
    void OnTab(gui::CComponent* pComponent);
    void OnAccion(gui::CComponent* pComponent);
    void OnCantidad(gui::CComponent* pComponent);
    void OnKoldaDepositar(gui::CComponent* pComponent);
    void OnKoldaRetirar(gui::CComponent* pComponent);
    void OnTecla(gui::CComponent* pComponent);
    void OnAceptar(gui::CComponent* pComponent);
    void OnCancelar(gui::CComponent* pComponent);

    int GetMode() const { return m_iMode; }
    int GetTab() const { return m_iTab; }
    std::uint32_t GetSelection() const { return m_uiSeleccion; }
    bool GetSelectionInWarehouse() const { return m_bSelectionInWarehouse; }
    std::uint32_t GetCurrentValue() const { return m_uiValue; }
    std::uint32_t GetMaximum() const { return m_uiMaximum; }
    std::uint32_t GetWarehouseCell(int j) const { return m_auiWarehouse[static_cast<std::size_t>(j)]; }
    std::uint32_t GetInventoryCell(int j) const { return m_auiInv[static_cast<std::size_t>(j)]; }
    gui::CButton* GetWarehouseButton(int j) const { return m_apWarehouse[static_cast<std::size_t>(j)]; }
    gui::CButton* GetInventoryButton(int j) const { return m_apInv[static_cast<std::size_t>(j)]; }
    gui::CButton* GetTabButton(int k) const { return m_apTab[static_cast<std::size_t>(k)]; }
    gui::CButton* GetActiveTab(int k) const { return m_apTabOn[static_cast<std::size_t>(k)]; }
    gui::CButton* GetAction() const { return m_pAction; }
    gui::CButton* GetQuantityButton() const { return m_pQuantityButton; }
    gui::CButton* GetDeposit() const { return m_pDeposit; }
    gui::CButton* GetWithdraw() const { return m_pWithdraw; }
    gui::CButton* GetKey(int i) const { return m_apKey[static_cast<std::size_t>(i)]; }
    gui::CButton* GetAccept() const { return m_pAccept; }
    gui::CButton* GetCloseButton() const { return m_pClose; }
    gui::CStaticBox* GetValueText() const { return m_pValue; }
    gui::CStaticBox* GetWarehouseKolda() const { return m_pWarehouseKolda; }

private:
    friend class CTouchGridWindow<CMovilAlmacenGui>;
    void CrearComponentes();
    CQelSobItem* Chosen() const;
    std::uint32_t Container(int tab) const;
    void OpenKeypad(int modo, std::uint32_t maximo);

    int m_iMode = MODE_NONE;
    std::uint32_t m_uiSeleccion = kNone;
    bool m_bSelectionInWarehouse = false;
    int m_iTab = 0;
    int m_iPagina = 0, m_iPaginas = 1;
    int m_iAnchoPantalla = 0, m_iAltoPantalla = 0;
    std::uint32_t m_uiValue = 0, m_uiMaximum = 0;
    std::array<std::uint32_t, kCells> m_auiWarehouse{}, m_auiInv{};
    std::vector<std::uint32_t> m_vecItems;

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kCells> m_apWarehouse{}, m_apInv{};
    gui::CPanel* m_pMark = nullptr;
    std::array<gui::CPanel*, kCells> m_apWarehouseIcon{}, m_apInventoryIcon{};
    std::array<gui::CStaticBox*, kCells> m_apWarehouseCount{}, m_apInventoryCount{};
    gui::CStaticBox *m_pTitle = nullptr, *m_pInventoryTitle = nullptr, *m_pWarehouseKolda = nullptr, *m_pOwnKolda = nullptr,
                    *m_pPage = nullptr, *m_pName1 = nullptr, *m_pName2 = nullptr, *m_pAmount = nullptr,
                    *m_pHint = nullptr, *m_pKeypadTitle = nullptr, *m_pValue = nullptr;
    gui::CPanel* m_pLargeIcon = nullptr;
    gui::CButton *m_pClose = nullptr, *m_pPrev = nullptr, *m_pNext = nullptr, *m_pAction = nullptr,
                 *m_pQuantityButton = nullptr, *m_pDeposit = nullptr, *m_pWithdraw = nullptr, *m_pAccept = nullptr,
                 *m_pCancel = nullptr;
    std::array<gui::CButton*, kTabs> m_apTab{}, m_apTabOn{};
    std::array<gui::CButton*, kKeys> m_apKey{};
    std::vector<gui::CSlot> m_vecSlots;
};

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
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui
class CQelSobItem;

class CMovilInventarioGui : public CTouchGridWindow<CMovilInventarioGui>
{
public:
    static constexpr int kCells = 25, kAtajos = 10;
    static constexpr std::uint32_t kNinguno = 0xFFFFFFFF;

    CMovilInventarioGui();
    ~CMovilInventarioGui() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();
    void Ubicar();
    void Refrescar();
    void PonerAcciones(bool bUsar, bool bEquipar, bool bAsignar, bool bTirar);
    void ActualizarAtajos(std::uint32_t uiSerial);
    void AsignarAtajo(int iPosicion);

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
    static bool ReglaAtajo(const CQelSobItem* item);

    std::uint32_t GetSeleccion() const { return m_uiSeleccion; }
    int GetPage() const { return m_iPagina; }
    int GetPaginas() const { return m_iPaginas; }
    bool GetModoAtajo() const { return m_bModoAtajo; }
    // The caption last given to numbered shortcut button k.
    const std::wstring& GetAtajoRotulo(int k) const { return m_awstrAtajo[k]; }
    gui::CStaticBox* GetAtajoTexto() const { return m_pAtajoTexto; }
    const std::vector<std::uint32_t>& GetItems() const { return m_vecItems; }
    std::uint32_t GetCell(int i) const { return m_auiCeldas[i]; }
    gui::CButton* GetCeldaBoton(int i) const { return m_apCell[i]; }
    gui::CStaticBox* GetCount(int i) const { return m_apCount[i]; }
    gui::CStaticBox* GetDinero() const { return m_pDinero; }
    gui::CStaticBox* GetPageText() const { return m_pPage; }
    gui::CStaticBox* GetName(int i) const { return i == 0 ? m_pNombre1 : m_pNombre2; }
    gui::CStaticBox* GetCantidad() const { return m_pCantidad; }
    gui::CStaticBox* GetPista() const { return m_pPista; }
    gui::CButton* GetUsar() const { return m_pUsar; }
    gui::CButton* GetEquipar() const { return m_pEquipar; }
    gui::CButton* GetInfoBoton() const { return m_pInfo; }
    gui::CButton* GetAsignar() const { return m_pAsignar; }
    gui::CButton* GetTirar() const { return m_pTirar; }
    gui::CButton* GetSiguiente() const { return m_pNext; }

private:
    friend class CTouchGridWindow<CMovilInventarioGui>;
    void CreateWidgets();
    CQelSobItem* Chosen() const;

    bool m_bModoAtajo = false;
    std::uint32_t m_uiSeleccion = kNinguno;
    int m_iPagina = 0;
    int m_iPaginas = 1;
    int m_iAnchoPantalla = 0, m_iAltoPantalla = 0;
    std::array<std::uint32_t, kCells> m_auiCeldas{};
    std::vector<std::uint32_t> m_vecItems;

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kCells> m_apCell{};
    gui::CPanel* m_pMarca = nullptr;
    std::array<gui::CPanel*, kCells> m_apIcon{};
    std::array<gui::CStaticBox*, kCells> m_apCount{};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pDinero = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    gui::CPanel* m_pIconoGrande = nullptr;
    gui::CStaticBox* m_pNombre1 = nullptr;
    gui::CStaticBox* m_pNombre2 = nullptr;
    gui::CStaticBox* m_pCantidad = nullptr;
    gui::CStaticBox* m_pPista = nullptr;
    gui::CStaticBox* m_pAtajoTexto = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CButton* m_pUsar = nullptr;
    gui::CButton* m_pInfo = nullptr;
    gui::CButton* m_pEquipar = nullptr;
    gui::CButton* m_pAsignar = nullptr;
    gui::CButton* m_pTirar = nullptr;
    std::array<gui::CButton*, kAtajos> m_apAtajo{};
    gui::CButton* m_pCancelarAtajo = nullptr;
    std::array<std::wstring, kAtajos> m_awstrAtajo{};

    std::array<gui::CSlot, kCells> m_aslotCell;
    std::array<gui::CSlot, kAtajos> m_aslotAtajo;
    gui::CSlot m_slotClose, m_slotPrev, m_slotNext, m_slotUsar, m_slotInfo, m_slotEquipar, m_slotAsignar, m_slotTirar,
        m_slotCancel;
};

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
    static constexpr int kCells = 16, kTabs = 4, kTeclas = 12;
    static constexpr int kWidth = 1132;
    static constexpr std::uint32_t kNinguno = 0xFFFFFFFF;
    // What the keypad is for.
    enum EModo : int { MODO_NADA = 0, MODO_DEPOSITAR = 1, MODO_RETIRAR = 2, MODO_CANTIDAD = 3 };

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

    int GetModo() const { return m_iModo; }
    int GetTab() const { return m_iTab; }
    std::uint32_t GetSeleccion() const { return m_uiSeleccion; }
    bool GetSeleccionEnBodega() const { return m_bSeleccionEnBodega; }
    std::uint32_t GetValor() const { return m_uiValor; }
    std::uint32_t GetMaximo() const { return m_uiMaximo; }
    std::uint32_t GetCeldaBodega(int j) const { return m_auiBodega[static_cast<std::size_t>(j)]; }
    std::uint32_t GetCeldaInv(int j) const { return m_auiInv[static_cast<std::size_t>(j)]; }
    gui::CButton* GetBotonBodega(int j) const { return m_apBodega[static_cast<std::size_t>(j)]; }
    gui::CButton* GetBotonInv(int j) const { return m_apInv[static_cast<std::size_t>(j)]; }
    gui::CButton* GetTabButton(int k) const { return m_apTab[static_cast<std::size_t>(k)]; }
    gui::CButton* GetTabActivo(int k) const { return m_apTabOn[static_cast<std::size_t>(k)]; }
    gui::CButton* GetAction() const { return m_pAccion; }
    gui::CButton* GetCantidadBoton() const { return m_pCantidadBoton; }
    gui::CButton* GetDepositar() const { return m_pDepositar; }
    gui::CButton* GetRetirar() const { return m_pRetirar; }
    gui::CButton* GetTecla(int i) const { return m_apTecla[static_cast<std::size_t>(i)]; }
    gui::CButton* GetAceptar() const { return m_pAceptar; }
    gui::CButton* GetCerrarBoton() const { return m_pClose; }
    gui::CStaticBox* GetValorTexto() const { return m_pValor; }
    gui::CStaticBox* GetKoldaBodega() const { return m_pKoldaBodega; }

private:
    friend class CTouchGridWindow<CMovilAlmacenGui>;
    void CreateWidgets();
    CQelSobItem* Chosen() const;
    std::uint32_t Container(int tab) const;
    void OpenKeypad(int modo, std::uint32_t maximo);

    int m_iModo = MODO_NADA;
    std::uint32_t m_uiSeleccion = kNinguno;
    bool m_bSeleccionEnBodega = false;
    int m_iTab = 0;
    int m_iPagina = 0, m_iPaginas = 1;
    int m_iAnchoPantalla = 0, m_iAltoPantalla = 0;
    std::uint32_t m_uiValor = 0, m_uiMaximo = 0;
    std::array<std::uint32_t, kCells> m_auiBodega{}, m_auiInv{};
    std::vector<std::uint32_t> m_vecItems;

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kCells> m_apBodega{}, m_apInv{};
    gui::CPanel* m_pMarca = nullptr;
    std::array<gui::CPanel*, kCells> m_apIconoBodega{}, m_apIconoInv{};
    std::array<gui::CStaticBox*, kCells> m_apCuentaBodega{}, m_apCuentaInv{};
    gui::CStaticBox *m_pTitle = nullptr, *m_pTituloInv = nullptr, *m_pKoldaBodega = nullptr, *m_pKoldaPropia = nullptr,
                    *m_pPage = nullptr, *m_pNombre1 = nullptr, *m_pNombre2 = nullptr, *m_pCantidad = nullptr,
                    *m_pPista = nullptr, *m_pTecladoTitulo = nullptr, *m_pValor = nullptr;
    gui::CPanel* m_pIconoGrande = nullptr;
    gui::CButton *m_pClose = nullptr, *m_pPrev = nullptr, *m_pNext = nullptr, *m_pAccion = nullptr,
                 *m_pCantidadBoton = nullptr, *m_pDepositar = nullptr, *m_pRetirar = nullptr, *m_pAceptar = nullptr,
                 *m_pCancel = nullptr;
    std::array<gui::CButton*, kTabs> m_apTab{}, m_apTabOn{};
    std::array<gui::CButton*, kTeclas> m_apTecla{};
    std::vector<gui::CSlot> m_vecSlots;
};

// The touch form of the private shop window: it takes the shop dialog's frame
// over whenever the dialog opens with the touch routes on, shows the 36 shop
// positions as pages of 6 x 3 cells with a detail column, and turns taps into
// the shop's requests. The dialog keeps every piece of shop state and asks
// this window to refresh after each message; the window never changes the
// shop on its own.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CPrivateShopGui;
struct sITEM_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CPrivateShopMovil : public CMovilRestilo, public IMovilElegirItem
{
public:
    static constexpr int kCells = 18, kColumns = 6;
    static constexpr int kPositions = 36;
    static constexpr int kMarksMax = 12;
    static constexpr float kNoticeSeconds = 4.0f;
    static constexpr int kWidth = 900, kHeight = 690;

    explicit CPrivateShopMovil(CPrivateShopGui* dialog);
    ~CPrivateShopMovil() override;
    CPrivateShopMovil(const CPrivateShopMovil&) = delete;
    CPrivateShopMovil& operator=(const CPrivateShopMovil&) = delete;

    void Crear();
    void Disponer() override;
    void Refrescar();
    void Salir();
    void Aviso(const wchar_t* text);
    void MostrarFicha();
    int ContarItems() const;
    void ItemElegido(std::uint32_t serial) override;

    void OnCelda(gui::CComponent* pComponent);
    void OnCerrar(gui::CComponent* pComponent);
    void OnPrev(gui::CComponent* pComponent);
    void OnNext(gui::CComponent* pComponent);
    void OnBtnA(gui::CComponent* pComponent);
    void OnInfo(gui::CComponent* pComponent);
    void OnPrecio(gui::CComponent* pComponent);
    void OnQuitar(gui::CComponent* pComponent);
    void OnAusente(gui::CComponent* pComponent);
    void OnPrincipal(gui::CComponent* pComponent);

    // The page count of the listed positions: at least one.
    int PageCount() const;
    // Whether the shop position holds an item.
    bool Busy(int slot) const;
    // The visitor's marked positions that hold an item.
    int CountMarked() const;
    // Opens the price calculator for an owner's position at the price button.
    void AskPrice(int slot);

    CPrivateShopGui* m_pDialogo = nullptr;
    int m_iPagina = 0;
    int m_iSeleccion = -1;
    int m_iPendiente = -1;
    bool m_bSucio = true;
    bool m_bCopiarNombre = true;
    bool m_bConfirmarCompra = false;
    // The X's request was held by its lock group: it goes once the group clears.
    bool m_bExitHeld = false;
    float m_fTiempoAviso = 0.0f;
    std::array<bool, kPositions> m_abMarcado{};
    std::array<int, kCells> m_aiSlotCelda{};
    std::vector<int> m_vecListados;
    std::array<gui::CTexture*, kCells> m_apTextura{};

    gui::CPanel* m_pPnlFondo = nullptr;
    gui::CPanel* m_pPnlCampo = nullptr;
    gui::CInputBox* m_pInpNombre = nullptr;
    std::array<gui::CButton*, kCells> m_apBtnCelda{};
    std::array<gui::CPanel*, kCells> m_apPnlMarca{};
    gui::CPanel* m_pPnlSeleccion = nullptr;
    std::array<gui::CPanel*, kCells> m_apPnlIcono{};
    std::array<gui::CStaticBox*, kCells> m_apStbCantidad{};
    std::array<gui::CStaticBox*, kCells> m_apStbPrecio{};
    gui::CStaticBox* m_pStbTitulo = nullptr;
    gui::CStaticBox* m_pStbDinero = nullptr;
    gui::CStaticBox* m_pStbInfo = nullptr;
    gui::CStaticBox* m_pStbAviso = nullptr;
    gui::CStaticBox* m_pStbPagina = nullptr;
    gui::CStaticBox* m_pStbVacia = nullptr;
    gui::CStaticBox* m_pStbNombre1 = nullptr;
    gui::CStaticBox* m_pStbNombre2 = nullptr;
    gui::CStaticBox* m_pStbPrecio = nullptr;
    gui::CStaticBox* m_pStbCantidad = nullptr;
    gui::CStaticBox* m_pStbTotal = nullptr;
    gui::CButton* m_pBtnCerrar = nullptr;
    gui::CButton* m_pBtnPrev = nullptr;
    gui::CButton* m_pBtnNext = nullptr;
    gui::CButton* m_pBtnA = nullptr;
    gui::CButton* m_pBtnInfo = nullptr;
    gui::CButton* m_pBtnPrecio = nullptr;
    gui::CButton* m_pBtnQuitar = nullptr;
    gui::CButton* m_pBtnAusente = nullptr;
    gui::CButton* m_pBtnPrincipal = nullptr;

private:
    void ReleaseIcons();
    void SetButtonText(gui::CButton* button, const std::wstring& text, int size);

    std::vector<gui::CSlot> m_vecSlots;
};

namespace MovilW {
// The item's name from the item text table; "not identified" with no record.
std::wstring NombreItemTabla(sITEM_TBLDAT* record);
} // namespace MovilW

// The touch form of a trade between players: it takes the trade cart's frame
// over while the cart is the trade dialog, shows both offers side by side
// (the avatar's on the left, the partner's on the right) with a detail pane,
// both sums and both acceptances, and acts through the cart. The cart keeps
// every rule of the trade; this window reads its state every frame.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CTradeCart;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CTradeMovil : public CMovilRestilo, public IMovilElegirItem
{
public:
    static constexpr int kCells = 12;
    static constexpr int kNoSide = -1, kMine = 0, kTheirs = 1;
    static constexpr float kNoticeSeconds = 4.0f;
    // Where the money popup's answer goes: the trade cart's money.
    static constexpr int kKoldaPopup = 40;

    explicit CTradeMovil(CTradeCart* cart);
    ~CTradeMovil() override;

    void Crear();
    void Entrar();
    void Salir();
    void Actualizar(float dt);
    void Disponer() override;
    void ItemElegido(std::uint32_t serial) override;

    void OnCelda(gui::CComponent* pComponent);
    void OnInfo(gui::CComponent* pComponent);
    void OnAgregar(gui::CComponent*);
    void OnQuitar(gui::CComponent*);
    void OnMenos(gui::CComponent*);
    void OnMas(gui::CComponent*);
    void OnKolda(gui::CComponent*);
    void OnAceptar(gui::CComponent*);
    void OnCancelar(gui::CComponent*);

    // The most the avatar can offer: its money.
    static std::uint32_t KoldaMax();

    bool Entered() const { return m_bEnBase; }
    int ChosenSide() const { return m_iSide; }
    int ChosenCell() const { return m_iCell; }
    gui::CButton* Cell(int tradeSide, int i) const { return m_apCell[IndexOf(tradeSide, i)]; }
    gui::CPanel* Icon(int tradeSide, int i) const { return m_apIcon[IndexOf(tradeSide, i)]; }
    gui::CStaticBox* CellCount(int tradeSide, int i) const { return m_apCount[IndexOf(tradeSide, i)]; }
    gui::CStaticBox* Title() const { return m_pTitle; }
    gui::CStaticBox* Aviso() const { return m_pNotice; }
    gui::CStaticBox* Header(int tradeSide) const { return m_apHeader[static_cast<std::size_t>(tradeSide)]; }
    gui::CStaticBox* Accept(int tradeSide) const { return m_apAccept[static_cast<std::size_t>(tradeSide)]; }
    gui::CStaticBox* Amount(int tradeSide) const { return m_apAmount[static_cast<std::size_t>(tradeSide)]; }
    gui::CStaticBox* Nombre(int tradeSide, int linea) const
    {
        return (linea == 0 ? m_apName1 : m_apName2)[static_cast<std::size_t>(tradeSide)];
    }
    gui::CStaticBox* DetailCount(int tradeSide) const { return m_apDetailCount[static_cast<std::size_t>(tradeSide)]; }
    gui::CStaticBox* Elige(int tradeSide) const { return m_apChoose[static_cast<std::size_t>(tradeSide)]; }
    gui::CButton* Info(int tradeSide) const { return m_apInfo[static_cast<std::size_t>(tradeSide)]; }
    gui::CButton* AcceptButton() const { return m_pAccept; }
    gui::CButton* CancelButton() const { return m_pCancel; }
    gui::CButton* CloseButton() const { return m_pClose; }
    gui::CButton* AddButton() const { return m_pAdd; }
    gui::CButton* Kolda() const { return m_pKolda; }
    gui::CButton* Quitar() const { return m_pRemove; }
    gui::CButton* Minus() const { return m_pMinus; }
    gui::CButton* Mas() const { return m_pPlus; }
    gui::CPanel* Selection() const { return m_pSelection; }
    const std::wstring& AcceptText() const { return m_strAccept; }

private:
    static std::size_t IndexOf(int tradeSide, int i) { return static_cast<std::size_t>(tradeSide * kCells + i); }
    // Whether the cell holds an item that may be acted on.
    bool Busy(int tradeSide, int i) const;
    void ActualizarDetalle(int tradeSide);
    void ShowNotice(const wchar_t* text, unsigned int color);
    gui::CTexture* TexturaDe(int tradeSide, int i);

    CTradeCart* m_pCart = nullptr;
    int m_iSide = kNoSide;
    int m_iCell = 0;
    float m_fNoticeLeft = 0.0f;
    std::int64_t m_iKoldaMine = -1, m_iKoldaTheirs = -1;
    bool m_bAcceptedMine = false, m_bAcceptedTheirs = false, m_bAcceptFull = false;
    std::array<int, 2 * kCells> m_aiCellCount{};
    std::array<std::wstring, 2> m_astrName;
    std::array<int, 2> m_aiDetailCount{};
    std::wstring m_strAccept;
    // The partner's items are known by their records: their icons are loaded here.
    std::array<std::uint32_t, kCells> m_auiIconTblidx{};
    std::array<gui::CTexture*, kCells> m_apPartnerTexture{};

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CPanel*, 2> m_apColumn{};
    std::array<gui::CButton*, 2 * kCells> m_apCell{};
    std::array<gui::CPanel*, 2 * kCells> m_apIcon{};
    std::array<gui::CStaticBox*, 2 * kCells> m_apCount{};
    gui::CPanel* m_pSelection = nullptr;
    gui::CStaticBox *m_pTitle = nullptr, *m_pNotice = nullptr;
    std::array<gui::CStaticBox*, 2> m_apHeader{}, m_apAccept{}, m_apKoldaText{}, m_apAmount{}, m_apName1{},
        m_apName2{}, m_apDetailCount{}, m_apChoose{};
    std::array<gui::CButton*, 2> m_apInfo{};
    gui::CButton *m_pClose = nullptr, *m_pCancel = nullptr, *m_pAccept = nullptr, *m_pAdd = nullptr,
                 *m_pKolda = nullptr, *m_pRemove = nullptr, *m_pMinus = nullptr, *m_pPlus = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};

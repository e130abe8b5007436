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
    static constexpr int kNinguno = -1, kMio = 0, kSuyo = 1;
    static constexpr float kAvisoSegundos = 4.0f;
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
    static std::uint32_t KoldaMaxima();

    bool Entrado() const { return m_bEnBase; }
    int LadoElegido() const { return m_iLado; }
    int CeldaElegida() const { return m_iCelda; }
    gui::CButton* Celda(int lado, int i) const { return m_apCell[Indice(lado, i)]; }
    gui::CPanel* Icono(int lado, int i) const { return m_apIcon[Indice(lado, i)]; }
    gui::CStaticBox* Cuenta(int lado, int i) const { return m_apCount[Indice(lado, i)]; }
    gui::CStaticBox* Titulo() const { return m_pTitle; }
    gui::CStaticBox* Aviso() const { return m_pAviso; }
    gui::CStaticBox* Cabecera(int lado) const { return m_apCabecera[static_cast<std::size_t>(lado)]; }
    gui::CStaticBox* Acepta(int lado) const { return m_apAcepta[static_cast<std::size_t>(lado)]; }
    gui::CStaticBox* Monto(int lado) const { return m_apMonto[static_cast<std::size_t>(lado)]; }
    gui::CStaticBox* Nombre(int lado, int linea) const
    {
        return (linea == 0 ? m_apNombre1 : m_apNombre2)[static_cast<std::size_t>(lado)];
    }
    gui::CStaticBox* CantidadTexto(int lado) const { return m_apCantidad[static_cast<std::size_t>(lado)]; }
    gui::CStaticBox* Elige(int lado) const { return m_apElige[static_cast<std::size_t>(lado)]; }
    gui::CButton* Info(int lado) const { return m_apInfo[static_cast<std::size_t>(lado)]; }
    gui::CButton* AceptarBoton() const { return m_pAceptar; }
    gui::CButton* CancelarBoton() const { return m_pCancel; }
    gui::CButton* CerrarBoton() const { return m_pClose; }
    gui::CButton* Agregar() const { return m_pAgregar; }
    gui::CButton* Kolda() const { return m_pKolda; }
    gui::CButton* Quitar() const { return m_pQuitar; }
    gui::CButton* Menos() const { return m_pMenos; }
    gui::CButton* Mas() const { return m_pMas; }
    gui::CPanel* Seleccion() const { return m_pSeleccion; }
    const std::wstring& AceptarTexto() const { return m_strAceptar; }

private:
    static std::size_t Indice(int lado, int i) { return static_cast<std::size_t>(lado * kCells + i); }
    // Whether the cell holds an item that may be acted on.
    bool Ocupada(int lado, int i) const;
    void ActualizarDetalle(int lado);
    void PonerAviso(const wchar_t* text, unsigned int color);
    gui::CTexture* TexturaDe(int lado, int i);

    CTradeCart* m_pCart = nullptr;
    int m_iLado = kNinguno;
    int m_iCelda = 0;
    float m_fAviso = 0.0f;
    std::int64_t m_iKoldaMia = -1, m_iKoldaSuya = -1;
    bool m_bAceptoMio = false, m_bAceptoSuyo = false, m_bAceptasLlenas = false;
    std::array<int, 2 * kCells> m_aiCuenta{};
    std::array<std::wstring, 2> m_astrNombre;
    std::array<int, 2> m_aiCantidadDetalle{};
    std::wstring m_strAceptar;
    // The partner's items are known by their records: their icons are loaded here.
    std::array<std::uint32_t, kCells> m_auiTblidxIcono{};
    std::array<gui::CTexture*, kCells> m_apTexturaSuya{};

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CPanel*, 2> m_apColumna{};
    std::array<gui::CButton*, 2 * kCells> m_apCell{};
    std::array<gui::CPanel*, 2 * kCells> m_apIcon{};
    std::array<gui::CStaticBox*, 2 * kCells> m_apCount{};
    gui::CPanel* m_pSeleccion = nullptr;
    gui::CStaticBox *m_pTitle = nullptr, *m_pAviso = nullptr;
    std::array<gui::CStaticBox*, 2> m_apCabecera{}, m_apAcepta{}, m_apKoldaTexto{}, m_apMonto{}, m_apNombre1{},
        m_apNombre2{}, m_apCantidad{}, m_apElige{};
    std::array<gui::CButton*, 2> m_apInfo{};
    gui::CButton *m_pClose = nullptr, *m_pCancel = nullptr, *m_pAceptar = nullptr, *m_pAgregar = nullptr,
                 *m_pKolda = nullptr, *m_pQuitar = nullptr, *m_pMenos = nullptr, *m_pMas = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};

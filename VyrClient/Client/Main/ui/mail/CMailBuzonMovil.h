// The touch form of the mail window: it restyles the desktop window in place
// and drives its functions and state. Two pages by two tabs: "Buzón", six
// mail cards a page with read, lock, check, delete, reload and away, and
// "Escribir", a new mail with its item picked in the touch item picker. The
// desktop window keeps the mail logic, its requests and the replies.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CMailSystemGui;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

namespace MailMovilW {
// Line breaks as spaces; past `most` characters, the first `most` and "...".
std::wstring Linea(const std::wstring& text, std::size_t most);
// The preview of a mail: its reply or return wording, else its own text.
std::wstring TextoCorreo(const sMAIL_PROFILE& mail);
} // namespace MailMovilW

class CMailBuzonMovil : public CMovilRestilo, public IMovilElegirItem
{
public:
    static constexpr int kFilas = 6;
    static constexpr std::uint32_t kNada = 0xFFFFFFFF;
    static constexpr float kRefresco = 0.3f;

    explicit CMailBuzonMovil(CMailSystemGui* mailGui);
    ~CMailBuzonMovil() override;

    void Crear();
    // The desktop window's switch: opening enters, closing leaves.
    void Abrir();
    void Cerrar();
    void Actualizar(float dt);
    void Disponer() override;
    void ItemElegido(std::uint32_t serial) override;

    void OnCard(gui::CComponent* pComponent);
    void OnLock(gui::CComponent* pComponent);
    void OnCheck(gui::CComponent* pComponent);
    void OnPrev(gui::CComponent*);
    void OnNext(gui::CComponent*);
    void OnReload(gui::CComponent*);
    void OnAusente(gui::CComponent*);
    void OnBorrar(gui::CComponent*);
    void OnTabBuzon(gui::CComponent*);
    void OnTabEscribir(gui::CComponent*);
    void OnCerrar(gui::CComponent*);
    // The writing page.
    void OnGotFocus();
    void OnLostFocus();
    void OnElegir(gui::CComponent*);
    void OnQuitarItem(gui::CComponent*);
    void OnSinKolda(gui::CComponent*);
    void OnEnviarKolda(gui::CComponent*);
    void OnCobrarKolda(gui::CComponent*);
    void OnCantidad(gui::CComponent*);
    void OnDiasMenos(gui::CComponent*);
    void OnDiasMas(gui::CComponent*);
    void OnEnviar(gui::CComponent*);
    void OnLimpiar(gui::CComponent*);

    int Pagina() const { return m_iPagina; }
    int PageCount() const { return m_iPaginas; }
    const std::vector<std::uint32_t>& Marcados() const { return m_vecMarcados; }
    bool Fila(int i) const { return m_abFila[static_cast<std::size_t>(i)]; }
    const sMAIL_PROFILE& Correo(int i) const { return m_aCorreo[static_cast<std::size_t>(i)]; }
    gui::CButton* Tarjeta(int i) const { return m_apCard[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Remitente(int i) const { return m_apRemitente[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Vista(int i) const { return m_apVista[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Estado(int i) const { return m_apState[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Resta(int i) const { return m_apResta[static_cast<std::size_t>(i)]; }
    gui::CButton* Bloqueo(int i) const { return m_apBloqueo[static_cast<std::size_t>(i)]; }
    gui::CButton* Marca(int i) const { return m_apMarca[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Vacio() const { return m_pEmpty; }
    gui::CStaticBox* PaginaTexto() const { return m_pPageText; }
    gui::CButton* Prev() const { return m_pPrev; }
    gui::CButton* Next() const { return m_pNext; }
    gui::CButton* Recargar() const { return m_pRecargar; }
    gui::CButton* Ausente() const { return m_pAusente; }
    gui::CButton* Borrar() const { return m_pBorrar; }
    gui::CButton* TabBuzon() const { return m_pTabBuzon; }
    gui::CButton* TabEscribir() const { return m_pTabEscribir; }
    gui::CButton* CerrarBoton() const { return m_pClose; }
    gui::CPanel* Fondo() const { return m_pBackground; }
    gui::CInputBox* Destino() const { return m_pDestino; }
    gui::CInputBox* Texto() const { return m_pTexto; }
    gui::CStaticBox* Largo() const { return m_pLargo; }
    gui::CPanel* IconoItem() const { return m_pIconoItem; }
    gui::CStaticBox* NombreItem(int i) const { return i == 0 ? m_pNombre1 : m_pNombre2; }
    gui::CStaticBox* CantidadItem() const { return m_pCantidadItem; }
    gui::CStaticBox* Monto() const { return m_pMonto; }
    gui::CStaticBox* DiasTexto() const { return m_pDias; }
    gui::CStaticBox* Costo() const { return m_pCosto; }
    gui::CButton* Elegir() const { return m_pElegir; }
    gui::CButton* Quitar() const { return m_pQuitar; }
    gui::CButton* SinKolda() const { return m_pSinKolda; }
    gui::CButton* EnviarKolda() const { return m_pEnviarKolda; }
    gui::CButton* CobrarKolda() const { return m_pCobrarKolda; }
    gui::CButton* Cantidad() const { return m_pCantidad; }
    gui::CButton* DiasMenos() const { return m_pDiasMenos; }
    gui::CButton* DiasMas() const { return m_pDiasMas; }
    gui::CButton* Enviar() const { return m_pEnviar; }
    gui::CButton* Limpiar() const { return m_pLimpiar; }

private:
    bool Escribiendo() const;
    void ActualizarBuzon(float dt);
    void ActualizarEscribir();
    void RefrescarBuzon();
    int FilaDe(gui::CComponent* pComponent, const std::array<gui::CButton*, kFilas>& buttons) const;
    void VaciarEntradas();
    std::uint32_t Buzon() const;
    template <class W>
    W* Poner(W* widget, std::vector<gui::CComponent*>* page);

    CMailSystemGui* m_pMailGui = nullptr;
    bool m_bEscribirPrevio = false;
    bool m_bIniciado = false;
    int m_iPagina = 0;
    int m_iPaginas = 1;
    unsigned int m_uiCorreos = 0;
    float m_fTiempo = 0.0f;
    bool m_bRefrescar = true;
    bool m_bEnviado = false;
    std::uint32_t m_uiDiasPrevio = kNada, m_uiCostoPrevio = kNada, m_iLargoPrevio = kNada, m_iModoKoldaPrevio = kNada,
                  m_iCantidadPrevia = kNada, m_uiMontoPrevio = kNada;
    std::uint8_t m_byAusentePrevio = 0;
    bool m_bAusenteValido = false;
    std::wstring m_strObjetoPrevio;
    std::vector<std::uint32_t> m_vecMarcados;
    std::vector<gui::CComponent*> m_vecBuzon, m_vecEscribir;
    std::array<sMAIL_PROFILE, kFilas> m_aCorreo{};
    std::array<bool, kFilas> m_abFila{};

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kFilas> m_apCard{}, m_apBloqueo{}, m_apMarca{};
    std::array<gui::CStaticBox*, kFilas> m_apRemitente{}, m_apVista{}, m_apState{}, m_apResta{};
    gui::CStaticBox* m_pEmpty = nullptr;
    gui::CStaticBox* m_pPageText = nullptr;
    gui::CButton *m_pPrev = nullptr, *m_pNext = nullptr, *m_pRecargar = nullptr, *m_pAusente = nullptr,
                 *m_pBorrar = nullptr;
    // The writing page.
    gui::CPanel *m_pFondoDestino = nullptr, *m_pFondoTexto = nullptr, *m_pAdjuntos = nullptr, *m_pMarco = nullptr,
                *m_pIconoItem = nullptr;
    gui::CInputBox *m_pDestino = nullptr, *m_pTexto = nullptr;
    gui::CStaticBox *m_pPara = nullptr, *m_pMessage = nullptr, *m_pLargo = nullptr, *m_pAdjuntosTitulo = nullptr,
                    *m_pNombre1 = nullptr, *m_pNombre2 = nullptr, *m_pCantidadItem = nullptr, *m_pKolda = nullptr,
                    *m_pMonto = nullptr, *m_pDias = nullptr, *m_pCosto = nullptr;
    gui::CButton *m_pElegir = nullptr, *m_pQuitar = nullptr, *m_pSinKolda = nullptr, *m_pEnviarKolda = nullptr,
                 *m_pCobrarKolda = nullptr, *m_pCantidad = nullptr, *m_pDiasMenos = nullptr, *m_pDiasMas = nullptr,
                 *m_pEnviar = nullptr, *m_pLimpiar = nullptr;
    // The frame.
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton *m_pTabBuzon = nullptr, *m_pTabEscribir = nullptr, *m_pClose = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};

// The touch social window in place of the community and friend-list dialogs:
// four tabs (friends, party, guild, blocked), a paged list of rows, the
// selected row's details, up to six actions on it and a name field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CTouchPageWindow.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

class CMovilSocialGui : public CTouchPageWindow<CMovilSocialGui>
{
public:
    enum ETab { TAB_AMIGOS, TAB_GRUPO, TAB_GREMIO, TAB_BLOQUEADOS, TABS };
    static constexpr int kTarjetas = 5, kAcciones = 6;

    struct SFila {
        std::uint32_t uiClave = 0;
        std::wstring wstrNombre;
        std::wstring wstrLinea;
        std::wstring wstrEstado;
        unsigned int uiColorEstado = 0;
        std::wstring wstrDetalleA, wstrDetalleB;
        bool bEnLinea = false;
        bool bYo = false;
        bool bJefe = false;
        bool bSegundo = false;
        int iOrden = 0;
    };
    struct SAccion {
        int iTipo;
        std::wstring wstrTexto;
    };

    CMovilSocialGui();
    ~CMovilSocialGui() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void AbrirTab(int iTab);
    void Cerrar();

    void Colocar();
    void Refrescar();
    void Seleccionar(int iIndice);

    void OnClickTab(gui::CComponent* pComponent);
    void OnClickTarjeta(gui::CComponent* pComponent);
    void OnClickPrev(gui::CComponent* pComponent);
    void OnClickSig(gui::CComponent* pComponent);
    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickAccion(gui::CComponent* pComponent);
    void OnClickCampoA(gui::CComponent* pComponent);
    void OnClickCampoB(gui::CComponent* pComponent);
    void OnReturnCampo();

    void Ejecutar(int iCodigo, std::uint32_t uiClave, const std::wstring& wstrNombre);
    // The typed name without its outer spaces; false, after saying why when asked, unless 2 to 16 long.
    bool NombreEscrito(std::wstring& wstrNombre, bool bAvisar);
    void Mensaje(const std::wstring& wstrTexto, bool bOk);

    // "..." after the first n - 3 characters of a text longer than n.
    static std::wstring Recortar(const std::wstring& texto, std::size_t n);

    int GetTab() const { return m_iTab; }
    int GetPagina() const { return m_iPagina; }
    int GetFilasPorPagina() const { return m_iFilasPorPagina; }
    const std::vector<SFila>& GetFilas() const { return m_vecFilas; }
    const std::vector<SAccion>& GetAcciones() const { return m_vecAcciones; }
    bool HaySeleccion() const { return m_bSeleccion; }
    gui::CButton* GetTabBoton(int i) const { return m_apTab[i]; }
    gui::CButton* GetTarjeta(int i) const { return m_apTarjeta[i]; }
    gui::CStaticBox* GetNombre(int i) const { return m_apNombre[i]; }
    gui::CStaticBox* GetLinea(int i) const { return m_apLinea[i]; }
    gui::CStaticBox* GetEstado(int i) const { return m_apEstado[i]; }
    gui::CPanel* GetMarcaFila() const { return m_pMarcaFila; }
    gui::CButton* GetAccion(int i) const { return m_apAccion[i]; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CButton* GetSig() const { return m_pSig; }
    gui::CStaticBox* GetPaginaTexto() const { return m_pPaginaTexto; }
    gui::CStaticBox* GetCuenta() const { return m_pCuenta; }
    gui::CStaticBox* GetVacia() const { return m_pVacia; }
    gui::CStaticBox* GetDetalleTitulo() const { return m_pDetalleTitulo; }
    gui::CStaticBox* GetDetalleA() const { return m_pDetalleA; }
    gui::CStaticBox* GetDetalleB() const { return m_pDetalleB; }
    gui::CStaticBox* GetInfo(int i) const { return i == 0 ? m_pInfo1 : m_pInfo2; }
    gui::CStaticBox* GetMensaje() const { return m_pMensaje; }
    gui::CInputBox* GetCampo() const { return m_pCampo; }
    gui::CButton* GetCampoA() const { return m_pCampoA; }
    gui::CButton* GetCampoB() const { return m_pCampoB; }

private:
    friend class CTouchPageWindow<CMovilSocialGui>;
    static std::span<RWS::CEventId* const> Messages();
    void CreateWidgets();
    void ConstruirFilas();
    void FilasAmigos();
    void FilasGrupo();
    void FilasGremio();
    void FilasBloqueados();
    void ConstruirAcciones();
    void PintarCuenta();
    void PintarListaYDetalle();
    void PintarAcciones();
    void PintarCampo();
    void PintarSeleccion();
    void Confirmar(int iCodigo, const SFila& fila, const char* clave, const wchar_t* texto);
    void LimpiarCampo();
    const SFila* FilaSeleccionada() const;
    int Paginas() const;

    int m_iTab = TAB_AMIGOS;
    int m_iPagina = 0;
    int m_iFilasPorPagina = 5;
    bool m_bSeleccion = false;
    std::uint32_t m_uiSeleccion = 0;
    int m_iAncho = 900, m_iAlto = 696;
    std::vector<SFila> m_vecFilas;
    std::vector<SAccion> m_vecAcciones;
    int m_iPendiente = 0;
    std::uint32_t m_uiPendienteClave = 0;
    std::wstring m_wstrPendienteNombre;

    gui::CPanel* m_pFondo = nullptr;
    gui::CStaticBox* m_pTitulo = nullptr;
    gui::CStaticBox* m_pCuenta = nullptr;
    gui::CButton* m_pCerrar = nullptr;
    std::array<gui::CButton*, TABS> m_apTab{};
    std::array<gui::CStaticBox*, TABS> m_apTabTexto{};
    gui::CPanel* m_pMarcaTab = nullptr;
    std::array<gui::CButton*, kTarjetas> m_apTarjeta{};
    gui::CPanel* m_pMarcaFila = nullptr;
    std::array<gui::CStaticBox*, kTarjetas> m_apNombre{}, m_apLinea{}, m_apEstado{};
    gui::CStaticBox* m_pVacia = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pSig = nullptr;
    gui::CStaticBox* m_pPaginaTexto = nullptr;
    gui::CStaticBox* m_pDetalleTitulo = nullptr;
    gui::CStaticBox* m_pDetalleA = nullptr;
    gui::CStaticBox* m_pDetalleB = nullptr;
    std::array<gui::CButton*, kAcciones> m_apAccion{};
    gui::CStaticBox* m_pInfo1 = nullptr;
    gui::CStaticBox* m_pInfo2 = nullptr;
    gui::CStaticBox* m_pMensaje = nullptr;
    gui::CStaticBox* m_pCampoTexto = nullptr;
    gui::CPanel* m_pCampoPanel = nullptr;
    gui::CInputBox* m_pCampo = nullptr;
    gui::CButton* m_pCampoA = nullptr;
    gui::CButton* m_pCampoB = nullptr;

    std::array<gui::CSlot, TABS> m_aslotTab;
    std::array<gui::CSlot, kTarjetas> m_aslotTarjeta;
    std::array<gui::CSlot, kAcciones> m_aslotAccion;
    gui::CSlot m_slotCerrar, m_slotPrev, m_slotSig, m_slotCampoA, m_slotCampoB, m_slotReturn;
};

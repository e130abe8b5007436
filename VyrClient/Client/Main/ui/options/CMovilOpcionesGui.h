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

class CMovilOpcionesGui : public CTouchWindow<CMovilOpcionesGui>, public RWS::CEventHandler
{
public:
    enum ETipo { TIPO_LISTA, TIPO_NUMERO, TIPO_SINO };
    struct SFila {
        int iPestana;
        int iValor; // index into the window's values
        const wchar_t* pwszEtiqueta;
        ETipo eTipo;
        int iMin, iMax, iPaso;
        const wchar_t* apwszNombres[4]; // a list row's labels; a number row's suffix in the first
    };
    static constexpr int kPestanas = 4, kFilasVisibles = 12, kFilas = 31, kValores = 31;
    static const SFila k_aFilas[kFilas];
    static const int k_aiPreset[3][10];

    CMovilOpcionesGui();
    ~CMovilOpcionesGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();

    void Colocar(int iAncho, int iAlto);
    void Refrescar();
    void CargarPestana(int iPestana);
    void PorDefectoPestana(int iPestana);
    void Cambiar(int iRanura, int iDelta);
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

    int GetPestana() const { return m_iPestana; }
    int GetValor(int iValor) const { return m_aiValores[iValor]; }
    bool GetSucia(int iPestana) const { return m_aiSucia[iPestana] != 0; }
    int GetNumVisibles() const { return m_iNumVisibles; }
    int GetFilaVisible(int iRanura) const { return m_aiVisibles[iRanura]; }
    CRectangle GetVentana() const { return {m_iX0, m_iY0, m_iX0 + m_iAnchoVentana, m_iY0 + m_iAltoVentana}; }
    int GetPasoFilas() const { return m_iPaso; }
    bool GetFilasDobles() const { return m_bFilasDobles; }
    gui::CButton* GetTab(int i) const { return m_apTab[i]; }
    gui::CButton* GetIzq(int i) const { return m_apIzq[i]; }
    gui::CButton* GetDer(int i) const { return m_apDer[i]; }
    gui::CButton* GetSiNo(int i) const { return m_apSiNo[i]; }
    gui::CStaticBox* GetValorCaja(int i) const { return m_apValor[i]; }
    gui::CStaticBox* GetEtiqueta(int i) const { return m_apEtiqueta[i]; }
    gui::CStaticBox* GetState() const { return m_pEstado; }
    gui::CButton* GetCerrarBoton() const { return m_pClose; }
    gui::CButton* GetDefectoBoton() const { return m_pDefecto; }
    gui::CButton* GetAplicarBoton() const { return m_pAplicar; }

private:
    void CopiarPreset(int iPreset);
    void SonidoDesdeAlmacen();
    int RanuraDe(gui::CComponent* pComponent, const std::array<gui::CButton*, kFilasVisibles>& botones) const;
    void MarcarSucia(int iPestana);

    int m_iPestana = 0;
    std::array<int, kValores> m_aiValores{};
    std::array<int, kPestanas> m_aiSucia{};
    std::array<int, kFilasVisibles> m_aiVisibles{};
    int m_iNumVisibles = 0;
    int m_iAncho = 0, m_iAlto = 0;
    int m_iX0 = 0, m_iY0 = 0, m_iAnchoVentana = 0, m_iAltoVentana = 0;
    int m_iColumna = 0, m_iFilaY = 0, m_iPaso = 0;
    bool m_bFilasDobles = false;
    int m_iPasoTab = 252;
    bool m_bLinked = false;

    gui::CPanel* m_pAtenuar = nullptr;
    gui::CPanel* m_pVentana = nullptr;
    std::array<gui::CPanel*, kFilasVisibles> m_apPanel{};
    std::array<gui::CButton*, kPestanas> m_apTab{};
    gui::CPanel* m_pMarca = nullptr;
    std::array<gui::CStaticBox*, kPestanas> m_apTabText{};
    gui::CStaticBox* m_pTitle = nullptr;
    std::array<gui::CStaticBox*, kFilasVisibles> m_apEtiqueta{};
    std::array<gui::CButton*, kFilasVisibles> m_apIzq{};
    std::array<gui::CButton*, kFilasVisibles> m_apDer{};
    std::array<gui::CButton*, kFilasVisibles> m_apSiNo{};
    std::array<gui::CStaticBox*, kFilasVisibles> m_apValor{};
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pDefecto = nullptr;
    gui::CButton* m_pAplicar = nullptr;
    gui::CStaticBox* m_pEstado = nullptr;

    std::array<gui::CSlot, kPestanas> m_aslotTab;
    std::array<gui::CSlot, kFilasVisibles> m_aslotIzq, m_aslotDer, m_aslotSiNo;
    gui::CSlot m_slotClose, m_slotDefecto, m_slotAplicar;
};

// The touch quest window in place of the desktop quest list: a paged list of
// the quests in progress on the left, the selected quest's objectives or story,
// its rewards and its actions (follow, share, abandon) on the right. It keeps a
// list of its own from the quest messages, from world entry on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CTouchPageWindow.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "gui/core/CSlot.h"

class CSurfaceGui;
struct SQelEventRegQuest_Nfy;
struct SQelEventShowQuestWindow_Nfy;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CMovilMisionesGui : public CTouchPageWindow<CMovilMisionesGui>
{
public:
    static constexpr int kFilas = 5, kLineas = 5, kRanuras = 6, kMaxRecompensas = 8;
    static constexpr int kCupo = 30;
    static constexpr std::uint32_t kSinTexto = 0xFFFFFFFF;

    struct SMision {
        sTS_KEY clave;
        std::uint32_t idTitulo = kSinTexto;
        std::uint32_t idZona = kSinTexto;
        std::int32_t orden = 0;
        std::uint32_t estado = 0;
        bool compartible = false;
        std::wstring titulo;
        std::wstring categoria;
        bool tieneDetalle = false;
        std::uint32_t idContenido = kSinTexto;
        std::uint32_t idMeta = kSinTexto;
        std::array<sREWARD_INFO, kMaxRecompensas> recompensas{};
        std::int32_t numRecompensas = 0;
        std::int32_t numElegibles = 0;
        std::uint32_t experiencia = 0;
        std::uint32_t dinero = 0;
        std::uint32_t tiempoRestante = 0xFFFFFFFF;
        std::int32_t tipoEvento = -1;
        uSTOC_EVT_DATA evento{};
        std::uint32_t ultimoCompartir = 0;
    };
    struct SObjetivo {
        std::wstring texto;
        std::int32_t actual = 0;
        std::int32_t total = 0;
        bool marca = false;
    };
    struct SLinea {
        std::wstring texto;
        std::uint32_t color = 0;
    };

    CMovilMisionesGui();
    ~CMovilMisionesGui() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();
    bool EstaAbierta();

    void Colocar();
    void Refrescar();
    void PintarLista();
    void PintarDetalle();

    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickTarjeta(gui::CComponent* pComponent);
    void OnClickPrev(gui::CComponent* pComponent);
    void OnClickSig(gui::CComponent* pComponent);
    void OnClickTab(gui::CComponent* pComponent);
    void OnClickArriba(gui::CComponent* pComponent);
    void OnClickAbajo(gui::CComponent* pComponent);
    void OnClickRanura(gui::CComponent* pComponent);
    void OnClickSeguir(gui::CComponent* pComponent);
    void OnClickCompartir(gui::CComponent* pComponent);
    void OnClickAbandonar(gui::CComponent* pComponent);

    // The text of a quest text id, markup dropped; "\n" left in it becomes a space or a line break.
    static std::wstring TextoQuest(std::uint32_t id, bool saltos);
    static void Envolver(const std::wstring& texto, std::size_t ancho, std::vector<std::wstring>& lineas);
    static std::wstring Recortar(const std::wstring& texto, std::size_t max);
    static bool Objetivos(const SMision& mision, std::vector<SObjetivo>& out);
    static bool Progreso(const SMision& mision, int& actual, int& total);
    static void EstadoDe(const SMision& mision, std::wstring& texto, std::uint32_t& color);

    const std::vector<SMision>& GetMisiones() const { return m_vecMisiones; }
    const std::set<std::uint16_t>& GetSeguidas() const { return m_setSeguidas; }
    const std::vector<SLinea>& GetLineas() const { return m_vecLineas; }
    const SMision* Seleccionada() const;
    int GetPage() const { return m_iPagina; }
    int GetRowsPerPage() const { return m_iFilasPorPagina; }
    int GetAncho() const { return m_iAncho; }
    int GetAlto() const { return m_iAlto; }
    const std::wstring& GetNombreRecompensa(int i) const { return m_awstrNombre[static_cast<std::size_t>(i)]; }
    gui::CButton* GetCard(int i) const { return m_apCard[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetTituloFila(int i) const { return m_apTituloFila[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetSubtitulo(int i) const { return m_apSubtitulo[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetCount() const { return m_pCount; }
    gui::CStaticBox* GetAviso() const { return m_pAviso; }
    gui::CPanel* GetRowMark() const { return m_pRowMark; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CButton* GetSig() const { return m_pSig; }
    gui::CButton* GetTab(int i) const { return m_apTab[static_cast<std::size_t>(i)]; }
    gui::CButton* GetArriba() const { return m_pArriba; }
    gui::CButton* GetAbajo() const { return m_pAbajo; }
    gui::CButton* GetSeguir() const { return m_pSeguir; }
    gui::CButton* GetCompartir() const { return m_pCompartir; }
    gui::CButton* GetAbandonar() const { return m_pAbandonar; }

private:
    friend class CTouchPageWindow<CMovilMisionesGui>;
    static std::span<RWS::CEventId* const> Messages();
    void CreateWidgets();
    void Registrar(const SQelEventRegQuest_Nfy& nfy);
    void Quitar(std::uint16_t id);
    void GuardarDetalle(const SQelEventShowQuestWindow_Nfy& nfy);
    void RecuperarLista();
    static void ResolverTextos(SMision& mision);
    void CargarRecompensas();
    void LiberarRecompensas();
    void ConstruirLineas();
    void PintarTabsYLineas();
    void OnPaintIconos();
    void RefrescarSiAbierta();
    void Reiniciar();
    SMision* Buscar(std::uint16_t id);
    int IndexOf(std::uint16_t id) const;
    int PageCount() const;

    std::vector<SMision> m_vecMisiones;
    std::set<std::uint16_t> m_setSeguidas;
    std::uint16_t m_idSeleccionada = 0xFFFF;
    bool m_bHaySeleccion = false;
    int m_iPagina = 0;
    int m_iFilasPorPagina = 5;
    int m_iPestana = 0;
    int m_iDesplazamiento = 0;
    int m_iRecompensaSeleccionada = -1;
    bool m_bRecuperando = false;
    int m_iAncho = 900, m_iAlto = 696;
    std::vector<SLinea> m_vecLineas;

    std::array<std::wstring, kRanuras> m_awstrNombre;
    std::array<std::unique_ptr<CSurfaceGui>, kRanuras> m_apIcon;
    std::array<gui::CTexture*, kRanuras> m_apTextura{};

    gui::CPanel* m_pBackground = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::array<gui::CButton*, kFilas> m_apCard{};
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pSig = nullptr;
    std::array<gui::CButton*, 2> m_apTab{};
    gui::CButton* m_pArriba = nullptr;
    gui::CButton* m_pAbajo = nullptr;
    std::array<gui::CButton*, kRanuras> m_apRanura{};
    gui::CButton* m_pSeguir = nullptr;
    gui::CButton* m_pCompartir = nullptr;
    gui::CButton* m_pAbandonar = nullptr;
    gui::CPanel* m_pRowMark = nullptr;
    gui::CPanel* m_pTabMark = nullptr;
    gui::CPanel* m_pMarcaRanura = nullptr;
    gui::CPanel* m_pIconos = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pCount = nullptr;
    std::array<gui::CStaticBox*, kFilas> m_apTituloFila{}, m_apSubtitulo{}, m_apSeguida{};
    gui::CStaticBox* m_pEmptyText = nullptr;
    gui::CStaticBox* m_pPageText = nullptr;
    gui::CStaticBox* m_pDetalle1 = nullptr;
    gui::CStaticBox* m_pDetalle2 = nullptr;
    gui::CStaticBox* m_pCategoria = nullptr;
    gui::CStaticBox* m_pEstado = nullptr;
    std::array<gui::CStaticBox*, 2> m_apTabText{};
    std::array<gui::CStaticBox*, kLineas> m_apLine{};
    gui::CStaticBox* m_pRecompensasTitulo = nullptr;
    std::array<gui::CStaticBox*, kRanuras> m_apCantidad{};
    gui::CStaticBox* m_pExpDinero = nullptr;
    gui::CStaticBox* m_pNombreRecompensa = nullptr;
    gui::CStaticBox* m_pAviso = nullptr;

    std::array<gui::CSlot, kFilas> m_aslotCard;
    std::array<gui::CSlot, 2> m_aslotTab;
    std::array<gui::CSlot, kRanuras> m_aslotRanura;
    gui::CSlot m_slotClose, m_slotPrev, m_slotSig, m_slotArriba, m_slotAbajo, m_slotSeguir, m_slotCompartir,
        m_slotAbandonar, m_slotPaint;
};

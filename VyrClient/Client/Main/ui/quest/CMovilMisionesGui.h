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

// Holds a quest window's state beside the widgets that display it. SMision records sit by value in
// m_vecQuests, and the selected quest id, page, tab and line offset pick what is on view.
// HandleEvents takes incoming messages and the OnClick handlers take taps, so both sides work on
// the same members. Texts, objectives, progress and status come from static helpers that get a
// record or an id and cannot reach the window's own state.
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
    // A record can hold eight rewards, but the name, icon, texture and button arrays have six
    // places. An index into recompensas therefore needs a check against kSlots before it is used
    // on those arrays.
    static constexpr int kCards = 5, kLines = 5, kSlots = 6, kMaxRewards = 8;
    static constexpr int kQuestCap = 30;
    // Marks a text id that has not been set. Zero is not used for this, so a record whose id is 0
    // still counts as having one.
    static constexpr std::uint32_t kNoText = 0xFFFFFFFF;

    struct SMision {
        sTS_KEY clave;
        std::uint32_t idTitulo = kNoText;
        std::uint32_t idZona = kNoText;
        std::int32_t orden = 0;
        std::uint32_t estado = 0;
        bool compartible = false;
        std::wstring titulo;
        std::wstring categoria;
        // Starts false, while the fields below still hold their defaults. Zero experience or money
        // in such a record says nothing about what the quest really gives.
        bool tieneDetalle = false;
        std::uint32_t idContenido = kNoText;
        std::uint32_t idMeta = kNoText;
        std::array<sREWARD_INFO, kMaxRewards> recompensas{};
        // The fixed array does not know how many entries are filled, so this count has to travel
        // with it and stay within 0 to kMaxRewards.
        std::int32_t numRecompensas = 0;
        std::int32_t numElegibles = 0;
        std::uint32_t experiencia = 0;
        std::uint32_t dinero = 0;
        std::uint32_t tiempoRestante = 0xFFFFFFFF;
        // Starts at -1 and not 0, so that a type of 0 cannot be mistaken for a record without an
        // event.
        std::int32_t tipoEvento = -1;
        uSTOC_EVT_DATA evento{};
        std::uint32_t ultimoCompartir = 0;
    };
    // Both counts start at 0, so code that turns them into a share has to test total before
    // dividing.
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
    // Defined out of line because m_apIcon holds unique_ptr to CSurfaceGui, which is only forward
    // declared here. Destroying those pointers needs the complete type, so a destructor defaulted
    // in this header would not compile for files that lack it.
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
    static std::wstring TextoQuest(std::uint32_t id, bool breaks);
    static void Envolver(const std::wstring& texto, std::size_t ancho, std::vector<std::wstring>& lineas);
    static std::wstring Recortar(const std::wstring& texto, std::size_t max);
    // Results come back through out, with the bool beside them, so a caller should look at the
    // return value before it uses the list.
    static bool Objetivos(const SMision& questInfo, std::vector<SObjetivo>& out);
    static bool Progreso(const SMision& questInfo, int& actual, int& total);
    static void EstadoDe(const SMision& questInfo, std::wstring& texto, std::uint32_t& color);

    // Returns the live list and not a copy. Adding or removing a quest can invalidate iterators
    // and element pointers taken from it.
    const std::vector<SMision>& GetQuests() const { return m_vecQuests; }
    const std::set<std::uint16_t>& GetInARow() const { return m_setInARow; }
    const std::vector<SLinea>& GetLines() const { return m_vecLines; }
    const SMision* Selected() const;
    int GetPage() const { return m_iPagina; }
    int GetRowsPerPage() const { return m_iFilasPorPagina; }
    int GetLayoutWidth() const { return m_iAncho; }
    int GetLayoutHeight() const { return m_iAlto; }
    // Like the other indexed getters, this does no range check. Valid values are 0 to 5; -1, the
    // start value of m_iSelectedReward, would turn into a huge index.
    const std::wstring& GetRewardName(int i) const { return m_awstrName[static_cast<std::size_t>(i)]; }
    gui::CTexture* GetRewardIcon(int i) const { return m_apTextura[static_cast<std::size_t>(i)]; }
    gui::CButton* GetCard(int i) const { return m_apCard[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetRowTitle(int i) const { return m_apRowTitle[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetSubtitulo(int i) const { return m_apSubtitulo[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetCount() const { return m_pCount; }
    gui::CStaticBox* GetNotice() const { return m_pNotice; }
    gui::CPanel* GetRowMark() const { return m_pRowMark; }
    gui::CPanel* GetIconLayer() const { return m_pIcons; }
    gui::CPanel* GetRewardMark() const { return m_pSlotMark; }
    gui::CStaticBox* GetRewardNameLine() const { return m_pRewardName; }
    // k counts the lines on screen, 0 to 4, and is not an index into m_vecLines, which can be
    // longer.
    gui::CStaticBox* GetDetailLine(int k) const { return m_apLine[static_cast<std::size_t>(k)]; }
    gui::CButton* GetSlot(int j) const { return m_apSlot[static_cast<std::size_t>(j)]; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CButton* GetSig() const { return m_pSig; }
    gui::CButton* GetTab(int i) const { return m_apTab[static_cast<std::size_t>(i)]; }
    gui::CButton* GetUp() const { return m_pUp; }
    gui::CButton* GetDown() const { return m_pDown; }
    gui::CButton* GetFollow() const { return m_pFollow; }
    gui::CButton* GetShare() const { return m_pShare; }
    gui::CButton* GetAbandon() const { return m_pAbandon; }

private:
    // Lets the base template call private members of this class directly, without making them
    // public or virtual.
    friend class CTouchPageWindow<CMovilMisionesGui>;
    // A span does not own what it views, so the array behind it must outlive each use of the
    // result.
    static std::span<RWS::CEventId* const> Messages();
    void Crear();
    void Registrar(const SQelEventRegQuest_Nfy& nfy);
    void Quitar(std::uint16_t id);
    void GuardarDetalle(const SQelEventShowQuestWindow_Nfy& nfy);
    void RecuperarLista();
    static void ResolverTextos(SMision& questInfo);
    void CargarRecompensas();
    void LiberarRecompensas();
    void ConstruirLineas();
    void PintarTabsYLineas();
    void OnPaintIconos();
    void RefreshIfOpen();
    void Reset();
    // Points into storage that m_vecQuests may move or erase. Keep the quest id across a change to
    // the list and look the record up again.
    SMision* Find(std::uint16_t id);
    int IndexOfQuest(std::uint16_t id) const;
    int PageCount() const;

    std::vector<SMision> m_vecQuests;
    std::set<std::uint16_t> m_setInARow;
    // The selection is kept as an id and not as a position, so removing an earlier quest does not
    // shift it to a neighbour.
    std::uint16_t m_idSelected = 0xFFFF;
    bool m_bHasSelection = false;
    int m_iPagina = 0;
    // May change at run time but must not exceed kCards, as there are no more card widgets. At 5
    // rows, a list of kQuestCap quests fills six pages.
    int m_iFilasPorPagina = 5;
    int m_iTab = 0;
    int m_iOffset = 0;
    int m_iSelectedReward = -1;
    bool m_bRecovering = false;
    int m_iAncho = 900, m_iAlto = 696;
    std::vector<SLinea> m_vecLines;

    std::array<std::wstring, kSlots> m_awstrName;
    // These pointers own their surfaces. The textures in the next array are raw pointers, so
    // clearing that array releases nothing.
    std::array<std::unique_ptr<CSurfaceGui>, kSlots> m_apIcon;
    std::array<gui::CTexture*, kSlots> m_apTextura{};

    // The widget pointers from here on are raw and start null, so code that may run before the
    // widgets are created has to test them.
    gui::CPanel* m_pBackground = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::array<gui::CButton*, kCards> m_apCard{};
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pSig = nullptr;
    std::array<gui::CButton*, 2> m_apTab{};
    gui::CButton* m_pUp = nullptr;
    gui::CButton* m_pDown = nullptr;
    std::array<gui::CButton*, kSlots> m_apSlot{};
    gui::CButton* m_pFollow = nullptr;
    gui::CButton* m_pShare = nullptr;
    gui::CButton* m_pAbandon = nullptr;
    gui::CPanel* m_pRowMark = nullptr;
    gui::CPanel* m_pTabMark = nullptr;
    gui::CPanel* m_pSlotMark = nullptr;
    gui::CPanel* m_pIcons = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pCount = nullptr;
    std::array<gui::CStaticBox*, kCards> m_apRowTitle{}, m_apSubtitulo{}, m_apTracked{};
    gui::CStaticBox* m_pEmptyText = nullptr;
    gui::CStaticBox* m_pPageText = nullptr;
    gui::CStaticBox* m_pDetail1 = nullptr;
    gui::CStaticBox* m_pDetail2 = nullptr;
    gui::CStaticBox* m_pCategory = nullptr;
    gui::CStaticBox* m_pStatus = nullptr;
    std::array<gui::CStaticBox*, 2> m_apTabText{};
    std::array<gui::CStaticBox*, kLines> m_apLine{};
    gui::CStaticBox* m_pRewardsTitle = nullptr;
    std::array<gui::CStaticBox*, kSlots> m_apAmount{};
    gui::CStaticBox* m_pExpMoney = nullptr;
    gui::CStaticBox* m_pRewardName = nullptr;
    gui::CStaticBox* m_pNotice = nullptr;

    // Members are destroyed in reverse order, so these slots go before the icons, names and quest
    // list declared above them.
    std::array<gui::CSlot, kCards> m_aslotCard;
    std::array<gui::CSlot, 2> m_aslotTab;
    std::array<gui::CSlot, kSlots> m_aslotSlotClicked;
    gui::CSlot m_slotClose, m_slotPrev, m_slotSig, m_slotUp, m_slotDown, m_slotFollow, m_slotShare,
        m_slotAbandon, m_slotPaint;
};

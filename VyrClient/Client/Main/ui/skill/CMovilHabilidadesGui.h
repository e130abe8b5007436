// The touch skills window in place of the desktop skill tree: the three
// branches of the avatar's class as trees read from their layout scripts and
// a list of action skills; each entry learned, available or blocked and why,
// with learn, level-up, use and shortcut buttons.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CTouchPageWindow.h"
#include "gui/core/CSlot.h"

// Declares a touch window that shows skills from two kinds of source: node and link lists read
// from branch scripts, and per-tab entry lists. Tabs 0 to 2 are the class branches and tab 3 is
// the action list, so the list arrays have one more element than the node arrays. The entries on
// display are held separately in m_vecShown, and the selection is an index into that vector.
// Evaluar turns an entry into an SEval holding its state, permitted operations and texts. Widgets,
// their slots and the icon surfaces sit in fixed arrays that share indices.
class CKey;
class CQelSobIcon;
struct sTBLDAT;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

// The class passes itself to its base template, so the base can reach this class's static members
// without virtual calls.
class CMovilHabilidadesGui : public CTouchPageWindow<CMovilHabilidadesGui>
{
public:
    // These sizes fix the widget arrays below. kTabs is kBranches plus one, for the action list,
    // so adding a branch means changing both.
    static constexpr int kTabs = 4, kBranches = 3, kCards = 5, kLabels = 64, kShortcuts = 10, kDescriptions = 3;

    // One row of the class table. The three arrays run in step: index b gives the script, class
    // value and title of the same branch.
    struct SRama {
        std::uint32_t claseBit;
        const char* archivos[kBranches];
        std::int32_t clasesRama[kBranches];
        const char* titulos[kBranches];
    };
    static const SRama k_aRamas[7];

    // A node of a branch tree as the script gives it. A tblidx of 0xFFFFFFFF means that none has
    // been set.
    struct SNodo {
        std::int32_t tipo = 0; // 0 skill, 1 combo skill
        std::uint32_t tblidx = 0xFFFFFFFF;
        std::int32_t x = 0, y = 0;
        std::string nombre;
    };
    // A link between two nodes, named by strings rather than by index. The default anchors leave
    // the bottom of the start node (1) and enter the top of the end node (0), which draws a
    // downward link.
    struct SLinea {
        std::string inicio, fin;
        std::int32_t anclaInicio = 1, anclaFin = 0; // 0 top, 1 bottom, 2 left, 3 right
    };
    // Copying an entry copies the icono and registro pointers, not what they point at, so a stored
    // entry is usable only while those objects live. ranura is signed so that -1 can mean no slot.
    struct SEntrada {
        std::uint32_t tipo = 0; // 0 skill, 1 combo skill, 2 action
        std::int32_t ranura = -1;
        std::uint32_t serial = 0xFFFFFFFF;
        std::uint32_t tblidx = 0xFFFFFFFF;
        CQelSobIcon* icono = nullptr;
        sTBLDAT* registro = nullptr;
        std::int32_t x = -1, y = -1;
        std::string nombre;
    };
    // The defaults describe a blocked entry with every operation refused, so a field that an
    // evaluation leaves alone never grants a button.
    struct SEval {
        std::int32_t estado = 2; // 0 learned, 1 available, 2 blocked
        bool accionable = false;
        bool puedeAprender = false;
        std::uint8_t autoEntreno = 0;
        bool puedeSubir = false;
        bool nivelMaximo = false;
        std::wstring linea, estadoCorto, detalle;
    };

    CMovilHabilidadesGui();
    ~CMovilHabilidadesGui() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();
    // Rebuilding can change what an index into the shown list refers to, which is why a selection
    // key is stored beside the index.
    void Reconstruir();
    void Seleccionar(int i);
    void Colocar();
    // The layout script's nodes and links; a missing file leaves both empty.
    static void ReadScript(const char* ruta, std::vector<SNodo>& nodos, std::vector<SLinea>& lineas);
    // Static, so the answer depends on the entry and not on the window's state. maximo and coste
    // are optional: callers that need just the verdict and its text leave them null.
    static bool PuedeSubir(const SEntrada& e, std::wstring& texto, int* maximo = nullptr, unsigned* coste = nullptr);
    static void Evaluar(const SEntrada& e, SEval& eval);
    // Gives an entry a single number that can be compared after the lists have been refilled, when
    // its position may differ.
    static std::uint32_t KeyOf(const SEntrada& e);
    // Every text of the window is formatted here; each %s of the format takes a wide text.
    static int swprintf_s(wchar_t (&buffer)[160], const wchar_t* format, ...);
    static int swprintf_s(wchar_t (&buffer)[96], const wchar_t* format, ...);

    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickTab(gui::CComponent* pComponent);
    // One handler serves all five cards, so the component passed in is what tells them apart. The
    // tab and shortcut handlers have the same form.
    void OnClickTarjeta(gui::CComponent* pComponent);
    void OnClickPrev(gui::CComponent* pComponent);
    void OnClickSig(gui::CComponent* pComponent);
    void OnClickAprender(gui::CComponent* pComponent);
    void OnClickSubir(gui::CComponent* pComponent);
    void OnClickUsar(gui::CComponent* pComponent);
    void OnClickAsignar(gui::CComponent* pComponent);
    void OnClickAtajo(gui::CComponent* pComponent);
    void OnArbolDown(const CKey& key);
    void OnArbolUp(const CKey& key);
    void OnArbolMove(int iFlags, int iX, int iY);
    void OnPaintIconos();

    int GetTab() const { return m_iTab; }
    int GetLayoutWidth() const { return m_iAncho; }
    int GetLayoutHeight() const { return m_iAlto; }
    int GetPerPage() const { return m_iPerPage; }
    int GetSelection() const { return m_iSeleccion; }
    int GetRows() const { return m_iRows; }
    int GetScroll() const { return m_iScroll; }
    // Returns a reference to the live vector: references to its elements do not survive a refill.
    const std::vector<SEntrada>& GetShown() const { return m_vecShown; }
    const std::vector<SEntrada>& GetList(int tab) const { return m_avecLists[tab]; }
    // Takes a branch from 0 to 2, not a tab. Tab 3 has a list but no nodes, and the index is not
    // checked.
    const std::vector<SNodo>& GetNodes(int branch) const { return m_avecNodes[branch]; }
    std::uint32_t GetColumn(int i) const { return m_vecColumn[i]; }
    std::uint32_t GetRow(int i) const { return m_vecRow[i]; }
    const std::wstring& GetTitle(int tab) const { return m_astrTitles[tab]; }
    gui::CButton* GetTabButton(int t) const { return m_apTab[t]; }
    gui::CButton* GetLearn() const { return m_pLearn; }
    gui::CButton* GetLevelUp() const { return m_pLevelUp; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CStaticBox* GetName() const { return m_pName; }
    gui::CStaticBox* GetState() const { return m_pStatus; }
    gui::CStaticBox* GetMessageText() const { return m_pMessage; }
    gui::CStaticBox* GetSP() const { return m_pSP; }
    gui::CButton* GetAssign() const { return m_pAssign; }
    gui::CStaticBox* GetShortcutsText() const { return m_pShortcutsText; }
    gui::CButton* GetShortcut(int i) const { return m_apShortcut[i]; }

private:
    // Lets the base template call private members such as Messages().
    friend class CTouchPageWindow<CMovilHabilidadesGui>;
    static std::span<RWS::CEventId* const> Messages();
    void Crear();
    void Configurar();
    void ConstruirTabs();
    void ArmarArbol();
    void PintarTabs();
    void PintarLista();
    void PintarDetalle();
    void PintarArbol(const CRectangle& rect);
    void MostrarAtajos(bool b);
    void ActualizarAtajos();
    void Mensaje(const std::wstring& texto, unsigned int color);
    void LimitScroll();
    // Must hold before m_vecShown is indexed with the selection. With five entries shown, 0 to 4
    // pass, while -1 (nothing selected) and 5 fail.
    bool SelectionValid() const { return m_iSeleccion >= 0 && m_iSeleccion < static_cast<int>(m_vecShown.size()); }
    gui::CTexture* TexturaDe(const SEntrada& e);
    static void LeerEntrada(const SEntrada& e, std::wstring& nombre, std::wstring& descriptionText);

    int m_iTab = 0;
    bool m_bConfigured = false;
    bool m_bFirstOpening = true;
    bool m_bShortcutsOpen = false;
    std::array<std::string, kBranches> m_astrPaths;
    std::array<std::int32_t, kBranches> m_aiBranchClasses{};
    std::array<std::wstring, kTabs> m_astrTitles;
    std::array<std::vector<SNodo>, kBranches> m_avecNodes;
    std::array<std::vector<SLinea>, kBranches> m_avecLines;
    std::array<std::vector<SEntrada>, kTabs> m_avecLists;
    std::array<int, kTabs> m_aiPending{};
    // Holds entries by value, so a change made to an entry in m_avecLists does not show here until
    // this vector is filled again.
    std::vector<SEntrada> m_vecShown;
    std::vector<std::uint32_t> m_vecColumn, m_vecRow, m_vecNodeState;
    int m_iRows = 0;
    int m_iSeleccion = -1;
    // Starts at 0xFFFFFFFF, matching the initial m_iSeleccion of -1: nothing is selected.
    std::uint32_t m_uiSelectionKey = 0xFFFFFFFF;

    // m_iPerPage must not exceed kCards, because there are only that many card widgets. Pages
    // count from 0.
    int m_iAncho = 900, m_iAlto = 696, m_iPerPage = 5, m_iPagina = 0;
    // The map holds plain pointers, so clearing it does not release the textures.
    std::map<std::string, gui::CTexture*> m_mapTextures;
    std::array<CSurfaceGui, kCards> m_asrfCardIcon;
    // Runs parallel to m_asrfCardIcon: flag i belongs to surface i.
    std::array<bool, kCards> m_abCardIcon{};
    CSurfaceGui m_srfDetailIcon;
    bool m_bDetailIcon = false;

    int m_iScroll = 0;
    bool m_bPressed = false, m_bDragging = false;
    // The press position and the scroll at the start of a drag are kept apart from the current
    // scroll, so movement can be measured from a fixed origin.
    int m_iXPressed = 0, m_iYPressed = 0, m_iDragY = 0, m_iDragScroll = 0;
    CSurfaceGui m_srfTree, m_srfTreeIcon;

    gui::CPanel* m_pBackground = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::array<gui::CButton*, kTabs> m_apTab{};
    gui::CPanel* m_pActiveTab = nullptr;
    std::array<gui::CButton*, kCards> m_apCard{};
    gui::CPanel* m_pActiveCard = nullptr;
    gui::CPanel* m_pTree = nullptr;
    gui::CPanel* m_pIconBackground = nullptr;
    gui::CPanel* m_pPaint = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pSP = nullptr;
    gui::CStaticBox* m_pSummary = nullptr;
    std::array<gui::CStaticBox*, kTabs> m_apTabText{};
    // At most 64 node labels exist, whatever number of nodes a script lists.
    std::array<gui::CStaticBox*, kLabels> m_apNode{};
    std::array<gui::CStaticBox*, kCards> m_apCardName{}, m_apCardLine{};
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pSig = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pStatus = nullptr;
    gui::CStaticBox* m_pDetail = nullptr;
    std::array<gui::CStaticBox*, kDescriptions> m_apDescription{};
    gui::CStaticBox* m_pMessage = nullptr;
    gui::CButton* m_pLearn = nullptr;
    gui::CButton* m_pUse = nullptr;
    gui::CButton* m_pLevelUp = nullptr;
    gui::CButton* m_pAssign = nullptr;
    gui::CStaticBox* m_pChoose = nullptr;
    gui::CStaticBox* m_pShortcutsText = nullptr;
    std::array<gui::CButton*, kShortcuts> m_apShortcut{};

    // Members are destroyed in reverse order, so the slots declared from here on go before the
    // surfaces, lists and widget pointers above them.
    gui::CSlot m_slotClose, m_slotPrev, m_slotSig, m_slotLearn, m_slotUse, m_slotLevelUp, m_slotAssign;
    gui::CSlot m_slotDown, m_slotUp, m_slotMove, m_slotPaint;
    std::array<gui::CSlot, kTabs> m_aslotTab;
    std::array<gui::CSlot, kCards> m_aslotCard;
    std::array<gui::CSlot, kShortcuts> m_aslotShortcut;
};

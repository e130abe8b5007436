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
// Forward declarations are enough here because the header only holds and returns pointers to these
// widgets. A source file that calls a method on one must include that widget's own header. CSlot
// is included instead, since the window stores its slots by value and needs the full type.
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

// The class passes itself to the base template, so the base can call its members without virtual
// dispatch. The friend declaration below lets the base reach private ones such as Messages().
class CMovilSocialGui : public CTouchPageWindow<CMovilSocialGui>
{
public:
    // TABS is the count, 4, and sizes the tab arrays below. A new tab goes before it, so that its
    // value stays a valid index and the arrays grow with it.
    enum ETab { TAB_FRIENDS, TAB_PARTY, TAB_GUILD, TAB_BLOCKED, TABS };
    // These are the sizes of the row and action widget arrays, so changing one changes how many
    // widgets have to be built and placed.
    static constexpr int kCards = 5, kActions = 6;

    // A row is a self-contained copy of its texts and flags, so it holds no pointer to the member
    // it describes and uiClave is the link back.
    struct SFila {
        std::uint32_t uiClave = 0;
        std::wstring wstrNombre;
        std::wstring wstrLinea;
        std::wstring wstrEstado;
        unsigned int uiColorEstado = 0;
        std::wstring wstrDetalleA, wstrDetalleB;
        // Four independent flags rather than one state, so a row can carry several at once.
        bool bEnLinea = false;
        bool bYo = false;
        bool bJefe = false;
        bool bSegundo = false;
        int iOrden = 0;
    };
    struct SAccion {
        // Has no default value, unlike the fields of SFila, so give it one when an action is
        // built.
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
    void Seleccionar(int iIndex);

    void OnClickTab(gui::CComponent* pComponent);
    void OnClickTarjeta(gui::CComponent* pComponent);
    void OnClickPrev(gui::CComponent* pComponent);
    void OnClickSig(gui::CComponent* pComponent);
    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickAccion(gui::CComponent* pComponent);
    void OnClickCampoA(gui::CComponent* pComponent);
    void OnClickCampoB(gui::CComponent* pComponent);
    void OnReturnCampo();

    void Ejecutar(int iCode, std::uint32_t uiClave, const std::wstring& wstrNombre);
    // The typed name without its outer spaces; false, after saying why when asked, unless 2 to 16 long.
    bool NombreEscrito(std::wstring& wstrNombre, bool bWarn);
    void Mensaje(const std::wstring& wstrTexto, bool bOk);

    // "..." after the first n - 3 characters of a text longer than n.
    static std::wstring Recortar(const std::wstring& texto, std::size_t n);

    int GetTab() const { return m_iTab; }
    int GetPage() const { return m_iPagina; }
    int GetRowsPerPage() const { return m_iFilasPorPagina; }
    // Returns the live list, not a copy. References and iterators taken from it end when the rows
    // are rebuilt.
    const std::vector<SFila>& GetRows() const { return m_vecFilas; }
    const std::vector<SAccion>& GetActions() const { return m_vecAcciones; }
    bool HasSelection() const { return m_bSeleccion; }
    // The indexed getters don't check their argument: i must be within the array, 0 to 3 for tabs,
    // 0 to 4 for cards and their texts, and 0 to 5 for actions.
    gui::CButton* GetTabButton(int i) const { return m_apTab[i]; }
    gui::CButton* GetCard(int i) const { return m_apCard[i]; }
    gui::CStaticBox* GetName(int i) const { return m_apName[i]; }
    gui::CStaticBox* GetLine(int i) const { return m_apLine[i]; }
    gui::CStaticBox* GetState(int i) const { return m_apState[i]; }
    gui::CPanel* GetRowMark() const { return m_pRowMark; }
    gui::CButton* GetAction(int i) const { return m_apAction[i]; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CButton* GetSig() const { return m_pSig; }
    gui::CStaticBox* GetPageText() const { return m_pPageText; }
    gui::CStaticBox* GetCount() const { return m_pCount; }
    gui::CStaticBox* GetEmptyText() const { return m_pEmptyText; }
    gui::CStaticBox* GetDetailTitle() const { return m_pDetailTitle; }
    gui::CStaticBox* GetDetailA() const { return m_pDetailA; }
    gui::CStaticBox* GetDetailB() const { return m_pDetailB; }
    // Unlike the array getters, this accepts any index: 0 gives the first line and every other
    // value the second.
    gui::CStaticBox* GetInfo(int i) const { return i == 0 ? m_pInfo1 : m_pInfo2; }
    gui::CStaticBox* GetMessageText() const { return m_pMessage; }
    gui::CInputBox* GetField() const { return m_pField; }
    gui::CButton* GetFieldA() const { return m_pFieldA; }
    gui::CButton* GetFieldB() const { return m_pFieldB; }

private:
    friend class CTouchPageWindow<CMovilSocialGui>;
    // The span doesn't own its elements, so the list behind it must outlive the call, as a static
    // array does.
    static std::span<RWS::CEventId* const> Messages();
    void Crear();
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
    void PaintSelection();
    void Confirmar(int iCode, const SFila& fila, const char* clave, const wchar_t* texto);
    void ClearField();
    const SFila* SelectedRow() const;
    int PageCount() const;

    int m_iTab = TAB_FRIENDS;
    int m_iPagina = 0;
    // Must not exceed kCards while rows are indexed straight into the card arrays, which have five
    // entries.
    int m_iFilasPorPagina = 5;
    // Kept apart from the key because 0 is also the key's default. HasSelection() reads this flag
    // alone, so m_uiSeleccion means something only while it is true.
    bool m_bSeleccion = false;
    std::uint32_t m_uiSeleccion = 0;
    int m_iAncho = 900, m_iAlto = 696;
    std::vector<SFila> m_vecFilas;
    std::vector<SAccion> m_vecAcciones;
    int m_iPendiente = 0;
    std::uint32_t m_uiPendienteClave = 0;
    // A copy of the name, so it stays valid when m_vecFilas is rebuilt.
    std::wstring m_wstrPendienteNombre;

    // The widget pointers start null and the getters return them unchecked. Being raw pointers,
    // they free nothing when the window is destroyed.
    gui::CPanel* m_pBackground = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pCount = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::array<gui::CButton*, TABS> m_apTab{};
    std::array<gui::CStaticBox*, TABS> m_apTabText{};
    gui::CPanel* m_pTabMark = nullptr;
    std::array<gui::CButton*, kCards> m_apCard{};
    gui::CPanel* m_pRowMark = nullptr;
    std::array<gui::CStaticBox*, kCards> m_apName{}, m_apLine{}, m_apState{};
    gui::CStaticBox* m_pEmptyText = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pSig = nullptr;
    gui::CStaticBox* m_pPageText = nullptr;
    gui::CStaticBox* m_pDetailTitle = nullptr;
    gui::CStaticBox* m_pDetailA = nullptr;
    gui::CStaticBox* m_pDetailB = nullptr;
    std::array<gui::CButton*, kActions> m_apAction{};
    gui::CStaticBox* m_pInfo1 = nullptr;
    gui::CStaticBox* m_pInfo2 = nullptr;
    gui::CStaticBox* m_pMessage = nullptr;
    gui::CStaticBox* m_pFieldText = nullptr;
    gui::CPanel* m_pFieldPanel = nullptr;
    gui::CInputBox* m_pField = nullptr;
    gui::CButton* m_pFieldA = nullptr;
    gui::CButton* m_pFieldB = nullptr;

    // Each slot array has the same size as its button array, so one index serves both. Members are
    // destroyed in reverse order, so the slots go before the pointers and lists above.
    std::array<gui::CSlot, TABS> m_aslotTab;
    std::array<gui::CSlot, kCards> m_aslotCard;
    std::array<gui::CSlot, kActions> m_aslotAction;
    gui::CSlot m_slotClose, m_slotPrev, m_slotSig, m_slotFieldA, m_slotFieldB, m_slotReturn;
};

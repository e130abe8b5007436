// The help window (dialog 60): the help topics by category and one topic's
// page. Built from its layout, then rebuilt in code as a full-screen touch
// form whose rows list the topics the layout's tree holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
struct CPos;
class CHelpWindowList;
namespace gui {
class CButton;
class CComponent;
class CDialog;
class CHtmlBox;
class CPanel;
class CStaticBox;
} // namespace gui

// One window in two layers. The layout's widgets still hold the topic tree and the HTML page,
// while the touch controls made by CrearMovil show and scroll them. m_pPanel is null until that
// layer exists, and several methods use it as the test. CrearMovil runs once, then ColocarMovil
// places the controls and MostrarMovil fills them for the current page.
class CHelpWindowGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eHELPWINDOW_TYPE : std::uint32_t {
        HELPWINDOW_NONE = 0,
        HELPWINDOW_LIST = 1,
        HELPWINDOW_CONTENT = 2,
    };
    // Size of the pool of text boxes, and so the largest number of rows that can show text at
    // once.
    static constexpr int kRows = 24;
    // Gap to the client area's edges; OnTouchMove also uses it to tell whether the window was
    // moved away.
    static constexpr int kMargin = 24;
    static constexpr std::uint32_t kNoTopic = 0xFFFFFFFF;

    // A line of the touch list. top counts from the start of the whole list, before scrolling;
    // header lines carry kNoTopic and do not react to a tap.
    struct SFilaAyuda {
        std::uint8_t byHeader;
        std::uint32_t tblidx;
        std::wstring texto;
        int top;
        int alto;
    };

    explicit CHelpWindowGui(const char* name);
    ~CHelpWindowGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    void OpenUserInterface(eHELPWINDOW_TYPE eType, unsigned int uiTopic);
    void OpenHelpContent(unsigned int uiTopic);
    bool CreateHelpWindowList(gui::CComponent* pParent);

    void CrearMovil();
    void ColocarMovil();
    void MostrarMovil();
    void ArmarListaMovil();
    void ColocarFilasMovil();
    void OnPaintMovil();
    void OnListaDown(const CKey& key);
    void OnListaUp(const CKey& key);
    void OnListaMove(int nFlags, int nX, int nY);
    void OnHtmlDown(const CKey& key);
    void OnHtmlUp(const CKey& key);
    void OnHtmlMove(int nFlags, int nX, int nY);
    void OnTouchMove(int nX, int nY);

    void OnClickedBtnClose(gui::CComponent* pComponent);
    void OnClickedBtnGoList(gui::CComponent* pComponent);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureWheelMove(int nFlags, short shDelta, CPos& pos);

    eHELPWINDOW_TYPE GetPage() const { return m_eType; }
    std::uint32_t GetTopic() const { return m_uiTopic; }
    int GetScrollOffset() const { return m_nScroll; }
    int GetListHeight() const { return m_nListHeight; }
    const std::vector<SFilaAyuda>& GetHelpRows() const { return m_vecFilas; }
    CHelpWindowList* GetList() const { return m_pList.get(); }
    // i must lie from 0 to kRows - 1.
    gui::CStaticBox* GetRowBox(int i) const { return m_apRow[i]; }
    gui::CStaticBox* GetSubtitulo() const { return m_pSubtitulo; }
    gui::CPanel* GetTouchPanel() const { return m_pPanel; }
    // The touch form paints its whole window in its dark fill first.
    bool PaintsOpaqueBack() const override { return m_pPanel != nullptr; }
    gui::CButton* GetShowAll() const { return m_pShowAll; }
    gui::CHtmlBox* GetHtml() const { return m_pHtml; }

private:
    void GoList();
    void GoContent(unsigned int uiTopic);
    void ClampScroll();
    std::wstring TopicSubtitle(std::uint32_t tblidx) const;

    eHELPWINDOW_TYPE m_eType = HELPWINDOW_NONE;
    std::uint32_t m_uiTopic = kNoTopic;

    gui::CDialog* m_pMain = nullptr;
    gui::CDialog* m_pListDialog = nullptr;
    gui::CDialog* m_pContent = nullptr;
    gui::CButton* m_pBtnClose = nullptr;
    gui::CButton* m_pBtnGoList = nullptr;
    gui::CHtmlBox* m_pHtml = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pListTopTitle = nullptr;
    gui::CStaticBox* m_pContentParent = nullptr;
    gui::CStaticBox* m_pContentChild = nullptr;
    gui::CStaticBox* m_pHelpContents = nullptr;
    gui::CStaticBox* m_pGoListText = nullptr;
    gui::CButton* m_pBtnPetition = nullptr;

    // Decides which topics the touch list may show, even though its own dialog stays hidden there.
    std::unique_ptr<CHelpWindowList> m_pList;

    gui::CPanel* m_pPanel = nullptr;
    // Reused for whichever rows are in view; a box has no fixed row.
    gui::CStaticBox* m_apRow[kRows] = {};
    gui::CStaticBox* m_pTouchTitle = nullptr;
    gui::CStaticBox* m_pSubtitulo = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pShowAll = nullptr;

    std::vector<SFilaAyuda> m_vecFilas;
    int m_nListHeight = 0;
    // Kept by ClampScroll from 0 to the height of the list that does not fit the panel.
    int m_nScroll = 0;
    bool m_bListPressed = false;
    // Set once the finger leaves the tap distance, and from then on the release opens nothing.
    bool m_bListDragged = false;
    int m_nListPressY = 0;
    // Scroll at the time of the press; a drag is measured from here and not step by step.
    int m_nListPressScroll = 0;
    bool m_bHtmlPressed = false;
    int m_nHtmlPulseY = 0;
    int m_nHtmlPressValue = 0;

    CSurfaceGui m_surFill;
    std::vector<gui::CSlot> m_vecSlots;
    // Separate from m_bLinked because the hint event is unlinked after its first report.
    bool m_bHintLinked = false;
    bool m_bLinked = false;
};

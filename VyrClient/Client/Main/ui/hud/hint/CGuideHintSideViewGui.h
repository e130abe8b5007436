// The guide hint view (side view 1): a guide page, a movie or a formatted
// text file, at the size and screen place its record asks for.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

// Declares a side view that borrows its record and its controls. The record pointer is set on
// opening and read again on locating, so the table behind it must outlive the view's use of it.
struct sGUIDE_HINT_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CFlash;
class CHtmlBox;
} // namespace gui

class CGuideHintSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    enum eGUIDE_TYPE : std::uint8_t { GUIDE_TYPE_FLASH = 1, GUIDE_TYPE_HTML = 2 };
    // Used for both axes: END is the right or the bottom edge. Values not named here place the
    // window at 0.
    enum ePOSITION : std::uint8_t { POSITION_CENTER = 2, POSITION_END = 3 };

    explicit CGuideHintSideViewGui(const char* name);
    ~CGuideHintSideViewGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void OnPressESC() override;
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;
    void HandleEvents(RWS::CMsg&) override {}

    void OpenFlashBox(const sGUIDE_HINT_TBLDAT* pRecord);
    void OpenHtmlBox(const sGUIDE_HINT_TBLDAT* pRecord);
    void OnCloseButtonClicked(gui::CComponent* pComponent);

    const sGUIDE_HINT_TBLDAT* GetRecord() const { return m_pRecord; }
    bool IsUpdating() const { return m_bUpdating; }
    gui::CHtmlBox* GetHtml() const { return m_pHtml; }
    gui::CFlash* GetFlash() const { return m_pFlash; }

private:
    // The one place that changes m_bUpdating; going around it would let the flag and the manager's
    // list drift apart.
    void JoinUpdate(bool join);

    gui::CButton* m_pClose = nullptr;
    gui::CHtmlBox* m_pHtml = nullptr;
    gui::CFlash* m_pFlash = nullptr;
    // Not owned. It survives closing and is cleared only by Destroy.
    const sGUIDE_HINT_TBLDAT* m_pRecord = nullptr;
    bool m_bUpdating = false;
    // Ties the close button's click to this object, so Destroy resets it before the controls go.
    gui::CSlot m_slotClose;
};

// The terms of use on the login stage: opened by login state 5 to accept or
// refuse before the login goes on, or by the terms button to read them.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <vector>

class CKey;
struct CPos;
namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CContractGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CContractGui(const char* name);
    ~CContractGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClicked_AgreementButton(gui::CComponent* component);
    void OnClicked_OKButton(gui::CComponent* component);
    void OnClicked_CancelButton(gui::CComponent* component);
    void OnScrollChanged(int value);
    void OnCaptureWheelMove(int flags, short delta, CPos& position);
    void OnHtmlDown(const CKey& key);
    void OnHtmlUp(const CKey& key);
    void OnHtmlMove(int flags, int x, int y);
    void OnPaint();
    void CrearMovil();
    void LocateMovil(int width, int height);

    bool IsFromLogin() const { return m_bFromLogin; }
    gui::CButton* GetAgreementButton() const { return m_pAgreement; }
    gui::CButton* GetOKButton() const { return m_pOK; }
    gui::CButton* GetCancelButton() const { return m_pCancel; }
    gui::CHtmlBox* GetTermsBox() const { return m_pTerms; }

private:
    void SetScroll(int value);
    void OpenForAnswer();

    gui::CHtmlBox* m_pTerms = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pPleaseRead = nullptr;
    gui::CButton* m_pAgreement = nullptr;
    gui::CButton* m_pOK = nullptr;
    gui::CButton* m_pCancel = nullptr;
    // The buttons made in code by the touch layout; the script's stay hidden.
    gui::CButton* m_pTouchAgreement = nullptr;
    gui::CButton* m_pTouchOK = nullptr;
    gui::CButton* m_pTouchCancel = nullptr;
    CSurfaceGui m_surBackdrop;
    CSurfaceGui m_surPanel;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bFromLogin = false;
    bool m_bDragging = false;
    int m_iDragStartY = 0;
    int m_iDragStartValue = 0;
    bool m_bLinked = false;
};

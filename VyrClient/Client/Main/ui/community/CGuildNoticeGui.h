// The window in which the guild master writes a new guild or dojo notice. Its
// opener makes, places, links and unmakes it; a refused change enables it
// again with the text still in it.
#pragma once
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CStaticBox;
} // namespace gui

class CGuildNoticeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eNOTICE_TYPE { NOTICE_TYPE_GUILD = 0, NOTICE_TYPE_DOJO = 1 };
    static constexpr int kMostCharacters = 256;

    explicit CGuildNoticeGui(const char* name);
    ~CGuildNoticeGui() override;

    virtual bool Create(eNOTICE_TYPE type);
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    void Active(bool active);
    void SetInputFocus();

    gui::CInputBox* Input() const { return m_pInput; }
    void OnClickedOK(gui::CComponent*);
    void OnClickedCancel(gui::CComponent*);
    void OnReturn();
    void OnMove(int oldX, int oldY);
    void OnPaint();

private:
    eNOTICE_TYPE m_eType = NOTICE_TYPE_GUILD;
    bool m_bLinked = false;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pOK = nullptr;
    gui::CButton* m_pCancel = nullptr;
    gui::CInputBox* m_pInput = nullptr;
    CWindowby3 m_Back;
    std::vector<gui::CSlot> m_vecSlots;
};

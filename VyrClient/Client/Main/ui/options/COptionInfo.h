// The information page: whether the power-reading device shows on characters.
#pragma once

#include "VyrClient/Client/Main/ui/options/COptionBase.h"

// Nothing outside the page changes before OnOk, so OnCancel has nothing to undo: the next OnInit
// replaces an unconfirmed choice with the stored one.
class COptionInfo : public COptionBase
{
public:
    using COptionBase::Show;

    bool Create(COptionWindowGui* pOptionWindow) override;
    void OnInit() override;
    void OnReset() override;
    void OnOk() override;
    void OnCancel() override {}
    void OnHandleEvents(RWS::CMsg&) override {}

    SOnOff& GetGaugel() { return m_sGaugel; }

private:
    gui::CButton* m_pBtnOn = nullptr;
    gui::CButton* m_pBtnOff = nullptr;
    SOnOff m_sGaugel;
};

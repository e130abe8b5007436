// The control page: every bindable action in a foldable list; a row's key
// button waits for the next key, the action map binds or refuses it, and the
// guide line says what happened. OK sends the changed bindings.
#pragma once

#include <initializer_list>
#include <string>

#include "VyrClient/Client/Main/ui/options/COptionBase.h"

class COptionControlList;
namespace gui {
class CStaticBox;
}

class COptionControl : public COptionBase
{
public:
    using COptionBase::Show;

    ~COptionControl() override;
    bool Create(COptionWindowGui* pOptionWindow) override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
    void OnInit() override {}
    void OnReset() override;
    void OnOk() override;
    void OnCancel() override;
    void OnHandleEvents(RWS::CMsg& msg) override;

    void RefreshList();
    void SetGuideDefault();
    void SetGuideNegativeMode();
    void SetGuideFixed(unsigned int uiAction);
    void SetGuideChange(unsigned int uiAction);
    void SetGuideText(const std::wstring& text);
    // A row's key button was pressed.
    void OnKeyButton(unsigned int uiAction, bool bFixed);

    COptionControlList* GetList() const { return m_pList; }
    gui::CStaticBox* GetGuide() const { return m_pStbControlText; }

private:
    COptionControlList* m_pList = nullptr;
    gui::CComponent* m_pDlgControlList = nullptr;
    gui::CStaticBox* m_pStbControlTitle = nullptr;
    gui::CComponent* m_pStbControlBack = nullptr;
    gui::CStaticBox* m_pStbControlText = nullptr;
};

// A guide's display string with its strings put in: "%s" and "%c" take wide
// strings; a format that would not fit is printed as it stands.
std::wstring OptionGuideFormat(const wchar_t* format, std::initializer_list<const wchar_t*> values);

/*
 * Runs the key binding page: a list of actions with key buttons, and a guide line that tells the
 * player what to do next. A press on a key button puts the input action map into input mode for
 * that action, and the map's notifications reach OnHandleEvents(), which refreshes the rows and
 * picks a new guide text. The bindings live in the action map, so OnOk(), OnReset() and OnCancel()
 * work on it and not on the widgets. Leaving the page resets the input mode.
 */
#include "VyrClient/Client/Main/ui/options/COptionControl.h"

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/options/COptionControlList.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

namespace coptioncontrol_detail {
constexpr unsigned int kGuideColour = 0x47DBFF;
constexpr int kMaxRowId = 254;

CInputActionMap* Input()
{
    return CInputActionMap::GetInstance();
}
} // namespace coptioncontrol_detail

// The values are passed to the formatter in list order, and a null format counts as empty text.
// The output is limited to 511 characters.
std::wstring OptionGuideFormat(const wchar_t* format, std::initializer_list<const wchar_t*> values)
{
    std::vector<SVyrFormatArg> args;
    for (const wchar_t* value : values)
        args.emplace_back(value);
    std::wstring out;
    SVyrFormatOptions options;
    options.uiMaxLength = 511;
    VyrFormatText(format ? format : L"", args, out, options);
    return out;
}

COptionControl::~COptionControl()
{
    delete m_pList;
}

// The list is made before the two guide parts are looked up, so a failure there returns false with
// m_pList already set; Destroy() or the destructor frees it.
bool COptionControl::Create(COptionWindowGui* pOptionWindow)
{
    COptionBase::Create(pOptionWindow);
    m_pStbControlTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbControlTitle"));
    m_pDlgControlList = GetComponent("dlgControlList");
    if (!m_pStbControlTitle || !m_pDlgControlList)
        return false;
    m_pStbControlTitle->SetText(DisplayString("DST_OPTION_CONTROL_TEXT_TITLE"));
    m_pList = new COptionControlList;
    CRectangle rect(0, 0, 288, 240);
    if (!m_pList->Create(rect, m_pDlgControlList, 20, 4, 20, 12, this))
        return false;
    m_pList->CreateTree();
    m_pStbControlBack = GetComponent("stbControlBack");
    m_pStbControlText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbControlText"));
    return m_pStbControlBack && m_pStbControlText;
}

void COptionControl::Destroy()
{
    if (!m_pList)
        return;
    m_pList->Destroy();
    delete m_pList;
    m_pList = nullptr;
}

void COptionControl::Show()
{
    if (m_pScrollBar)
        m_pScrollBar->Show(false);
    m_pStbControlTitle->Show(true);
    m_pDlgControlList->Show(true);
    m_pStbControlBack->Show(true);
    SetGuideDefault();
    m_pStbControlText->Show(true);
    COptionBase::Show();
}

void COptionControl::Hide()
{
    if (m_pScrollBar)
        m_pScrollBar->Show(true);
    m_pDlgControlList->Show(false);
    m_pStbControlTitle->Show(false);
    m_pStbControlBack->Show(false);
    m_pStbControlText->Show(false);
    // Resets the input mode, so that a key pressed after leaving isn't taken as a binding; the
    // refresh then updates the row that was waiting for one.
    if (CInputActionMap* input = coptioncontrol_detail::Input())
        input->InitInputMode();
    RefreshList();
    COptionBase::Hide();
}

void COptionControl::RefreshList()
{
    if (!m_pList)
        return;
    // Row ids are action numbers, tried one by one from 0 to 254. Ids without a node and nodes of
    // other types give null and are passed over.
    for (int id = 0; id <= coptioncontrol_detail::kMaxRowId; ++id)
        if (auto* row = dynamic_cast<COptionControlActionNode*>(m_pList->FindNode(id)))
            row->Update();
}

void COptionControl::SetGuideText(const std::wstring& text)
{
    if (!m_pStbControlText)
        return;
    m_pStbControlText->SetTextColor(coptioncontrol_detail::kGuideColour, 0);
    m_pStbControlText->SetText(text.c_str());
}

void COptionControl::SetGuideDefault()
{
    SetGuideText(OptionGuideFormat(DisplayString("DST_OPTION_CONTROL_TEXT_GUIDE"),
                                   {DisplayString("DST_OPTION_CONTROL_TEXT_EMPTYKEY")}));
}

void COptionControl::SetGuideNegativeMode()
{
    SetGuideText(DisplayString("DST_OPTION_CONTROL_TEXT_NEGATIVEMODEGUIDE"));
}

void COptionControl::SetGuideFixed(unsigned int uiAction)
{
    const std::wstring name = GetActionDisplayStringNum(uiAction);
    SetGuideText(OptionGuideFormat(DisplayString("DST_OPTION_CONTROL_TEXT_NOTCHANGEGUIDE"), {name.c_str()}));
}

void COptionControl::SetGuideChange(unsigned int uiAction)
{
    // The name is held in a local string so that the pointers taken from it stay valid through the
    // formatting. It is passed twice, followed by the empty key text.
    const std::wstring name = GetActionDisplayStringNum(uiAction);
    SetGuideText(OptionGuideFormat(DisplayString("DST_OPTION_CONTROL_TEXT_CHANGEGUIDE"),
                                   {name.c_str(), name.c_str(), DisplayString("DST_OPTION_CONTROL_TEXT_EMPTYKEY")}));
}

void COptionControl::OnKeyButton(unsigned int uiAction, bool bFixed)
{
    CInputActionMap* input = coptioncontrol_detail::Input();
    if (!input)
        return;
    // Mode 1 is tested before bFixed, so in that mode fixed keys get the mode's guide as well.
    if (input->GetActionMapMode() == 1) {
        SetGuideNegativeMode();
        return;
    }
    if (bFixed) {
        SetGuideFixed(uiAction);
        return;
    }
    SetGuideText(DisplayString("DST_OPTION_CONTROL_TEXT_READYGUIDE"));
    RefreshList();
    input->SetInputMode(uiAction);
    // The button is disabled after the refresh, which updates every row and could undo it if it
    // ran later.
    if (auto* row = dynamic_cast<COptionControlActionNode*>(m_pList->FindNode(static_cast<int>(uiAction))))
        row->GetKeyButton()->Enable(false);
}

void COptionControl::OnHandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventActionMapClientNotify || !msg.pData)
        return;
    const auto* notify = static_cast<const SQelEventActionMapClientNotify*>(msg.pData);
    // The rows are refreshed for each notification with data, even one of unknown type, which
    // leaves the guide text alone.
    RefreshList();
    switch (notify->byType) {
    case 0: SetGuideDefault(); break;
    case 1: SetGuideChange(notify->wParam1); break;
    case 2: SetGuideText(DisplayString("DST_OPTION_CONTROL_TEXT_FIXEDKEYGUIDE")); break;
    case 3: SetGuideText(DisplayString("DST_OPTION_CONTROL_TEXT_NOTCOMBINEGUIDE")); break;
    case 4: SetGuideText(DisplayString("DST_OPTION_CONTROL_TEXT_SAMEKEYGUIDE")); break;
    default: break;
    }
}

void COptionControl::OnOk()
{
    CInputActionMap* input = coptioncontrol_detail::Input();
    if (!input)
        return;
    input->InitInputMode();
    // When the map isn't applied at once, the rows are left as they are and the wait guide is
    // shown; a later notification refreshes them.
    if (input->ApplyActionMap()) {
        RefreshList();
        SetGuideDefault();
    } else {
        SetGuideText(DisplayString("DST_OPTION_CONTROL_TEXT_WAITGUIDE"));
    }
}

// The defaults go straight into the action map, not just into the widgets, so the rows have to be
// refreshed from it. ApplyActionMap() is still left to OnOk().
void COptionControl::OnReset()
{
    CInputActionMap* input = coptioncontrol_detail::Input();
    if (!input)
        return;
    input->InitInputMode();
    input->InitDefaultActionMap();
    RefreshList();
    SetGuideDefault();
}

void COptionControl::OnCancel()
{
    // The undo is left to the action map. The rows are not updated here; Hide() does that.
    if (CInputActionMap* input = coptioncontrol_detail::Input())
        input->CancleActionMap();
}

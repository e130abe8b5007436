// One message box: a question or notice, an optional input, a row of buttons,
// and exactly one answer through g_EventMsgBoxResult.
#pragma once
#include <list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "gui/core/CSlot.h"

namespace gui {
// Forward declarations are enough here because this header uses these types only through pointers
// and references.
class CButton;
class CComponent;
class CHtmlBox;
class CInputBox;
class CStaticBox;
} // namespace gui

// Pairs a custom button with its key and its click connection. pButton is a plain pointer, so
// destroying the record does not delete the button.
struct sMsgBoxCustomBtnData {
    int iUnused = 0;
    std::string strKey;
    std::string strEmpty;
    gui::CButton* pButton = nullptr;
    gui::CSlot slotClick;
};

// One touch button: 240 x 64 primary, 200 x 56 secondary.
gui::CButton* CrearBotonMovil(const wchar_t* text, bool primary, gui::CComponent* parent);

class CMsgBoxGui : public CQelPLGui
{
public:
    explicit CMsgBoxGui(const char* name);
    ~CMsgBoxGui() override;

    // Returns false when the box could not be built. CreateMsgBox then calls Destroy and deletes
    // it, so Destroy has to cope with a partly built box.
    bool Create(const char* key);
    void Destroy() override;
    void SetBoxData(int popup, int input, std::list<sMsgBoxCustomBtn>* buttons, const wchar_t* text, const char* key,
                    sMsgBoxData* data, float time);
    void UpdateMsgBox(const wchar_t* text, sMsgBoxData* data);
    void Update(float elapsed) override;
    void SetText();
    void ProccessDefault();
    // CMsgBoxManager::AnswerTopBox calls this between BeginAnswer and EndAnswer, so a deletion
    // asked for by the answer's handler is put off and the box outlives this call.
    void AnswerByKey(bool accept);
    void Show(bool show) override;
    // The manager passes false to the front popup when a newer one covers it, and true again once
    // it is back in front.
    void Popup(bool popup) override;
    // Its back is painted over the whole box, under its texts and buttons.
    bool PaintsOpaqueBack() const override { return m_surBack.IsShow(); }
    bool IsMsgBoxStringID(const char* key) const;
    // Takes the answered mark back, so the same box can be answered again. DeleteItemProc uses it
    // when an item's deletion is still pending.
    void DoNotHide() { m_bAnswered = 0; }
    // Takes the new screen size. The manager calls it on its normal and popup boxes alike when a
    // resize message arrives.
    void PositionAlign(int width, int height);
    void AddCustomBtn(sMsgBoxCustomBtn* button);
    void MsgBoxSizeProc(int center);
    void ButtonPositionProc();
    int MovilAncho() const;
    void MovilListaBotones(std::list<gui::CComponent*>& list) const;
    void CrearMovil();

    void OnClickedOk(gui::CComponent* = nullptr);
    void OnReturn();
    void OnClickedCancel(gui::CComponent* = nullptr);
    void OnClickedCustomBtn(gui::CComponent* button);
    void OnGotFocus();
    void OnLostFocus();
    void OnMove(int oldX, int oldY);
    void OnPaint();

    // The box answers 0 once when it goes unanswered (deleted from outside).
    void AnswerUnanswered();
    // Kept from deletion while an answer is delivered: hidden, deleted at its next update.
    void Doom();

    const std::string& GetKey() const { return m_strKey; }
    // Refers to the box's own record, so the reference is good only while the box lives.
    // DeleteItemProc reads the item handle through it to tell boxes with the same key apart.
    const sMsgBoxData& GetData() const { return m_sData; }
    int IsAnswered() const { return m_bAnswered; }
    int IsPopup() const { return m_bPopup; }
    const std::wstring& GetText() const { return m_wstrText; }
    const std::wstring& GetShownText() const { return m_wstrShown; }
    int GetBoxWidth() const { return m_iWidth; }
    int GetButtonsTop() const { return m_iButtonsTop; }
    int GetInputTop() const { return m_iInputTop; }
    gui::CButton* GetOkButton() const { return m_pOkButton; }
    gui::CButton* GetCancelButton() const { return m_pCancelButton; }
    // The list holds raw pointers owned on the box's side; don't keep them past the box.
    const std::list<sMsgBoxCustomBtnData*>& GetCustomButtons() const { return m_listCustomBtn; }
    bool IsInputShown() const;
    bool IsInputPassword() const { return m_bPassword; }
    // What the player typed, as the input box holds it.
    void SetInputText(const std::wstring& text);
    std::wstring GetInputText() const;
    gui::CInputBox* GetInputBox() const { return m_pInput; }
    gui::CHtmlBox* GetHtmlDisplay() const { return m_pHtmlDisplay; }
    int GetTextLayouts() const { return m_iTextLayouts; }
    CSurfaceGui& GetDimmingPanel() { return m_surBlackPanel; }

private:
    void SendResult(int result, bool byPlayer = true);
    bool IsInputEmpty() const;
    void LayoutTextBox(int width);

    CSurfaceGui m_surBack;
    CSurfaceGui m_surInputBack;
    int m_iWidth = 560;
    int m_iInputTop = 0;
    int m_iButtonsTop = 0;
    gui::CSlot m_slotReturn, m_slotGotFocus, m_slotLostFocus, m_slotOk, m_slotCancel, m_slotPaint, m_slotMove;
    gui::CButton* m_pOkButton = nullptr;
    gui::CButton* m_pCancelButton = nullptr;
    gui::CHtmlBox* m_pHtmlDisplay = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CInputBox* m_pInput = nullptr;
    CSurfaceGui m_surBlackPanel;
    // A copy of the key, so the box does not depend on the requester's character pointer staying
    // valid.
    std::string m_strKey;
    float m_fLimitTime = 0.0f;
    float m_fRemainTime = 0.0f;
    int m_bPopup = 0;
    // Nonzero once the box has its answer. AnswerTopBox skips such a box, and GetMsgBox skips it
    // when it is hidden as well.
    int m_bAnswered = 0;
    std::wstring m_wstrText;
    std::wstring m_wstrShown;
    sMsgBoxData m_sData;
    // Clearing this list frees only the pointers, so the records behind them need an explicit
    // delete.
    std::list<sMsgBoxCustomBtnData*> m_listCustomBtn;
    float m_fRelX = 0.0f;
    float m_fRelY = 0.0f;
    bool m_bPassword = false;
    bool m_bInputShown = false;
    int m_iShownSecond = -1;
    int m_iTextLayouts = 0;
};

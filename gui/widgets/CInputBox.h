// The input box: one edited wide text with caret, selection, password mask,
// number-only and length rules, taking its characters from the platform text
// input; one line, or wrapped lines with a scroll bar in multi-line mode.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "gui/core/CComponent.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CSurface.h"

namespace gui {
// Wraps an edit box component around a separately owned implementation object, so that users of
// the header need only its forward declaration. The component keeps the slots, the caret timer
// handle and the scroll bar pointer, while text, caret, selection and layout state live behind
// m_pImpl. The implementation reaches back through friendship, for example to the private scroll
// bar when it lays out wrapped lines.
class CInputBox_Generic;
class CInputBoxLineInfo;
class CScrollBar;

void LinkGuiInputBoxFocus(void (*callback)(bool));
void UnLinkGuiInputBoxFocus();

class CInputBox : public CComponent
{
public:
    // Separate bits, combined with a bitwise or: STYLE_PASSWORD with STYLE_NUMBERONLY is 0x05.
    enum EStyle : unsigned int {
        STYLE_PASSWORD = 0x01,
        STYLE_READONLY = 0x02,
        STYLE_NUMBERONLY = 0x04,
    };

    CInputBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style);
    CInputBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style);
    // Must be defined where CInputBox_Generic is a complete type, since destroying m_pImpl deletes
    // the object; an inline default here would not compile.
    ~CInputBox() override;

    long OnWindowProc(HWND__* window, unsigned int message, unsigned long wParam, long lParam) override;

    const wchar_t* GetText() const;
    int GetLength() const;
    int GetMaxLength() const;
    void SetMaxLength(int length);
    void SetText(const wchar_t* text);
    void SetText(const std::string& text);
    void Clear();
    void SetPasswordMode(int on);
    void SetNumberOnly(int on);
    void SetReadOnly(int on);
    void SetAutoCorrect(int on);
    void SetMultilineMode(int on);
    void SetTextColor(unsigned int color);
    void SetFont(char* name, int height);
    void SetCaretSize(int width, int height);
    void SetNativeModeDefault();
    int GetCurrentIMEState() const;
    void ResizeSurface();

    CSignal_v0& SigReturnPressed();
    CSignal_v0& SigSpaceUp();
    CSignal_v0& SigEscKeyUp();
    CSignal_v1<int>& SigCharChanged();
    static CSignal_v1<int>& SigIMEChanged();

    // What typing made of the box (tests and dialogs read them).
    CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    int GetCaret() const;
    int GetSelectionAnchor() const;
    bool IsOverwrite() const;
    bool IsCaretShown() const;
    std::wstring GetDisplayText() const;
    // Static because the composition belongs to no single box: the implementation keeps one
    // m_CompString for all of them.
    static std::wstring GetComposition();
    const CSurface& GetCaretSurface() const;
    const CSurface& GetSelectSurface() const;
    const CSurface& GetCompLineSurface() const;
    const std::list<CSurface>& GetSelectSurfaces() const;
    const CSurface& GetTextSurface() const;
    const CInputBoxLineInfo* GetLineInfo() const;
    int GetFirstVisible() const;
    bool IsAutoCorrect() const;
    const std::string& GetFontName() const;
    int GetFontHeight() const;
    int GetScrollLine() const;

private:
    friend class CInputBox_Generic;
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnGotFocus();
    void OnLostFocus();
    void OnKeyDown(CComponent* sender, CInputDevice* device, const CKey& key);
    void OnKeyUp(CComponent* sender, CInputDevice* device, const CKey& key);
    void OnMove(int x, int y);
    void OnCaretBlink();

    CSlot m_slots[7];
    // The multi-line code uses this pointer without a null test, so it has to be set before
    // SetMultilineMode runs, whether that turns the mode on or off.
    CScrollBar* m_pScrollBar = nullptr;
    CTimerHandle m_hCaretTimer;
    // Declared last and therefore destroyed first, while the timer handle and the slots above
    // still exist.
    std::unique_ptr<CInputBox_Generic> m_pImpl;
};
} // namespace gui

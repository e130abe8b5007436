// The input box's text, caret, selection, composition, layout and quads, and
// the listener the platform text input sends composition and committed text to.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "gui/widgets/CInputBoxLineInfo.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"
#include "gui/core/CUniBuffer.h"
#include "port/basics/VyrWindowsTypes.h"
#include "port/input/ITextInput.h"

class CInputDevice;
class CKey;
struct CPos;

namespace gui {
class CComponent;
class CComponentOptions;
class CGuiFont;
class CInputBox;
class CTexture;

class CInputBox_Generic : public ITextInputListener
{
public:
    CInputBox_Generic(CInputBox* owner, unsigned int style, int maxLength);
    ~CInputBox_Generic() override;

    void OnTextEditing(const wchar_t* text, int start, int length) override;
    void OnTextInput(const wchar_t* text) override;

    static void StaticOnCreateDevice(HWND window);
    void ResetCaretBlink() {}

    // Edits and the caret.
    CUniBuffer& Displayed();
    const CUniBuffer& Displayed() const;
    int X(int position) const;
    void SetText(const wchar_t* text);
    void Clear();
    void RebuildMask();
    void PlaceCaret(int position);
    bool HasSelection() const { return m_nSelStart != m_nCaret; }
    void DeleteSelection();
    void RemoveRange(int from, int to);
    void NoteChange(int position);
    void Redraw();

    // Font, texture, quads and painting.
    void CreateFont();
    void PlaceTextSurface();
    void ResetQuadColors();
    void PlaceSingleLineQuads();
    void SingleLineTextOut();
    void UpdateInputArea();
    void Paint();
    void StartTextInput();
    void StopTextInput();

    // Multi-line mode.
    void SetMultilineMode(int on);
    int LinePitch() const { return m_nLineHeight + m_nLineGap; }
    void MultiLineTextCalc();
    // Lay the text out now; its texels are rendered once, when the box is next painted or its text surface
    // read, however many changes asked in between (a hidden page's boxes cleared on every opening).
    void MultiLineTextOut();
    void DrawPending();
    void DrawPendingLine();
    void MultiLineCaretRenderPosition();
    void MultiLineAutoScrollDecrement(int oldCaretLine);
    void ScrollTo(int line, bool setBar);
    void IncrementScroll();
    void DecrementScroll();
    void OnScrollMove(int value);
    void OnWheel(int flags, short delta, CPos& pos);
    int MultiLineHit(int x, int y, int mouse) const;
    void MultiLineHomeEnd(bool end);

    // Signal handlers.
    void OnSetOptions(const CComponentOptions& options);
    void OnResize(int width, int height);
    void OnMove(int x, int y);
    void OnSetAlpha(unsigned char alpha);
    void OnGotFocus();
    void OnLostFocus();
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnKeyDown(CComponent* sender, CInputDevice* device, const CKey& key);

    CInputBox* m_pOwner;
    uint32_t m_dwStyle;
    int m_nMaxLength;
    bool m_bAutoCorrect = true;
    uint32_t m_dwTextColor = 0xFFFFFF;
    uint32_t m_dwTextBkColor = 0;
    int m_nLineGap = 3;
    CGuiFont* m_pFont = nullptr;
    std::string m_strFontName = "Default";
    int m_nFontHeight = 90;
    int m_nBlankWidth = 0;
    int m_nLineHeight = 0;
    bool m_bCaretOn = true;
    bool m_bCaretBlink = false;
    int m_nCaretWidth = 2;
    int m_nCaretHeight = 13;
    int m_nCaret = 0;
    int m_nCaretLine = 0;
    int m_nCaretX = 0;
    int m_nCaretY = 0;
    int m_nCaretLayoutX = 0;
    int m_nCaretViewY = 0;
    CUniBuffer m_Buffer;
    CUniBuffer m_PasswordBuffer;
    bool m_bOverwrite = true;
    int m_nSelStart = 0;
    int m_nFirstVisible = 0;
    int m_nCompStartX = 0;
    int m_nCompEndX = 0;
    bool m_bMouseSelect = false;
    bool m_bMultiLine = false;
    std::unique_ptr<CInputBoxLineInfo> m_pLineInfo;
    std::list<CRectangle> m_listSelectRect;
    std::list<CSurface> m_listSelectSurface;
    int m_nMaxScroll = 0;
    int m_nScrollLine = 0;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    bool m_bDeleted = false;
    CTexture* m_pTexture = nullptr;
    // The text asked for and not yet rendered: the lines, or the one line from its first shown character,
    // the composition's first shown one and the caret it is split at; in the colour of the asking.
    struct SPendingText {
        bool asked = false;
        bool lines = false;
        int first = 0, comp = 0, caret = 0;
        uint32_t color = 0xFFFFFF;
    };
    SPendingText m_Pending;
    CSurface m_surText;
    CSurface m_surCaret;
    CSurface m_surSelect;
    CSurface m_surCompLine;
    std::list<CSurface> m_listBackSurface;
    CSignal_v0 m_SigReturnPressed;
    CSignal_v0 m_SigSpaceUp;
    CSignal_v0 m_SigEscKeyUp;
    CSlot m_slots[13];
    CSignal_v1<int> m_SigCharChanged;

    // The first text position the next layout pass must lay out again.
    int m_nLayoutDirty = 0;
    // Text changes counted, and the count last reported by a layout pass.
    unsigned m_uTextRevision = 0;
    unsigned m_uReportedRevision = 0;
    bool m_bReporting = false;

    static CUniBuffer m_CompString;
    static int m_nCompCaret;
    static bool m_bSaveImeState;
    static int m_SavedImeState;
    static CSignal_v1<int> m_SigIMEChanged;
    static HWND m_hWindow;
};
} // namespace gui

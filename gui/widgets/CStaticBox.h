// The text label widget: one text in one font, wrapped, aligned, cut with "..." and
// drawn with an optional background, shadow or outline over background surfaces.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CStaticBox_Generic;
class CGuiFont;

class CStaticBox : public CComponent
{
public:
    enum ETextStyle : unsigned int {
        TEXT_STYLE_LEFT = 0x04,
        TEXT_STYLE_CENTER = 0x08,
        TEXT_STYLE_RIGHT = 0x10,
        TEXT_STYLE_UP = 0x20,
        TEXT_STYLE_VERTICALCENTER = 0x40,
        TEXT_STYLE_DOWN = 0x80,
    };

    CStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style, int dynamicSize);
    CStaticBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style,
               int dynamicSize);
    ~CStaticBox() override;

    unsigned int GetStyle() const;
    int GetDynamicSize() const;

    void SetText(const wchar_t* text);
    void SetText(const char* text);
    void SetText(int value);
    void SetText(unsigned int value);
    void AddText(const wchar_t* text);
    void AddText(const char* text);
    void Format(const char* format, ...);
    void Format(const wchar_t* format, ...);
    std::wstring GetText() const;
    void Clear();
    void Redraw();
    void SetTextColor(unsigned int color, int redraw);
    unsigned int GetTextColor() const;
    void SetBkColor(unsigned int color, int redraw);
    void SetEffectColor(unsigned int color, int redraw);
    void SetTextStyle(unsigned int flags, int redraw);
    void SetLineSpace(int space, int redraw);
    void SetMargin(int x, int y, int redraw);
    void SetEffectMode(int mode, int redraw);
    void SetEffectValue(int value, int redraw);
    void SetTextAlphaByRatio(unsigned char ratio, int redraw);
    void SetDynamicMinSize(int cx, int cy);
    void CreateFontStd(char* name, int height, int attribute);
    int GetFitWidthToString() const;
    int GetLineCount() const;
    std::list<CSurface>& GetSurface();
    void AddSurface(CSurface surface);
    void ResizeSurface();

    // What the layout made and what is drawn (tests and composite widgets read them).
    std::wstring GetLine(int index) const;
    // Where a line's text starts inside the texture; y below 0 when it is not drawn.
    CPos GetLinePosition(int index) const;
    const CSurface& GetTextSurface() const;
    CTexture* GetTexture() const;
    CGuiFont* GetFont() const;

private:
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);

    std::unique_ptr<CStaticBox_Generic> m_pImpl;
    CSlot m_slotSetOptions;
    CSlot m_slotPaint;
    CSlot m_slotMove;
};
} // namespace gui

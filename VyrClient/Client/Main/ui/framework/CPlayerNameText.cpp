// The name plates' text through the GUI font manager: each text drawn once
// into its texture, outlined in black.
#include "VyrClient/Client/Main/ui/framework/CPlayerNameText.h"

#include <cwchar>

#include "engine/RwTexture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "presentation/character/QelPLNameTextLink.h"

namespace cplayernametext_detail {

constexpr int kOutline = 2;

// The font belongs to the font manager and has to go back through DeleteFont.
gui::CGuiFont* MakeFont(int height)
{
    return gui::g_FontMgr.CreateGuiFont("Default", height, 0);
}

void DeleteFont(gui::CGuiFont* font)
{
    gui::g_FontMgr.DeleteGuiFont(font);
}

// Measures the whole text up to its terminating zero, so it must not be null.
void TextSize(gui::CGuiFont* font, const wchar_t* text, int& width, int& height)
{
    const SIZE size = font->GetTextWSize(text, static_cast<int>(std::wcslen(text)));
    width = size.cx;
    height = size.cy;
}

gui::CTexture* CreateTexture(int width, int height)
{
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture(width, height);
    // RenderWare packs three settings into this word: the filter in the low 8 bits, then 4 bits
    // each for U and V addressing. Linear is 2 and wrap is 1, which makes 0x1102. A failed
    // creation skips this and returns null.
    if (RwTexture* engine = texture ? texture->GetTexture() : nullptr)
        engine->filterAddressing = static_cast<std::uint32_t>(rwFILTERLINEAR) |
                                   static_cast<std::uint32_t>(rwTEXTUREADDRESSWRAP) << 8 |
                                   static_cast<std::uint32_t>(rwTEXTUREADDRESSWRAP) << 12;
    return texture;
}

void DeleteTexture(gui::CTexture* texture)
{
    gui::g_TextureMgr.DeleteTexture(texture);
}

void ClearTexture(gui::CTexture* texture)
{
    texture->FillClear();
}

void DrawLine(gui::CTexture* texture, gui::CGuiFont* font, int blanks, const wchar_t* text, int x, int y,
              std::uint32_t colour)
{
    // Spaces first wipe what an earlier, longer text left in the shared canvas.
    wchar_t spaces[33] = {};
    // Stops at 32 so that the last of the 33 elements stays zero and ends the string; 40 blanks
    // asked for give 32.
    for (int i = 0; i < blanks && i < 32; ++i)
        spaces[i] = L' ';
    // Both texts start at the same corner of the canvas, so the spaces must be written first or
    // they would wipe the new text.
    font->TextOutW(spaces, 0, 0);
    font->TextOutW(text, 0, 0);
    int width = 0, height = 0;
    TextSize(font, text, width, height);
    // The target is exactly as large as the text: 50 by 12 at (4, 6) fills the rectangle from (4,
    // 6) to (54, 18).
    gui::g_FontMgr.BitmapToTexture(texture, CRectangle(x, y, x + width, y + height), colour,
                                   gui::CFontManager::EFFECT_OUTLINE, 0, kOutline, false, 0);
}

// Needs a texture that is not null, so check the result of CreateTexture first.
RwTexture* EngineTexture(const gui::CTexture* texture)
{
    return texture->GetTexture();
}

} // namespace cplayernametext_detail

void CPlayerNameText::Link()
{
    using namespace cplayernametext_detail;
    SQelPLNameTextLink link;
    // The name plate code reaches the GUI fonts and textures only through these pointers, so each
    // one is set before the table is handed over.
    link.pfnCreateFont = MakeFont;
    link.pfnDeleteFont = DeleteFont;
    link.pfnTextSize = TextSize;
    link.pfnCreateTexture = CreateTexture;
    link.pfnDeleteTexture = DeleteTexture;
    link.pfnClearTexture = ClearTexture;
    link.pfnDrawText = DrawLine;
    link.pfnEngineTexture = EngineTexture;
    LinkPlayerNameText(link);
}

void CPlayerNameText::UnLink()
{
    UnLinkPlayerNameText();
}

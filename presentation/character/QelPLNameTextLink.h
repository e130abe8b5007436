// The GUI's fonts and textures for the name plates. The GUI lies above the
// presentation layer, so the application links these entry points at start-up;
// unlinked (a test or tool without the GUI), a plate keeps its texts and draws
// nothing.
#pragma once

#include <cstdint>

namespace gui {
class CGuiFont;
class CTexture;
} // namespace gui
struct RwTexture;

struct SQelPLNameTextLink {
    // The "Default" face at a height in the GUI's units, attribute 0; given back with pfnDeleteFont.
    gui::CGuiFont* (*pfnCreateFont)(int iHeight) = nullptr;
    void (*pfnDeleteFont)(gui::CGuiFont* pFont) = nullptr;
    void (*pfnTextSize)(gui::CGuiFont* pFont, const wchar_t* pText, int& iWidth, int& iHeight) = nullptr;
    // A texture of at least the size (powers of two), linear filtering, wrapped both ways.
    gui::CTexture* (*pfnCreateTexture)(int iWidth, int iHeight) = nullptr;
    void (*pfnDeleteTexture)(gui::CTexture* pTexture) = nullptr;
    void (*pfnClearTexture)(gui::CTexture* pTexture) = nullptr;
    // The font's drawing bitmap cleared with iBlanks spaces, the text drawn and copied to (iX, iY) in the
    // colour with a black outline.
    void (*pfnDrawText)(gui::CTexture* pTexture, gui::CGuiFont* pFont, int iBlanks, const wchar_t* pText, int iX,
                        int iY, std::uint32_t uiColor) = nullptr;
    RwTexture* (*pfnEngineTexture)(const gui::CTexture* pTexture) = nullptr;
};

void LinkPlayerNameText(const SQelPLNameTextLink& link);
void UnLinkPlayerNameText();
const SQelPLNameTextLink& GetPlayerNameText();

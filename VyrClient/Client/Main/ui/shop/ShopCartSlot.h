// One line of the swap cart and the point shop cart: its cell, the item's
// icon and count, and the arrows that change the count. Each cart keeps what
// the line holds beside these.
#pragma once
#include <cstdint>

struct sITEM_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

struct ShopCartSlot {
    gui::CTexture* pTexture = nullptr;
    gui::CPanel* pCell = nullptr;
    gui::CPanel* pIcon = nullptr;
    gui::CStaticBox* pCount = nullptr;
    gui::CButton* pUp = nullptr;
    gui::CButton* pDown = nullptr;

    // The line's widgets' sizes: the cell and the icon square, the count's box and font, the arrows'.
    struct Sizes {
        int cell, icon, countW, countH, countFont, arrowW, arrowH, arrowFont;
    };
    // The line's widgets under the parent, the icon hidden; the cart ties the arrows and places them.
    void Make(gui::CComponent* parent, const Sizes& sizes);

    // The item's icon, `side` square, and its count above one while `filled`;
    // the arrows answer only then.
    void ShowLine(const sITEM_TBLDAT* item, bool filled, std::uint8_t stack, int side);
    // The icon's texture given back; the widgets stay the dialog's.
    void ReleaseTexture();
    // Every line's texture given back and the line emptied, as the cart's script goes.
    template <class Lines>
    static void ReleaseLines(Lines& lines)
    {
        for (auto& line : lines) {
            line.ReleaseTexture();
            line = {};
        }
    }
};

/*
 * Builds the five step buttons and turns their taps into changes of a page number and a count,
 * with the redraw left to the MovilRefrescar of the deriving layout. The page and minus steps
 * redraw only when their ShopTouchParts helper returns true, while plus and maximum redraw on
 * every tap. Each count step calls OnCountStep before the redraw, so that an override can drop
 * state that the redraw would otherwise still show.
 */
#include "VyrClient/Client/Main/ui/shop/CShopTouchPages.h"

#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "gui/widgets/CButton.h"

void CShopTouchPages::CreateStepButtons(gui::CComponent* root, std::vector<gui::CSlot>& slots)
{
    const auto grey = [root](int w, int h, const wchar_t* caption, int size, const char* up, const char* down) {
        return MovilW::NuevoBoton(root, w, h, caption, size, up, down, 50, 56, 72);
    };
    const auto connect = [this, &slots](gui::CButton* button, void (CShopTouchPages::*step)(gui::CComponent*)) {
        slots.push_back(button->SigClicked().Connect(this, step));
    };
    m_pMvPrev = grey(64, 56, L"<", 280, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png");
    connect(m_pMvPrev, &CShopTouchPages::MovilOnPrev);
    m_pMvNext = grey(64, 56, L">", 280, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png");
    connect(m_pMvNext, &CShopTouchPages::MovilOnNext);
    m_pMvMinus = grey(64, 56, L"-", 300, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png");
    connect(m_pMvMinus, &CShopTouchPages::MovilOnMenos);
    m_pMvPlus = grey(64, 56, L"+", 300, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png");
    connect(m_pMvPlus, &CShopTouchPages::MovilOnMas);
    m_pMvMax = grey(228, 46, L"M\u00E1x", 170, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png");
    connect(m_pMvMax, &CShopTouchPages::MovilOnMax);
}

void CShopTouchPages::MovilOnPrev(gui::CComponent*)
{
    if (ShopTouchParts::PageBack(m_iMvPage))
        MovilRefrescar();
}

void CShopTouchPages::MovilOnNext(gui::CComponent*)
{
    if (ShopTouchParts::PageOn(m_iMvPage, m_iMvPages))
        MovilRefrescar();
}

void CShopTouchPages::MovilOnMenos(gui::CComponent*)
{
    if (ShopTouchParts::CountDown(m_iMvCount)) {
        OnCountStep();
        MovilRefrescar();
    }
}

void CShopTouchPages::MovilOnMas(gui::CComponent*)
{
    ++m_iMvCount;
    OnCountStep();
    MovilRefrescar();
}

void CShopTouchPages::MovilOnMax(gui::CComponent*)
{
    // Asks for 255 whatever the item is. Neither this step nor plus looks at a stack size, so any
    // limit has to come from the deriving layout's overrides.
    m_iMvCount = 255;
    OnCountStep();
    MovilRefrescar();
}

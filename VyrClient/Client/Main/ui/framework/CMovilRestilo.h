// The base of a touch window that restyles a desktop dialog in place: the
// dialog keeps its logic and state, while its desktop widgets, frame and
// background give way to the touch window's own widgets in a centred layout
// sized for the screen. Leaving puts the desktop layout back as it was.
#pragma once
#include "gui/core/CSurface.h"
#include "gui/core/CRectangle.h"

#include <cstdint>
#include <list>
#include <vector>

class CQelPLGui;
namespace gui {
class CComponent;
class CDialog;
} // namespace gui

class CMovilRestilo
{
public:
    virtual ~CMovilRestilo();

    // Once, before the touch widgets exist, so that they are never taken for desktop ones.
    void CapturarPc(CQelPLGui* gui, gui::CDialog* dialog);
    // The opener enters only when not yet in the base layout.
    void EntrarBase();
    // EntrarBase where not yet in the base layout; false, and nothing done, where it is.
    bool EnterBaseOnce();
    // Every frame while in the base layout.
    void MantenerBase();
    void SalirBase();
    // Sets the base size from the screen size and places the touch widgets.
    virtual void Disponer() = 0;

    bool EnBase() const { return m_bEnBase; }
    int BaseWidth() const { return m_iAnchoBase; }
    int BaseHeight() const { return m_iAltoBase; }

protected:
    // The touch widgets hidden, as they stand outside the base layout.
    void HideTouch();
    // The base size from the screen's: `width` by `height` with a margin
    // where the screen is smaller, and never below the least.
    void SizeBase(int width, int leastWidth, int height, int leastHeight);

    CQelPLGui* m_pGuiPc = nullptr;
    gui::CDialog* m_pDialogoPc = nullptr;
    bool m_bEnBase = false;
    int m_iAnchoBase = 0, m_iAltoBase = 0;
    int m_iAnchoPantalla = 0, m_iAltoPantalla = 0;
    CRectangle m_rcPc;
    std::list<gui::CSurface> m_listSuperficiesPc;
    std::vector<gui::CComponent*> m_vecHijosPc;
    std::vector<bool> m_vecVisiblePc;
    // The touch widgets: children of the dialog's root, which destroys them.
    std::vector<gui::CComponent*> m_vecMovil;
};

// A window the touch item selector hands the tapped bag item to.
class IMovilElegirItem
{
public:
    virtual ~IMovilElegirItem();
    virtual void ItemElegido(std::uint32_t serial) = 0;
};

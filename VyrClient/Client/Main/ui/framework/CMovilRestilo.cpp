// CMovilRestilo: entering, keeping and leaving the touch layout of a desktop dialog.
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CDialog.h"

#include <algorithm>

CMovilRestilo::~CMovilRestilo() = default;

IMovilElegirItem::~IMovilElegirItem() = default;

void CMovilRestilo::CapturarPc(CQelPLGui* gui, gui::CDialog* dialog)
{
    // Call this before filling m_vecMovil with the dialog's children: the list taken here is what
    // EntrarBase hides and SalirBase shows again. A null dialog leaves it empty, and the enter,
    // keep and leave steps then do no layout work.
    m_pGuiPc = gui;
    m_pDialogoPc = dialog;
    if (!dialog)
        return;
    for (gui::CComponent* child : dialog->GetChildren())
        m_vecHijosPc.push_back(child);
    m_vecVisiblePc.assign(m_vecHijosPc.size(), true);
}

void CMovilRestilo::EntrarBase()
{
    if (!m_pDialogoPc)
        return;
    m_rcPc = m_pDialogoPc->GetPosition();
    // Entered twice, the second save would keep the emptied list: the opener tests the state first.
    if (std::list<gui::CSurface>* surfaces = m_pDialogoPc->GetSurface()) {
        m_listSuperficiesPc = *surfaces;
        surfaces->clear();
    }
    for (std::size_t i = 0; i < m_vecHijosPc.size(); ++i) {
        // The flag is read before the child is hidden; the other way round every child would be
        // saved as hidden and stay so after SalirBase.
        m_vecVisiblePc[i] = m_vecHijosPc[i]->IsVisible();
        m_vecHijosPc[i]->Show(false);
    }
    for (gui::CComponent* widget : m_vecMovil)
        widget->Show(true);
    m_pDialogoPc->m_fEscala = 1.0f;
    if (m_pGuiPc)
        m_pGuiPc->SetMovable(0);
    // A zero screen size differs from any real one, so the next MantenerBase calls Disponer and
    // the touch widgets get placed.
    m_iAnchoPantalla = m_iAltoPantalla = 0;
    m_bEnBase = true;
}

bool CMovilRestilo::EnterBaseOnce()
{
    if (m_bEnBase)
        return false;
    EntrarBase();
    return true;
}

void CMovilRestilo::HideTouch()
{
    for (gui::CComponent* widget : m_vecMovil)
        widget->Show(false);
}

void CMovilRestilo::SizeBase(int width, int leastWidth, int height, int leastHeight)
{
    const int w = m_iAnchoPantalla, h = m_iAltoPantalla;
    // The least size wins even over the screen. With width 1000 and least 600, a screen of 1020
    // gives 980, and one of 500 gives 460, raised to 600.
    m_iAnchoBase = std::max(w < width + 40 ? w - 40 : width, leastWidth);
    m_iAltoBase = std::max(h < height + 24 ? h - 24 : height, leastHeight);
}

void CMovilRestilo::MantenerBase()
{
    if (!m_pDialogoPc)
        return;
    // The desktop logic may show its own panels (a tab change); they never show through.
    for (gui::CComponent* child : m_vecHijosPc)
        if (child->IsVisible())
            child->Show(false);
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int width = global ? global->m_iClientWidth : 0;
    const int height = global ? global->m_iClientHeight : 0;
    if (width != m_iAnchoPantalla || height != m_iAltoPantalla) {
        m_iAnchoPantalla = width;
        m_iAltoPantalla = height;
        Disponer();
    }
    // A base of 1000 on a screen of 1280 starts at 140; one wider than the screen starts at 0, so
    // its left edge stays in view.
    const int x = std::max(0, (width - m_iAnchoBase) / 2);
    const int y = std::max(0, (height - m_iAltoBase) / 2);
    const CRectangle wanted(x, y, x + m_iAnchoBase, y + m_iAltoBase);
    if (!(m_pDialogoPc->GetPosition() == wanted))
        m_pDialogoPc->SetPosition(wanted);
}

void CMovilRestilo::SalirBase()
{
    // Without this test a second call would put the already emptied surface list back on the
    // dialog.
    if (!m_bEnBase)
        return;
    m_bEnBase = false;
    HideTouch();
    if (!m_pDialogoPc)
        return;
    if (std::list<gui::CSurface>* surfaces = m_pDialogoPc->GetSurface()) {
        *surfaces = m_listSuperficiesPc;
        m_listSuperficiesPc.clear();
    }
    for (std::size_t i = 0; i < m_vecHijosPc.size(); ++i)
        m_vecHijosPc[i]->Show(m_vecVisiblePc[i]);
    m_pDialogoPc->SetPosition(m_rcPc);
}

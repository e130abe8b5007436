// Draws a component's scripted surfaces on its paint signal, as the widgets
// will: the surfaces named by its "surface" options on the page named by
// "surface_file", placed at the component's screen position.
#pragma once

#include <string>
#include <vector>

#include "gui/CComponent.h"
#include "gui/CGuiRenderer.h"
#include "gui/CSurfaceManager.h"

class GuiSurfacePainter
{
public:
    GuiSurfacePainter(gui::CComponent* component, gui::CSurfaceManager& surfaces, const gui::CComponentOptions& options)
        : m_component(component)
    {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            m_surfaces.push_back(surfaces.GetSurface(page, options.GetValue("surface", i)));
        m_slot = component->SigPaint().Connect(this, &GuiSurfacePainter::Paint);
    }
    void Paint()
    {
        const CRectangle screen = m_component->GetScreenRect();
        for (gui::CSurface& s : m_surfaces) {
            s.m_DrawShot = s.m_BaseShot;
            s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
            CRectangle clip = m_component->GetClippingRect();
            gui::g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, m_component->GetRenderTop(), s.m_fZRotation,
                                           m_component->IsClipped() ? &clip : nullptr);
        }
    }
    const std::vector<gui::CSurface>& Surfaces() const { return m_surfaces; }

private:
    gui::CComponent* m_component;
    std::vector<gui::CSurface> m_surfaces;
    gui::CSlot m_slot;
};

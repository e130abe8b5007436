// Frame: the script's surfaces, kept at the frame's screen corner and drawn unclipped.
#include "gui/widgets/CFrame.h"

#include "gui/core/CComponentOptions.h"
#include "gui/widgets/CFrame_Generic.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
// Shows a frame's surfaces at its screen corner: OnSetOptions fetches them, this function places
// them, and OnPaint queues them in list order. A move runs ResizeSurface, which places the whole
// list again. Each placement starts from the unchanged base rectangle, so moves do not add up: a
// base left of 10 gives 110 with the frame at 100, then 160 at 150.
void PlaceFrameSurface(CSurface& surface, const CRectangle& screen)
{
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect = own;
    surface.m_DrawShot.rtRect.Offset(screen.left, screen.top);
}
} // namespace

CFrame_Generic::CFrame_Generic(CFrame* owner) : m_pOwner(owner)
{
    m_slotSetOptions = owner->SigSetOptions().Connect(this, &CFrame_Generic::OnSetOptions);
}

void CFrame_Generic::OnSetOptions(const CComponentOptions& options)
{
    CSurfaceManager* surfaces = m_pOwner->GetSurfaceManager();
    if (!options.Exists("surface_file") || !surfaces)
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (int i = 0; i < options.GetCount("surface"); ++i) {
        // A local copy, so placing it leaves the manager's surface alone. Surfaces are appended,
        // and a second call with options adds to the list.
        CSurface surface = surfaces->GetSurface(page, options.GetValue("surface", i));
        PlaceFrameSurface(surface, screen);
        m_listSurface.push_back(surface);
    }
}

CFrame::CFrame(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    Connect();
}

CFrame::CFrame(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(rect, parent, surfaceMgr)
{
    Connect();
}

CFrame::~CFrame()
{
    m_pImpl.reset();
}

void CFrame::Connect()
{
    // Built before the slots are connected, because OnPaint and OnMove use it without a null
    // check.
    m_pImpl = std::make_unique<CFrame_Generic>(this);
    m_slotPaint = SigPaint().Connect(this, &CFrame::OnPaint);
    m_slotMove = SigMove().Connect(this, &CFrame::OnMove);
}

void CFrame::ResizeSurface()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_listSurface)
        PlaceFrameSurface(s, screen);
}

std::list<CSurface>& CFrame::GetSurface()
{
    // This is the live list, so a caller's changes show at the next paint.
    return m_pImpl->m_listSurface;
}

void CFrame::OnPaint()
{
    for (CSurface& s : m_pImpl->m_listSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), 0.0f, nullptr);
}

void CFrame::OnMove(int, int)
{
    ResizeSurface();
}
} // namespace gui

// Surfaces from surface script entries: rectangle, colour, texture
// coordinates in texels of the page, and the texture of the resource page.
#include "gui/core/CSurfaceManager.h"

#include "core/RwsDebugStream.h"

#include <cstdlib>

#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager_Generic.h"
#include "gui/core/CTexture.h"

namespace gui {
namespace {
// Builds surfaces by value, either from script options or straight from a texture file. Page calls
// go to the shared page book and hold its recursive mutex until they return. GetSurface finds the
// page, then the entry, then asks for the texture, whose size it needs to turn texel coordinates
// into fractions. CreateSurface reads no page and takes no lock.
int ReadInt(const CComponentOptions& options, const char* name)
{
    return std::atoi(options.GetValue(name, 0).c_str());
}
} // namespace

CSurfaceManager::CSurfaceManager(CResourceManager* resourceMgr)
    : m_pResourceMgr(resourceMgr), m_pImpl(std::make_shared<CSurfaceManager_Generic>())
{}

CSurfaceManager::~CSurfaceManager() = default;

bool CSurfaceManager::AddPage(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    m_pImpl->AddPage(file);
    return true;
}

void CSurfaceManager::RemovePage(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    m_pImpl->RemovePage(file);
}

CSurface CSurfaceManager::GetSurface(const std::string& page, const std::string& name)
{
    CSurface surface;
    // Held to the end because the options are read through a pointer into the page, which
    // RemovePage could otherwise drop meanwhile.
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    const CSurfacePage* found = m_pImpl->FindByShortName(page);
    if (!found)
        return surface;
    const CComponentOptions* options = found->GetOptions(name);
    if (!options)
        return surface;
    if (options->Exists("resource_file") && options->Exists("resource_name") && m_pResourceMgr)
        surface.m_pTexture = m_pResourceMgr->GetTextureHandle(options->GetValue("resource_file", 0),
                                                              options->GetValue("resource_name", 0));
    PlaneSnapShot& shot = surface.m_BaseShot;
    const int x = ReadInt(*options, "x");
    const int y = ReadInt(*options, "y");
    const int w = ReadInt(*options, "width"), h = ReadInt(*options, "height");
    // The script gives a size and the rectangle wants edges: x 10 with width 20 gives right 30.
    shot.rtRect = CRectangle(x, y, CRectangle::SaturatingSum(x, w), CRectangle::SaturatingSum(y, h));
    // The 64-bit sums cannot overflow, so they differ from the edges when the integer sums had to
    // be held.
    if (int64_t(x) + w != shot.rtRect.right || int64_t(y) + h != shot.rtRect.bottom)
        RWS_WARNING(false, "gui surface " << name << " of " << found->m_strFile
                                          << ": its place and size reach past the integer range, held to it");
    // The cast keeps the low eight bits: 255 stays 255, 256 becomes 0 and -1 becomes 255.
    shot.uRed = uint8_t(ReadInt(*options, "color_red"));
    shot.uGreen = uint8_t(ReadInt(*options, "color_green"));
    shot.uBlue = uint8_t(ReadInt(*options, "color_blue"));
    shot.uAlpha = uint8_t(ReadInt(*options, "color_alpha"));
    const int width = surface.m_pTexture ? surface.m_pTexture->GetWidth() : 0;
    const int height = surface.m_pTexture ? surface.m_pTexture->GetHeight() : 0;
    // Without a texture size the division would be by zero, so the coordinates keep their
    // defaults. Texel 64 on a texture 256 wide gives 0.25.
    if (width > 0 && height > 0) {
        shot.uvLeft = float(ReadInt(*options, "uv_left")) / float(width);
        shot.uvTop = float(ReadInt(*options, "uv_top")) / float(height);
        shot.uvRight = float(ReadInt(*options, "uv_right")) / float(width);
        shot.uvBottom = float(ReadInt(*options, "uv_bottom")) / float(height);
    }
    shot.nBlend = ReadInt(*options, "blend");
    surface.m_DrawShot = shot;
    return surface;
}

CSurface CSurfaceManager::CreateSurface(const std::string& file)
{
    CSurface surface;
    if (!m_pResourceMgr)
        return surface;
    surface.m_pTexture = m_pResourceMgr->CreatureTexture(file);
    PlaneSnapShot& shot = surface.m_BaseShot;
    if (surface.m_pTexture)
        shot.rtRect = CRectangle(0, 0, surface.m_pTexture->GetWidth(), surface.m_pTexture->GetHeight());
    surface.m_DrawShot = shot;
    return surface;
}
} // namespace gui

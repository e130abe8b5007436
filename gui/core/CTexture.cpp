// Texture handles over the engine's textures.
#include "gui/core/CTexture.h"

#include <atomic>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"

namespace gui {
namespace {
// Bilinear with per-pixel mip selection, both axes clamped.
constexpr uint32_t kGuiFilterAddressing = 0x3304;
} // namespace

// Wraps one engine texture: takes it in, gives back its references and passes size, lock and
// raster queries through. With no texture or raster held, sizes read as 0 and pointers as null.
// Texels are written between LockWrite and UnLock, which also counts the upload; FillClear does
// the whole round. A handle that already holds a texture accepts a read by name only if it yields
// that same texture.
bool CTexture::Load(const char* name)
{
    RwTexture* texture = RwTextureRead(name, nullptr);
    if (!texture) {
        // A failed read must not cut a shared handle off its texture.
        return false;
    }
    if (m_pTexture && texture != m_pTexture) {
        // The read handed over a reference of its own, which goes back here; the held texture
        // stays.
        RwTextureDestroy(texture);
        return false;
    }
    m_pTexture = texture;
    m_pTexture->filterAddressing = kGuiFilterAddressing;
    return true;
}

// Overwrites the held pointer without releasing it, so the handle should be empty before the call.
bool CTexture::Load(RwTexture* texture)
{
    if (!texture)
        return false;
    m_pTexture = texture;
    m_pTexture->filterAddressing = kGuiFilterAddressing;
    return true;
}

int CTexture::Unload()
{
    if (!m_pTexture)
        return 0;
    // Read before the destroy, which may free the texture. With a count of 2 the handle keeps its
    // pointer; with 1 it becomes null and IsValid turns false.
    const int32_t count = m_pTexture->refCount;
    const int result = RwTextureDestroy(m_pTexture);
    if (count <= 1)
        m_pTexture = nullptr;
    return result;
}

const char* CTexture::GetName() const
{
    return m_pTexture ? m_pTexture->name : nullptr;
}

int CTexture::GetWidth() const
{
    return m_pTexture && m_pTexture->raster ? m_pTexture->raster->width : 0;
}

int CTexture::GetHeight() const
{
    return m_pTexture && m_pTexture->raster ? m_pTexture->raster->height : 0;
}

int CTexture::GetStride() const
{
    return m_pTexture && m_pTexture->raster ? m_pTexture->raster->stride : 0;
}

unsigned short* CTexture::LockWrite()
{
    if (!m_pTexture || !m_pTexture->raster)
        return nullptr;
    return reinterpret_cast<unsigned short*>(RwRasterLock(m_pTexture->raster, 0, rwRASTERLOCKWRITE));
}

namespace {
// Textures are filled from the loading thread too.
std::atomic<std::uint64_t> g_uAllUploads{0};
} // namespace

std::uint64_t CTexture::AllUploads()
{
    return g_uAllUploads.load(std::memory_order_relaxed);
}

void CTexture::UnLock()
{
    if (!m_pTexture || !m_pTexture->raster)
        return;
    RwRasterUnlock(m_pTexture->raster);
    ++m_uUploads;
    // Relaxed is enough for a plain tally that orders no other data.
    g_uAllUploads.fetch_add(1, std::memory_order_relaxed);
}

void CTexture::FillClear()
{
    auto* bits = reinterpret_cast<unsigned char*>(LockWrite());
    if (!bits) {
        ::RWS::debug_ostream& stream = ::RWS::cdbg();
        std::lock_guard<std::recursive_mutex> lock(stream.GetBuffer().GetMutex());
        stream << "FillClear (" << __LINE__ << ") : [ASSERT] pBits is Null" << std::endl << std::flush;
        return;
    }
    const int width = GetWidth();
    const int height = GetHeight();
    const int stride = GetStride();
    // Cleared row by row, two bytes per texel, since a row's stride may be longer than its texels.
    for (int y = 0; y < height; ++y)
        std::memset(bits + size_t(y) * size_t(stride), 0, size_t(width) * 2);
    UnLock();
}

bool CTexture::IsCameraTexture() const
{
    return m_pTexture && m_pTexture->raster &&
           (m_pTexture->raster->type & rwRASTERTYPEMASK) == rwRASTERTYPECAMERATEXTURE;
}

RwRaster* CTexture::GetRaster() const
{
    return m_pTexture ? m_pTexture->raster : nullptr;
}
} // namespace gui

// A handle around one engine texture; one handle stands for all the
// references its users hold.
#pragma once

#include <cstdint>

struct RwRaster;
struct RwTexture;

namespace gui {
class CTexture
{
public:
    CTexture() = default;
    virtual ~CTexture() = default;
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;

    bool Load(const char* name);
    bool Load(RwTexture* texture);
    int Unload();
    const char* GetName() const;
    int GetWidth() const;
    int GetHeight() const;
    int GetStride() const;
    unsigned short* LockWrite();
    void UnLock();
    void FillClear();
    // Render targets have their origin at the bottom left on some GPUs.
    bool IsCameraTexture() const;
    RwRaster* GetRaster() const;

    RwTexture* GetTexture() const { return m_pTexture; }
    bool IsValid() const { return m_pTexture != nullptr; }
    // Unlocks that sent this texture's texels to the device, and those of every texture: what a page fill
    // costs the device, counted.
    std::uint64_t Uploads() const { return m_uUploads; }
    static std::uint64_t AllUploads();

private:
    RwTexture* m_pTexture = nullptr;
    std::uint64_t m_uUploads = 0;
};
} // namespace gui

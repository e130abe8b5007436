// The GUI texture cache: named textures shared per lower-cased full name,
// sized textures private under their generated names.
#include "gui/core/CTextureManager.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/QelLoadingLock.h"
#include "core/RwsDebugStream.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"

namespace gui {
CTextureManager g_TextureMgr;

namespace {
constexpr int32_t kTextureRaster4444 = 0x304;
} // namespace

CTextureManager::~CTextureManager()
{
    // At process exit the engine has already released its textures.
    m_stlTexture.clear();
}

// Departure [texture-key-whole-name]: a named texture is cached under its whole lower-cased name,
// not its first 31 characters, and a cached one gains a reference rather than being read again:
// two long names that begin alike would otherwise share one picture, and a failed second read
// would cut the shared handle off its texture.
std::string CTextureManager::MakeKey(const char* name)
{
    std::string key = name ? name : "";
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

CTexture* CTextureManager::CreateTexture(const char* name)
{
    if (!name || !*name)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    RwImageSetPath(".\\texture\\gui\\");
    const std::string key = MakeKey(name);
    auto it = m_stlTexture.find(key);
    if (it != m_stlTexture.end() && it->second && it->second->IsValid()) {
        // The cached handle already holds the texture: one more reference,
        // without a read that could fail or find another texture.
        RwTextureAddRef(it->second->GetTexture());
        return it->second;
    }
    auto handle = std::make_unique<CTexture>();
    if (!handle->Load(name)) {
        SayUnopenable(name);
        return nullptr;
    }
    CTexture* created = handle.release();
    m_stlTexture[key] = created;
    return created;
}

// Departure [texture-unopenable-named]: a texture that is there but cannot be opened (no permission)
// is named with the cause, where the image reader takes it for a missing file and says nothing.
void CTextureManager::SayUnopenable(const char* name)
{
    std::string path = std::string("texture/gui/") + name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    std::error_code error;
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
        return;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
        return;
    }
    const int cause = errno;
    RWS_WARNING(false, "gui texture " << path << " refused: cannot be opened (" << std::strerror(cause) << ")");
}

int CTextureManager::GetSortSize(int size)
{
    int sorted = 1;
    while (sorted < size && sorted < (1 << 30))
        sorted <<= 1;
    return sorted;
}

CTexture* CTextureManager::CreateTexture(int width, int height)
{
    if (width < 1 || height < 1)
        return nullptr;
    const int w = GetSortSize(width);
    const int h = GetSortSize(height);
    RwTexture* texture = nullptr;
    {
        CQelLoadingLock loading;
        RwRaster* raster = RwRasterCreate(w, h, 16, kTextureRaster4444);
        if (!raster) {
            RWS_WARNING(false, "gui CreateTexture: RwRasterCreate fallo " << w << "x" << h);
            return nullptr;
        }
        texture = RwTextureCreate(raster);
        if (!texture) {
            RwRasterDestroy(raster);
            return nullptr;
        }
    }
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    const std::string name = "imtex" + std::to_string(m_nCounter++);
    RwTextureSetName(texture, name.c_str());
    auto* handle = new CTexture();
    handle->Load(texture);
    m_stlTexture[name] = handle;
    return handle;
}

void CTextureManager::DeleteTexture(CTexture* texture)
{
    if (!texture)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    texture->Unload();
    if (texture->IsValid())
        return;
    // The cache entry is found by its handle: a name longer than the engine's
    // name field could not find it again.
    for (auto it = m_stlTexture.begin(); it != m_stlTexture.end(); ++it)
        if (it->second == texture) {
            m_stlTexture.erase(it);
            break;
        }
    delete texture;
}

void CTextureManager::Terminate()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    for (auto& [key, texture] : m_stlTexture)
        while (texture && texture->IsValid())
            texture->Unload();
    m_stlTexture.clear();
}

size_t CTextureManager::GetCacheSize() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_stlTexture.size();
}
} // namespace gui

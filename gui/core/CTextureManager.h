// The one GUI texture manager: textures read by name are shared and counted,
// textures made by size are private. Users give each handle back with
// DeleteTexture.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "gui/core/CTexture.h"

namespace gui {
class CTextureManager
{
public:
    CTextureManager() = default;
    ~CTextureManager();
    CTextureManager(const CTextureManager&) = delete;
    CTextureManager& operator=(const CTextureManager&) = delete;

    CTexture* CreateTexture(const char* name);
    CTexture* CreateTexture(int width, int height);
    static int GetSortSize(int size);
    void DeleteTexture(CTexture* texture);
    void Terminate();

    size_t GetCacheSize() const;

private:
    static std::string MakeKey(const char* name);
    static void SayUnopenable(const char* name);

    int m_nCounter = 0;
    std::map<std::string, CTexture*> m_stlTexture;
    // The loading thread builds dialogs while the main thread renders.
    mutable std::recursive_mutex m_Mutex;
};

extern CTextureManager g_TextureMgr;
} // namespace gui

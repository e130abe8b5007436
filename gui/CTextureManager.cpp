// Texture manager (the engine's textures are not linked in yet: nothing is created).
#include "gui/CTextureManager.h"

namespace gui
{
CTextureManager g_TextureMgr;

CTextureManager::~CTextureManager() = default;
CTexture* CTextureManager::CreateTexture(const char* name) { return nullptr; }
CTexture* CTextureManager::CreateTexture(int width, int height) { return nullptr; }
int CTextureManager::GetSortSize(int size)
{
    int sorted = 1;
    while (sorted < size)
        sorted <<= 1;
    return sorted;
}
void CTextureManager::DeleteTexture(CTexture* texture) {}
void CTextureManager::Terminate() {}
size_t CTextureManager::GetCacheSize() const { return 0; }
std::string CTextureManager::MakeKey(const char* name) { return name ? name : ""; }
} // namespace gui

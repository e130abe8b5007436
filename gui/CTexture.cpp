// Texture handles (the engine's textures are not linked in yet: every handle stays empty).
#include "gui/CTexture.h"

namespace gui
{
bool CTexture::Load(const char* name) { return false; }
bool CTexture::Load(RwTexture* texture) { return false; }
int CTexture::Unload() { return 0; }
const char* CTexture::GetName() const { return nullptr; }
int CTexture::GetWidth() const { return 0; }
int CTexture::GetHeight() const { return 0; }
int CTexture::GetStride() const { return 0; }
unsigned short* CTexture::LockWrite() { return nullptr; }
void CTexture::UnLock() {}
void CTexture::FillClear() {}
bool CTexture::IsCameraTexture() const { return false; }
RwRaster* CTexture::GetRaster() const { return nullptr; }
} // namespace gui

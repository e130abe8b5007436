// Textures read out of the texture pack or the override folder: the image
// entry handed to a reader, the readers by extension, and the file functions
// that stand in for the engine's while one entry is read.
#pragma once

#include <cstdint>
#include <string>

struct RwTexture;
struct RtFileSystem;
struct RtFile;

struct SQelPackImage {
    const char* pName = nullptr;
    const char* pMaskName = nullptr;
    std::string strPath;
    std::uint32_t uiOffset = 0;
    std::uint32_t uiSize = 0;
};

// The extension candidates; the index is the reader's type (0 PNG, 1 BMP, 2 DDS).
inline constexpr const char* chExt[3] = {".png", ".bmp", ".dds"};

RwTexture* Qel_PNGTextureRead(SQelPackImage* pImage);
RwTexture* Qel_BMPTextureRead(SQelPackImage* pImage);
RwTexture* Qel_D3D9DDSTextureRead(SQelPackImage* pImage);

int32_t PackFileOpen(RtFileSystem* pFS, RtFile* pFile, const char* pName, uint32_t uiFlags);
uint32_t PackFileRead(RtFile* pFile, void* pBuffer, uint32_t uiBytes);
void PackFileClose(RtFile* pFile);

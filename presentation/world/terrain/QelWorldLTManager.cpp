// CQelWorldLTManager: the texture's raster copied into an image and written.
#include "presentation/world/terrain/QelWorldLTManager.h"

#include <string>

#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/core/QelWorldParam.h"

// Copies a texture's raster into a temporary 32-bit image and writes that image as a PNG under the
// world's lightmap folder. Once created, the image is destroyed whether or not the copy worked,
// and the result is 1 in each case, so it says nothing about whether a file was written.
int CQelWorldLTManager::SaveLightmap(RwTexture* pTexture, const char* pName)
{
    RwRaster* pRaster = pTexture != nullptr ? RwTextureGetRaster(pTexture) : nullptr;
    if (pRaster == nullptr || pName == nullptr)
        return 1;
    RwImage* pImage = RwImageCreate(pRaster->width, pRaster->height, 32);
    if (pImage == nullptr)
        return 1;
    if (RwImageAllocatePixels(pImage) != nullptr && RwImageSetFromRaster(pImage, pRaster) != nullptr) {
        const std::string path = std::string(g_sQelWorldParam.CurWorkingFolderName) + "\\texture\\verav\\ltmap\\" +
                                 std::to_string(g_sQelWorldParam.WorldResourceID) + "\\Objlm\\" + pName + ".png";
        RwImageWrite(pImage, path.c_str());
    }
    RwImageDestroy(pImage);
    // This step runs even when the copy into the image failed; an empty buffer leaves the current
    // directory as it is.
    if (g_sQelWorldParam.WorldChar64Buf[0] != '\0')
        VyrSetCurrentDirectory(g_sQelWorldParam.WorldChar64Buf);
    return 1;
}

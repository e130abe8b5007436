// Raster queries of the device. The device raster extension (texture id and
// pixel kind per raster) is not built yet, so no raster names a texture.
#include "port/device/BgfxRasterAccess.h"

unsigned BgfxRasterTextureIdOf(const void*) { return 0; }

bool BgfxRasterHasAlpha(const void*) { return false; }

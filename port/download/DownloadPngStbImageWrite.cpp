// PNG snapshots of the download screen drawn without a display. Its copy of
// stb_image_write is file-local, so it never clashes with the GPU layer's.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "port/download/VyrDescargaVC.h"

namespace vyr {

bool WriteDownloadPng(const std::string& ruta, int ancho, int alto, const void* rgba, int step)
{
    return stbi_write_png(ruta.c_str(), ancho, alto, 4, rgba, step) != 0;
}

} // namespace vyr

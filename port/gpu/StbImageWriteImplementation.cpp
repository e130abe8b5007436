// The one definition of stb_image_write in the program; the engine's image
// writers and the test that saves a frame call it through stb's header.
// Its deflate is zlib's at its fastest level and every row takes the one filter
// that predicts from the row above: a headless run writes a frame's picture
// between two frames, and a few more bytes cost less than the wait.
#include <zlib.h>

#include <cstdlib>

namespace {

unsigned char* DeflateFast(const unsigned char* data, int length, int* outLength, int)
{
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out)
        return nullptr;
    if (compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

} // namespace

#define STBIW_ZLIB_COMPRESS DeflateFast
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#undef STB_IMAGE_WRITE_IMPLEMENTATION

namespace {

// stb tries all five filters on every row and keeps the smallest.
const int kOneFilter = (stbi_write_force_png_filter = 2);

} // namespace

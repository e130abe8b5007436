// Coverage canvas.
#include "port/font/Bitmap.h"

#include <cstddef>

namespace ftfont {
void Bitmap::Reset(int w, int h)
{
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.assign(size_t(width) * size_t(height), 0);
}
} // namespace ftfont

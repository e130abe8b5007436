// Sized faces close their FreeType face with them.
#include "port/font/SizedFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ftfont {
SizedFace::~SizedFace()
{
    if (face)
        FT_Done_Face(face);
}
} // namespace ftfont

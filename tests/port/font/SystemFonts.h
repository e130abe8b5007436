// Where the Debian font packages put the fonts the text tests draw with.
#pragma once

#include <filesystem>

namespace test_fonts {
inline const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline const char* kDejaVuCondensed = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
inline const char* kUnifont = "/usr/share/fonts/opentype/unifont/unifont.otf";
inline const char* kZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
// A Type 1 face: no TrueType tables at all.
inline const char* kNimbusSansType1 = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";

inline bool Present(const char* path)
{
    return std::filesystem::exists(path);
}
} // namespace test_fonts

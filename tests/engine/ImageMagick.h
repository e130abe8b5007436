// Test images made by ImageMagick, and the pixels ImageMagick reports for them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline bool haveImageMagick()
{
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

// Runs `convert <arguments>`; true when it succeeded.
inline bool imageMagick(const std::string& arguments)
{
    return std::system(("convert " + arguments + " 2>/dev/null").c_str()) == 0;
}

// A 16×12 RGBA source: red across, green down, blue diagonal, alpha across.
inline bool makeGradientSource(const std::string& path)
{
    return imageMagick("-size 16x12 xc:black -alpha set -channel R -fx 'i/w' -channel G -fx 'j/h' "
                       "-channel B -fx '(i+j)/(w+h)' -channel A -fx '0.3+0.7*i/w' +channel PNG32:" +
                       path);
}

// The file's pixels as 8-bit RGBA rows, as ImageMagick decodes them.
inline std::vector<uint8_t> imageMagickRgba(const std::string& path)
{
    const std::string raw = path + ".rgba";
    if (!imageMagick(path + " -depth 8 rgba:" + raw))
        return {};
    std::ifstream in(raw, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

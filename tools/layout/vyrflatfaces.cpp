// vyrflatfaces: reads the screenshots the client wrote (shot*.png) with the text layout beside each and
// prints every button or icon that shows a flat block instead of what it does.
//   vyrflatfaces <folder>...
// Each folder is searched with its subfolders (a whole demo's run folder, or the roads' kept pictures).
// Exits 1 on a flat face, and when no picture with its layout was found; 2 on a bad argument.
#include "gui/CTextLayout.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The tool reads PNGs with a private copy of stb, as the client's own readers do.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> pictures;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (!fs::is_directory(argv[i], error)) {
            std::fprintf(stderr, "vyrflatfaces: %s is not a folder\n", argv[i]);
            return 2;
        }
        for (const fs::directory_entry& f : fs::recursive_directory_iterator(argv[i], error))
            if (f.path().extension() == ".png" && f.path().filename().string().starts_with("shot") &&
                fs::exists(gui::CTextLayout::PathBeside(f.path().string())))
                pictures.push_back(f.path());
    }
    std::sort(pictures.begin(), pictures.end());
    std::size_t found = 0;
    for (const fs::path& png : pictures) {
        int w = 0, h = 0, channels = 0;
        stbi_uc* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
        if (!pixels) {
            std::fprintf(stderr, "vyrflatfaces: %s cannot be read: %s\n", png.string().c_str(), stbi_failure_reason());
            return 1;
        }
        for (const gui::CTextLayout::SLine& face : gui::CTextLayout::FlatFaces(
                 gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png.string())), pixels, w, h, 3)) {
            ++found;
            std::printf("%s: %s:%s (%d,%d)-(%d,%d) is a flat block\n", png.string().c_str(), face.window.c_str(),
                        face.box.c_str(), face.rect.left, face.rect.top, face.rect.right, face.rect.bottom);
        }
        stbi_image_free(pixels);
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "vyrflatfaces: no screenshot with its layout found\n");
        return 1;
    }
    std::printf("vyrflatfaces: %zu pictures, %zu flat faces\n", pictures.size(), found);
    return found == 0 ? 0 : 1;
}

// vyrtextoverlaps: reads the text layouts the client writes beside its screenshots and prints every two
// texts that cover each other, and every text another window's panel cuts, as the road cases check them.
//   vyrtextoverlaps [--cut] <layout file or folder>...
// With --cut, a text that a later picture covers only in part counts as cut under the text over it.
// A folder gives every layout in it that stands beside a PNG. Exits 1 on an overlap, and when no layout
// was found at all (a run that wrote none shows nothing); 2 on a bad argument.
#include "gui/CTextLayout.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string Describe(const gui::CTextLayout::SLine& l)
{
    return l.window + ":" + l.box + " \"" + l.text + "\" (" + std::to_string(l.rect.left) + "," +
           std::to_string(l.rect.top) + ")-(" + std::to_string(l.rect.right) + "," + std::to_string(l.rect.bottom) +
           ")";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--cut] <layout file or folder>...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> layouts;
    bool cut = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--cut") {
            cut = true;
            continue;
        }
        const fs::path given = argv[i];
        std::error_code error;
        if (fs::is_directory(given, error)) {
            for (const fs::directory_entry& f : fs::directory_iterator(given, error))
                if (f.path().extension() == ".png" && fs::exists(gui::CTextLayout::PathBeside(f.path().string())))
                    layouts.emplace_back(gui::CTextLayout::PathBeside(f.path().string()));
        } else if (fs::is_regular_file(given, error)) {
            layouts.push_back(given);
        } else {
            std::fprintf(stderr, "vyrtextoverlaps: %s is neither a layout file nor a folder\n", argv[i]);
            return 2;
        }
    }
    std::sort(layouts.begin(), layouts.end());
    std::size_t found = 0, pictures = 0;
    for (const fs::path& layout : layouts) {
        ++pictures;
        for (const gui::CTextLayout::SOverlap& o :
             gui::CTextLayout::Overlaps(gui::CTextLayout::Read(layout.string()), 2, cut)) {
            ++found;
            std::printf("%s: %s and %s overlap by %d x %d\n", layout.filename().string().c_str(), Describe(o.a).c_str(),
                        Describe(o.b).c_str(), o.width, o.height);
        }
    }
    if (pictures == 0) {
        std::fprintf(stderr, "vyrtextoverlaps: no layout found\n");
        return 1;
    }
    std::printf("vyrtextoverlaps: %zu layouts, %zu overlaps\n", pictures, found);
    return found == 0 ? 0 : 1;
}

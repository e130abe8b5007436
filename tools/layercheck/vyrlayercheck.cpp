// vyrlayercheck: fails when a library uses a higher layer, libraries form a
// cycle or a platform header shows outside port/.
//   vyrlayercheck <library list> <source root> [--nm <nm>] [--remap <from> <to>]
#include "tools/layercheck/LayerCheck.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <library list> <source root> [--nm <nm>] [--remap <from> <to>]\n", argv[0]);
        return 2;
    }
    vyrtools::LayerCheck check;
    check.SetSourceRoot(argv[2]);
    const bool loaded = check.LoadManifest(argv[1]);
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--nm") == 0 && i + 1 < argc) {
            check.SetNm(argv[++i]);
        } else if (std::strcmp(argv[i], "--remap") == 0 && i + 2 < argc) {
            check.RemapRoot(argv[i + 1], argv[i + 2]);
            i += 2;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    const bool ok = loaded && check.Run();
    for (const std::string& problem : check.Problems())
        std::printf("%s\n", problem.c_str());
    std::printf("layer check: %s (%zu problems)\n", ok ? "the tree keeps to its layers" : "FAILED",
                check.Problems().size());
    return ok ? 0 : 1;
}

// Movie manifests as found in a movie folder: keys, frame maps, labels, actions,
// layers, named calls and text boxes, then a few steps of playback.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "gui/widgets/CQelFlasher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        char folder[] = "/tmp/vyr_fuzz_movie_XXXXXX";
        if (!::mkdtemp(folder))
            return false;
        std::filesystem::current_path(folder);
        std::filesystem::create_directories("flash_cuadros/m/capa_a");
        return true;
    }();
    if (!ready)
        return 0;
    for (const char* path : {"flash_cuadros/m/manifest.txt", "flash_cuadros/m/capa_a/manifest.txt"}) {
        FILE* file = std::fopen(path, "wb");
        if (!file)
            return 0;
        if (size)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    CQelFlasher player;
    if (player.Create("flash\\m.swf", 1)) {
        player.m_nFrameCallback = size & 1;
        for (int i = 0; i < 4; ++i)
            player.Update(0.25f);
        player.GotoFrame(unsigned(size));
        player.Invoke("_root.Abrir", "1, x");
        player.SetText("_root.titulo.text", L"x");
    }
    return 0;
}

// Fuzz target over the world's script properties: the bytes as the shore-line,
// plant, water and sound-field XML files, each read by its loader from disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLResoucePackManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vyr_fuzz::Scratch scratch;
    // The files themselves, not a script pack.
    CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
    const std::string path = scratch.Write("script.xml", data, size);
    CQelPLPropertyContainer container;
    (void)container.LoadShoreLine(path.c_str());
    (void)container.LoadPlant(path.c_str());
    (void)container.LoadWater(path.c_str());
    (void)container.LoadSoundField(path.c_str(), "FIELD_SOUND_BGM");
    container.Destroy();
    return 0;
}

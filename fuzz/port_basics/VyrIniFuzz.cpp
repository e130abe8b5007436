// Fuzz target of the preferences store's two readers: vyr.ini (escaped) and
// a legacy INI imported into it. The first byte splits the input into the
// two files. What the store holds after the import is written back whole and
// must read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "port/basics/VyrConfig.h"

namespace vyrinifuzz_detail {

constexpr const char* kSections[] = {"Opciones", "Juego"};
constexpr const char* kKeys[] = {"a", "clave", "volumen", ""};

void UseScratchAsPreferences()
{
    static const bool set = [] {
        setenv("VYR_PREF_DIR", vyr_fuzz::Scratch::Get().Dir().c_str(), 1);
        return true;
    }();
    (void)set;
}

} // namespace vyrinifuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vyrinifuzz_detail;
    if (size < 1)
        return 0;
    UseScratchAsPreferences();
    const vyr_fuzz::Scratch& scratch = vyr_fuzz::Scratch::Get();
    const size_t split = data[0] * (size - 1) / 255;
    scratch.Clear();
    scratch.Write("vyr.ini", data + 1, split);
    const std::string legacy = scratch.Write("legacy.ini", data + 1 + split, size - 1 - split);

    vyr_config_detail::Download();
    std::string value;
    for (const char* section : kSections)
        for (const char* key : kKeys) {
            vyr_config::Get(section, key, value);
            vyr_config::GetInt(section, key, 7);
        }
    for (const char* section : kSections)
        vyr_config::ImportarIni(legacy, section);

    std::string before[2][4];
    bool had[2][4];
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k)
            had[s][k] = vyr_config::Get(kSections[s], kKeys[k], before[s][k]);
    vyr_config_detail::Download();
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k) {
            std::string after;
            if (vyr_config::Get(kSections[s], kKeys[k], after) != had[s][k] || (had[s][k] && after != before[s][k]))
                std::abort();
        }
    vyr_config_detail::Download();
    return 0;
}

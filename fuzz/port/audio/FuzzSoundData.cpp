// Sound bytes from outside: format recognition, the WAVE fix-up, then the
// miniaudio decoders over our copy, mixed for a moment on the silent output.
#include "port/audio/FmodShimHooks.h"
#include "port/audio/FmodSoundData.h"
#include "port/audio/fmod.hpp"

#include <cstdlib>
#include <vector>

// Debian's stb_vorbis asks for absurd sizes on crafted headers and checks the
// null it gets back; the sanitizer must answer null as the C library does.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

struct Output {
    Output()
    {
        setenv("FMODSHIM_OUTPUT", "null", 1);
        FMOD::System_Create(&system);
        FMODSHIM_System_SetClock(system, [this] { return now; });
        system->init(8, 0, nullptr);
    }
    FMOD::System* system = nullptr;
    double now = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Output output;
    std::vector<std::uint8_t> bytes(data, data + size);
    fmodshim::RecognizeFormat(bytes);
    fmodshim::ajustarDataWav(bytes);
    if (size == 0)
        return 0;

    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.length = static_cast<unsigned int>(size);
    FMOD::Sound* sound = nullptr;
    if (output.system->createSound(reinterpret_cast<const char*>(data), FMOD_OPENMEMORY | FMOD_3D, &info, &sound) !=
        FMOD_OK)
        return 0;
    FMOD::Channel* channel = nullptr;
    if (output.system->playSound(sound, nullptr, false, &channel) == FMOD_OK) {
        output.now += 0.05;
        output.system->update();
    }
    sound->release();
    return 0;
}

// gamepad.ini as any bytes: the mapping stays within its clamps.
#include "port/input/SVyrGamepadMapping.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The process id keeps parallel fuzzing processes off each other's file; the static instance
// removes it at normal exit.
struct TempFile {
    std::string path = "/tmp/vyr_fuzz_gamepad_" + std::to_string(::getpid()) + ".ini";
    ~TempFile() { std::remove(path.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFile file;
    // Opening with "wb" truncates, so no tail of a longer earlier input survives.
    if (FILE* f = std::fopen(file.path.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SVyrGamepadMapping m;
    VyrGamepad_CargarMapeoIni(file.path.c_str(), m);
    // Written as negated range tests so that a NaN fails too: its comparisons are false, and a
    // plain "below 0 or above 1" test would let it through.
    if (!(m.stick_deadzone >= 0 && m.stick_deadzone <= 1) || !(m.camera_deadzone >= 0 && m.camera_deadzone <= 1) ||
        !(m.camera_sensitivity >= 0 && m.camera_sensitivity <= 5000))
        std::abort();
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (VyrGamepad_ClaveDesdeNombre(name.c_str()) >= 0x10000)
        std::abort();
    return 0;
}

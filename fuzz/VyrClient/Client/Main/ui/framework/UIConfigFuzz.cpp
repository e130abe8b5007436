// Fuzz target of the UI configuration reader: any bytes as ".\script\UIConfig.xml",
// loaded with every telecast type.
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& scratch = vyr_fuzz::Scratch::Get();
    CVYRUIConfig config(scratch.Write("script/UIConfig.xml", data, size));
    if (config.Load())
        for (TELECAST_TYPE type : {TELECAST_TYPE_TUTORIAL, TELECAST_TYPE_SERVER_NOTIFY, TELECAST_TYPE(7)})
            config.LoadTeleCast(type);
    return 0;
}

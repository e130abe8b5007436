// Fuzz target of the language file reader: any bytes as a .dat file, read from disk
// as the client reads it, then filed as display strings.
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& scratch = vyr_fuzz::Scratch::Get();
    CDisplayParser parser(scratch.Write("local_data.dat", data, size));
    auto* strings = CDisplayStringManager::GetInstance();
    strings->Clear();
    strings->InsertOptions(parser, 0);
    for (const auto& entry : parser.GetDataMap())
        (void)strings->GetString(entry.first, 0);
    return 0;
}

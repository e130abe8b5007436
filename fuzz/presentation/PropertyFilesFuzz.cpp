// Fuzz target over the property readers: the bytes as a serialized set of
// each kind, then as an effect file read from disk.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "presentation/world/QelPLPropertyContainer.h"
#include "shared/io/QelFileSerializer.h"

namespace {

const std::string& scratchPath()
{
    // The process id in the name keeps fuzz processes running side by side from overwriting each
    // other's file.
    static const std::string path = "/tmp/vyr_fuzz_property_" + std::to_string(::getpid()) + ".eff";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One container takes all three sets and then the effect file, so each later loader also runs
    // on whatever the earlier ones left behind.
    CQelPLPropertyContainer container;
    using Loader = int (CQelPLPropertyContainer::*)(CQelFileSerializer&);
    for (Loader loader : {&CQelPLPropertyContainer::LoadCharacterSerialize,
                          &CQelPLPropertyContainer::LoadObjectSerialize, &CQelPLPropertyContainer::LoadItemSerialize}) {
        // A new serializer for each loader lets it start at the first input byte, however much the
        // previous one consumed.
        CQelFileSerializer serializer;
        serializer.In(data, static_cast<int>(size));
        (void)(container.*loader)(serializer);
    }
    if (FILE* f = std::fopen(scratchPath().c_str(), "wb")) {
        // An empty input counts as written, so the effect loader also meets an empty file; a short
        // write skips the load.
        const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
        std::fclose(f);
        if (written)
            (void)container.LoadEffect(scratchPath().c_str());
        std::remove(scratchPath().c_str());
    }
    container.Destroy();
    return 0;
}

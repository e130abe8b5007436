// Trigger script text from outside: any bytes through the tokenizer, the
// parser and the building step; every built tree is deleted again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"
#include "QelLib/Shared/QelTrigger/QelTSScrStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CQelTSEntityFactory* factory = [] {
        std::freopen("/dev/null", "w", stdout);
        auto* made = new CQelTSEntityFactory;
        made->RegisterEntityType();
        return made;
    }();
    // A copy exactly as long as the input, so a read past it is caught.
    std::vector<char> text(data, data + size);
    CQelTSScrStream stream(factory, "fuzz.t", text.empty() ? nullptr : text.data(), static_cast<int>(text.size()));
    stream.Load();
    for (CQelTSScrObject* root : stream.GetObjList())
        factory->DeleteObj(root);
    return 0;
}

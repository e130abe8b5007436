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
    // The parser's messages would drown the fuzzer's own output.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    static CQelTSEntityFactory s_factory;
    if (s_factory.GetTypes().empty())
        s_factory.RegisterEntityType();
    CQelTSEntityFactory* factory = &s_factory;
    // A copy exactly as long as the input, so a read past it is caught.
    std::vector<char> text(data, data + size);
    CQelTSScrStream stream(factory, "fuzz.t", text.empty() ? nullptr : text.data(), static_cast<int>(text.size()));
    stream.Load();
    for (CQelTSScrObject* root : stream.GetObjList())
        factory->DeleteObj(root);
    return 0;
}

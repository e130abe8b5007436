// Trigger script text from outside: any bytes through the tokenizer, the
// parser and the building step with the game's whole catalogue; every built
// tree is written back to properties and deleted again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"
#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"
#include "QelLib/Shared/QelTrigger/QelTSScrStream.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The parser's messages would drown the fuzzer's own output.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    static CVyrTSEntityFactory s_factory;
    if (s_factory.GetTypes().empty())
        s_factory.RegisterEntityType();
    CQelTSEntityFactory* factory = &s_factory;
    // A copy exactly as long as the input, so a read past it is caught.
    std::vector<char> text(data, data + size);
    CQelTSScrStream stream(factory, "fuzz.t", text.empty() ? nullptr : text.data(), static_cast<int>(text.size()));
    stream.Load();
    for (CQelTSScrObject* root : stream.GetObjList()) {
        std::vector<CQelTSScrObject*> all;
        root->MakeAllObjectList(all);
        for (CQelTSScrObject* object : all) {
            CQelTSScrProperty written;
            object->TakeScriptDataForScript(written);
        }
        factory->DeleteObj(root);
    }
    return 0;
}

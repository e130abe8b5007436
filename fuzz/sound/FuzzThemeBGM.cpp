// The theme music script from outside: any text through the XML layer and
// the entry reader.
#include "sound/mood/QelThemeBGM.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CQelThemeBGM theme;
    theme.LoadScriptFromText(text.c_str());
    theme.RegisterLiveSobject(1, 1001);
    theme.UnregiLiveSobject(1);
    return 0;
}

// The font table as the pack loader hands it over: tokens into entries, each entry's
// file looked up under the font folders.
#include <cstdint>
#include <cstring>

#include "gui/core/CComponentTokenizer.h"
#include "gui/core/CFontManager.h"

namespace {
const std::uint8_t* g_data;
std::size_t g_size;

void Loader(const char*, void** data, unsigned int* length)
{
    char* copy = new char[g_size ? g_size : 1];
    if (g_size)
        std::memcpy(copy, g_data, g_size);
    *data = copy;
    *length = static_cast<unsigned int>(g_size);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_data = data;
    g_size = size;
    gui::LinkGuiScriptLoad(&Loader);
    static gui::CFontManager* manager = new gui::CFontManager();
    manager->ParseFontData(".\\gui\\Font\\GuiFont.def");
    gui::CGuiFont* font = manager->CreateGuiFont("Default", 90, 0);
    manager->DeleteGuiFont(font);
    manager->Terminate();
    gui::UnLinkGuiScriptLoad();
    return 0;
}

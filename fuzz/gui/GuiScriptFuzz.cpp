// GUI scripts from the packs through the tokenizer and the three parsers
// of the block grammar, as the pack loader hook hands them over.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "gui/core/CComponentTokenizer.h"
#include "gui/core/CGUIFileParser.h"
#include "gui/core/CResourceFileParser.h"
#include "gui/core/CSurfaceFileParser.h"
#include "gui/GuiComponentTypes.h"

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

// Parser warnings go to the log file of the working folder: keep them out
// of the build tree.
std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder()
{
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(Folder(), ec);
}

void Prepare()
{
    if (!Folder().empty())
        return;
    char tmpl[] = "/tmp/vyr_fuzz_gui_script_XXXXXX";
    Folder() = ::mkdtemp(tmpl);
    std::filesystem::current_path(Folder());
    std::atexit(RemoveFolder);
    gui::RegisterGuiComponentTypes();
    std::atexit(gui::UnregisterGuiComponentTypes);
    gui::LinkGuiScriptLoad(&Loader);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    g_data = data;
    g_size = size;
    {
        gui::CComponentTokenizer tokenizer("fuzz.frm", true);
        while (tokenizer.GetTokenCount() > 0) {
            int offset = -1;
            tokenizer.PeekNextToken(&offset);
            tokenizer.PeekNextToken(&offset);
            tokenizer.PopToPeek();
        }
    }
    gui::CGUIFileParser components("fuzz.frm");
    gui::CSurfaceFileParser surfaces("fuzz.srf");
    gui::CResourceFileParser resources("fuzz.rsr");
    std::string error;
    components.ReadError(error);
    for (const auto& [depth, entry] : components.m_stlDepth)
        for (const auto* child : entry->listChildren)
            (void)child->strName.size();
    return 0;
}

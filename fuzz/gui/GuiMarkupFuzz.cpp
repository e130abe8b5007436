// Mark-up texts as the pack loader hands them over and as wide text from memory:
// the tokenizer, the document's tags and the meta-tag style reader.
#include <cstdint>
#include <cstring>
#include <string>

#include "gui/richtext/CHtmlDoc.h"
#include "gui/richtext/CHtmlMetaTagContainter.h"
#include "gui/richtext/CHtmlTokenizer.h"

namespace {
const std::uint8_t* g_data;
std::size_t g_size;

void Loader(const char*, void** buffer, int* size)
{
    char* copy = new char[g_size ? g_size : 1];
    if (g_size)
        std::memcpy(copy, g_data, g_size);
    *buffer = copy;
    *size = int(g_size);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_data = data;
    g_size = size;
    LinkHtmlScriptLoad(&Loader);
    {
        gui::CHtmlDoc doc;
        doc.SetHtmlFromFile(nullptr, "page.htm");
    }
    gui::CHtmlMetaTagContainter::GetInstance()->SetHtmlFromFile("metatag.htm");
    UnLinkHtmlScriptLoad();
    std::wstring wide;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        wide.push_back(wchar_t(data[i] | data[i + 1] << 8));
    gui::CHtmlDoc doc;
    doc.SetHtmlFromMemory(nullptr, wide.c_str(), int(wide.size()));
    gui::GetHtmlFromMemoryString(wide.c_str(), int(wide.size()), true);
    gui::CHtmlMetaTagContainter::GetInstance()->SetHtmlFromFile(nullptr);
    return 0;
}

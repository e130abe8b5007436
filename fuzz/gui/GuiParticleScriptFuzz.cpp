// 2-D particle scripts as the pack loader hands them over, then every group built
// into particle boxes and stepped.
#include <cstdint>
#include <cstring>

#include "gui/core/CComponent.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CParticleDoc.h"

namespace {
// The loader callback receives no user pointer, so the current input reaches it through these two
// globals, which must be set before the document loads.
const std::uint8_t* g_data;
std::size_t g_size;

void Loader(const char*, void** data, unsigned int* length)
{
    // Empty input still gets a one-byte buffer, handed over with length 0.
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
    // Loader ignores the requested name, so the path given to Load below only has to be some path;
    // the hook has to be linked before that call.
    gui::LinkGuiScriptLoad(&Loader);
    gui::CParticleDoc* doc = gui::CParticleDoc::GetInstance();
    doc->Load("gui\\particle\\VYR_2DParticle.2ps");
    gui::UnLinkGuiScriptLoad();
    gui::CComponent root(nullptr, nullptr);
    for (const char* group : {"ItemEffect", "CreateItemEffect", "a"}) {
        auto* box = new gui::CParticleBox(&root, nullptr);
        box->Load(group);
        box->Play(int(size & 1));
        // Three steps of 0.4 advance each box by 1.2 in total.
        for (int i = 0; i < 3; ++i)
            box->Update(0.4f);
    }
    return 0;
}

// Component scripts from the packs built into live widgets: every widget's
// option handler reads the script's values (sizes, counts, indices, styles),
// then the tree is destroyed. The engine runs on the no-op renderer; no fonts are
// laid out, so the handlers' own checks of the values are what runs.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/RwEngine.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/core/CGUIManager.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxDevice.h"

namespace {
const std::uint8_t* g_componentData;
std::size_t g_componentSize;

void ComponentLoader(const char*, void** data, unsigned int* length)
{
    char* copy = new char[g_componentSize ? g_componentSize : 1];
    if (g_componentSize)
        std::memcpy(copy, g_componentData, g_componentSize);
    *data = copy;
    *length = static_cast<unsigned int>(g_componentSize);
}

std::filesystem::path& ComponentFolder()
{
    static std::filesystem::path folder;
    return folder;
}

void StopComponentEngine()
{
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    _rwDeviceSetEntry(nullptr);
}

void RemoveComponentFolder()
{
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(ComponentFolder(), ec);
}

void PrepareComponents()
{
    if (!ComponentFolder().empty())
        return;
    char tmpl[] = "/tmp/vyr_fuzz_gui_components_XXXXXX";
    ComponentFolder() = ::mkdtemp(tmpl);
    std::filesystem::current_path(ComponentFolder());
    std::atexit(RemoveComponentFolder);
    RwBgfxSetBackend(1);
    RwEngineInit(nullptr, 1, 0x400000);
    RwEngineOpenParams params{nullptr};
    RwEngineOpen(&params);
    RwEngineStart();
    std::atexit(StopComponentEngine);
    gui::RegisterGuiComponentTypes();
    std::atexit(gui::UnregisterGuiComponentTypes);
    gui::LinkGuiScriptLoad(&ComponentLoader);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PrepareComponents();
    g_componentData = data;
    g_componentSize = size;
    gui::CGUIManager root(CRectangle(0, 0, 1024, 768));
    gui::CComponentManager components;
    unsigned long page = components.AddPage("gui\\fuzz.frm");
    components.CreateComponents(page, &root, nullptr);
    components.DestroyComponents(page);
    components.RemovePage(page);
    return 0;
}

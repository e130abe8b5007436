// The one list of component type names and their type classes.
#include "gui/GuiComponentTypes.h"

#include <iterator>

#include "gui/core/CComponentManager.h"
#include "gui/CComponentType_AniPanel.h"
#include "gui/CComponentType_Balloon.h"
#include "gui/CComponentType_Button.h"
#include "gui/CComponentType_ComboBox.h"
#include "gui/CComponentType_Dialog.h"
#include "gui/CComponentType_Flash.h"
#include "gui/CComponentType_Frame.h"
#include "gui/CComponentType_HtmlBox.h"
#include "gui/CComponentType_HyperTextBox.h"
#include "gui/CComponentType_InputBox.h"
#include "gui/CComponentType_ListBox.h"
#include "gui/CComponentType_MDStaticBox.h"
#include "gui/CComponentType_OutputBox.h"
#include "gui/CComponentType_Panel.h"
#include "gui/CComponentType_ParticleBox.h"
#include "gui/CComponentType_ProgressBar.h"
#include "gui/CComponentType_ScrollBar.h"
#include "gui/CComponentType_SliderBar.h"
#include "gui/CComponentType_StaticBox.h"
#include "gui/CComponentType_TabButton.h"
#include "gui/CComponentType_ToolTip.h"

namespace gui {
namespace {
// Ties each component type name to a function that makes its type object, and fills the shared
// registry CComponentManager::m_stlCompType from that table. Registering walks the table and puts
// one heap object under each name; unregistering deletes whatever the registry holds and empties
// it. The registry owns its objects, so a pointer taken from it is dead after either call.
template <typename T>
CComponentType* Make()
{
    // Ownership goes to the caller, here the registry slot, which later deletes the object through
    // the base pointer.
    return new T();
}

struct SGuiComponentType {
    const char* pszName;
    CComponentType* (*pfnMake)();
};

// Names may share a class: "inputbox" and "flashime" each get their own CComponentType_InputBox
// object.
constexpr SGuiComponentType kGuiComponentTypes[] = {
    {"frame", &Make<CComponentType_Frame>},
    {"panel", &Make<CComponentType_Panel>},
    {"anipanel", &Make<CComponentType_AniPanel>},
    {"button", &Make<CComponentType_Button>},
    {"scrollbar", &Make<CComponentType_ScrollBar>},
    {"sliderbar", &Make<CComponentType_SliderBar>},
    {"inputbox", &Make<CComponentType_InputBox>},
    {"flashime", &Make<CComponentType_InputBox>},
    {"outputbox", &Make<CComponentType_OutputBox>},
    {"hypertextbox", &Make<CComponentType_HyperTextBox>},
    {"staticbox", &Make<CComponentType_StaticBox>},
    {"dialog", &Make<CComponentType_Dialog>},
    {"progressbar", &Make<CComponentType_ProgressBar>},
    {"listbox", &Make<CComponentType_ListBox>},
    {"balloonbox", &Make<CComponentType_Balloon>},
    {"tooltipbox", &Make<CComponentType_ToolTip>},
    {"combobox", &Make<CComponentType_ComboBox>},
    {"tabbutton", &Make<CComponentType_TabButton>},
    {"mdstaticbox", &Make<CComponentType_MDStaticBox>},
    {"htmlbox", &Make<CComponentType_HtmlBox>},
    {"flash", &Make<CComponentType_Flash>},
    {"particlebox", &Make<CComponentType_ParticleBox>},
};
// Adding or dropping a row stops the build until this count is changed with it.
static_assert(std::size(kGuiComponentTypes) == 22);
} // namespace

void RegisterGuiComponentTypes()
{
    for (const SGuiComponentType& type : kGuiComponentTypes) {
        // Indexing makes a null slot for a new name and deleting null does nothing, so a first run
        // and a repeat take the same path; a repeat replaces the old object instead of leaking it.
        CComponentType*& slot = CComponentManager::m_stlCompType[type.pszName];
        delete slot;
        slot = type.pfnMake();
    }
}

void UnregisterGuiComponentTypes()
{
    for (auto& [name, type] : CComponentManager::m_stlCompType)
        delete type;
    // Drops the pointers just deleted, so a second call finds nothing to delete twice.
    CComponentManager::m_stlCompType.clear();
}
} // namespace gui

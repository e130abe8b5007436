// The component type registry and its option schemas.
#include <gtest/gtest.h>

#include <memory>

#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponent.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CComponentType.h"
#include "gui/core/CGUIFileParser.h"

// The field own is the number of option names a type has beyond the 13 common ones, so a button
// has 13 + 38 = 51. An option added to a type has to be counted here too.
TEST(GuiComponentTypes, TwentyTwoNamesAndTheirSchemaSizes)
{
    ScopedComponentTypes types;
    const struct {
        const char* name;
        size_t own;
    } cases[] = {
        {"frame", 1},       {"panel", 1},       {"anipanel", 2},    {"button", 38},      {"scrollbar", 18},
        {"sliderbar", 7},   {"inputbox", 32},   {"flashime", 32},   {"outputbox", 40},   {"hypertextbox", 14},
        {"staticbox", 26},  {"dialog", 20},     {"progressbar", 5}, {"listbox", 50},     {"balloonbox", 41},
        {"tooltipbox", 40}, {"combobox", 66},   {"tabbutton", 41},  {"mdstaticbox", 20}, {"htmlbox", 25},
        {"flash", 8},       {"particlebox", 0},
    };
    // The registry must hold as many types as the table has rows, so a new type fails here until
    // it gets its row.
    EXPECT_EQ(gui::CComponentManager::m_stlCompType.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gui::CComponentType* type = gui::CGUIFileParser::IsComponentType(c.name);
        // Ends the test on an unknown type, as the following lines go through the pointer.
        ASSERT_NE(type, nullptr);
        // sliderbar registers "surface" again: its own eight share one name with the common ones.
        EXPECT_EQ(type->m_stlOptionType.size(), 13 + c.own);
        for (const char* common : {"x", "y", "width", "height", "visible", "enabled", "tooltip", "description",
                                   "surface_file", "surface", "render_top", "priority", "clipping"})
            EXPECT_TRUE(type->HasOption(common)) << common;
        // The component base reads "tab_id" from an option set, yet no type lists it in its
        // schema. The empty name and the capital X show that names are compared whole and with
        // their case.
        EXPECT_FALSE(type->HasOption("tab_id"));
        EXPECT_FALSE(type->HasOption(""));
        EXPECT_FALSE(type->HasOption("X"));
        // Made without a parent, so nothing else would delete the widget.
        std::unique_ptr<gui::CComponent> widget(type->CreateComponent(nullptr, nullptr));
        EXPECT_NE(widget, nullptr);
    }
    // Type names are compared with their case as well, and creating by an unknown name gives null.
    EXPECT_EQ(gui::CGUIFileParser::IsComponentType("Button"), nullptr);
    EXPECT_EQ(gui::CComponentManager::CreateComponent("Button", nullptr, nullptr), nullptr);
    // The start of a real option name, here of "button", is not accepted as a match.
    EXPECT_FALSE(gui::CGUIFileParser::IsComponentType("button")->HasOption("butto"));
    // Although it sounds like a yes or no, this option is a number, unlike the next one. Reading
    // with at() makes a missing name throw instead of adding an empty entry.
    EXPECT_EQ(gui::CGUIFileParser::IsComponentType("button")->m_stlOptionType.at("toggled").nType,
              gui::CComponentType::OPTION_TYPE_NUMBER);
    EXPECT_EQ(gui::CGUIFileParser::IsComponentType("button")->m_stlOptionType.at("enablemousecapture").nType,
              gui::CComponentType::OPTION_TYPE_BOOL);
}

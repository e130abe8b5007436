#include "tools/dialogs/SkillTreeScriptWriter.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include <filesystem>
#include <fstream>

#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_dialogs_tools {

std::string SkillTreeScriptWriter::Text(const std::vector<SkillTreeNode>& nodes, const std::vector<SkillTreeLine>& lines)
{
    std::string text = "# skill tree layout\n";
    for (const SkillTreeNode& node : nodes) {
        text += node.kind + " " + node.name + "\n{\n";
        text += "    x = " + std::to_string(node.x) + ";\n";
        text += "    y = " + std::to_string(node.y) + ";\n";
        if (node.mastery)
            text += "    mastery = true;\n";
        text += "    base_skillindex = " + std::to_string(node.baseSkill) + ";\n}\n";
    }
    for (const SkillTreeLine& line : lines) {
        text += line.kind + " " + line.name + "\n{\n";
        text += "    begin_skill = " + line.begin + ";\n";
        text += "    end_skill = " + line.end + ";\n";
        if (!line.beginAttach.empty())
            text += "    begin_attachpos = " + line.beginAttach + ";\n";
        if (!line.endAttach.empty())
            text += "    end_attachpos = " + line.endAttach + ";\n";
        text += "}\n";
    }
    return text;
}

bool SkillTreeScriptWriter::Write(const std::string& folder, const std::string& file,
                                  const std::vector<SkillTreeNode>& nodes, const std::vector<SkillTreeLine>& lines)
{
    const std::filesystem::path dir = std::filesystem::path(folder) / "gui" / "skill";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir / file, std::ios::binary);
    out << Text(nodes, lines);
    return static_cast<bool>(out);
}

std::vector<SkillTreeNode> SkillTreeScriptWriter::DemoNodes()
{
    return {{"skill", "golpe", 10, 10, 2010, false},
            {"skill", "patada", 184, 10, 2030, false},
            {"skill", "onda", 97, 90, 2020, true}};
}

std::vector<SkillTreeLine> SkillTreeScriptWriter::DemoLines()
{
    return {{"upgradeline", "golpe_onda", "golpe", "onda", "", ""},
            {"optionline", "golpe_patada", "golpe", "patada", "right", "left"}};
}

namespace {

struct SkillTreeCell {
    const char* surface;
    long width, height;
    std::uint8_t r, g, b;
};

// One 8 by 8 cell of the texture page each; a surface takes its cell's inner texels.
constexpr SkillTreeCell kSkillTreeCells[] = {
    {"srfPhysicalSkillBack", 73, 55, 150, 150, 165},      {"srfPhysicalSkillLearnBack", 73, 55, 240, 150, 50},
    {"srfEnergySkillBack", 73, 55, 120, 140, 200},        {"srfEnergySkillLearnBack", 73, 55, 80, 170, 255},
    {"srfPassiveSkillBack", 73, 55, 140, 160, 140},       {"srfPassiveSkillLearnBack", 73, 55, 120, 220, 120},
    {"srfQZBSkillBack", 73, 55, 160, 140, 120},           {"srfQZBSkillLearnBack", 73, 55, 230, 190, 120},
    {"srfBlessSkillBack", 73, 55, 140, 170, 170},         {"srfBlessSkillLearnBack", 73, 55, 120, 230, 230},
    {"srfCurseSkillBack", 73, 55, 170, 130, 170},         {"srfCurseSkillLearnBack", 73, 55, 220, 110, 220},
    {"srfEtcSkillBack", 73, 55, 150, 150, 150},           {"srfEtcSkillLearnBack", 73, 55, 230, 230, 230},
    {"srfMasterySkillBack", 139, 45, 150, 150, 175},      {"srfMasterySkillLearnBack", 139, 45, 250, 200, 80},
    {"srfSPUseBtnUp", 19, 19, 90, 200, 110},              {"srfSPUseBtnDown", 19, 19, 60, 90, 70},
    {"srfSPUseBtnFocus", 19, 19, 140, 235, 160},          {"srfRPUseBtnUp", 19, 19, 200, 90, 200},
    {"srfRPUseBtnDown", 19, 19, 90, 60, 90},              {"srfRPUseBtnFocus", 19, 19, 235, 140, 235},
    {"srfLearnableSkillBack", 73, 55, 90, 225, 110},      {"srfUpgradeLineBar", 47, 20, 140, 140, 140},
    {"srfUpgradeLineBarActive", 47, 20, 255, 220, 60},    {"srfUpgradeLineArrow", 47, 29, 140, 140, 140},
    {"srfUpgradeLineArrowActive", 47, 29, 255, 220, 60},  {"srfOptionLineHorizontal", 26, 26, 140, 140, 140},
    {"srfOptionLineHorizontalActive", 26, 26, 255, 220, 60}, {"srfOptionLineVertical", 26, 26, 140, 140, 140},
    {"srfOptionLineVerticalActive", 26, 26, 255, 220, 60}, {"srfOptionLineRightDown", 26, 26, 140, 140, 140},
    {"srfOptionLineRightDownActive", 26, 26, 255, 220, 60}, {"srfOptionLineRightUp", 26, 26, 140, 140, 140},
    {"srfOptionLineRightUpActive", 26, 26, 255, 220, 60}, {"srfOptionLineLeftDown", 26, 26, 140, 140, 140},
    {"srfOptionLineLeftDownActive", 26, 26, 255, 220, 60}, {"srfOptionLineLeftUp", 26, 26, 140, 140, 140},
    {"srfOptionLineLeftUpActive", 26, 26, 255, 220, 60},
};

constexpr int kSkillTreeCell = 8;
constexpr int kSkillTreePageColumns = 8;

} // namespace

bool SkillTreeScriptWriter::WriteSkillCustomize(const std::string& folder)
{
    using vyr_guiscript::GuiPagePath;
    constexpr int count = static_cast<int>(std::size(kSkillTreeCells));
    constexpr int rows = (count + kSkillTreePageColumns - 1) / kSkillTreePageColumns;
    vyr_guiscript::GuiTexturePageWriter page(kSkillTreePageColumns * kSkillTreeCell, rows * kSkillTreeCell);
    vyr_guiscript::GuiScriptWriter surfaces;
    for (int i = 0; i < count; ++i) {
        const SkillTreeCell& cell = kSkillTreeCells[i];
        const long x = i % kSkillTreePageColumns * kSkillTreeCell, y = i / kSkillTreePageColumns * kSkillTreeCell;
        page.Fill(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + kSkillTreeCell,
                  static_cast<int>(y) + kSkillTreeCell, cell.r, cell.g, cell.b);
        surfaces.Surface(cell.surface, "SkillCustomize.rsr", "SkillTree", 0, 0, cell.width, cell.height,
                         {x + 2, y + 2, x + kSkillTreeCell - 2, y + kSkillTreeCell - 2});
    }
    surfaces.ColourSurface("srfBack", 340, 470, 22, 28, 44, 240);
    surfaces.ColourSurface("srfTreeBack", 300, 350, 14, 18, 30, 255);
    surfaces.ColourSurface("srfScrollLayout", 10, 60, 60, 66, 84);
    surfaces.ColourSurface("srfScrollSlider", 10, 20, 240, 200, 90);
    surfaces.ColourSurface("srfButtonUp", 18, 18, 56, 70, 100);
    surfaces.ColourSurface("srfButtonDown", 18, 18, 30, 120, 190);
    surfaces.ColourSurface("srfButtonFocus", 18, 18, 80, 100, 140);

    vyr_guiscript::GuiScriptWriter resources;
    resources.Resource("SkillTree", "skill_tree.png");

    vyr_guiscript::GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(60, 80, 340, 470)
                     .Text("surface_file", "SkillCustomize.srf")
                     .Text("surface", "srfBack");
    main.Child("staticbox", "stbTitle").Rect(12, 6, 240, 16).Text("font_name", "Default").Number("font_height", 90);
    for (const auto& [name, x] : {std::pair{"btnHelp", 290L}, std::pair{"btnClose", 314L}})
        main.Child("button", name)
            .Rect(x, 4, 18, 18)
            .Text("surface_file", "SkillCustomize.srf")
            .Text("surface_up", "srfButtonUp")
            .Text("surface_down", "srfButtonDown")
            .Text("surface_focus", "srfButtonFocus")
            .Text("surface_disable", "srfButtonDown");
    main.Child("tabbutton", "tabSkill").Rect(8, 28, 324, 20).Text("font_name", "Default").Number("tab_unsel_width", 80);
    main.Child("staticbox", "stbSP").Rect(12, 52, 300, 16).Text("font_name", "Default").Number("font_height", 90);
    main.Child("dialog", "dlgSkill")
        .Rect(12, 76, 300, 350)
        .Text("surface_file", "SkillCustomize.srf")
        .Text("surface", "srfTreeBack");
    main.Child("scrollbar", "scbScroll")
        .Rect(318, 76, 10, 350)
        .Number("slider_width", 10)
        .Number("slider_height", 20)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", "SkillCustomize.srf")
        .Text("layout_surface", "srfScrollLayout")
        .Text("slider_surface", "srfScrollSlider");
    const std::string root = folder.empty() ? std::string(".") : folder;
    return page.Write(root + "/texture/gui/skill_tree.png") &&
           resources.Write(GuiPagePath(folder, "SkillCustomize.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "SkillCustomize.srf")) &&
           form.Write(GuiPagePath(folder, "SkillCustomize.frm"));
}

bool SkillTreeScriptWriter::WriteSkillTreeSet(const std::string& folder)
{
    return Write(folder, "HFI_SKILL.scr", DemoNodes(), DemoLines()) && Write(folder, "ACTION_SKILL.scr", {}, {}) &&
           WriteSkillCustomize(folder);
}

} // namespace vyr_dialogs_tools

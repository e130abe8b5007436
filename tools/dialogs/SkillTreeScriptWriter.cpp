#include "tools/dialogs/SkillTreeScriptWriter.h"

#include <filesystem>
#include <fstream>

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

bool SkillTreeScriptWriter::WriteSkillTreeSet(const std::string& folder)
{
    return Write(folder, "HFI_SKILL.scr", DemoNodes(), DemoLines()) && Write(folder, "ACTION_SKILL.scr", {}, {});
}

} // namespace vyr_dialogs_tools

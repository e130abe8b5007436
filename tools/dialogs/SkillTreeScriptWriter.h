// Writes skill tree layout scripts ("gui\skill\*.scr"): one record per node
// (its kind, name, place and first skill) and one per line between two nodes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr_dialogs_tools {

struct SkillTreeNode {
    std::string kind = "skill"; // "skill", "qzb" or "action"
    std::string name;
    int x = 0, y = 0;
    std::uint32_t baseSkill = 0xFFFFFFFF;
    bool mastery = false;
};

struct SkillTreeLine {
    std::string kind = "upgradeline"; // or "optionline"
    std::string name, begin, end;
    std::string beginAttach, endAttach; // "left", "up", "right", "down"; empty for none
};

class SkillTreeScriptWriter
{
public:
    static std::string Text(const std::vector<SkillTreeNode>& nodes, const std::vector<SkillTreeLine>& lines);
    // folder/gui/skill/file, its folders made.
    static bool Write(const std::string& folder, const std::string& file, const std::vector<SkillTreeNode>& nodes,
                      const std::vector<SkillTreeLine>& lines);
    // "SkillCustomize.rsr", ".srf" and ".frm": the skill tree window's frame,
    // tabs, tree area and scroll bar, and the texture page its nodes, buttons
    // and lines are cut from (textured, so the greying of a node tints it).
    static bool WriteSkillCustomize(const std::string& folder);
    // "SkillAbilitySet.srf" and ".frm": the RP bonus setting dialog's seven
    // bonus buttons, its manual and disable choices, accept and cancel.
    static bool WriteSkillAbilitySet(const std::string& folder);
    // "SkillAbilityUse.frm" and the seven bonus movies of the RP bonus use
    // row (flash_cuadros/rpbonus_<type>), each with its "start", "disable",
    // "auto" and "end" labels.
    static bool WriteSkillAbilityUse(const std::string& folder);
    // "QZBRpUse.srf" and ".frm" with the ball and cancel movies of the combo
    // skill's RP ball dialog (flash_cuadros/qzb_ball, qzb_cancel: "start",
    // "disable" and "end", each writing its number); "QZBRpResult.frm" and
    // the result movie (flash_cuadros/qzb_ui, its "Show_QZB_UI").
    static bool WriteQZBRpUse(const std::string& folder);
    static bool WriteQZBRpResult(const std::string& folder);
    // The demo class's first tree ("HFI_SKILL.scr": a strike leading to a
    // wave, a kick beside it) and an empty action tree, with the window's pages.
    static bool WriteSkillTreeSet(const std::string& folder);
    static std::vector<SkillTreeNode> DemoNodes();
    static std::vector<SkillTreeLine> DemoLines();
};

} // namespace vyr_dialogs_tools

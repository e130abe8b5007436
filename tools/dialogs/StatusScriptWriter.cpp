// The status panels' pages: flat colours, laid out where the panels expect
// their components.
#include "tools/dialogs/StatusScriptWriter.h"

#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {

GuiScriptBlock& Surfaced(GuiScriptBlock& block, const char* surface)
{
    return block.Text("surface_file", "TargetStatus.srf").Text("surface", surface);
}

GuiScriptBlock& Texted(GuiScriptBlock& block)
{
    return block.Text("font_name", "Default").Number("font_height", 90);
}

} // namespace

bool StatusScriptWriter::WriteTargetStatus(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfTargetBack", 240, 72, 26, 18, 22, 210);
    surfaces.ColourSurface("srfTargetGaugeBack", 170, 14, 50, 36, 40, 230);
    surfaces.ColourSurface("srfTargetLpGauge", 170, 14, 230, 40, 40);
    surfaces.ColourSurface("srfTargetEpGauge", 170, 8, 60, 120, 230);
    surfaces.ColourSurface("srfTargetLevelBack", 30, 16, 70, 60, 30, 220);
    surfaces.ColourSurface("srfTargetMenu", 16, 16, 200, 180, 120);
    surfaces.ColourSurface("srfTargetIconBack", 34, 34, 26, 18, 22, 210);
    surfaces.ColourSurface("srfTargetAggroLp", 30, 4, 230, 40, 40);
    surfaces.ColourSurface("srfTargetAggroEp", 30, 4, 60, 120, 230);
    GuiScriptWriter form;
    // Centred at the top of a 1024-wide screen, as the panel keeps itself.
    auto& main = Surfaced(form.Block("dialog", "dlgTargetStatus").Rect(392, 8, 240, 72), "srfTargetBack");
    Texted(main.Child("staticbox", "sttNickName").Rect(36, 4, 160, 16));
    Texted(main.Child("staticbox", "sttJobName").Rect(18, 41, 200, 14));
    auto& lp = Surfaced(main.Child("panel", "pnlTargetLpBack").Rect(36, 22, 170, 14), "srfTargetGaugeBack");
    Surfaced(lp.Child("progressbar", "pgbTargetLpGauge").Rect(0, 0, 170, 14), "srfTargetLpGauge");
    Texted(lp.Child("staticbox", "sttTargetLp").Rect(0, 0, 170, 14)).Text("text_style", "center");
    auto& ep = Surfaced(main.Child("panel", "pnlTargetEpBack").Rect(36, 40, 170, 8), "srfTargetGaugeBack");
    Surfaced(ep.Child("progressbar", "pgbTargetEpGauge").Rect(0, 0, 170, 8), "srfTargetEpGauge");
    Texted(ep.Child("staticbox", "sttTargetEp").Rect(0, -3, 170, 14)).Text("text_style", "center");
    Surfaced(main.Child("button", "btnMenuButton").Rect(216, 4, 16, 16), "srfTargetMenu");
    Surfaced(main.Child("button", "btnShareTargetButton").Rect(216, 24, 16, 16), "srfTargetMenu");
    main.Child("panel", "pnlRaceIcon").Rect(6, 4, 24, 24);
    main.Child("panel", "pnlMobGrade").Rect(6, 32, 24, 16);
    main.Child("panel", "pnlNpcJob").Rect(6, 50, 24, 16);
    main.Child("panel", "pnlSelfattack").Rect(210, 52, 10, 10);
    main.Child("panel", "pnlfirstattack").Rect(222, 52, 10, 10);
    Texted(main.Child("staticbox", "stSelfattack").Rect(210, 52, 10, 10));
    Texted(main.Child("staticbox", "stfirstattack").Rect(222, 52, 10, 10));
    auto& level = Surfaced(main.Child("panel", "pnlPlayerLevel").Rect(206, 50, 30, 16), "srfTargetLevelBack");
    Texted(level.Child("staticbox", "stPlayerLevel").Rect(0, 0, 30, 16)).Text("text_style", "center");
    // The target of target sits beside the panel, outside it.
    Texted(form.Block("staticbox", "sttTargetName").Rect(687, 32, 120, 16));
    auto& icon = Surfaced(form.Block("panel", "pnlTargetIcon").Rect(642, 8, 34, 34), "srfTargetIconBack");
    icon.Child("panel", "btTargetIcon").Rect(2, 2, 30, 24);
    icon.Child("panel", "pnlTargetLpEdBarBack").Rect(2, 26, 30, 8);
    Surfaced(icon.Child("progressbar", "pgbTargetAggroLpGauge").Rect(2, 26, 30, 4), "srfTargetAggroLp");
    Surfaced(icon.Child("progressbar", "pgbTargetAggroEpGauge").Rect(2, 30, 30, 4), "srfTargetAggroEp");
    return surfaces.Write(GuiPagePath(folder, "TargetStatus.srf")) &&
           form.Write(GuiPagePath(folder, "TargetStatus.frm"));
}

bool StatusScriptWriter::WriteStatusSet(const std::string& folder)
{
    return WriteTargetStatus(folder) && DialogScriptWriter::WritePetBars(folder);
}

} // namespace vyr_dialogs_tools

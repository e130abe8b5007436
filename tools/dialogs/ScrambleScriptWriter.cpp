#include "tools/dialogs/ScrambleScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kScrambleStatusPage = "ScrambleStatus.srf";

GuiScriptBlock& ScramblePanel(GuiScriptBlock& parent, const std::string& name, long x, long y, long w, long h,
                              const char* surface)
{
    return parent.Child("panel", name).Rect(x, y, w, h).Text("surface_file", kScrambleStatusPage).Text("surface", surface);
}
} // namespace

bool ScrambleScriptWriter::WriteScrambleSet(const std::string& folder)
{
    return WriteScrambleStatus(folder);
}

bool ScrambleScriptWriter::WriteScrambleStatus(const std::string& folder)
{
    // The blocks' art: the dialog paints each team's block over these, the middle band between them.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDialogBack", 220, 322, 18, 20, 30, 235);
    surfaces.ColourSurface("srfStatusBackground", 208, 68, 44, 40, 30, 235);
    // Short of the gauge row, which the other block's gauge back fills: the backgrounds are painted after it.
    surfaces.ColourSurface("srfMyTeamBackground", 212, 76, 34, 64, 140, 235);
    surfaces.ColourSurface("srfEnemyTeamBackground", 212, 76, 140, 38, 38, 235);
    surfaces.ColourSurface("srfMyTeamPointGauseBack", 150, 10, 20, 30, 60);
    surfaces.ColourSurface("srfEnemyTeamPointGauseBack", 150, 10, 60, 20, 20);
    surfaces.ColourSurface("srfNoEmblem", 45, 45, 120, 120, 120);
    surfaces.ColourSurface("srfGauge", 150, 10, 236, 196, 40);
    surfaces.ColourSurface("srfPeople", 20, 16, 200, 200, 160);
    surfaces.ColourSurface("srfSeals", 20, 16, 160, 200, 200);
    surfaces.ColourSurface("srfMyTeamSeal", 24, 24, 60, 130, 240);
    surfaces.ColourSurface("srfEnemyTeamSeal", 24, 24, 230, 60, 50);
    surfaces.ColourSurface("srfNoTeamSeal", 24, 24, 150, 150, 150);
    SizedButtonSurfaces(surfaces, 14, 14);
    SizedButtonSurfaces(surfaces, 100, 20);

    // The code places every team element itself; the form gives the sizes.
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 220, 322)
                     .Text("surface_file", kScrambleStatusPage)
                     .Text("surface", "srfDialogBack");
    TextLine(main, "stbDialogName", 8, 8, 180);
    SizedButton(main, kScrambleStatusPage, "btnMinimize", 200, 8, 14, 14);
    TextLine(main, "stbTimer", 60, 138, 100).Text("text_style", "center").Number("font_height", 140);
    for (const char* team : {"My", "Enemy"}) {
        const std::string t = team;
        TextLine(main, "stb" + t + "Team_GuildName", 59, 49, 150);
        TextLine(main, "stb" + t + "TeamPeopleCount", 35, 82, 60);
        TextLine(main, "stb" + t + "TeamSealCount", 35, 100, 20);
        TextLine(main, "stb" + t + "TeamPoint", 88, 75, 120);
        ScramblePanel(main, "pnl" + t + "TeamPeopleCount", 9, 81, 20, 16, "srfPeople");
        ScramblePanel(main, "pnl" + t + "TeamSealCount", 9, 102, 20, 16, "srfSeals");
        main.Child("progressbar", "pgb" + t + "TeamPointGause")
            .Rect(58, 108, 150, 10)
            .Text("surface_file", kScrambleStatusPage)
            .Text("surface", "srfGauge");
    }
    for (int i = 0; i < 5; ++i)
        ScramblePanel(main, "pnlOwnerSeal_" + std::to_string(i), 24 + 36L * i, 164, 24, 24, "srfNoTeamSeal");
    SizedButton(main, kScrambleStatusPage, "btnJoin", 60, 296, 100, 20);

    return surfaces.Write(GuiPagePath(folder, kScrambleStatusPage)) && form.Write(GuiPagePath(folder, "ScrambleStatus.frm"));
}

} // namespace vyr_dialogs_tools

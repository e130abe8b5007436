// The in-game set's scripts, written through the GUI script writer.
#include "tools/dialogs/GameScriptWriter.h"

#include <filesystem>

#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

namespace {

using vyr_guiscript::GuiScriptWriter;

std::string GamePage(const std::string& folder, const std::string& name)
{
    const std::filesystem::path file = std::filesystem::path(folder) / "gui" / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}

} // namespace

bool GameScriptWriter::WriteCommonPages(const std::string& folder)
{
    GuiScriptWriter common;
    common.ColourSurface("srfSlotDisableEffect", 32, 32, 0, 0, 0, 128);
    common.ColourSurface("srfSlotRed", 32, 32, 255, 0, 0, 96);
    GuiScriptWriter numbers;
    for (const char* set : {"srfTimeLimit_", "srfTimeLimitWarning_"}) {
        const bool warning = std::string(set) == "srfTimeLimitWarning_";
        for (int digit = 0; digit < 10; ++digit)
            numbers.ColourSurface(set + std::to_string(digit), 24, 32, 255, warning ? 60 : 255, warning ? 60 : 255);
        numbers.ColourSurface(std::string(set) + "colon", 20, 32, 255, warning ? 60 : 255, warning ? 60 : 255);
    }
    const GuiScriptWriter empty;
    return empty.Write(GamePage(folder, "Game.rsr")) && common.Write(GamePage(folder, "GameCommon.srf")) &&
           numbers.Write(GamePage(folder, "CommonNumber.srf")) && empty.Write(GamePage(folder, "CommonNumber2.srf")) &&
           empty.Write(GamePage(folder, "CommonNumber3.srf")) &&
           empty.Write(GamePage(folder, "particle/VYR_2DParticle.srf"));
}

bool GameScriptWriter::WriteObjectClick(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackCircle", 54, 54, 40, 40, 40, 160);
    surfaces.ColourSurface("srfNeedle", 4, 24, 255, 255, 255);
    surfaces.ColourSurface("srfReflectedLight", 54, 54, 255, 255, 255, 40);
    return surfaces.Write(GamePage(folder, "ObjectClick.srf")) &&
           DialogScriptWriter::WritePlainDialog(GamePage(folder, "ObjectClick.frm"), 54, 72);
}

bool GameScriptWriter::WritePublicNotify(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 600, 40);
    main.Child("staticbox", "stbPublic")
        .Rect(0, 0, 600, 40)
        .Text("font_name", "Default")
        .Number("font_height", 140)
        .Text("text_style", "center");
    return form.Write(GamePage(folder, "PublicNotify.frm"));
}

bool GameScriptWriter::WriteTerritoryNotify(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 600, 90);
    main.Child("mdstaticbox", "mdbText")
        .Rect(0, 0, 600, 90)
        .Text("font_name", "Default")
        .Number("font_height", 200)
        .Text("font_name", "Default")
        .Number("font_height", 130);
    return form.Write(GamePage(folder, "TerritoryNotify.frm"));
}

bool GameScriptWriter::WriteResultNarration(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 800, 188);
    main.Child("flash", "flaDirection").Rect(0, 0, 800, 188);
    main.Child("htmlbox", "hbxMessage").Rect(141, 60, 520, 60);
    return form.Write(GamePage(folder, "ResultNarration.frm"));
}

bool GameScriptWriter::WriteGameSet(const std::string& folder)
{
    return WriteCommonPages(folder) && DialogScriptWriter::WriteIconPopup(folder) &&
           DialogScriptWriter::WriteCalcPopup(folder) && DialogScriptWriter::WriteBalloon(folder) &&
           DialogScriptWriter::WriteNameNotify(folder) && DialogScriptWriter::WriteBackboard(folder) &&
           WriteObjectClick(folder) && LobbyScriptWriter::WriteChannelChange(folder) &&
           DialogScriptWriter::WritePetition(folder) && DialogScriptWriter::WritePetitionSatisfaction(folder) &&
           WritePublicNotify(folder) && WriteTerritoryNotify(folder);
}

} // namespace vyr_dialogs_tools

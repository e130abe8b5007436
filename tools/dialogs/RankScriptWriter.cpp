#include "tools/dialogs/RankScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kRankingPage = "RankingGui.srf";
} // namespace

bool RankScriptWriter::WriteRankSet(const std::string& folder)
{
    return WriteRankingBoard(folder);
}

bool RankScriptWriter::WriteRankingBoard(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 660, 380, 24, 30, 46, 240);
    surfaces.ColourSurface("srfBoardBack", 636, 270, 14, 18, 28, 230);
    surfaces.ColourSurface("srfUnderLine", 612, 1, 70, 80, 110);
    surfaces.ColourSurface("srfHighLightLeft", 8, 24, 150, 110, 30, 200);
    surfaces.ColourSurface("srfHighLightCenter", 615, 24, 150, 110, 30, 200);
    surfaces.ColourSurface("srfHighLightRight", 8, 24, 150, 110, 30, 200);
    surfaces.ColourSurface("srfCompareUp", 8, 7, 80, 220, 90);
    surfaces.ColourSurface("srfCompareDown", 8, 7, 230, 70, 60);
    surfaces.ColourSurface("srfInputBack", 160, 20, 12, 14, 22);
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{80L, 22L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 660, 380)
                     .Text("surface_file", kRankingPage)
                     .Text("surface", "srfBack");
    TextLine(main, "sttTitle", 14, 10, 300);
    SizedButton(main, kRankingPage, "btnClose", 634, 8, 16, 16);
    main.Child("combobox", "cbbTitle").Rect(14, 34, 160, 20);
    TextLine(main, "stbDataLoading", 400, 36, 240);
    auto& board = main.Child("dialog", "dlgRankBattle")
                      .Rect(12, 62, 636, 270)
                      .Text("surface_file", kRankingPage)
                      .Text("surface", "srfBoardBack");
    const std::pair<const char*, std::pair<long, long>> headers[] = {
        {"stbRankBattleRank", {2, 54}},        {"stbRankBattleName", {64, 114}},
        {"stbRankBattleLevel", {190, 48}},     {"stbRankBattleClass", {240, 44}},
        {"stbRankBattleGuildName", {293, 136}}, {"stbRankBattlePoint", {432, 66}},
        {"stbRankBattleStraightWin", {500, 52}}, {"stbRankBattleCompare", {556, 70}},
    };
    for (const auto& [name, at] : headers)
        TextLine(board, name, at.first, 4, at.second).Text("text_style", "center");
    SizedButton(main, kRankingPage, "btnRankBattlePrev", 14, 344, 80, 22);
    SizedButton(main, kRankingPage, "btnRankBattleNext", 100, 344, 80, 22);
    main.Child("combobox", "cbbSearchTitle").Rect(300, 345, 110, 20);
    main.Child("inputbox", "ipbRankBattleSearch")
        .Rect(416, 345, 150, 20)
        .Text("surface_file", kRankingPage)
        .Text("surface", "srfInputBack");
    SizedButton(main, kRankingPage, "btnRankBattleSearch", 572, 344, 80, 22);
    return surfaces.Write(GuiPagePath(folder, kRankingPage)) && form.Write(GuiPagePath(folder, "RankingGui.frm"));
}

} // namespace vyr_dialogs_tools

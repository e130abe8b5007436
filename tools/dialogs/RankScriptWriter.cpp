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
    return WriteRankingBoard(folder) && WriteRBBoard(folder) && WriteRankBattleSide(folder);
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

bool RankScriptWriter::WriteRBBoard(const std::string& folder)
{
    constexpr const char* kPage = "RBBoard.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 250, 330, 24, 30, 46, 240);
    surfaces.ColourSurface("srfRBGaugeBack", 105, 13, 12, 14, 22);
    surfaces.ColourSurface("srfRBGauge", 105, 13, 230, 150, 40);
    surfaces.ColourSurface("srfFocus", 234, 24, 90, 140, 230, 110);
    surfaces.ColourSurface("srfScroll", 10, 120, 40, 46, 66);
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{74L, 22L}, std::pair{110L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 250, 330).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "sttTitle", 10, 8, 200);
    SizedButton(main, kPage, "btnClose", 228, 6, 16, 16);
    SizedButton(main, kPage, "btnHelp", 208, 6, 16, 16);
    TextLine(main, "stbBattleApplyTitle", 10, 30, 230);
    SizedButton(main, kPage, "btnIndividual", 8, 50, 74, 22);
    SizedButton(main, kPage, "btnParty", 88, 50, 74, 22);
    SizedButton(main, kPage, "btnRelay", 168, 50, 74, 22);
    main.Child("panel", "pnlRankBattleType").Rect(8, 74, 234, 2);
    TextLine(main, "stbBattleFieldTitle", 16, 108, 100);
    TextLine(main, "stbAppliedChallenger", 130, 108, 110);
    main.Child("panel", "pnlFocus").Rect(8, 129, 234, 24).Text("surface_file", kPage).Text("surface", "srfFocus");
    main.Child("scrollbar", "scbScroll").Rect(242, 129, 6, 120);
    TextLine(main, "stbRankBattleCount", 10, 80, 230);
    main.Child("staticbox", "stbInfo")
        .Rect(10, 252, 232, 34)
        .Text("font_name", "Default")
        .Number("font_height", 90);
    SizedButton(main, kPage, "btnRequestPartyMatching", 8, 296, 110, 24);
    SizedButton(main, kPage, "btnDirectEnter", 132, 296, 110, 24);
    SizedButton(main, kPage, "btnCancel", 132, 296, 110, 24);
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "RBBoard.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "RBBoard.frm"));
}

bool RankScriptWriter::WriteRankBattleSide(const std::string& folder)
{
    constexpr const char* kPage = "RankBattleSide.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfRankBattleSideIcon", 32, 32, 230, 150, 40);
    surfaces.ColourSurface("srfSideViewBack", 320, 50, 18, 22, 34, 230);
    SizedButtonSurfaces(surfaces, 14, 14);
    GuiScriptWriter icon;
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", kPage)
        .Text("surface_up", "srfRankBattleSideIcon")
        .Text("font_name", "Default");
    GuiScriptWriter view;
    auto& main =
        view.Block("dialog", "dlgMain").Rect(0, 0, 320, 50).Text("surface_file", kPage).Text("surface", "srfSideViewBack");
    SizedButton(main, kPage, "btnClose", 301, 6, 14, 14);
    main.Child("staticbox", "stbInfo").Rect(8, 8, 290, 30).Text("font_name", "Default").Number("font_height", 90);
    return surfaces.Write(GuiPagePath(folder, kPage)) && icon.Write(GuiPagePath(folder, "RankBattleSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "RankBattleSideView.frm"));
}

} // namespace vyr_dialogs_tools

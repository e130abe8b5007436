/*
 * Builds the GUI scripts of the ranking and rank battle dialogs in memory and writes them below a
 * given folder, with the Flash movies some of them play. A typical writer fills one page of
 * surfaces and one form; the form points at a surface by page file and surface name, so both sides
 * must spell them alike. Movies are tied to their boxes by file name and size. Disk writes happen
 * only in the return statements, as chains of && that stop at the first failure and leave the
 * files already written in place. The builders are locals, so no writer depends on another having
 * run.
 */
#include "tools/dialogs/RankScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include "tools/dialogs/ScrambleScriptWriter.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiPictureWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
// Serves both as the surface_file value in the form and as the name the page is written under, so
// the two cannot drift apart.
constexpr const char* kRankingPage = "RankingGui.srf";
} // namespace

// Runs the writers one after another; the first that returns false ends the chain, so the later
// dialogs, the scramble set last, are then not written at all.
bool RankScriptWriter::WriteRankSet(const std::string& folder)
{
    return WriteRankingBoard(folder) && WriteRBBoard(folder) && WriteRankBattleSide(folder) &&
           WriteRankBattleMatch(folder) && WriteGambleResult(folder) && ScrambleScriptWriter::WriteScrambleSet(folder);
}

// The surface page and the form are filled side by side, and the search button's pictures are
// added to the page after most of the form is laid out. That works because neither is written
// before the return.
bool RankScriptWriter::WriteRankingBoard(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 660, 380, 24, 30, 46, 240);
    surfaces.ColourSurface("srfBoardBack", 636, 270, 14, 18, 28, 230);
    surfaces.ColourSurface("srfUnderLine", 612, 1, 70, 80, 110);
    // The highlight comes in three pieces of equal height, 8 + 615 + 8 = 631 pixels wide together,
    // which fits inside the 636 of srfBoardBack.
    surfaces.ColourSurface("srfHighLightLeft", 8, 24, 150, 110, 30, 200);
    surfaces.ColourSurface("srfHighLightCenter", 615, 24, 150, 110, 30, 200);
    surfaces.ColourSurface("srfHighLightRight", 8, 24, 150, 110, 30, 200);
    // The arrows are pictures looked up by name among the game's pictures, unlike the flat colours
    // around them.
    PictureSurface(surfaces, "srfCompareUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicCompareUp"));
    PictureSurface(surfaces, "srfCompareDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicCompareDown"));
    surfaces.ColourSurface("srfInputBack", 160, 20, 12, 14, 22);
    // One set of faces for each button size used in this form: 16 x 16 for close, 80 x 22 for
    // previous and next. A SizedButton of another size needs its pair added here. The L suffixes
    // give every pair the type pair<long, long>; the braced list cannot be deduced from pairs of
    // mixed types.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{80L, 22L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    // Refers to the dialog block held by form, so whatever is added through main ends up in what
    // form writes.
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
    // Each entry is a name with its x and width inside dlgRankBattle, not inside the main dialog.
    // The columns must not overlap: the first covers 2 to 56 and the next starts at 64, while the
    // last ends at 556 + 70 = 626, within the board's 636.
    const std::pair<const char*, std::pair<long, long>> headers[] = {
        {"stbRankBattleRank", {2, 54}},          {"stbRankBattleName", {64, 114}},
        {"stbRankBattleLevel", {190, 48}},       {"stbRankBattleClass", {240, 44}},
        {"stbRankBattleGuildName", {293, 136}},  {"stbRankBattlePoint", {432, 66}},
        {"stbRankBattleStraightWin", {500, 52}}, {"stbRankBattleCompare", {556, 70}},
    };
    for (const auto& [name, at] : headers)
        TextLine(board, name, at.first, 4, at.second).Text("text_style", "center");
    // Previous and next share the 80 x 22 faces made above; 14 + 80 = 94 leaves 6 pixels before
    // the second button.
    SizedButton(main, kRankingPage, "btnRankBattlePrev", 14, 344, 80, 22);
    SizedButton(main, kRankingPage, "btnRankBattleNext", 100, 344, 80, 22);
    main.Child("combobox", "cbbSearchTitle").Rect(300, 345, 110, 20);
    main.Child("inputbox", "ipbRankBattleSearch")
        .Rect(416, 345, 150, 20)
        .Text("surface_file", kRankingPage)
        .Text("surface", "srfInputBack");
    // The board gives the search button no caption: its picture says what it does.
    for (const char* state : {"", "Down", "Focus"})
        PictureSurface(surfaces, std::string("srfSearch") + state, "Game.rsr",
                       GamePictureNamed(GamePictures(), std::string("PicSearch") + state));
    // Has no SizedButton faces: it names the three search pictures itself, and the disabled state
    // reuses the pressed one.
    main.Child("button", "btnRankBattleSearch")
        .Rect(572, 344, 80, 22)
        .Text("surface_file", kRankingPage)
        .Text("surface_up", "srfSearch")
        .Text("surface_down", "srfSearchDown")
        .Text("surface_focus", "srfSearchFocus")
        .Text("surface_disable", "srfSearchDown");
    return surfaces.Write(GuiPagePath(folder, kRankingPage)) && form.Write(GuiPagePath(folder, "RankingGui.frm"));
}

// Lays out the 250 x 330 board from top to bottom: title, three battle type buttons, the list area
// with its focus bar and scroll bar, the information box and the bottom buttons. It writes three
// files, the .rsr among them without any block.
bool RankScriptWriter::WriteRBBoard(const std::string& folder)
{
    constexpr const char* kPage = "RBBoard.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 250, 330, 24, 30, 46, 240);
    // Gauge and back have the same 105 x 13 size, so a full gauge covers its back exactly.
    surfaces.ColourSurface("srfRBGaugeBack", 105, 13, 12, 14, 22);
    surfaces.ColourSurface("srfRBGauge", 105, 13, 230, 150, 40);
    surfaces.ColourSurface("srfFocus", 234, 24, 90, 140, 230, 110);
    surfaces.ColourSurface("srfScroll", 10, 120, 40, 46, 66);
    // The sizes of the close and help buttons, of the three type buttons and of the bottom
    // buttons, in that order.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{74L, 22L}, std::pair{110L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 250, 330).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "sttTitle", 10, 8, 200);
    SizedButton(main, kPage, "btnClose", 228, 6, 16, 16);
    SizedButton(main, kPage, "btnHelp", 208, 6, 16, 16);
    TextLine(main, "stbBattleApplyTitle", 10, 30, 230);
    // The three type buttons step by 80 with a width of 74, so the last ends at 168 + 74 = 242,
    // level with the right edge of the panel line below them (8 + 234).
    SizedButton(main, kPage, "btnIndividual", 8, 50, 74, 22);
    SizedButton(main, kPage, "btnParty", 88, 50, 74, 22);
    SizedButton(main, kPage, "btnRelay", 168, 50, 74, 22);
    main.Child("panel", "pnlRankBattleType").Rect(8, 74, 234, 2);
    TextLine(main, "stbBattleFieldTitle", 16, 108, 100);
    TextLine(main, "stbAppliedChallenger", 130, 108, 110);
    // The focus bar starts at the same y as the scroll bar and is 24 high, so the scroll bar's 120
    // pixels span five rows of that height, down to 249. The information box starts just below, at
    // 252.
    main.Child("panel", "pnlFocus").Rect(8, 129, 234, 24).Text("surface_file", kPage).Text("surface", "srfFocus");
    ListScrollBar(main, "scbScroll", 242, 129, 6, 120);
    TextLine(main, "stbRankBattleCount", 10, 80, 230);
    main.Child("staticbox", "stbInfo").Rect(10, 252, 232, 34).Text("font_name", "Default").Number("font_height", 90);
    SizedButton(main, kPage, "btnRequestPartyMatching", 8, 296, 110, 24);
    // This button and btnCancel have the same rectangle, so moving or resizing one means doing the
    // same to the other.
    SizedButton(main, kPage, "btnDirectEnter", 132, 296, 110, 24);
    SizedButton(main, kPage, "btnCancel", 132, 296, 110, 24);
    // A writer with no blocks, written so that RBBoard.rsr exists beside the other two files.
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "RBBoard.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "RBBoard.frm"));
}

// Writes one surface page for two forms, the small icon and the wide view. Both name that page, so
// it is written before them and a failure there leaves neither form.
bool RankScriptWriter::WriteRankBattleSide(const std::string& folder)
{
    constexpr const char* kPage = "RankBattleSide.srf";
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfRankBattleSideIcon", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicRankBattleSide"));
    surfaces.ColourSurface("srfSideViewBack", 320, 50, 18, 22, 34, 230);
    SizedButtonSurfaces(surfaces, 44, 44);
    GuiScriptWriter icon;
    // Child returns the new button, so the calls that follow it in this chain set the button and
    // no longer the dialog.
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", kPage)
        .Text("surface_up", "srfRankBattleSideIcon")
        .Text("font_name", "Default");
    GuiScriptWriter view;
    auto& main = view.Block("dialog", "dlgMain")
                     .Rect(0, 0, 320, 50)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfSideViewBack");
    // Shown, the view takes the box's width and its close button becomes a 44-pixel square 4 pixels in
    // from its top right corner: its faces are that size, or they stand in a corner of it, apart from its
    // caption. The margins keep the text clear of it, and the box holds the two lines the narrower text
    // breaks into.
    SizedButton(main, kPage, "btnClose", 272, 4, 44, 44).Text("text", "X");
    // The box runs from 8 to 298 and so reaches under the close button, which starts at 272. The
    // margin of 56 ends the text at 242, clear of the button.
    main.Child("staticbox", "stbInfo")
        .Rect(8, 8, 290, 34)
        .Text("font_name", "Default")
        .Number("font_height", 90)
        .Text("text_style", "center")
        .Number("margin_x", 56);
    return surfaces.Write(GuiPagePath(folder, kPage)) && icon.Write(GuiPagePath(folder, "RankBattleSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "RankBattleSideView.frm"));
}

namespace {

using vyr_guiscript::FlashMovieWriter;

// A movie of one colour that lasts `frames` tenths of a second and then says it has ended and stops.
FlashMovieWriter RankMovie(int width, int height, int frames, std::array<int, 4> rgba)
{
    // Ten frames a second, which is what makes a frame a tenth of a second: 8 frames last 0.8
    // seconds.
    FlashMovieWriter movie(width, height, 10.0f);
    // The casts keep only the low eight bits, so each colour value has to lie between 0 and 255.
    movie.AddImage(static_cast<std::uint8_t>(rgba[0]), static_cast<std::uint8_t>(rgba[1]),
                   static_cast<std::uint8_t>(rgba[2]), static_cast<std::uint8_t>(rgba[3]));
    // Every frame shows image 0, the one just added. The frame count must be at least 1: the
    // actions below sit on index frames - 1, and a negative count would turn into a huge size
    // here.
    movie.Map(std::vector<int>(static_cast<std::size_t>(frames), 0));
    // With 8 frames, numbered 0 to 7, both actions fall on frame 7. Without the stop a Flash movie
    // starts over, and the end would be announced again on each round.
    movie.Action(frames - 1, "fscommand MovieEnd").Action(frames - 1, "stop");
    return movie;
}

// The same movie over a picture: its ground with a caption that says what the stage shows, in a light
// letter with a dark shadow under it (or dark on a light ground).
FlashMovieWriter CaptionedRankMovie(int width, int height, int frames, std::array<int, 4> rgba, const char* caption,
                                    float size, bool darkLetter = false)
{
    using vyr_guiscript::PictureColour;
    const PictureColour ground{static_cast<std::uint8_t>(rgba[0]), static_cast<std::uint8_t>(rgba[1]),
                               static_cast<std::uint8_t>(rgba[2]), static_cast<std::uint8_t>(rgba[3])};
    // The picture has the movie's own width and height, since its pixels are handed over below as
    // that movie's image.
    vyr_guiscript::GuiPictureWriter picture(width, height, ground);
    const float cx = static_cast<float>(width) / 2.0f, cy = static_cast<float>(height) / 2.0f;
    if (darkLetter) {
        picture.Caption(caption, cx, cy, size, {30, 34, 52, 255});
    } else {
        // The shadow goes first so that the letter covers it, shifted 2 pixels right and down. In
        // a 600 x 110 movie the letter is placed at 300, 55 and the shadow at 302, 57.
        picture.Caption(caption, cx + 2.0f, cy + 2.0f, size, {40, 24, 10, 200});
        picture.Caption(caption, cx, cy, size, {255, 255, 255, 255});
    }
    FlashMovieWriter movie(width, height, 10.0f);
    // The finished picture becomes image 0, which the frame map below repeats. Captions have to be
    // drawn before this call to be part of it.
    movie.AddPicture(picture.Rgba());
    movie.Map(std::vector<int>(static_cast<std::size_t>(frames), 0));
    movie.Action(frames - 1, "fscommand MovieEnd").Action(frames - 1, "stop");
    return movie;
}

// Movies go into the flash_cuadros folder and not to the GUI page path. Callers pass a lower-case
// name without extension, such as rb_title for the form's RB_Title.swf, so renaming a movie
// touches both places.
bool WriteRankMovie(const std::string& folder, const char* name, const FlashMovieWriter& movie)
{
    return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
}

} // namespace

// Writes three forms in turn: the introduction with its movies, the result with its movies, and
// the side dialog with its own surface page. Movies that need a text field or timed commands are
// built up front as locals; the captioned ones are built inside the return chain, only once it
// reaches them.
bool RankScriptWriter::WriteRankBattleMatch(const std::string& folder)
{
    // The introduction, laid out for 1024 x 768: the title across the top, the red team on the left, the
    // blue team on the right, their members under them, the versus below; the score at the top. Its
    // movies are opaque: a name plate of the world behind one would show through as a faint copy of its
    // letters in the movie's own colour.
    GuiScriptWriter direction;
    auto& main = direction.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    auto& overlay = main.Child("dialog", "dlgDirection").Rect(0, 0, 1024, 768);
    // The layout is symmetric in the 1024 width: the title leaves 212 on either side, and the team
    // boxes stand 60 from the left edge and 1024 - (584 + 380) = 60 from the right.
    overlay.Child("flash", "flaTitle").Rect(212, 70, 600, 110).Text("filename", "RB_Title.swf");
    overlay.Child("flash", "flaLirraTeam").Rect(60, 220, 380, 60).Text("filename", "RB_LirraTeam.swf");
    overlay.Child("flash", "flaTavoTeam").Rect(584, 220, 380, 60).Text("filename", "RB_TavoTeam.swf");
    for (int n = 1; n <= 5; ++n) {
        // Rows step by 50 with a height of 44: the first is at 290, the fifth at 290 + 50 * 4 =
        // 490, ending at 534, above the versus at 560.
        const long y = 290 + 50L * (n - 1);
        // The five boxes of a team play the same file and differ only in name and position.
        overlay.Child("flash", "flaLirraTeamMember" + std::to_string(n))
            .Rect(60, y, 380, 44)
            .Text("filename", "RB_LirraMember.swf");
        overlay.Child("flash", "flaTavoTeamMember" + std::to_string(n))
            .Rect(584, y, 380, 44)
            .Text("filename", "RB_TavoMember.swf");
    }
    overlay.Child("flash", "flaVS").Rect(432, 560, 160, 120).Text("filename", "RB_VS.swf");
    // A child of the main dialog and not of dlgDirection, so it is a sibling of the introduction
    // and no part of it.
    main.Child("flash", "flaScore").Rect(0, 0, 300, 70).Text("filename", "RB_Score.swf");

    FlashMovieWriter lirraMember = RankMovie(380, 44, 8, {150, 30, 30, 255});
    // The text field is added to the finished one-colour movie. It is 340 wide from x 20, which
    // leaves 20 pixels free on each side of the 380.
    lirraMember.Text(20, 8, 340, 28, 20, "ffffff", "Text_Box01");
    FlashMovieWriter tavoMember = RankMovie(380, 44, 8, {30, 60, 160, 255});
    tavoMember.Text(20, 8, 340, 28, 20, "ffffff", "Text_Box01");
    FlashMovieWriter score(300, 70, 10.0f);
    score.AddImage(20, 24, 36, 220);
    // Two frames and a stop on the second, with no MovieEnd: unlike the introduction's other
    // movies, this one never announces an end.
    score.Map({0, 0}).Action(1, "stop");

    // The result: a dark panel with a bar under it, the team names and the numbers' rows beside the centre.
    GuiScriptWriter result;
    auto& panel = result.Block("dialog", "dlgMain").Rect(0, 0, 1024, 520);
    panel.Child("flash", "flaBar").Rect(0, 280, 1024, 200).Text("filename", "RankBattle_Bar.swf");
    panel.Child("flash", "flaResult").Rect(212, 200, 600, 300).Text("filename", "RankBattle_Result.swf");
    // Shares box size, font and height among the six texts; only name, position and alignment
    // vary. Red boxes end at 176 + 200 = 376 and align right, blue ones start at 652 and align
    // left, so both lean towards the centre at 512.
    const auto name = [&panel](const char* box, long x, long y, const char* style) {
        panel.Child("staticbox", box)
            .Rect(x, y, 200, 30)
            .Text("font_name", "Default")
            .Number("font_height", 120)
            .Text("text_style", style);
    };
    name("stbBlueName", 652, 260, "left");
    name("stbRedName", 176, 260, "right");
    name("stbBlueMileage", 652, 450, "left");
    name("stbBlueRankPoint", 652, 478, "left");
    name("stbRedMileage", 176, 450, "right");
    name("stbRedRankPoint", 176, 478, "right");
    // The movie reveals the names, then each row of numbers, then the profile boxes.
    FlashMovieWriter reveal(600, 300, 10.0f);
    reveal.AddImage(16, 20, 32, 230);
    // Fourteen frames, numbered 0 to 13. Each action index below has to stay inside this range,
    // and the stop sits on the last.
    reveal.Map(std::vector<int>(14, 0));
    // The commands are cues spread over the movie: at ten frames a second the first comes on frame
    // 2, about 0.2 seconds in, and the others follow two frames apart up to frame 10. Their order
    // is the order of the reveal.
    reveal.Action(2, "fscommand TeamTextStart")
        .Action(4, "fscommand ResultTextStart")
        .Action(6, "fscommand ScoreTextStart")
        .Action(8, "fscommand BonusTextStart")
        .Action(10, "fscommand ProfileTextStart")
        .Action(13, "stop");
    FlashMovieWriter bar(1024, 200, 10.0f);
    bar.AddImage(180, 140, 40, 160);
    // The bar only stands still: it stops on its second frame and sends no command.
    bar.Map({0, 0}).Action(1, "stop");

    // The side dialog: the title and minimise, the red team's label on the left and the blue one's on
    // the right with their scores under them, and the five rivals' rows.
    constexpr const char* kInfoPage = "RankBattleInfo.srf";
    GuiScriptWriter infoSurfaces;
    infoSurfaces.ColourSurface("srfBack", 200, 240, 20, 26, 40, 230);
    // The only button size here, matching btnMinimize below.
    SizedButtonSurfaces(infoSurfaces, 14, 14);
    GuiScriptWriter info;
    auto& side =
        info.Block("dialog", "dlgMain").Rect(0, 0, 200, 240).Text("surface_file", kInfoPage).Text("surface", "srfBack");
    TextLine(side, "stbTitle", 8, 6, 160);
    SizedButton(side, kInfoPage, "btnMinimize", 180, 6, 14, 14);
    TextLine(side, "stbEnemyTeamName", 8, 34, 80).Text("text_style", "center");
    TextLine(side, "stbMyTeamName", 112, 34, 80).Text("text_style", "center");
    TextLine(side, "stbVS", 80, 64, 40).Text("text_style", "center");
    TextLine(side, "stbEnemyMember", 8, 100, 180);
    // Rows step by 22: the first is at y 124, the fifth at 124 + 88 = 212, inside the 240 high
    // dialog. Starting at x 36 with a width of 156, they end at 192, 8 pixels short of the right
    // edge.
    for (int n = 1; n <= 5; ++n)
        TextLine(side, "stbName" + std::to_string(n), 36, 124 + 22L * (n - 1), 156);

    // Every form and movie is a link in this chain, so false may mean that only a part of the set
    // exists on disk.
    return direction.Write(GuiPagePath(folder, "RBDirection.frm")) &&
           WriteRankMovie(folder, "rb_title",
                          CaptionedRankMovie(600, 110, 30, {200, 160, 40, 255}, "Combate por puestos", 40)) &&
           WriteRankMovie(folder, "rb_lirrateam", CaptionedRankMovie(380, 60, 8, {200, 40, 40, 255}, "Rojos", 30)) &&
           WriteRankMovie(folder, "rb_tavoteam", CaptionedRankMovie(380, 60, 8, {40, 90, 210, 255}, "Azules", 30)) &&
           WriteRankMovie(folder, "rb_lirramember", lirraMember) &&
           WriteRankMovie(folder, "rb_tavomember", tavoMember) &&
           WriteRankMovie(folder, "rb_vs", CaptionedRankMovie(160, 120, 12, {240, 240, 240, 255}, "VS", 64, true)) &&
           WriteRankMovie(folder, "rb_score", score) && result.Write(GuiPagePath(folder, "RBResult.frm")) &&
           WriteRankMovie(folder, "rankbattle_result", reveal) && WriteRankMovie(folder, "rankbattle_bar", bar) &&
           WriteRankMovie(folder, "rankbattle_result_npc", RankMovie(800, 188, 20, {30, 40, 60, 200})) &&
           infoSurfaces.Write(GuiPagePath(folder, kInfoPage)) && info.Write(GuiPagePath(folder, "RankBattleInfo.frm"));
}

// Writes one surface page and one form, with the slot panel, a message line and the close button
// all centred in the 560 width.
bool RankScriptWriter::WriteGambleResult(const std::string& folder)
{
    // The page the dialog builds its touch layout over: its own parts stay hidden.
    constexpr const char* kGamblePage = "QVTGambleResult.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfSlot", 40, 56, 30, 36, 58);
    surfaces.ColourSurface("srfGambleBack", 560, 470, 90, 40, 120);
    SizedButtonSurfaces(surfaces, 80, 22);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 560, 470)
                     .Text("surface_file", kGamblePage)
                     .Text("surface", "srfGambleBack");
    // The panel has exactly the 40 x 56 size of srfSlot, so a change to one belongs in the other.
    // Its x is (560 - 40) / 2 = 260.
    main.Child("panel", "panSlot").Rect(260, 100, 40, 56).Text("surface_file", kGamblePage).Text("surface", "srfSlot");
    TextLine(main, "stbMessage", 20, 200, 520);
    SizedButton(main, kGamblePage, "btnClose", 240, 420, 80, 22);
    return surfaces.Write(GuiPagePath(folder, kGamblePage)) && form.Write(GuiPagePath(folder, "QVTGambleResult.frm"));
}

} // namespace vyr_dialogs_tools

/*
 * Builds demo files for the tournament's windows: surface pages and forms through GuiScriptWriter,
 * and the Flash movies that go with them through FlashMovieWriter. The methods fill their writers
 * in memory and then write them in && chains, so the first failure ends the work and files already
 * written stay. Forms point to surfaces and movies by name alone, so a name has to agree in the
 * page, the form and the call that writes the movie. Some pages and movies are shared and are
 * written again, with the same contents, by more than one method. WriteTournamentSet runs the
 * whole set.
 */
#include "tools/dialogs/TournamentScriptWriter.h"

#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiPictureWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {

// The bracket movies' size in pixels. SPicture takes its buffer, clipping and row stride from it,
// and the slots passed to BracketPicture are chosen to fit it: sixteen slots of 47 starting at 4
// end at 756 of 760.
constexpr int kMovieW = 760;
constexpr int kMovieH = 400;

// A canvas of four bytes per pixel in the order red, green, blue, alpha, rows from the top. It
// starts as all zeros, so whatever is not filled stays fully transparent.
struct SPicture {
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(kMovieW * kMovieH * 4), 0);
    // Paints the box from (l, t) up to but not including column r and row b. The loop bounds are
    // clipped to the canvas, so a box partly or wholly outside writes nothing out of range, and an
    // empty or reversed box paints nothing. Pixels are replaced, not blended: an opaque line over
    // the translucent ground ends up opaque.
    void Fill(int l, int t, int r, int b, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb, std::uint8_t ca = 255)
    {
        for (int y = std::max(t, 0); y < std::min(b, kMovieH); ++y)
            for (int x = std::max(l, 0); x < std::min(r, kMovieW); ++x) {
                // Row offset plus column, times four bytes: pixel (27, 380) begins at (380 * 760 +
                // 27) * 4 = 1155308.
                std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kMovieW + x) * 4)];
                p[0] = cr, p[1] = cg, p[2] = cb, p[3] = ca;
            }
    }
    // Fills the box around both end points, widened by one pixel on each side, so it draws a line
    // only when the points share a column or a row. From (27, 380) to (27, 322) it paints columns
    // 26 to 28 and rows 321 to 381. The extra pixel also closes the corners where two lines meet.
    void Line(int x0, int y0, int x1, int y1)
    {
        Fill(std::min(x0, x1) - 1, std::min(y0, y1) - 1, std::max(x0, x1) + 2, std::max(y0, y1) + 2, 200, 170, 90);
    }
};

// A bracket of `entries` slots along the foot, each pair joined a level up until one remains.
std::vector<std::uint8_t> BracketPicture(int entries, int slotWidth, int left)
{
    // Works from the foot upward: xs holds the columns of the lines still open and y the height
    // they have reached. `entries` has to be a power of two and at least one, since an odd line at
    // any level gets no partner and drops out, and the last line needs one column left.
    SPicture pic;
    pic.Fill(0, 0, kMovieW, kMovieH, 20, 24, 40, 235);
    // The centre of each slot. With 16 slots of 47 from 4 they run 27, 74, 121 and so on to 732;
    // with 4 slots of 186 from 11 they are 104, 290, 476 and 662.
    std::vector<int> xs;
    for (int i = 0; i < entries; ++i)
        xs.push_back(left + slotWidth * i + slotWidth / 2);
    int y = 380;
    // The height of one round, picked so that all rounds fit above the foot. Sixteen entries take
    // four rounds of 58, from 380 up to 148; four entries take two rounds of 120, from 380 up to
    // 140.
    const int step = entries > 4 ? 58 : 120;
    while (xs.size() > 1) {
        std::vector<int> up;
        // Each pair gets two uprights and a bar across their tops. The bar's middle becomes the
        // column of the winner's line in the next round: 27 and 74 give 50, as the division drops
        // the half.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            pic.Line(xs[i], y, xs[i], y - step);
            pic.Line(xs[i + 1], y, xs[i + 1], y - step);
            pic.Line(xs[i], y - step, xs[i + 1], y - step);
            up.push_back((xs[i] + xs[i + 1]) / 2);
        }
        // The next round starts where these bars lie, so the columns and the height have to move
        // together.
        xs = up;
        y -= step;
    }
    // The champion's short stub above the last bar; with sixteen entries it runs from 148 to 128.
    pic.Line(xs[0], y, xs[0], y - 20);
    return pic.rgba;
}

// Takes the picture by value and moves it into the movie, so the large buffer is not copied again.
// The movie has two frames of that one picture. The second, numbered 1 since frames count from
// zero, sends TextStart and then stops, so the command goes out once.
bool WriteMovie(const std::string& folder, const std::string& name, std::vector<std::uint8_t> picture)
{
    vyr_guiscript::FlashMovieWriter movie(kMovieW, kMovieH, 8.0f);
    movie.AddPicture(std::move(picture));
    // The names come out once the page has played its first frame.
    movie.Map({0, 0});
    movie.Action(1, "fscommand TextStart\t");
    movie.Action(1, "stop");
    return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
}

// A band of one colour that lasts `frames` tenths of a second, then says it ended and stops; a text
// movie says when its text shows and when it goes.
vyr_guiscript::FlashMovieWriter Band(int width, int height, int frames, std::array<std::uint8_t, 4> rgba,
                                     bool text = false, const char* caption = nullptr)
{
    // The third argument is the frame rate; ten a second is what makes `frames` count tenths, so
    // Band(500, 120, 12, ...) lasts 1.2 seconds.
    vyr_guiscript::FlashMovieWriter movie(width, height, 10.0f);
    if (caption) {
        // A banner says what it announces: white letters with a dark shadow across its middle.
        vyr_guiscript::GuiPictureWriter picture(width, height, rgba);
        const float cx = static_cast<float>(width) / 2.0f, cy = static_cast<float>(height) / 2.0f;
        // The shadow goes first, two pixels right and down, and the white letters over it; in the
        // other order the shadow would cover the letters.
        picture.Caption(caption, cx + 2.0f, cy + 2.0f, 40.0f, {40, 24, 10, 200});
        picture.Caption(caption, cx, cy, 40.0f, {255, 255, 255, 255});
        movie.AddPicture(picture.Rgba());
    } else {
        movie.AddImage(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    // One entry for each frame, naming the picture it shows by the order in which pictures were
    // added. There is one picture here, so each entry is 0.
    movie.Map(std::vector<int>(static_cast<std::size_t>(frames), 0));
    // A text movie needs at least four frames for its text to go after it has shown. With 40
    // frames the text shows at frame 1, goes at 38, and the movie ends at 39, one frame later.
    if (text)
        movie.Action(1, "fscommand TextStart\t").Action(frames - 2, "fscommand TextEnd\t");
    // Both actions sit on the last frame, the command ahead of the stop. The last frame is frames
    // - 1 because they count from zero.
    movie.Action(frames - 1, "fscommand MovieEnd").Action(frames - 1, "stop");
    return movie;
}

// A screen-sized team title: its band where the team's panel shows (left for red, right for blue).
vyr_guiscript::FlashMovieWriter TeamTitle(bool blue, int frames)
{
    // The size of the flaBlueTeam and flaRedTeam boxes in the direction forms, so a picture pixel
    // falls on one pixel of the box. The boxes start at y 104, which puts the band's top at 104 +
    // 227 = 331 on the 768 high dialog.
    constexpr int kW = 1024, kH = 560;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kW * kH * 4), 0);
    // Both bands are 390 wide: red covers columns 10 to 399 and blue 615 to 1004. The rest of the
    // picture stays transparent, so one title does not hide the other's side.
    const int left = blue ? 615 : 10, top = 227;
    for (int y = top; y < top + 220; ++y)
        for (int x = left; x < left + 390; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kW + x) * 4)];
            p[0] = blue ? 30 : 170, p[1] = blue ? 70 : 30, p[2] = blue ? 180 : 30, p[3] = 230;
        }
    vyr_guiscript::FlashMovieWriter movie(kW, kH, 10.0f);
    movie.AddPicture(std::move(rgba));
    movie.Map(std::vector<int>(static_cast<std::size_t>(frames), 0));
    // Unlike Band, a title sends no MovieEnd: it announces its text at frame 1 and then holds on
    // its last frame.
    movie.Action(1, "fscommand TextStart\t").Action(frames - 1, "stop");
    return movie;
}

// Writes a finished movie into the same subfolder as WriteMovie. Names are passed in lower case
// and without an extension: a form's "QVT_Ready.swf" goes with "qvt_ready" here.
bool WriteBand(const std::string& folder, const char* name, const vyr_guiscript::FlashMovieWriter& movie)
{
    return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
}

// The knock-out's and the final's side dialog, one surface page for both:
// the title and minimise, red's label left and blue's right with their scores
// under them, and the five rivals' rows.
// The match side dialogs' shared page: their back, the minimize button and the preliminary's bars.
bool WriteMatchInfoPage(const std::string& folder)
{
    // One page serves three forms and is written afresh by each method that needs it, so each
    // method's output is complete by itself. Whatever one form needs has to stay here even if the
    // others do not use it; otherwise the method run last would leave a page that lacks it.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 200, 240, 22, 28, 48, 230);
    surfaces.ColourSurface("srfMemberBar", 60, 6, 80, 200, 110);
    surfaces.ColourSurface("srfKilledBar", 60, 6, 220, 60, 60);
    surfaces.ColourSurface("srfCaption", 80, 14, 40, 50, 80);
    SizedButtonSurfaces(surfaces, 14, 14);
    return surfaces.Write(GuiPagePath(folder, "TolvarMatchInfo.srf"));
}

// Writes one layout under the given form name. The knock-out's and the final's dialogs both come
// from here, so a change to a position or a component name reaches both.
bool WriteMatchInfoSide(const std::string& folder, const char* formName)
{
    constexpr const char* kPage = "TolvarMatchInfo.srf";
    GuiScriptWriter form;
    auto& side =
        form.Block("dialog", "dlgMain").Rect(0, 0, 200, 240).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(side, "stbTitle", 8, 6, 160);
    SizedButton(side, kPage, "btnMinimize", 180, 6, 14, 14);
    TextLine(side, "stbRedTeamName", 8, 34, 80).Text("text_style", "center");
    TextLine(side, "stbBlueTeamName", 112, 34, 80).Text("text_style", "center");
    TextLine(side, "stbVS", 80, 64, 40).Text("text_style", "center");
    TextLine(side, "stbEnemyMember", 8, 100, 180);
    // Rows are numbered from 1 and stand 22 apart, at y 124, 146, 168, 190 and 212, which keeps
    // the fifth inside the 240 high dialog.
    for (int n = 1; n <= 5; ++n)
        TextLine(side, "stbName" + std::to_string(n), 36, 124 + 22L * (n - 1), 156);
    return WriteMatchInfoPage(folder) && form.Write(GuiPagePath(folder, formName));
}

} // namespace

// The strip shown over a watched match. Red sits 10 from the left edge and blue 10 from the right,
// as 380 + 150 = 530 of 540, so the middle stays free for the score.
bool TournamentScriptWriter::WriteObserverVersus(const std::string& folder)
{
    constexpr const char* kPage = "QVTMatchObserverVersusGui.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 540, 110, 20, 24, 40, 220);
    surfaces.ColourSurface("srfRed", 150, 30, 170, 40, 40, 235);
    surfaces.ColourSurface("srfBlue", 150, 30, 40, 70, 180, 235);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 540, 110).Text("surface_file", kPage).Text("surface", "srfBack");
    main.Child("panel", "pnlRedPanel").Rect(10, 74, 150, 30).Text("surface_file", kPage).Text("surface", "srfRed");
    main.Child("panel", "pnlBluePanel").Rect(380, 74, 150, 30).Text("surface_file", kPage).Text("surface", "srfBlue");
    // The team names are text boxes of their own laid over the coloured panels at the same x. At y
    // 78 and 22 high they leave 4 pixels above and below inside the panels' 74 to 104.
    for (const auto& [name, x] : {std::pair{"stbRedTeam", 10L}, std::pair{"stbBlueTeam", 380L}})
        main.Child("staticbox", name)
            .Rect(x, 78, 150, 22)
            .Text("font_name", "Default")
            .Number("font_height", 110)
            .Text("text_style", "center");
    // Covers the whole dialog and names no surface, so the script gives it a place but no picture.
    main.Child("panel", "pnlScore").Rect(0, 0, 540, 110);
    return surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "QVTMatchObserverVersusGui.frm"));
}

// The layout and the shared page both come from WriteMatchInfoSide; the form's name is the one
// thing chosen here.
bool TournamentScriptWriter::WriteMajorMatchInfo(const std::string& folder)
{
    return WriteMatchInfoSide(folder, "TolvarMajorMatchInfo.frm");
}

// Lays out its own form, as the preliminary has counters and two bars per row that the other side
// dialogs lack, but takes its surfaces from the shared match info page.
bool TournamentScriptWriter::WriteMinorMatchInfo(const std::string& folder)
{
    constexpr const char* kPage = "TolvarMatchInfo.srf";
    GuiScriptWriter form;
    // The counters' digits hang from (38, 68) and (127, 68); their captions sit under them.
    auto& side =
        form.Block("dialog", "dlgMain").Rect(0, 0, 200, 240).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(side, "stbTitle", 8, 6, 160);
    SizedButton(side, kPage, "btnMinimize", 180, 6, 14, 14);
    // Each heading is a caption strip with a text box over it at the same place. The strip's 80 by
    // 14 has to match srfCaption on the shared page.
    for (const auto& [panel, box, x] :
         {std::tuple{"pnlSurvivedEnemy", "stbSurvivedPlayer", 8L}, std::tuple{"pnlKilledEnemy", "stbAllPlayer", 98L}}) {
        side.Child("panel", panel).Rect(x, 34, 80, 14).Text("surface_file", kPage).Text("surface", "srfCaption");
        TextLine(side, box, x, 34, 80).Text("text_style", "center");
    }
    TextLine(side, "stbEnemyMemberTitle", 8, 96, 120);
    TextLine(side, "stbKOCountTitle", 140, 96, 52).Text("text_style", "right");
    for (int n = 1; n <= 5; ++n) {
        // Rows stand 24 apart from 116 to 212. In each the text starts at y and the bars at y +
        // 16, 6 high, so the first row's bars end at 138, two pixels above the second row, and the
        // last ones end at 234 of 240.
        const long y = 116 + 24L * (n - 1);
        const std::string i = std::to_string(n);
        TextLine(side, "stbName" + i, 8, y, 120);
        TextLine(side, "stbKillCount" + i, 140, y, 52).Text("text_style", "right");
        // The two bars lie end to end under the name, from 8 to 68 and from 72 to 132, clear of
        // the kill count that starts at 140.
        side.Child("progressbar", "pgbTeamMember" + i)
            .Rect(8, y + 16, 60, 6)
            .Text("surface_file", kPage)
            .Text("surface", "srfMemberBar");
        side.Child("progressbar", "pgbKilledTeamMember" + i)
            .Rect(72, y + 16, 60, 6)
            .Text("surface_file", kPage)
            .Text("surface", "srfKilledBar");
    }
    return WriteMatchInfoPage(folder) && form.Write(GuiPagePath(folder, "TolvarMinorMatchInfo.frm"));
}

// Writes a page and a form for each side, blue first. The two differ in their file names and in
// the back's colour; sizes and component names are the same, so one layout serves both.
bool TournamentScriptWriter::WriteIndividualObservers(const std::string& folder)
{
    bool ok = true;
    for (const bool blue : {true, false}) {
        const std::string name = blue ? "QVTMatchIndiObBlueGui" : "QVTMatchIndiObRedGui";
        const std::string page = name + ".srf";
        GuiScriptWriter surfaces;
        surfaces.ColourSurface("srfBack", 260, 70, blue ? 24 : 60, 30, blue ? 70 : 30, 225);
        surfaces.ColourSurface("srfGaugeBack", 170, 12, 10, 10, 14);
        surfaces.ColourSurface("srfLPGauge", 170, 12, 220, 50, 40);
        surfaces.ColourSurface("srfEPGauge", 170, 12, 50, 110, 230);
        GuiScriptWriter form;
        // Gives a block its surface from this side's page and hands the same block back for
        // further calls. The return type has to be spelled out as a reference: a deduced one would
        // return a copy, not the block that belongs to the form.
        auto surfaced = [&page](vyr_guiscript::GuiScriptBlock& block,
                                const char* surface) -> vyr_guiscript::GuiScriptBlock& {
            return block.Text("surface_file", page).Text("surface", surface);
        };
        auto& main = surfaced(form.Block("dialog", "dlgMain").Rect(0, 0, 260, 70), "srfBack");
        TextLine(main, "stbName", 10, 6, 180);
        TextLine(main, "stbLevel", 200, 6, 50).Text("text_style", "right");
        // Each gauge is a dark panel and a progress bar on exactly the same rectangle, so the
        // panel is what shows where the bar is not filled. Move or resize them together, along
        // with the surfaces of 170 by 12.
        surfaced(main.Child("panel", "pnlLPBack").Rect(80, 30, 170, 12), "srfGaugeBack");
        surfaced(main.Child("progressbar", "pgbLP").Rect(80, 30, 170, 12), "srfLPGauge");
        surfaced(main.Child("panel", "pnlEPBack").Rect(80, 48, 170, 12), "srfGaugeBack");
        surfaced(main.Child("progressbar", "pgbEP").Rect(80, 48, 170, 12), "srfEPGauge");
        TextLine(main, "stbLP", 10, 28, 68);
        TextLine(main, "stbEP", 10, 46, 68);
        // Once a write has failed, ok stays false and the && keeps the next pass from writing,
        // though it still builds its scripts.
        ok = ok && surfaces.Write(GuiPagePath(folder, page)) && form.Write(GuiPagePath(folder, name + ".frm"));
    }
    return ok;
}

// The small plates of the team match, built in the same way as the individual ones. Their gauge
// names are spelled Lp and Ep here but LP and EP there; within each dialog the page and the form
// agree, so the two spellings are not to be mixed.
bool TournamentScriptWriter::WriteTeamObservers(const std::string& folder)
{
    bool ok = true;
    for (const bool blue : {true, false}) {
        const std::string name = blue ? "QVTMatchTeamObBlueGui" : "QVTMatchTeamObRedGui";
        const std::string page = name + ".srf";
        GuiScriptWriter surfaces;
        surfaces.ColourSurface("srfBack", 127, 45, blue ? 24 : 60, 30, blue ? 70 : 30, 225);
        surfaces.ColourSurface("srfGaugeBack", 100, 7, 10, 10, 14);
        surfaces.ColourSurface("srfLpGauge", 100, 7, 220, 50, 40);
        surfaces.ColourSurface("srfEpGauge", 100, 7, 50, 110, 230);
        GuiScriptWriter form;
        auto surfaced = [&page](vyr_guiscript::GuiScriptBlock& block,
                                const char* surface) -> vyr_guiscript::GuiScriptBlock& {
            return block.Text("surface_file", page).Text("surface", surface);
        };
        auto& main = surfaced(form.Block("dialog", "dlgMain").Rect(0, 0, 127, 45), "srfBack");
        // The top row uses nearly the full 127: class icon 3 to 22, name 25 to 95, level 95 to
        // 115, leader mark 116 to 124. A wider name would run into the level.
        main.Child("panel", "pnlClass").Rect(3, 3, 19, 19);
        main.Child("panel", "pnlLeader").Rect(116, 3, 8, 8);
        TextLine(main, "stbName", 25, 3, 70);
        TextLine(main, "stbLevel", 95, 3, 20).Text("text_style", "right");
        // Back and bar again share one rectangle. The gauges are 7 high at y 25 and 35, which
        // leaves 3 pixels between them and 3 below the second.
        surfaced(main.Child("panel", "pnlLpBack").Rect(24, 25, 100, 7), "srfGaugeBack");
        surfaced(main.Child("progressbar", "pgbLp").Rect(24, 25, 100, 7), "srfLpGauge");
        surfaced(main.Child("panel", "pnlEpBack").Rect(24, 35, 100, 7), "srfGaugeBack");
        surfaced(main.Child("progressbar", "pgbEp").Rect(24, 35, 100, 7), "srfEpGauge");
        ok = ok && surfaces.Write(GuiPagePath(folder, page)) && form.Write(GuiPagePath(folder, name + ".frm"));
    }
    return ok;
}

// The result dialogs' one surface page: the preliminary's and the knock-out's both take their slot's back from it.
static bool WriteResultPage(const std::string& folder)
{
    // Both result methods call this with the same outcome, so either can run alone and running
    // both does no harm.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfSlotBack", 32, 32, 60, 60, 80, 230);
    return surfaces.Write(GuiPagePath(folder, "TolvarResult.srf"));
}

bool TournamentScriptWriter::WriteMinorResult(const std::string& folder)
{
    // Laid out as the numbers' anchors and the slot expect: the rows' numbers end at x 789.
    GuiScriptWriter form;
    // The form has the same 820 by 520 as the result movie, so the movie's pixels and the dialog's
    // coordinates are the same. The winner's box is centred on it: 260 + 300 / 2 = 410.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 820, 520);
    main.Child("flash", "flaBar").Rect(0, 260, 820, 200).Text("filename", "QVT_Result_Bar.swf");
    main.Child("flash", "flaResult").Rect(0, 0, 820, 520).Text("filename", "QVT_Minor_Result.swf");
    main.Child("staticbox", "stbWinner")
        .Rect(260, 200, 300, 36)
        .Text("font_name", "Default")
        .Number("font_height", 160)
        .Text("text_style", "center");
    // The result reveals the item, then the winner bonus, kill bonus, base points and total.
    vyr_guiscript::FlashMovieWriter result(820, 520, 10.0f);
    // Becomes picture 0, fully transparent, and the panel added below becomes picture 1. The map
    // refers to the panel by that number, so taking this call out would shift it.
    result.AddImage(0, 0, 0, 0);
    {
        constexpr int kW = 820, kH = 520;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kW * kH * 4), 0);
        // The panel behind the numbers, columns 540 to 809 and rows 270 to 509. The rows' numbers
        // end at 789, about 20 pixels inside its right edge.
        for (int y = 270; y < 510; ++y)
            for (int x = 540; x < 810; ++x) {
                std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kW + x) * 4)];
                p[0] = 24, p[1] = 30, p[2] = 52, p[3] = 235;
            }
        result.AddPicture(std::move(rgba));
    }
    // Sixteen frames, all showing picture 1, the panel. The reveals come two frames apart, at 2,
    // 4, 6, 8 and 10, which is 0.2 seconds each at ten frames a second; the movie stops on the
    // last frame, 15.
    result.Map(std::vector<int>(16, 1));
    result.Action(1, "fscommand TextWinnerStart\t")
        .Action(2, "fscommand TextEnd1\t")
        .Action(4, "fscommand TextEnd2\t")
        .Action(6, "fscommand TextEnd3\t")
        .Action(8, "fscommand TextEnd4\t")
        .Action(10, "fscommand TextEnd5\t")
        .Action(15, "stop");
    // The bar and the qvt_matchfinish_npc movie are also written by WriteMatchResult under the
    // same names. Keep the arguments equal in both places, or the look will depend on which method
    // ran last.
    return WriteResultPage(folder) && form.Write(GuiPagePath(folder, "TolvarMinorResult.frm")) &&
           WriteBand(folder, "qvt_minor_result", result) &&
           WriteBand(folder, "qvt_result_bar", Band(820, 200, 2, {180, 140, 40, 150})) &&
           WriteBand(folder, "qvt_matchfinish_npc", Band(800, 188, 20, {30, 40, 60, 200}));
}

bool TournamentScriptWriter::WriteMatchResult(const std::string& folder)
{
    // Laid out as the dialog's anchors expect: blue's numbers start at x 652 and its slot at 657, red's end
    // at 376 and its slot at 341; the names over them, each fighter's level and record beside the slots.
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 520);
    main.Child("flash", "flaBar").Rect(0, 270, 1024, 200).Text("filename", "QVT_Result_Bar.swf");
    main.Child("flash", "flaResult").Rect(0, 0, 1024, 520).Text("filename", "QVT_Match_Result.swf");
    // Adds a text box 250 wide. For right-aligned text the edge that matters is x + 250, so red's
    // x has to be worked back from where its text should end.
    const auto box = [&main](const char* name, long x, long y, long height, long font, const char* style) {
        main.Child("staticbox", name)
            .Rect(x, y, 250, height)
            .Text("font_name", "Default")
            .Number("font_height", font)
            .Text("text_style", style);
    };
    // Blue's name starts at 652, right where its numbers start. Red's starts at 126, so that with
    // right alignment it ends at 126 + 250 = 376, where its numbers end.
    box("stbBlueName", 652, 252, 36, 160, "left");
    box("stbRedName", 126, 252, 36, 160, "right");
    box("stbBlueInfo1", 700, 412, 18, 100, "left");
    // The info lines keep 11 pixels from the 32 wide slots on both sides: blue's slot ends at 657
    // + 32 = 689 and its text starts at 700; red's text ends at 80 + 250 = 330 and its slot starts
    // at 341.
    box("stbBlueInfo2", 700, 431, 18, 100, "left");
    box("stbRedInfo1", 80, 412, 18, 100, "right");
    box("stbRedInfo2", 80, 431, 18, 100, "right");
    // The panel behind both sides; the movie reveals the names, scores, points, bonuses, rewards and info.
    constexpr int kW = 1024, kH = 520;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kW * kH * 4), 0);
    // The panel spans columns 60 to 963 and rows 240 to 459, which takes in the names from y 252
    // and the last info line, which ends at 431 + 18 = 449.
    for (int y = 240; y < 460; ++y)
        for (int x = 60; x < 964; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kW + x) * 4)];
            p[0] = 40, p[1] = 22, p[2] = 46, p[3] = 255;
        }
    vyr_guiscript::FlashMovieWriter result(kW, kH, 10.0f);
    result.AddPicture(std::move(rgba));
    // Here the panel is the first and sole picture, so the frames name 0. The six reveals come one
    // frame apart, from 1 to 6, and the last of the ten frames stops the movie.
    result.Map(std::vector<int>(10, 0));
    result.Action(1, "fscommand TeamTextStart\t")
        .Action(2, "fscommand ResultTextStart\t")
        .Action(3, "fscommand ScoreTextStart\t")
        .Action(4, "fscommand BonusTextStart\t")
        .Action(5, "fscommand RewardTextStart\t")
        .Action(6, "fscommand InfoTextStart\t")
        .Action(9, "stop");
    return WriteResultPage(folder) && form.Write(GuiPagePath(folder, "TolvarResult.frm")) &&
           WriteBand(folder, "qvt_match_result", result) &&
           WriteBand(folder, "qvt_result_bar", Band(820, 200, 2, {180, 140, 40, 150})) &&
           WriteBand(folder, "qvt_matchfinish_npc", Band(800, 188, 20, {30, 40, 60, 200}));
}

bool TournamentScriptWriter::WriteMatchDirections(const std::string& folder)
{
    // The preliminary's: the banners in the middle, the winner with the team's name across it.
    GuiScriptWriter minor;
    auto& minorMain = minor.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    // The banners are centred on the 1024 by 768 dialog: 212 + 600 / 2 and 262 + 500 / 2 are both
    // 512, and 324 + 120 / 2 is 384. They overlap, so they are meant to be seen one after another.
    minorMain.Child("flash", "flaOne").Rect(212, 324, 600, 120).Text("filename", "QVT_Pleasewait.swf");
    minorMain.Child("flash", "flaFirst").Rect(262, 324, 500, 120).Text("filename", "QVT_Ready.swf");
    minorMain.Child("flash", "flaSecond").Rect(262, 324, 500, 120).Text("filename", "QVT_Start.swf");
    minorMain.Child("flash", "flaEnd").Rect(212, 324, 600, 120).Text("filename", "QVT_End.swf");
    minorMain.Child("flash", "flaWinner").Rect(212, 304, 600, 160).Text("filename", "QVT_Winner.swf");
    // Centred on the winner's band, 364 + 40 / 2 = 384 like 304 + 160 / 2. The band has no caption
    // of its own and is written as a text movie, whose commands tell when the name over it shows
    // and goes.
    minorMain.Child("staticbox", "stbWinner")
        .Rect(262, 364, 500, 40)
        .Text("font_name", "Default")
        .Number("font_height", 180)
        .Text("text_style", "center");
    // The knock-out's: the banners, both team titles over the whole height, the score at the top.
    GuiScriptWriter major;
    auto& majorMain = major.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    majorMain.Child("flash", "flaOne").Rect(212, 324, 600, 120).Text("filename", "QVT_Pleasewait.swf");
    // The form names round 1's movie; the loop at the end of this method writes rounds 1 to 5 in
    // the same size, so each of them fits this box.
    majorMain.Child("flash", "flaFirst").Rect(262, 324, 500, 120).Text("filename", "QVT_Normal_Round1.swf");
    majorMain.Child("flash", "flaSecond").Rect(262, 324, 500, 120).Text("filename", "QVT_Normal_Round_start.swf");
    majorMain.Child("flash", "flaBlueTeam").Rect(0, 104, 1024, 560).Text("filename", "QVT_Normal_Title_Blue.swf");
    majorMain.Child("flash", "flaRedTeam").Rect(0, 104, 1024, 560).Text("filename", "QVT_Normal_Title_Red.swf");
    majorMain.Child("flash", "flaScore").Rect(412, 20, 200, 60).Text("filename", "QVT_Normal_Round_Counter.swf");
    // A plain ground for the score: two frames that stop at the second and send no command. Its
    // 200 by 60 matches flaScore's box.
    vyr_guiscript::FlashMovieWriter counter(200, 60, 10.0f);
    counter.AddImage(20, 24, 36, 220);
    counter.Map({0, 0}).Action(1, "stop");

    // The inverted exclamation mark is given as its two UTF-8 bytes in a literal of its own.
    // Joined to the next one, the hex escape would go on into the word, since A, d and e are hex
    // digits too.
    bool ok = minor.Write(GuiPagePath(folder, "TolvarMinorDirection.frm")) &&
              major.Write(GuiPagePath(folder, "TolvarMajorDirection.frm")) &&
              WriteBand(folder, "qvt_pleasewait", Band(600, 120, 30, {90, 90, 110, 230}, false, "Espera a tu rival")) &&
              WriteBand(folder, "qvt_preliminary", Band(600, 120, 30, {200, 150, 30, 235}, false, "Fase previa")) &&
              WriteBand(folder, "qvt_ready", Band(500, 120, 12, {40, 160, 60, 235}, false, "Preparados")) &&
              WriteBand(folder, "qvt_start",
                        Band(500, 120, 12, {220, 60, 40, 235}, false,
                             "\xC2\xA1"
                             "Adelante!")) &&
              WriteBand(folder, "qvt_end", Band(600, 120, 20, {120, 40, 160, 235}, false, "Fin del combate")) &&
              WriteBand(folder, "qvt_winner", Band(600, 160, 40, {200, 170, 40, 235}, true)) &&
              WriteBand(folder, "qvt_normal_title_blue", TeamTitle(true, 40)) &&
              WriteBand(folder, "qvt_normal_title_red", TeamTitle(false, 40)) &&
              WriteBand(folder, "qvt_normal_round_start",
                        Band(500, 120, 12, {220, 60, 40, 235}, false,
                             "\xC2\xA1"
                             "Adelante!")) &&
              WriteBand(folder, "qvt_normal_round_counter", counter);
    // One banner for each stage, with its movie name, colour and caption. They are made at 600 by
    // 120, the size of flaOne's box.
    const std::tuple<const char*, std::array<std::uint8_t, 4>, const char*> banners[] = {
        {"qvt_32", {60, 120, 200, 235}, "Ronda de 32"},
        {"qvt_16", {60, 160, 200, 235}, "Octavos de final"},
        {"qvt_8", {60, 200, 200, 235}, "Cuartos de final"},
        {"qvt_semifinal", {160, 60, 200, 235}, "Semifinal"},
        {"qvt_final", {230, 200, 60, 235}, "Final"}};
    for (const auto& [name, rgba, caption] : banners)
        ok = ok && WriteBand(folder, name, Band(600, 120, 30, rgba, false, caption));
    // The joined strings are temporaries, but they last until the whole expression ends, so the
    // pointers from c_str() hold through both calls.
    for (int round = 1; round <= 5; ++round)
        ok =
            ok && WriteBand(folder, ("qvt_normal_round" + std::to_string(round)).c_str(),
                            Band(500, 120, 12, {40, 160, 60, 235}, false, ("Asalto " + std::to_string(round)).c_str()));
    return ok;
}

// Stops at the first method that returns false, so a false result can leave part of the set on
// disk. Files that several methods share are simply written again with the same contents.
bool TournamentScriptWriter::WriteTournamentSet(const std::string& folder)
{
    return WriteBracketBoard(folder) && WriteMatchInfo(folder) && WriteNewsBoard(folder) && WriteEntryDialog(folder) &&
           WriteMatchDirections(folder) && WriteMinorResult(folder) && WriteMatchResult(folder) &&
           WriteObserverVersus(folder) && WriteFinalMatch(folder) && WriteMajorMatchInfo(folder) &&
           WriteMinorMatchInfo(folder) && WriteIndividualObservers(folder) && WriteTeamObservers(folder);
}

bool TournamentScriptWriter::WriteFinalMatch(const std::string& folder)
{
    // The direction: as the knock-out's, with the final's own movies.
    GuiScriptWriter direction;
    // The movies named in this form are written by WriteMatchDirections, not here, so the dialog
    // needs the output of both methods. WriteTournamentSet runs that one first.
    auto& main = direction.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    main.Child("flash", "flaOne").Rect(212, 324, 600, 120).Text("filename", "QVT_Pleasewait.swf");
    main.Child("flash", "flaFirst").Rect(262, 324, 500, 120).Text("filename", "QVT_Normal_Round1.swf");
    main.Child("flash", "flaSecond").Rect(262, 324, 500, 120).Text("filename", "QVT_Normal_Round_start.swf");
    main.Child("flash", "flaBlueTeam").Rect(0, 104, 1024, 560).Text("filename", "QVT_Normal_Title_Blue.swf");
    main.Child("flash", "flaRedTeam").Rect(0, 104, 1024, 560).Text("filename", "QVT_Normal_Title_Red.swf");
    main.Child("flash", "flaScore").Rect(412, 20, 200, 60).Text("filename", "QVT_Normal_Round_Counter.swf");
    vyr_guiscript::FlashMovieWriter counter(200, 60, 10.0f);
    counter.AddImage(230, 190, 40, 220);
    counter.Map({0, 0}).Action(1, "stop");
    // The final's movies have the same sizes and lengths as the knock-out's, 1024 by 560 for
    // titles, 500 by 120 for rounds and 200 by 60 for the counter, so either kind fits the boxes
    // above. The titles are even the same pictures under other names.
    bool ok = direction.Write(GuiPagePath(folder, "TolvarFinalDirection.frm")) &&
              WriteBand(folder, "qvt_special_title_blue", TeamTitle(true, 40)) &&
              WriteBand(folder, "qvt_special_title_red", TeamTitle(false, 40)) &&
              WriteBand(folder, "qvt_special_round_start",
                        Band(500, 120, 12, {230, 120, 30, 235}, false,
                             "\xC2\xA1"
                             "Adelante!")) &&
              WriteBand(folder, "qvt_special_round_counter", counter);
    for (int round = 1; round <= 5; ++round)
        ok = ok &&
             WriteBand(folder, ("qvt_special_round" + std::to_string(round)).c_str(),
                       Band(500, 120, 12, {200, 60, 160, 235}, false, ("Asalto " + std::to_string(round)).c_str()));

    // Also writes the shared TolvarMatchInfo.srf again, just as the knock-out's and the
    // preliminary's side dialogs do.
    ok = ok && WriteMatchInfoSide(folder, "TolvarFinalMatchInfo.frm");

    // The award: its panel behind the four rows, revealed from the semifinalists up.
    GuiScriptWriter award;
    auto& root = award.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    root.Child("flash", "flaEffect").Rect(0, 0, 1024, 768).Text("filename", "QVT_Award_Effect.swf");
    root.Child("flash", "flaAward").Rect(0, 0, 1024, 640).Text("filename", "QVT_Award.swf");
    vyr_guiscript::FlashMovieWriter movie(1024, 640, 10.0f);
    // Picture 0 is transparent and the panel below becomes picture 1, which all twelve frames
    // show.
    movie.AddImage(0, 0, 0, 0);
    {
        constexpr int kW = 1024, kH = 640;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kW * kH * 4), 0);
        // The panel covers columns 300 to 909 and rows 140 to 489; outside it the picture stays
        // clear.
        for (int y = 140; y < 490; ++y)
            for (int x = 300; x < 910; ++x) {
                std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kW + x) * 4)];
                p[0] = 60, p[1] = 40, p[2] = 20, p[3] = 235;
            }
        movie.AddPicture(std::move(rgba));
    }
    movie.Map(std::vector<int>(12, 1));
    // The three reveals come at frames 2, 5 and 8, so 0.3 seconds apart, and the movie holds from
    // frame 11, its last.
    movie.Action(2, "fscommand TextEnd1\t").Action(5, "fscommand TextEnd2\t").Action(8, "fscommand TextEnd3\t");
    movie.Action(11, "stop");
    // Fully transparent, two frames long and silent: it fills flaEffect's place without covering
    // the award or sending a command.
    vyr_guiscript::FlashMovieWriter effect(1024, 768, 10.0f);
    effect.AddImage(0, 0, 0, 0);
    effect.Map({0, 0}).Action(1, "stop");
    return ok && award.Write(GuiPagePath(folder, "TolvarAward.frm")) && WriteBand(folder, "qvt_award", movie) &&
           WriteBand(folder, "qvt_award_effect", effect);
}

bool TournamentScriptWriter::WriteBracketBoard(const std::string& folder)
{
    constexpr const char* kPage = "TolvarTournament.srf";
    GuiScriptWriter surfaces;
    // Opaque: the news board it opens over would show its words through a translucent back.
    surfaces.ColourSurface("srfBack", 800, 530, 24, 30, 46, 255);
    // The button surfaces are made per size, so each width and height passed to SizedButton below
    // needs its pair here: 16 by 16 for closing, 120 by 24 for the two kinds of bracket.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{120L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    // The page arrows beside the group's name.
    for (const char* side : {"Left", "Right"})
        for (const char* state : {"", "Down", "Focus"})
            PictureSurface(surfaces, std::string("srfArrow") + side + state, "Game.rsr",
                           GamePictureNamed(GamePictures(), std::string("PicArrow") + side + state));
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 800, 530).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "stbTitle", 14, 10, 400);
    TextLine(main, "stbInfo", 14, 36, 520);
    TextLine(main, "stbType", 350, 82, 100).Text("text_style", "center");
    // Puts the surface names together from the side, just as the loop above does: "Left" gives
    // srfArrowLeft, srfArrowLeftDown and srfArrowLeftFocus. There is no picture for the disabled
    // state, so it takes the pressed one.
    const auto arrow = [&](const char* name, const std::string& side, long x) {
        main.Child("button", name)
            .Rect(x, 78, 24, 24)
            .Text("surface_file", kPage)
            .Text("surface_up", "srfArrow" + side)
            .Text("surface_down", "srfArrow" + side + "Down")
            .Text("surface_focus", "srfArrow" + side + "Focus")
            .Text("surface_disable", "srfArrow" + side + "Down");
    };
    // The arrows stand 10 pixels either side of stbType's 350 to 450, which keeps the group
    // centred on x 400 of the 800 wide board.
    arrow("btnLeft", "Left", 316);
    arrow("btnRight", "Right", 460);
    SizedButton(main, kPage, "btnIndivisual", 14, 78, 120, 24);
    SizedButton(main, kPage, "btnParty", 140, 78, 120, 24);
    // The board takes this part and gives it nothing to do: a bare place, so no button offers what is not there.
    main.Child("panel", "btnNextInfo").Rect(690, 78, 90, 24);
    SizedButton(main, kPage, "btnClose", 774, 8, 16, 16);
    // The sixteen-entry bracket and the four-entry one are separate movies of the same size. The
    // slot widths and left margins place the foot of each line, so a change here moves the lines
    // against anything placed by those columns.
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "TolvarTournament.frm")) &&
           WriteMovie(folder, "qvt_tournament_table", BracketPicture(16, 47, 4)) &&
           WriteMovie(folder, "qvt_semifinal_tournament_table", BracketPicture(4, 186, 11));
}

bool TournamentScriptWriter::WriteMatchInfo(const std::string& folder)
{
    constexpr const char* kPage = "TolvarTournamentMatchInfo.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 380, 360, 24, 30, 46, 245);
    SizedButtonSurfaces(surfaces, 16, 16);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 380, 360).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "stbTitle", 14, 10, 300);
    TextLine(main, "stbMatch", 90, 40, 200).Text("text_style", "center");
    SizedButton(main, kPage, "btnClose", 356, 8, 16, 16);
    // The second team mirrors the first: 12 from the left edge, and 218 + 150 = 368, which is 12
    // from the right edge of 380, with right-aligned text.
    TextLine(main, "stbTeam1Name", 12, 70, 150);
    TextLine(main, "stbTeam2Name", 218, 70, 150).Text("text_style", "right");
    // The marks are made by the same text helper as the names, although their names begin like a
    // panel's.
    TextLine(main, "pnlDojoMark1", 12, 88, 150);
    TextLine(main, "pnlDojoMark2", 218, 88, 150).Text("text_style", "right");
    return surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "TolvarTournamentMatchInfo.frm"));
}

bool TournamentScriptWriter::WriteNewsBoard(const std::string& folder)
{
    constexpr const char* kPage = "QVTNewsGui.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 560, 470, 30, 26, 20, 245);
    // The news's pictures say what is on, and its tag which tournament.
    for (const auto& [surface, picture] :
         {std::pair{"srfQVTNewsOpenNotice", "PicNewsOpenNotice"},
          std::pair{"srfQVTNewsDojoRecommend", "PicNewsDojoRecommend"}, std::pair{"srfQVTNewsAward", "PicNewsAward"},
          std::pair{"srfQVTNewsRequest", "PicNewsRequest"}, std::pair{"srfQVTNewsAdultTab", "PicNewsAdultTab"},
          std::pair{"srfQVTNewsChildTab", "PicNewsChildTab"}})
        PictureSurface(surfaces, surface, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    // The same 520 by 20 as the dlgInfo box that wears it; change both together.
    surfaces.ColourSurface("srfTickerBack", 520, 20, 12, 12, 16);
    // Numbered from 1 on both sides, so srfQVTNewsRandom_1 takes PicNewsRandom1, up to 5.
    for (int i = 1; i <= 5; ++i)
        PictureSurface(surfaces, "srfQVTNewsRandom_" + std::to_string(i), "Game.rsr",
                       GamePictureNamed(GamePictures(), "PicNewsRandom" + std::to_string(i)));
    surfaces.ColourSurface("srfQVTNewsNoticeCategoryBack", 530, 20, 70, 40, 30);
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{156L, 24L}, std::pair{104L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 560, 470).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "stbNewsTitle", 14, 10, 400);
    SizedButton(main, kPage, "btnClose", 534, 8, 16, 16);
    main.Child("staticbox", "stbNewsMark").Rect(480, 34, 60, 20).Text("font_name", "Default").Number("font_height", 90);
    main.Child("staticbox", "stbNewsSubTitle")
        .Rect(14, 36, 460, 22)
        .Text("font_name", "Default")
        .Number("font_height", 120);
    main.Child("panel", "pnlNewsImage").Rect(14, 64, 250, 150);
    main.Child("htmlbox", "htmlNews").Rect(276, 64, 270, 150);
    // Four lines at y 222, 246, 270 and 294, which end above the ticker at 324. A fifth would
    // start at 318 and run into it.
    for (int i = 1; i <= 4; ++i)
        TextLine(main, "stbNoticeText_" + std::to_string(i), 14, 222 + 24 * (i - 1), 530);
    // The ticker is a dialog inside the main one, and its children are placed from its own corner,
    // so stbInfo0 at (0, 2) lies at (20, 326) of the board. The two texts stand end to end, 0 to
    // 245 and 245 to 490.
    auto& ticker = main.Child("dialog", "dlgInfo")
                       .Rect(20, 324, 520, 20)
                       .Text("surface_file", kPage)
                       .Text("surface", "srfTickerBack");
    TextLine(ticker, "stbInfo0", 0, 2, 245);
    TextLine(ticker, "stbInfo1", 245, 2, 245);
    // The two entries' names are long, the ticket's and the board's short: the row is shared by their lengths.
    SizedButton(main, kPage, "btnSoloRequest", 14, 360, 156, 24);
    SizedButton(main, kPage, "btnPartyRequest", 176, 360, 156, 24);
    SizedButton(main, kPage, "btnLicense", 338, 360, 104, 24);
    SizedButton(main, kPage, "btnTournement", 448, 360, 104, 24);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "QVTNewsGui.frm"));
}

// Four inner dialogs, an entry and a ticket for one player and for a team, share one rectangle of
// the window, so they are readable only when shown one at a time. The script itself does not
// choose which one shows.
bool TournamentScriptWriter::WriteEntryDialog(const std::string& folder)
{
    constexpr const char* kPage = "QVTRequestGui.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 360, 320, 26, 30, 44, 245);
    surfaces.ColourSurface("srfPane", 336, 220, 16, 20, 32, 240);
    surfaces.ColourSurface("srfInputBack", 160, 20, 12, 14, 22);
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{90L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 360, 320).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "stbTitle", 14, 10, 300);
    SizedButton(main, kPage, "btnClose", 334, 8, 16, 16);
    SizedButton(main, kPage, "btnAccept", 135, 284, 90, 24);
    // Makes an inner dialog with the dark pane behind it and returns it by reference, so that the
    // lines added afterwards land in the form. Its 336 by 220 is the size of srfPane and ends at y
    // 264, above the accept button at 284.
    auto pane = [&](const char* name) -> vyr_guiscript::GuiScriptBlock& {
        return main.Child("dialog", name).Rect(12, 44, 336, 220).Text("surface_file", kPage).Text("surface", "srfPane");
    };
    auto& individual = pane("dlgIndividual");
    // Each word gives two components, a label and its value: "Level" makes stbIndiLevel at x 10
    // and stbIndiLevelDisplay at x 130. The loop's 6 has to match the length of this list.
    const char* rows[] = {"Name", "Level", "Class", "Record", "RankingPoint", "Guild"};
    for (int i = 0; i < 6; ++i) {
        TextLine(individual, std::string("stbIndi") + rows[i], 10, 12 + 32 * i, 110);
        TextLine(individual, std::string("stbIndi") + rows[i] + "Display", 130, 12 + 32 * i, 196);
    }
    auto& team = pane("dlgTeam");
    TextLine(team, "stbTeamName", 10, 12, 110);
    team.Child("inputbox", "ipbTeamName")
        .Rect(130, 10, 160, 20)
        .Text("surface_file", kPage)
        .Text("surface", "srfInputBack");
    // Members count from 0 here, while the rows of the match info dialogs count from 1. The rows
    // stand at y 50, 82, 114, 146 and 178.
    for (int k = 0; k < 5; ++k) {
        const long y = 50 + 32 * k;
        team.Child("panel", "pnlMemberClass" + std::to_string(k)).Rect(10, y, 16, 16);
        TextLine(team, "stbMemberName" + std::to_string(k), 32, y, 130);
        TextLine(team, "stbMemberLevel" + std::to_string(k), 170, y, 70);
        TextLine(team, "stbMemberRankingPoint" + std::to_string(k), 246, y, 80);
    }
    // The tickets lie bare on the window's ground: the entry number and the emblem, which the window paints
    // under its components, show through them.
    auto bare = [&](const char* name) -> vyr_guiscript::GuiScriptBlock& {
        return main.Child("dialog", name).Rect(12, 44, 336, 220);
    };
    // The lines keep to the top and the foot, at 12, 40 and 180, and leave the space between them
    // open for what the window paints there.
    auto& ticket = bare("dlgIndiTicket");
    TextLine(ticket, "stbTicketGuide", 10, 12, 316);
    TextLine(ticket, "stbTicketNumber", 10, 40, 316);
    TextLine(ticket, "stbDojoRecommend", 10, 180, 316);
    auto& teamTicket = bare("dlgTeamTicket");
    TextLine(teamTicket, "stbTicketTeamGuide", 10, 12, 316);
    TextLine(teamTicket, "stbTicketTeamNumber", 10, 36, 316);
    TextLine(teamTicket, "stbTicketTeamMember", 10, 126, 316);
    // Five names 14 apart, from y 146 to 202, packed closer than the entry's rows because they
    // start under the heading at 126 and have to end within 220.
    for (int k = 0; k < 5; ++k)
        TextLine(teamTicket, "stbTicketTeamMember" + std::to_string(k), 20, 146 + 14 * k, 300);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "QVTRequestGui.frm"));
}

} // namespace vyr_dialogs_tools

/*
 * Builds the dojo scramble's pages in memory with GuiScriptWriter and its movies with
 * FlashMovieWriter, then saves them under the given folder. The status half pairs a form with a
 * surface page: components name their surfaces by string, so a name or size changed on one side
 * has to change on the other. The notice half pairs a form with movies of one flat colour, whose
 * frame actions send the cues. No state is kept between calls, and the first write that fails ends
 * the chain with false.
 */
#include "tools/dialogs/ScrambleScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::FlashMovieWriter;
using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kScrambleStatusPage = "ScrambleStatus.srf";

// Returns the new child block so that a caller can chain more settings. The surface has to be one
// that WriteScrambleStatus puts on the status page, since that page is fixed here.
GuiScriptBlock& ScramblePanel(GuiScriptBlock& parent, const std::string& name, long x, long y, long w, long h,
                              const char* surface)
{
    return parent.Child("panel", name)
        .Rect(x, y, w, h)
        .Text("surface_file", kScrambleStatusPage)
        .Text("surface", surface);
}
} // namespace

// Makes a movie of one flat picture at ten frames a second, so 20 frames last two seconds.
// `frames` must be at least 1, because the end actions go on frame `frames - 1`. The colour parts
// are narrowed to bytes and have to lie within 0 to 255.
static FlashMovieWriter ScrambleMovie(int width, int height, int frames, std::array<int, 4> rgba)
{
    FlashMovieWriter movie(width, height, 10.0f);
    movie.AddImage(static_cast<std::uint8_t>(rgba[0]), static_cast<std::uint8_t>(rgba[1]),
                   static_cast<std::uint8_t>(rgba[2]), static_cast<std::uint8_t>(rgba[3]));
    // One entry per frame, each naming picture 0, the single image added above.
    movie.Map(std::vector<int>(static_cast<std::size_t>(frames), 0));
    // Its last frame says it has ended, so the notice closes.
    movie.Action(frames - 1, "fscommand MovieEnd").Action(frames - 1, "stop");
    return movie;
}

// The name carries no extension here; the writer gets the bare path under flash_cuadros.
static bool WriteScrambleMovie(const std::string& folder, const char* name, const FlashMovieWriter& movie)
{
    return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
}

// The status pages come first; if they fail, the notice pages are not attempted.
bool ScrambleScriptWriter::WriteScrambleSet(const std::string& folder)
{
    return WriteScrambleStatus(folder) && WriteScrambleNotify(folder);
}

// Builds the form and the two movies that need extra cues first, then writes the lot in one chain.
// The plain movies are made in the chain itself, so after a failure the later ones are not even
// built, while files already written stay.
bool ScrambleScriptWriter::WriteScrambleNotify(const std::string& folder)
{
    // Each movie lays itself out: the form gives the names and the text boxes' sizes.
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    main.Child("flash", "flashNotify").Rect(0, 0, 600, 160);
    main.Child("flash", "flashNotify2").Rect(0, 0, 1024, 768);
    auto& start = main.Child("dialog", "dlgStart").Rect(0, 0, 700, 360);
    start.Child("flash", "flash").Rect(0, 0, 700, 360);
    TextLine(start, "stbStart_OffenceGuildName", 40, 60, 300);
    TextLine(start, "stbStart_DefenceGuildName", 360, 60, 300);
    TextLine(start, "stbStart_RuleTitle", 40, 140, 620);
    start.Child("htmlbox", "hbxStart_Rule").Rect(40, 170, 620, 160);
    auto& reward = main.Child("dialog", "dlgReward").Rect(0, 0, 700, 460);
    reward.Child("flash", "flashReward").Rect(0, 0, 700, 460);
    const char* labels[] = {"stbGuildNameStatic", "stbDojoNameStatic", "stbRewardReputationStatic",
                            "stbRewardItemStatic"};
    const char* values[] = {"stbGuildName", "stbDojoName", "stbRewardReputation", "stbRewardItem"};
    // Label and value share a row, 32 apart: y is 260, 292, 324 and 356. The labels end at 480 and
    // the values run from 490 to 680, inside the 700 wide widget. The two arrays are matched by
    // index, so they have to keep the same order.
    for (int i = 0; i < 4; ++i) {
        TextLine(reward, labels[i], 300, 260 + 32L * i, 180);
        TextLine(reward, values[i], 490, 260 + 32L * i, 190);
    }
    // The notice movies: the battle's start a gold banner, a warning a red one, a seal taken blue or
    // lost dark red, the conclusion and the result, the result's narrating NPC at the bottom.
    FlashMovieWriter title = ScrambleMovie(700, 360, 40, {30, 40, 70, 230});
    // The texts are cued half a second apart, at frames 5, 10 and 15, and their ends come at frame
    // 35, before MovieEnd on frame 39. A movie shortened below 36 frames would leave the end cues
    // past its last frame.
    title.Action(5, "fscommand Text1").Action(10, "fscommand Text2").Action(15, "fscommand Text3");
    title.Action(35, "fscommand Text1End").Action(35, "fscommand Text2End").Action(35, "fscommand Text3End");
    FlashMovieWriter result = ScrambleMovie(700, 460, 30, {24, 30, 50, 235});
    result.Action(5, "fscommand npc");
    return form.Write(GuiPagePath(folder, "ScrambleNotify.frm")) &&
           WriteScrambleMovie(folder, "dojo_scramble_title", title) &&
           WriteScrambleMovie(folder, "dojo_scramble_start", ScrambleMovie(600, 160, 30, {220, 170, 40, 235})) &&
           WriteScrambleMovie(folder, "dojo_screamble_warnning", ScrambleMovie(600, 160, 20, {210, 40, 40, 235})) &&
           WriteScrambleMovie(folder, "dojo_seal_offence_success", ScrambleMovie(600, 160, 20, {50, 110, 230, 235})) &&
           WriteScrambleMovie(folder, "dojo_seal_defence_fail", ScrambleMovie(600, 160, 20, {120, 30, 40, 235})) &&
           WriteScrambleMovie(folder, "dojo_scramble_conclusion", ScrambleMovie(600, 160, 20, {240, 220, 120, 235})) &&
           WriteScrambleMovie(folder, "dojo_scramble_result", result) &&
           WriteScrambleMovie(folder, "dojo_scramble_result_npc", ScrambleMovie(800, 188, 20, {30, 40, 60, 200}));
}

// Builds the surface page before the form that names its surfaces, and writes the form last, so a
// failed surface page leaves no new form pointing at it.
bool ScrambleScriptWriter::WriteScrambleStatus(const std::string& folder)
{
    // The blocks' art: the dialog paints each team's block over these, the middle band between them.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDialogBack", 220, 322, 18, 20, 30, 235);
    surfaces.ColourSurface("srfStatusBackground", 208, 68, 44, 40, 30, 235);
    // Short of the gauge row, which the other block's gauge back fills: the backgrounds are painted after it.
    surfaces.ColourSurface("srfMyTeamBackground", 212, 76, 34, 64, 140, 235);
    surfaces.ColourSurface("srfEnemyTeamBackground", 212, 76, 140, 38, 38, 235);
    // The gauge backs and the gauge are all 150 by 10, the size of the progress bars in the form
    // below, so fill and back cover the same strip.
    surfaces.ColourSurface("srfMyTeamPointGauseBack", 150, 10, 20, 30, 60);
    surfaces.ColourSurface("srfEnemyTeamPointGauseBack", 150, 10, 60, 20, 20);
    surfaces.ColourSurface("srfGauge", 150, 10, 236, 196, 40);
    // The empty emblem, the people and seal counters' icons and the seals' three holders.
    for (const auto& [surface, picture] :
         {std::pair{"srfNoEmblem", "PicNoEmblem"}, std::pair{"srfPeople", "PicPeople"},
          std::pair{"srfSeals", "PicSeals"}, std::pair{"srfMyTeamSeal", "PicMyTeamSeal"},
          std::pair{"srfEnemyTeamSeal", "PicEnemyTeamSeal"}, std::pair{"srfNoTeamSeal", "PicNoTeamSeal"}})
        PictureSurface(surfaces, surface, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    // These two sizes serve btnMinimize and btnJoin. SizedButton builds its surface names from the
    // button's size, so resizing either button needs a matching call here.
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
    // TextLine has already given a font_height of 90; the 140 set after it is meant to count for
    // the timer.
    TextLine(main, "stbTimer", 60, 138, 100).Text("text_style", "center").Number("font_height", 140);
    // Both teams get the same rectangles and differ in name alone, as in "stbMyTeamPoint" and
    // "stbEnemyTeamPoint". The two sets lie on top of each other until they are placed.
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
    // The panels stand at x 24, 60, 96, 132 and 168, with 12 between them, and the last ends at
    // 192 of the dialog's 220. They all start with the holder that belongs to no team.
    for (int i = 0; i < 5; ++i)
        ScramblePanel(main, "pnlOwnerSeal_" + std::to_string(i), 24 + 36L * i, 164, 24, 24, "srfNoTeamSeal");
    SizedButton(main, kScrambleStatusPage, "btnJoin", 60, 296, 100, 20);

    // Its pictures stand in the game's resource page; its own is empty.
    const GuiScriptWriter resources;
    return resources.Write(GuiPagePath(folder, "ScrambleStatus.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kScrambleStatusPage)) &&
           form.Write(GuiPagePath(folder, "ScrambleStatus.frm"));
}

} // namespace vyr_dialogs_tools

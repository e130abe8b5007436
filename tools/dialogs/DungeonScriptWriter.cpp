/*
 * Builds the battle dungeon's board, notice, reward, status and rank pages, and paints the banners
 * of its clear and failure movies. The page methods share one pattern: surfaces and form are
 * filled in memory, then an empty resource page, the surfaces and the form are written in that
 * order until one fails. The notice differs, as it has no surfaces page and writes four movies
 * after its form. Pictures are looked up by name in GamePictures, which throws on an unknown name,
 * and forms refer to surfaces by the names registered on their page.
 */
#include "tools/dialogs/DungeonScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kBoardPage = "QWXJBoardGui.srf";
constexpr const char* kRewardPage = "QWXJRewardGui.srf";
constexpr const char* kStatusPage = "QWXJStatusGui.srf";

// A banner across a wide band, brighter at its middle, its ends fading out;
// `light` its strength.
std::vector<std::uint8_t> DungeonBanner(int width, int height, std::array<int, 3> colour, float light)
{
    // Bytes are red, green, blue and alpha, row after row from the top.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Runs from 0 at the top row to 1 at half the height: for a height of 120, y 0 gives
            // 0, y 30 gives 0.5 and y 60 gives 1.
            const float middle = 1.0f - std::abs(static_cast<float>(y) - height / 2.0f) / (height / 2.0f);
            // Fades over an eighth of the width at either end. With a width of 480 that is 60
            // texels, so x 0 gives 0, x 30 gives 0.5 and anything from 60 inwards is capped at 1
            // until the other end.
            const float edge = std::min(1.0f, std::min(x, width - 1 - x) / (width / 8.0f));
            // Four rows at the top and four at the foot form a white rim, dimmed by `light` like
            // the rest.
            const bool rim = y < 4 || y >= height - 4;
            // The colour keeps half its strength at the top and foot and is full at the middle: a
            // green of 200 at light 0.6 is 120 in the middle and 60 at the fully outer rows'
            // shade. The clamp keeps the cast to a byte in range.
            for (std::size_t k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(
                    std::clamp((rim ? 255.0f : colour[k] * (0.5f + 0.5f * middle)) * light, 0.0f, 255.0f));
            // Alpha follows the side fade alone, so the dim and the bright banner have the same
            // outline.
            p[3] = static_cast<std::uint8_t>(std::clamp(235.0f * edge, 0.0f, 255.0f));
        }
    return rgba;
}

// Three seconds: the banner brightens, holds and fades, then tells its end.
bool WriteDungeonMovie(const std::string& folder, const char* name, std::array<int, 3> colour)
{
    // At 8 frames a second the 24 frames below last three seconds.
    vyr_guiscript::FlashMovieWriter movie(480, 120, 8.0f);
    // The frame list names the pictures 0 and 1 by the order they are added, so the dim banner has
    // to come first.
    movie.AddPicture(DungeonBanner(480, 120, colour, 0.6f));
    movie.AddPicture(DungeonBanner(480, 120, colour, 1.0f));
    // The bright banner fills the movie except for its first and last frame, which show the dim
    // one.
    std::vector<int> frames(24, 1);
    frames.front() = frames.back() = 0;
    // Frames count from 0, so the end is told on frame 23.
    movie.Map(frames).Action(static_cast<int>(frames.size()) - 1, "fscommand MovieEnd");
    return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
}
} // namespace

// Writes the five pages in turn and skips the rest after a failure.
bool DungeonScriptWriter::WriteDungeonSet(const std::string& folder)
{
    return WriteQWXJBoard(folder) && WriteQWXJNotify(folder) && WriteQWXJReward(folder) && WriteQWXJStatus(folder) &&
           WriteDeliberationRank(folder);
}

// The plate's right edge is at 896 + 120 = 1016, eight texels from the edge of a screen 1024 wide.
bool DungeonScriptWriter::WriteDeliberationRank(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDeliberationRank", 120, 30, 150, 60, 170);
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain")
        .Rect(896, 7, 120, 30)
        .Text("surface_file", "DeliberationRank.srf")
        .Text("surface", "srfDeliberationRank");
    return GuiScriptWriter().Write(GuiPagePath(folder, "DeliberationRank.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "DeliberationRank.srf")) &&
           form.Write(GuiPagePath(folder, "DeliberationRank.frm"));
}

// The form covers 1024 by 768 and names no surface, so it carries just its movies and one line of
// text.
bool DungeonScriptWriter::WriteQWXJNotify(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    for (const char* movie :
         {"flashNumber", "flashNumber2", "flashNumber3", "flashNotify", "flashNotify2", "flashOridinal"})
        main.Child("flash", movie).Rect(0, 0, 64, 64);
    // Centred on the form: 400 + 224 / 2 = 512.
    TextLine(main, "sttAim", 400, 300, 224);
    // The form comes first, then the movies for a cleared stage, a boss, the last stage and a
    // failure.
    return form.Write(GuiPagePath(folder, "QWXJNotifyGui.frm")) && WriteDungeonMovie(folder, "fs002", {90, 200, 110}) &&
           WriteDungeonMovie(folder, "qwxj_boss_clear", {230, 170, 40}) &&
           WriteDungeonMovie(folder, "qwxj_all_clear", {250, 220, 90}) &&
           WriteDungeonMovie(folder, "fs003", {200, 50, 40});
}

// Lays out two arrangements on one form: the choice with its two buttons, and the final one with
// exit alone.
bool DungeonScriptWriter::WriteQWXJReward(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfRewardBack", 280, 420, 30, 26, 36);
    surfaces.ColourSurface("srfNameBar", 280, 22, 60, 44, 30);
    surfaces.ColourSurface("srfChoiceRewardBar", 280, 22, 40, 34, 50);
    surfaces.ColourSurface("srfQWXJBoardBack_Last", 280, 22, 70, 50, 30);
    // The member's choice: selecting, the next stage, the reward.
    PictureSurface(surfaces, "srfCharState_1", "Game.rsr", GamePictureNamed(GamePictures(), "PicCharStateChoosing"));
    PictureSurface(surfaces, "srfCharState_2", "Game.rsr", GamePictureNamed(GamePictures(), "PicCharStateGoOn"));
    PictureSurface(surfaces, "srfCharState_3", "Game.rsr", GamePictureNamed(GamePictures(), "PicCharStateReward"));
    SizedButtonSurfaces(surfaces, 120, 26);
    GuiScriptWriter form;
    // 372 is (1024 - 280) / 2, which centres the window on a screen 1024 wide.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(372, 150, 280, 420)
                     .Text("surface_file", kRewardPage)
                     .Text("surface", "srfRewardBack");
    TextLine(main, "sttTitle", 12, 10, 256);
    TextLine(main, "stbRewardName", 12, 36, 256);
    TextLine(main, "stbLeftTimeStatic", 12, 58, 120).Text("text", "Tiempo");
    TextLine(main, "stbLeftTime", 140, 58, 60);
    main.Child("htmlbox", "hbxExplain").Rect(12, 80, 256, 78);
    TextLine(main, "stbCharName", 48, 166, 110);
    TextLine(main, "stbState", 160, 166, 110);
    TextLine(main, "stbRewardItem", 12, 252, 256);
    // Members count from 1, unlike the loops that count from 0, so the row is 192 + 30 * (n - 1):
    // member 1 at 192, member 5 at 312.
    for (int n = 1; n <= 5; ++n) {
        TextLine(main, "stbMemberName_" + std::to_string(n), 48, 192 + 30 * (n - 1), 110);
        TextLine(main, "stbMemberState_" + std::to_string(n), 160, 192 + 30 * (n - 1), 110);
    }
    TextLine(main, "stbChoiceReward", 12, 352, 256);
    SizedButton(main, kRewardPage, "btnChoiceReward", 14, 382, 120, 26);
    SizedButton(main, kRewardPage, "btnChallengeNext", 146, 382, 120, 26);
    // Covers parts of both buttons above (80 to 200 against 14 to 134 and 146 to 266), so it must
    // not be shown together with them.
    SizedButton(main, kRewardPage, "btnExit", 80, 382, 120, 26);
    return GuiScriptWriter().Write(GuiPagePath(folder, "QWXJRewardGui.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kRewardPage)) && form.Write(GuiPagePath(folder, "QWXJRewardGui.frm"));
}

bool DungeonScriptWriter::WriteQWXJStatus(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfStatusBack", 200, 130, 24, 28, 40, 220);
    PictureSurface(surfaces, "srfDisableItem", "Game.rsr", GamePictureNamed(GamePictures(), "PicDisableItem"));
    PictureSurface(surfaces, "srfDisableChargeLPEP", "Game.rsr", GamePictureNamed(GamePictures(), "PicDisableCharge"));
    PictureSurface(surfaces, "srfDisableGetEXP", "Game.rsr", GamePictureNamed(GamePictures(), "PicDisableExp"));
    SizedButtonSurfaces(surfaces, 14, 14);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 200, 130)
                     .Text("surface_file", kStatusPage)
                     .Text("surface", "srfStatusBack");
    TextLine(main, "stbDialogName", 8, 6, 150);
    SizedButton(main, kStatusPage, "btnMinimize", 180, 6, 14, 14);
    TextLine(main, "stbFloor", 8, 24, 186);
    TextLine(main, "stbAimStatic", 8, 40, 186);
    TextLine(main, "stbLeftTimeStatic", 100, 58, 90);
    TextLine(main, "stbAim", 8, 80, 186);
    // Each stem names both the panel and its surface, pnlDisableItem and srfDisableItem, so it has
    // to match a surface registered above.
    const char* icons[] = {"DisableItem", "DisableChargeLPEP", "DisableGetEXP"};
    // Panels are 24 wide and step by 30, standing at x 8, 38 and 68.
    for (int i = 0; i < 3; ++i)
        main.Child("panel", std::string("pnl") + icons[i])
            .Rect(8 + 30 * i, 100, 24, 24)
            .Text("surface_file", kStatusPage)
            .Text("surface", std::string("srf") + icons[i]);
    return GuiScriptWriter().Write(GuiPagePath(folder, "QWXJStatusGui.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kStatusPage)) && form.Write(GuiPagePath(folder, "QWXJStatusGui.frm"));
}

bool DungeonScriptWriter::WriteQWXJBoard(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBoardBack", 280, 400, 36, 26, 30);
    PictureSurface(surfaces, "srfNeedItem", "Game.rsr", GamePictureNamed(GamePictures(), "PicCouponSlot"));
    surfaces.ColourSurface("srfBar", 256, 22, 16, 12, 14);
    SizedButtonSurfaces(surfaces, 86, 26);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(372, 184, 280, 400)
                     .Text("surface_file", kBoardPage)
                     .Text("surface", "srfBoardBack");
    TextLine(main, "sttTitle", 12, 10, 256);
    TextLine(main, "stbQWXJSetup", 12, 36, 256);
    main.Child("htmlbox", "hbxExplain").Rect(12, 60, 256, 140);
    main.Child("panel", "pnlAttachItem").Rect(116, 247, 32, 32);
    // The panel has the exact size of srfBar, 256 by 22.
    main.Child("panel", "pnlBar").Rect(12, 318, 256, 22).Text("surface_file", kBoardPage).Text("surface", "srfBar");
    TextLine(main, "stbBarText", 16, 321, 248);
    // Three buttons of 86 with gaps of 3 fill the 280 wide board from 8 to 272.
    SizedButton(main, kBoardPage, "btnRequestPartyMatching", 8, 360, 86, 26);
    SizedButton(main, kBoardPage, "btnDirectEnter", 97, 360, 86, 26);
    SizedButton(main, kBoardPage, "btnCancel", 186, 360, 86, 26);
    return GuiScriptWriter().Write(GuiPagePath(folder, "QWXJBoardGui.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kBoardPage)) && form.Write(GuiPagePath(folder, "QWXJBoardGui.frm"));
}

} // namespace vyr_dialogs_tools

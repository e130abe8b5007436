// The in-game set's scripts, written through the GUI script writer.
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include <filesystem>
#include <tuple>

#include "tools/dialogs/BagScriptWriter.h"
#include "tools/dialogs/CommunityScriptWriter.h"
#include "tools/dialogs/FriendScriptWriter.h"
#include "tools/dialogs/CraftScriptWriter.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/dialogs/OptionScriptWriter.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "tools/dialogs/AltarScriptWriter.h"
#include "tools/dialogs/DiceScriptWriter.h"
#include "tools/dialogs/DojoScriptWriter.h"
#include "tools/dialogs/DungeonScriptWriter.h"
#include "tools/dialogs/CashShopScriptWriter.h"
#include "tools/dialogs/PointShopScriptWriter.h"
#include "tools/dialogs/PrivateShopScriptWriter.h"
#include "tools/dialogs/MailScriptWriter.h"
#include "tools/dialogs/RankScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/dialogs/MarketScriptWriter.h"
#include "tools/dialogs/ItemScriptWriter.h"
#include "tools/dialogs/ShopScriptWriter.h"
#include "tools/dialogs/SkillTreeScriptWriter.h"
#include "tools/dialogs/StatusScriptWriter.h"
#include "tools/dialogs/TravelScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiSetupFiles.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_dialogs_tools {

namespace {

using vyr_guiscript::GuiScriptWriter;
using vyr_guiscript::GuiTexturePageWriter;

// The time limit's digits as seven-segment figures, so a countdown reads as numbers: a row of "0" to "9"
// and the colon in white, and below it the same in the warning red, on a clear page.
constexpr int kDigitW = 24, kDigitH = 32, kColonW = 20;
// Ten digit cells of 24 texels stand before the colon, so it starts at x 240. With its own
// narrower cell of 20, the page comes to 260 texels wide.
constexpr int kColonX = 10 * kDigitW;

// Adds the lit bars of one figure to the cell whose top left corner is (x, y). Red is fixed at
// 255, so the caller picks the colour through g and b alone. Bars that are not lit are not
// painted, which keeps the page clear there. The digit is used as a table index without a check,
// so it must lie in 0 to 9.
void DrawDigit(GuiTexturePageWriter& page, int x, int y, int digit, std::uint8_t g, std::uint8_t b)
{
    // Segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top), g (middle),
    // inside 3..19 so that digits drawn 5 texels into each other do not touch.
    struct Bar {
        // The edges count from the cell's own corner; DrawDigit adds x and y to place them on the
        // page.
        int left, top, right, bottom;
    };
    // The position in this table is the bit number in kLit, so the two tables must be changed
    // together. Neighbouring bars share their corners, as a and b do at 15 to 17 across and 4 to 6
    // down, which leaves no gap in a figure.
    static constexpr Bar kBars[7] = {{5, 2, 17, 6},  {15, 4, 19, 16}, {15, 16, 19, 28}, {5, 26, 17, 30},
                                     {3, 16, 7, 28}, {3, 4, 7, 16},   {5, 14, 17, 18}};
    // One mask for each digit, where bit i lights kBars[i]. There are ten entries, which is what
    // limits the digit argument to 0 to 9.
    static constexpr std::uint8_t kLit[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    for (int i = 0; i < 7; ++i)
        if (kLit[digit] & (1 << i))
            page.Fill(x + kBars[i].left, y + kBars[i].top, x + kBars[i].right, y + kBars[i].bottom, 255, g, b);
}

// Paints the page and, in the same pass, names the part of it that belongs to each digit. The
// surfaces and the resource entries only collect in the two writers passed in; WriteCommonPages
// goes on adding to both and writes them at its end. Only the pictures reach the disk here, and
// false means that one of them could not be written.
bool WriteTimeDigits(const std::string& folder, GuiScriptWriter& numbers, GuiScriptWriter& rsr)
{
    // 260 x 64 texels: two rows of 32, one for each colour.
    GuiTexturePageWriter page(kColonX + kColonW, 2 * kDigitH);
    for (int row = 0; row < 2; ++row) {
        // The tint serves as both green and blue beside the fixed red of 255: 255 gives white, 60
        // gives the red (255, 60, 60).
        const std::uint8_t tint = row == 0 ? 255 : 60;
        const int y = row * kDigitH;
        for (int digit = 0; digit < 10; ++digit)
            DrawDigit(page, digit * kDigitW, y, digit, tint, tint);
        // The colon's two dots are squares of 4 texels, centred in its 20 x 32 cell: 8 texels
        // remain on either side, and rows 9 to 13 and 19 to 23 lie equally far from the middle
        // row, 16.
        page.Fill(kColonX + 8, y + 9, kColonX + 12, y + 13, 255, tint, tint);
        page.Fill(kColonX + 8, y + 19, kColonX + 12, y + 23, 255, tint, tint);
        // The two rows differ in this prefix only, so a countdown can change to its warning look
        // by changing the first part of the surface name.
        const std::string set = row == 0 ? "srfTimeLimit_" : "srfTimeLimitWarning_";
        // The last argument holds edges, not a width and a height. Digit 3 of the warning row is
        // cut from {72, 32, 96, 64}. These cells have to follow the same grid as the DrawDigit
        // calls above, or a name would show parts of two figures.
        for (int digit = 0; digit < 10; ++digit)
            numbers.Surface(set + std::to_string(digit), "Game.rsr", "TimeDigits", 0, 0, kDigitW, kDigitH,
                            {digit * kDigitW, y, (digit + 1) * kDigitW, y + kDigitH});
        // The colon is cut 20 wide, not 24, so a display that sets the figures side by side must
        // advance by a different step after it.
        numbers.Surface(set + "colon", "Game.rsr", "TimeDigits", 0, 0, kColonW, kDigitH,
                        {kColonX, y, kColonX + kColonW, y + kDigitH});
    }
    // The surfaces above refer to the picture by this resource name, so the two spellings must
    // agree. The file name has to match the one the page is written under below.
    rsr.Resource("TimeDigits", "time_digits.png");
    // An empty folder means the current directory. Without the dot the path below would begin with
    // "/texture" and point at the root of the file system.
    const std::string root = folder.empty() ? std::string(".") : folder;
    return WriteGamePictures(folder, GamePictures(), rsr) && page.Write(root + "/texture/gui/time_digits.png");
}

} // namespace

// Builds the pages in memory first and writes them together at the end. The digit sets add entries
// to the resource list as they are drawn, so Game.rsr is complete only after the last of them. The
// pictures themselves go to disk on the way, so a failure can leave pictures behind without the
// pages that name them.
bool GameScriptWriter::WriteCommonPages(const std::string& folder)
{
    GuiScriptWriter common;
    // Both are black and differ only in the last value, the opacity: 128 darkens an icon by about
    // half, 150 somewhat more, and the icon still shows through.
    common.ColourSurface("srfSlotDisableEffect", 32, 32, 0, 0, 0, 128);
    common.ColourSurface("srfSlotGrayedEffect", 32, 32, 0, 0, 0, 150);
    // The minimap's marks that other dialogs share.
    common.ColourSurface("srfMarkMobStrong", 8, 8, 255, 40, 40);
    common.ColourSurface("srfMarkMobNormal", 8, 8, 255, 140, 40);
    common.ColourSurface("srfMarkMobWeak", 8, 8, 200, 200, 200);
    common.ColourSurface("srfMarkMobHaveWishgem", 8, 8, 255, 220, 0);
    common.ColourSurface("srfMarkMobQuest", 8, 8, 255, 0, 255);
    common.ColourSurface("srfNewQuest", 10, 10, 255, 255, 0);
    common.ColourSurface("srfProgressQuest", 10, 10, 160, 160, 160);
    common.ColourSurface("srfRewardQuest", 10, 10, 0, 255, 120);
    common.ColourSurface("srfTumoStone", 10, 10, 0, 200, 255);
    common.ColourSurface("srfBindTumoStone", 10, 10, 0, 120, 255);
    common.ColourSurface("srfMarkAvatar", 18, 18, 255, 70, 50);
    common.ColourSurface("srfMarkPartyMember", 8, 8, 120, 255, 120);
    common.ColourSurface("srfMarkPartyMemberArrow", 16, 16, 120, 255, 120);
    common.ColourSurface("srfRideOnBus", 12, 12, 255, 255, 255);
    // An opacity of 96 out of 255 tints the slot red and leaves the icon under it readable.
    common.ColourSurface("srfSlotRed", 32, 32, 255, 0, 0, 96);
    // The bags' slot marks: the frame under the pointer, worn-out items and the bag bar's slot back.
    common.ColourSurface("srfSlotFocusEffect", 32, 32, 255, 255, 255, 60);
    // The shared list scroll bar (the option window's lists): its groove, its thumb and its two arrows.
    common.ColourSurface("srfScrollLayout", 12, 64, 30, 34, 50, 255);
    // As wide as the groove, 12, and 39 of its 64 texels high.
    common.ColourSurface("srfScrollMedium", 12, 39, 150, 160, 190, 255);
    // The loop yields six names, from "srfScrollPrevBtnUp" to "srfScrollNextBtnFoc". Both arrows
    // get the same plain colours, so only the name tells them apart.
    for (const char* way : {"Prev", "Next"}) {
        common.ColourSurface(std::string("srfScroll") + way + "BtnUp", 12, 19, 70, 80, 110, 255);
        common.ColourSurface(std::string("srfScroll") + way + "BtnDown", 12, 19, 40, 46, 66, 255);
        common.ColourSurface(std::string("srfScroll") + way + "BtnFoc", 12, 19, 100, 110, 140, 255);
    }
    // Both lie over a slot of 32 x 32 and stay translucent: orange for the half state, a slightly
    // denser red for the full one.
    common.ColourSurface("srfHalfFritzSlotEffect", 32, 32, 255, 160, 0, 90);
    common.ColourSurface("srfFritzSlotEffect", 32, 32, 255, 30, 30, 110);
    // The same size and colour as "srfQuickSlotBack", which HudScriptWriter::WriteQuickSlot puts
    // on its own page; change both to keep the slots alike.
    common.ColourSurface("srfIconSlotBack", 34, 36, 30, 34, 46, 220);
    // The player classes' icons of the demo characters (the ranking board's rows show them).
    for (const auto& [name, picture] :
         {std::pair{"srfHuman_Fighter", "PicHumanFighter"}, std::pair{"srfHuman_Mystic", "PicHumanMystic"},
          std::pair{"srfHuman_Engineer", "PicHumanEngineer"}})
        PictureSurface(common, name, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    // The community window's frame and the guild's rank marks.
    common.ColourSurface("srfBackLineTop", 303, 6, 70, 90, 140);
    // The three pieces share the width of 303 so that their sides line up. The middle one is
    // translucent at 200.
    common.ColourSurface("srfBackLineCenter", 303, 8, 26, 32, 50, 200);
    common.ColourSurface("srfBackLineBottom", 303, 6, 70, 90, 140);
    // The surface only refers to a picture inside Game.rsr, so it can be declared here although
    // the pictures are written further down, in WriteTimeDigits.
    PictureSurface(common, "srfGuildMasterMark", "Game.rsr", GamePictureNamed(GamePictures(), "PicGuildMaster"));
    PictureSurface(common, "srfSecondGuildMasterMark", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicSecondGuildMaster"));
    // The separator line of the dojo's windows, and the upgrade's marks and slot.
    common.ColourSurface("srfBar", 300, 2, 110, 100, 150);
    PictureSurface(common, "srfGuildPoint", "Game.rsr", GamePictureNamed(GamePictures(), "PicGuildPoint"));
    PictureSurface(common, "srfKoldaMark", "Game.rsr", GamePictureNamed(GamePictures(), "PicKoldaMark"));
    PictureSurface(common, "srfSlot", "Game.rsr", GamePictureNamed(GamePictures(), "PicItemSlot"));
    // The common close button's looks (the auction house takes them).
    for (const auto& [look, state] : {std::pair{"Up", ""}, std::pair{"Foc", "Focus"}, std::pair{"Down", "Down"}})
        PictureSurface(common, std::string("srfCloseBtn") + look, "Game.rsr",
                       GamePictureNamed(GamePictures(), std::string("PicMarketClose") + state));
    // The NPC menu's item swap entry.
    PictureSurface(common, "srfItemSwapIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicMenuSwap"));
    // `numbers` becomes CommonNumber.srf and `rsr` becomes Game.rsr. Both are filled by several
    // calls below, so neither may be written before the last digit set is in.
    GuiScriptWriter numbers, rsr;
    // Must succeed before anything else is drawn: it also writes the whole picture set that the
    // surfaces of the other dialogs take from Game.rsr. Leaving here means that no page has been
    // written yet.
    if (!WriteTimeDigits(folder, numbers, rsr))
        return false;
    // The countdown counter's two digit styles and its background.
    bool digits = DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsMinute", "digits_minute.png",
                                "srfMinuteNumber_", 32, 40, {255, 220, 120, 255}) &&
                  DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsSecond", "digits_second.png",
                                "srfSecondNumber_", 32, 40, {255, 90, 60, 255});
    // Added even when a digit set has failed. That does no harm, since the return below writes
    // nothing once `digits` is false.
    numbers.ColourSurface("srfNumberBack", 120, 64, 18, 22, 34, 200);
    // The side dialogs' time colon (their small digits are the rank battle's side scores', below).
    PictureSurface(numbers, "srfSemiColon", "Game.rsr", GamePictureNamed(GamePictures(), "PicTimeColon"));
    // The tournament preliminary's result: its total, base points and bonuses; the award's prize amounts.
    digits = digits &&
             DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsTime", "digits_time.png", "srfTimeNum_", 24, 32,
                           {255, 220, 90, 255}) &&
             DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsScore", "digits_score.png", "srfScoreNum_", 16, 22,
                           {230, 230, 230, 255}) &&
             DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsBonus", "digits_bonus.png", "srfBonusNum_", 16, 22,
                           {120, 230, 120, 255}, "srfBonusPlus") &&
             DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsPrize", "digits_prize.png", "srfQVT_", 18, 26,
                           {255, 210, 80, 255}, "srfQVT_Plus");
    // The dice number over a character's head.
    digits = digits && DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsDice", "digits_dice.png", "srfDice_", 20,
                                     28, {170, 40, 40, 255});
    // The tournament preliminary's side counters.
    digits = digits && DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsPower", "digits_power.png",
                                     "srfGaugelAvatarPower_", 14, 20, {140, 220, 255, 255});
    // The experience gain: its label and its digits.
    // The gain's display overlaps its cells by five texels, so each glyph keeps to the middle twenty.
    PictureSurface(numbers, "srfEXPText", "Game.rsr", GamePictureNamed(GamePictures(), "PicExpLabel"));
    // The empty braces stand where other calls name a plus sign's surface, so that the glyph width
    // can follow as the last argument: 20 texels inside a cell of 24.
    digits = digits && DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsExp", "digits_exp.png", "srfEXPNum", 24,
                                     32, {120, 255, 120, 255}, {}, 20);
    // The side dialogs' small digits (the rank battle's scores, the battle dungeon's time): their
    // displays overlap the cells by five texels, so each glyph keeps to the middle ten.
    digits = digits && DigitSurfaces(folder, rsr, numbers, "Game.rsr", "DigitsSide", "digits_side.png", "srfSideNum_",
                                     14, 20, {255, 230, 140, 255}, {}, 10);
    // The result windows' rows (CommonNumber2): white glyphs, which the windows tint with each team's colour.
    GuiScriptWriter bigNumbers;
    // Any other base colour would mix with the tint laid over it. The four digit sets of this page
    // share it.
    constexpr vyr_guiscript::PictureColour kWhiteGlyph{255, 255, 255, 255};
    // From here on the results are chained: after the first failure the remaining sets are skipped
    // and the return gives false.
    digits = digits &&
             DigitSurfaces(folder, rsr, bigNumbers, "Game.rsr", "DigitsN6", "digits_n6.png", "srfN6_", 26, 36,
                           kWhiteGlyph) &&
             DigitSurfaces(folder, rsr, bigNumbers, "Game.rsr", "DigitsN5", "digits_n5.png", "srfN5_", 18, 26,
                           kWhiteGlyph, "srfN5_Plus");
    // The tournament spectator's bar: its stage scores and the stage's seconds.
    digits =
        digits &&
        DigitSurfaces(folder, rsr, bigNumbers, "Game.rsr", "DigitsN9", "digits_n9.png", "srfN9_", 28, 40,
                      kWhiteGlyph) &&
        DigitSurfaces(folder, rsr, bigNumbers, "Game.rsr", "DigitsN8", "digits_n8.png", "srfN8_", 16, 22, kWhiteGlyph);
    // Stands for a page that must exist but holds no surfaces.
    const GuiScriptWriter empty;
    // Game.rsr goes first among the pages, now that each digit set has entered its picture. The
    // chain stops at the first page that cannot be written and leaves the earlier ones in place.
    return digits && rsr.Write(vyr_guiscript::GuiPagePath(folder, "Game.rsr")) &&
           common.Write(vyr_guiscript::GuiPagePath(folder, "GameCommon.srf")) &&
           numbers.Write(vyr_guiscript::GuiPagePath(folder, "CommonNumber.srf")) &&
           bigNumbers.Write(vyr_guiscript::GuiPagePath(folder, "CommonNumber2.srf")) &&
           empty.Write(vyr_guiscript::GuiPagePath(folder, "CommonNumber3.srf")) &&
           vyr_guiscript::WriteParticleSurfacePage(vyr_guiscript::GuiPagePath(folder, "particle/VYR_2DParticle.srf"));
}

// Writes the small mark's surfaces and a plain dialog for them. The dialog is 54 x 72, as wide as
// the circle and 18 texels taller.
bool GameScriptWriter::WriteObjectClick(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackCircle", 54, 54, 40, 40, 40, 160);
    surfaces.ColourSurface("srfNeedle", 4, 24, 255, 255, 255);
    surfaces.ColourSurface("srfReflectedLight", 54, 54, 255, 255, 255, 40);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "ObjectClick.srf")) &&
           DialogScriptWriter::WritePlainDialog(vyr_guiscript::GuiPagePath(folder, "ObjectClick.frm"), 54, 72);
}

// Puts three windows into one form file. They share one back surface and one layout, and only the
// first has the bead panels.
bool GameScriptWriter::WriteInfoWindow(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfInfoBack", 16, 16, 10, 12, 24, 235);
    // Declared before the lambda below, which captures it by reference and adds a block to it on
    // each call.
    GuiScriptWriter form;
    // Each text box takes the size of its lines; its dialog and back are fitted around it.
    const auto window = [&form](const char* dialog, const char* box) {
        auto& main = form.Block("dialog", dialog)
                         .Rect(0, 0, 240, 60)
                         .Text("surface_file", "InfoWnd.srf")
                         .Text("surface", "srfInfoBack");
        // The font keys are given twice on purpose: each font_name and the font_height after it
        // make one font, so the box has 110 first and 130 second. Reordering these calls would
        // change which size belongs to which font.
        main.Child("mdstaticbox", box)
            .Rect(0, 0, 240, 60)
            .Text("font_name", "Default")
            .Number("font_height", 110)
            .Text("font_name", "Default")
            .Number("font_height", 130)
            .Number("margin_x", 10)
            .Number("margin_y", 8)
            .Number("interval", 2)
            .Number("min_cx", 180);
        // Hands the dialog back so that the caller can add children to it. The pointer refers into
        // `form` and must not outlive it.
        return &main;
    };
    auto* main = window("dlgMain", "mdbInfo");
    // The panels go in before the next window is made, so `main` is not used again after the form
    // has grown. They all start at the corner with the size of an icon, 32 x 32; this form does
    // not arrange them.
    for (const char* name :
         {"pnlBeadSlot_01", "pnlBeadSlot_02", "pnlBeadSlot_03", "pnlBeadItem_01", "pnlBeadItem_02", "pnlBeadItem_03"})
        main->Child("panel", name).Rect(0, 0, 32, 32);
    // The result is ignored because the comparison windows get no panels of their own.
    window("dlgMain2", "mdbInfo2");
    window("dlgMain3", "mdbInfo3");
    // The resource page is empty, since the only surface here is a plain colour and needs no
    // picture.
    return GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(folder, "InfoWnd.rsr")) &&
           surfaces.Write(vyr_guiscript::GuiPagePath(folder, "InfoWnd.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "InfoWnd.frm"));
}

// Writes a form only: the notice is bare text over the world, without a back, so there is no
// surface page.
bool GameScriptWriter::WritePublicNotify(const std::string& folder)
{
    GuiScriptWriter form;
    // The notices take no input: clicks reach the world under them.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 600, 40).Bool("enabled", false);
    // The box is as wide as the dialog, so centring the text in it also centres it in the notice.
    main.Child("staticbox", "stbPublic")
        .Rect(0, 0, 600, 40)
        .Text("font_name", "Default")
        .Number("font_height", 140)
        .Text("text_style", "center");
    return form.Write(vyr_guiscript::GuiPagePath(folder, "PublicNotify.frm"));
}

// Like the public notice this is text without a back and takes no input, but one box carries two
// fonts. The larger one, 200, must stay first and the smaller one, 130, second.
bool GameScriptWriter::WriteTerritoryNotify(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 600, 90).Bool("enabled", false);
    main.Child("mdstaticbox", "mdbText")
        .Rect(0, 0, 600, 90)
        .Text("font_name", "Default")
        .Number("font_height", 200)
        .Text("font_name", "Default")
        .Number("font_height", 130);
    return form.Write(vyr_guiscript::GuiPagePath(folder, "TerritoryNotify.frm"));
}

bool GameScriptWriter::WriteResultNarration(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 800, 188);
    main.Child("flash", "flaDirection").Rect(0, 0, 800, 188);
    // The message spans 141 to 661 of the 800 texels and 60 to 120 of the 188, so it stands near
    // the middle of the movie, which fills the panel.
    main.Child("htmlbox", "hbxMessage").Rect(141, 60, 520, 60);
    return form.Write(vyr_guiscript::GuiPagePath(folder, "ResultNarration.frm"));
}

// Builds the scene as layers in one form: backdrop, bars, the image frame with its balloon and
// name bar, and the player's frame over the lower bar. The sizes of the surfaces repeat the sizes
// of the controls that carry them, so a change to one needs the other.
bool GameScriptWriter::WriteCinematic(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfCinematicBack", 1024, 768, 0, 0, 0);
    // Two bars of 128 leave 512 of the 768 rows free for the picture.
    surfaces.ColourSurface("srfCinematicBar", 1024, 128, 0, 0, 0);
    surfaces.ColourSurface("srfBalloon", 277, 123, 34, 38, 56);
    // A name bar is 200 wide and lists two of these 100 wide pieces, _1 and _2.
    for (const char* name : {"srfNPCName_1", "srfNPCName_2", "srfPCName_1", "srfPCName_2"})
        surfaces.ColourSurface(name, 100, 30, 70, 70, 90);
    // The same size as the plain pieces, so the look can be exchanged without moving the bar.
    for (const char* name : {"srfNPCNameFocus_1", "srfNPCNameFocus_2", "srfPCNameFocus_1", "srfPCNameFocus_2"})
        surfaces.ColourSurface(name, 100, 30, 60, 120, 220);
    surfaces.ColourSurface("srfSelectFocus", 16, 16, 255, 220, 70);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    // The return type is spelled out because a lambda would otherwise return a copy of the block,
    // and children added to that copy would miss the form.
    const auto panel = [](vyr_guiscript::GuiScriptBlock& parent, const char* name, int x, int y, int w, int h,
                          const char* surface) -> vyr_guiscript::GuiScriptBlock& {
        return parent.Child("panel", name)
            .Rect(x, y, w, h)
            .Text("surface_file", "Cinematic.srf")
            .Text("surface", surface);
    };
    panel(main, "pnlCinematicBack", 0, 0, 1024, 768, "srfCinematicBack");
    panel(main, "pnlCinematicUpper", 0, 0, 1024, 128, "srfCinematicBar");
    // 640 is 768 less the bar's height of 128, which puts it on the bottom edge.
    panel(main, "pnlCinematicLower", 0, 640, 1024, 128, "srfCinematicBar");
    // The frame starts at (0, 0) and fills the design, so the positions of its children are also
    // positions on the screen.
    auto& image = main.Child("frame", "frmImage").Rect(0, 0, 1024, 768);
    auto& balloon = image.Child("dialog", "dlgBalloon")
                        .Rect(310, 261, 277, 123)
                        .Text("surface_file", "Cinematic.srf")
                        .Text("surface", "srfBalloon");
    // Plain text and HTML share one place, with a margin of 12 on each side: 12 + 253 + 12 = 277
    // across and 12 + 99 + 12 = 123 down.
    balloon.Child("staticbox", "stbDialogText").Rect(12, 12, 253, 99).Text("font_name", "Default");
    balloon.Child("htmlbox", "htmlDialogText").Rect(12, 12, 253, 99);
    // Ends at y 258, three texels above the balloon's top at 261, and starts at the same x, so the
    // two read as one piece.
    auto& name = image.Child("dialog", "dlgName")
                     .Rect(310, 228, 200, 30)
                     .Text("surface_file", "Cinematic.srf")
                     .Text("surface", "srfNPCName_1")
                     .Text("surface", "srfNPCName_2");
    name.Child("staticbox", "stbName").Rect(8, 4, 184, 22).Text("font_name", "Default");
    // Covers exactly the lower bar. Its children are placed from the frame's corner, so a y of 8
    // here means 648 on the screen.
    auto& pc = main.Child("frame", "frmPCDialog").Rect(0, 640, 1024, 128);
    pc.Child("htmlbox", "htmlPCDialogText").Rect(60, 8, 671, 40);
    auto& pcName = pc.Child("dialog", "dlgPCName")
                       .Rect(60, 0, 200, 30)
                       .Text("surface_file", "Cinematic.srf")
                       .Text("surface", "srfPCName_1")
                       .Text("surface", "srfPCName_2");
    pcName.Child("staticbox", "stbPCName").Rect(8, 4, 184, 22).Text("font_name", "Default");
    // The four choices share one rectangle, the same left edge and width as the spoken line; this
    // form does not stack them.
    for (const char* button : {"btn0", "btn1", "btn2", "btn3"})
        pc.Child("button", button).Rect(60, 8, 671, 25).Text("font_name", "Default");
    // The marker spans x 40 to 56, four texels left of the choices, and its middle row, 20, is
    // nearly that of a choice 25 high that starts at 8.
    panel(pc, "pnlPCSelectFocus", 40, 12, 16, 16, "srfSelectFocus");
    const GuiScriptWriter empty;
    return empty.Write(vyr_guiscript::GuiPagePath(folder, "Cinematic.rsr")) &&
           surfaces.Write(vyr_guiscript::GuiPagePath(folder, "Cinematic.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "Cinematic.frm"));
}

// Writes its own page and form and has HudScriptWriter write StatusBar.srf, where the RP surfaces
// live. WriteHpPanel writes that page too, through the same method, so the two agree whichever
// runs last.
bool GameScriptWriter::WriteSubGauge(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfCastGaugeBack", 100, 13, 20, 20, 20, 200);
    surfaces.ColourSurface("srfCastGauge", 100, 13, 250, 200, 60);
    surfaces.ColourSurface("srfGuardGauge", 60, 8, 90, 200, 255);
    // The three guard looks have the size of "pnlGuardMark", 80 x 32. The form starts with the
    // first of them.
    surfaces.ColourSurface("srfGuardUp", 80, 32, 60, 60, 60, 160);
    surfaces.ColourSurface("srfGuardFocus", 80, 32, 60, 120, 220, 200);
    surfaces.ColourSurface("srfGuardDown", 80, 32, 200, 80, 60, 200);
    GuiScriptWriter form;
    // It covers the view to place the gauges anywhere: clicks go through it.
    auto& status = form.Block("dialog", "dlgPcStatus").Rect(0, 0, 1024, 768).Bool("enabled", false);
    // The RP bar and its back name no surface here. Their 100 x 8 is the size of the
    // "srfNewRPGauge" surfaces in StatusBar.srf.
    status.Child("progressbar", "pgbRPGauge").Rect(0, 0, 100, 8);
    status.Child("panel", "pnlRPGaugeBack").Rect(0, 0, 100, 8);
    status.Child("panel", "pnlGuardMark")
        .Rect(0, 0, 80, 32)
        .Text("surface_file", "RPCGauge.srf")
        .Text("surface", "srfGuardUp");
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "RPCGauge.srf")) &&
           HudScriptWriter::WriteStatusBar(folder) && form.Write(vyr_guiscript::GuiPagePath(folder, "RPCGauge.frm"));
}

// Writes an empty root that takes no input. The digits to show on it come from WriteCommonPages,
// so this page alone is not enough for a countdown.
bool GameScriptWriter::WriteTimeNotify(const std::string& folder)
{
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 200).Bool("enabled", false);
    return form.Write(vyr_guiscript::GuiPagePath(folder, "TimeNotify.frm"));
}

// Writes two small forms, the tab strip and the mini form, each with its surface page. The mini
// form's page is empty because its controls name no surface.
bool GameScriptWriter::WriteSideDialogControl(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfTab", 40, 20, 70, 90, 130);
    GuiScriptWriter strip;
    auto& main = strip.Block("dialog", "dlgMain").Rect(600, 150, 300, 20);
    // The arrows take 16 texels at each end: 284 + 16 = 300, the width of the strip.
    main.Child("button", "btnLeft").Rect(0, 0, 16, 20);
    main.Child("button", "btnRight").Rect(284, 0, 16, 20);
    // Each tab starts at x 17, one texel after the left arrow, so their places in the row are not
    // set here. The 267 texels up to the right arrow hold six tabs of 40 side by side, fewer than
    // the nine listed.
    for (const char* tab : {"btnVUR", "btnPCView", "btnRankBattle", "btnQuestIndicate", "btnTolvarMinor",
                            "btnTolvarMajor", "btnTolvarFinal", "btnDojoScramble", "btnQWXJ"})
        main.Child("button", tab)
            .Rect(17, 0, 40, 20)
            .Text("surface_file", "SideDialogControl.srf")
            .Text("surface_up", "srfTab");
    GuiScriptWriter mini;
    auto& form = mini.Block("dialog", "dlgMain").Rect(0, 0, 200, 24);
    // The button ends at 196, four texels from the edge, and the name ends at 172, four texels
    // before the button.
    form.Child("button", "btnNormalize").Rect(176, 2, 20, 20);
    form.Child("staticbox", "stbDialogName").Rect(4, 2, 168, 20).Text("font_name", "Default");
    const GuiScriptWriter empty;
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "SideDialogControl.srf")) &&
           strip.Write(vyr_guiscript::GuiPagePath(folder, "SideDialogControl.frm")) &&
           empty.Write(vyr_guiscript::GuiPagePath(folder, "SideDialogMini.srf")) &&
           mini.Write(vyr_guiscript::GuiPagePath(folder, "SideDialogMini.frm"));
}

// Each overlay is a form file of its own with a root named "dlgMain", so the four need separate
// writers; in one writer their roots would share a name.
bool GameScriptWriter::WriteTutorial(const std::string& folder)
{
    using vyr_guiscript::GuiPagePath;
    GuiScriptWriter focus, example, message, confirm;
    focus.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768).Child("flash", "flaFocus").Rect(0, 0, 100, 100);
    example.Block("dialog", "dlgMain").Rect(0, 0, 400, 300).Child("flash", "flaExample").Rect(0, 0, 400, 300);
    auto& text = message.Block("dialog", "dlgMain").Rect(0, 0, 600, 160);
    text.Child("flash", "flaExample").Rect(0, 0, 600, 160);
    text.Child("htmlbox", "hbxMessage").Rect(0, 0, 575, 140);
    // The skip button covers the whole 600 x 160 panel, the same area as the movie, and is not
    // confined to a corner.
    text.Child("button", "btnSkip").Rect(0, 0, 600, 160);
    confirm.Block("dialog", "dlgMain").Rect(0, 0, 200, 100).Child("flash", "flaConfirm").Rect(0, 0, 200, 100);
    return focus.Write(GuiPagePath(folder, "TutorialDialogFocus.frm")) &&
           example.Write(GuiPagePath(folder, "TutorialExample.frm")) &&
           message.Write(GuiPagePath(folder, "TutorialMessage.frm")) &&
           confirm.Write(GuiPagePath(folder, "TutorialConfirm.frm"));
}

// Runs the writers one after another and stops at the first that fails, so after false the folder
// holds part of the set. WriteCommonPages comes first because it writes Game.rsr and the pictures
// behind it, which surfaces of the other pages refer to. A new dialog's writer has to be added to
// this chain to become part of the set.
bool GameScriptWriter::WriteGameSet(const std::string& folder)
{
    return WriteCommonPages(folder) && DialogScriptWriter::WriteIconPopup(folder) &&
           DialogScriptWriter::WriteCalcPopup(folder) && DialogScriptWriter::WriteBalloon(folder) &&
           DialogScriptWriter::WriteNameNotify(folder) && DialogScriptWriter::WriteBackboard(folder) &&
           WriteObjectClick(folder) && WriteInfoWindow(folder) && LobbyScriptWriter::WriteChannelChange(folder) &&
           DialogScriptWriter::WritePetition(folder) && DialogScriptWriter::WritePetitionSatisfaction(folder) &&
           DialogScriptWriter::WriteGMChat(folder) && DialogScriptWriter::WriteChat(folder) &&
           DialogScriptWriter::WriteChatDisplay(folder) && DialogScriptWriter::WriteChatOption(folder) &&
           DialogScriptWriter::WriteDeveloperPreview(folder) && DialogScriptWriter::WriteBroadCast(folder) &&
           WritePublicNotify(folder) && WriteTerritoryNotify(folder) && WriteCinematic(folder) &&
           WriteSubGauge(folder) && WriteTimeNotify(folder) && WriteSideDialogControl(folder) &&
           WriteResultNarration(folder) && WriteTutorial(folder) && QuestScriptWriter::WriteQuestSet(folder) &&
           HudScriptWriter::WriteHudSet(folder) && TravelScriptWriter::WriteTravelSet(folder) &&
           OptionScriptWriter::WriteOptionWindow(folder) && SkillTreeScriptWriter::WriteSkillTreeSet(folder) &&
           StatusScriptWriter::WriteStatusSet(folder) && ItemScriptWriter::WriteItemSet(folder) &&
           BagScriptWriter::WriteBagSet(folder) && MailScriptWriter::WriteMailSet(folder) &&
           RankScriptWriter::WriteRankSet(folder) && CraftScriptWriter::WriteCraftSet(folder) &&
           MarketScriptWriter::WriteMarket(folder) && ShopScriptWriter::WriteShopSet(folder) &&
           DungeonScriptWriter::WriteDungeonSet(folder) && TournamentScriptWriter::WriteTournamentSet(folder) &&
           CashShopScriptWriter::WriteCashShopSet(folder) && PointShopScriptWriter::WritePointShop(folder) &&
           CommunityScriptWriter::WriteCommunitySet(folder) && FriendScriptWriter::WriteFriendSet(folder) &&
           AltarScriptWriter::WriteAltar(folder) && AltarScriptWriter::WriteDjinnLines(folder) &&
           AltarScriptWriter::WriteRewardChoice(folder) && DojoScriptWriter::WriteDojoSet(folder) &&
           DiceScriptWriter::WriteDiceSet(folder) && PrivateShopScriptWriter::WritePrivateShop(folder);
}

} // namespace vyr_dialogs_tools

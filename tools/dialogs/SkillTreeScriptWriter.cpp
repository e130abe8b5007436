/*
 * Writes the skill tree's layout scripts, the windows for customising skills and choosing or
 * spending their RP bonus, and the movies those windows play. Layouts are turned into text by Text
 * and saved by Write; the windows are built as forms and surface pages that find each other by
 * name. The bonus table is shared by three windows, so one entry sets the names of a type's
 * pictures, buttons, marks and movies. The bonus choice window draws on the resource page that the
 * customising window writes, so the two belong together. The methods share no changing state and
 * report failure by returning false.
 */
#include "tools/dialogs/SkillTreeScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include <filesystem>
#include <fstream>

#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_dialogs_tools {

// Puts out one block per node, then one per line. The demo's onda becomes "skill onda", then x =
// 97, y = 90, mastery = true and base_skillindex = 2020 between braces. Names go in as they are,
// without quoting or a check that a line's ends exist, so a caller must pass names that fit the
// format. With two empty lists the text is the heading comment alone.
std::string SkillTreeScriptWriter::Text(const std::vector<SkillTreeNode>& nodes,
                                        const std::vector<SkillTreeLine>& lines)
{
    std::string text = "# skill tree layout\n";
    for (const SkillTreeNode& node : nodes) {
        text += node.kind + " " + node.name + "\n{\n";
        text += "    x = " + std::to_string(node.x) + ";\n";
        text += "    y = " + std::to_string(node.y) + ";\n";
        // Written only when true; an ordinary skill has no mastery entry at all.
        if (node.mastery)
            text += "    mastery = true;\n";
        text += "    base_skillindex = " + std::to_string(node.baseSkill) + ";\n}\n";
    }
    // Lines follow the nodes, so the skills they join have already been named higher up in the
    // text.
    for (const SkillTreeLine& line : lines) {
        text += line.kind + " " + line.name + "\n{\n";
        text += "    begin_skill = " + line.begin + ";\n";
        text += "    end_skill = " + line.end + ";\n";
        // An empty attach position leaves its entry out instead of writing an empty value. The two
        // ends are tested separately, so a line may give just one.
        if (!line.beginAttach.empty())
            text += "    begin_attachpos = " + line.beginAttach + ";\n";
        if (!line.endAttach.empty())
            text += "    end_attachpos = " + line.endAttach + ";\n";
        text += "}\n";
    }
    return text;
}

// Creates gui/skill under the folder if needed and replaces a file of the same name.
bool SkillTreeScriptWriter::Write(const std::string& folder, const std::string& file,
                                  const std::vector<SkillTreeNode>& nodes, const std::vector<SkillTreeLine>& lines)
{
    const std::filesystem::path dir = std::filesystem::path(folder) / "gui" / "skill";
    std::error_code ec;
    // The error code keeps this call from throwing. It is not looked at: if the directory is
    // really lacking, the stream below fails to open and the result is false.
    std::filesystem::create_directories(dir, ec);
    // Binary mode keeps the line ends as plain "\n" on Windows too.
    std::ofstream out(dir / file, std::ios::binary);
    out << Text(nodes, lines);
    return static_cast<bool>(out);
}

// Two skills stand side by side at x 10 and 184, and the mastery skill sits below at 97, midway
// between them. DemoLines refers to these names, so a rename here has to be made there as well.
std::vector<SkillTreeNode> SkillTreeScriptWriter::DemoNodes()
{
    return {{"skill", "golpe", 10, 10, 2010, false},
            {"skill", "patada", 184, 10, 2030, false},
            {"skill", "onda", 97, 90, 2020, true}};
}

// One line of each kind. The upgrade line leaves both attach positions empty, so Text writes none;
// the option line runs from the right of golpe to the left of patada.
std::vector<SkillTreeLine> SkillTreeScriptWriter::DemoLines()
{
    return {{"upgradeline", "golpe_onda", "golpe", "onda", "", ""},
            {"optionline", "golpe_patada", "golpe", "patada", "right", "left"}};
}

namespace {

// A skill background: the surface's name, the size it is drawn at and the one colour that fills
// its texture cell.
struct SkillTreeCell {
    const char* surface;
    // The size on screen, not in the texture, where each entry takes the same 8 by 8 cell.
    long width, height;
    std::uint8_t r, g, b;
};

// One 8 by 8 cell of the texture page each; a surface takes its cell's inner texels.
constexpr SkillTreeCell kSkillTreeCells[] = {
    {"srfPhysicalSkillBack", 73, 55, 150, 150, 165}, {"srfPhysicalSkillLearnBack", 73, 55, 240, 150, 50},
    {"srfEnergySkillBack", 73, 55, 120, 140, 200},   {"srfEnergySkillLearnBack", 73, 55, 80, 170, 255},
    {"srfPassiveSkillBack", 73, 55, 140, 160, 140},  {"srfPassiveSkillLearnBack", 73, 55, 120, 220, 120},
    {"srfQZBSkillBack", 73, 55, 160, 140, 120},      {"srfQZBSkillLearnBack", 73, 55, 230, 190, 120},
    {"srfBlessSkillBack", 73, 55, 140, 170, 170},    {"srfBlessSkillLearnBack", 73, 55, 120, 230, 230},
    {"srfCurseSkillBack", 73, 55, 170, 130, 170},    {"srfCurseSkillLearnBack", 73, 55, 220, 110, 220},
    {"srfEtcSkillBack", 73, 55, 150, 150, 150},      {"srfEtcSkillLearnBack", 73, 55, 230, 230, 230},
    {"srfMasterySkillBack", 139, 45, 150, 150, 175}, {"srfMasterySkillLearnBack", 139, 45, 250, 200, 80},
    {"srfLearnableSkillBack", 73, 55, 90, 225, 110},
};

// The RP bonus types in their numbers' order, by the names of their pictures and of the setting's buttons, of
// their small marks in the tree and of their movies in the use row.
struct BonusType {
    // A stem, not a whole name: "Ep" leads to the pictures "PicRPBonusEp" and "PicRPBonusEpMark",
    // the surface "srfBonusEp" and the button "btnEp".
    const char* picture;
    // The full surface name on the SkillCustomize page. It does not always follow the picture's
    // stem: "Result" is marked by "srfRPPower".
    const char* mark;
    // The component's name in the use row's form; the movie file itself is named by the entry's
    // index.
    const char* movie;
};
// The order is part of the data: WriteSkillAbilityUse names each movie after the position, so
// "CastingTime", fifth here, is rpbonus_4. Moving an entry would show another type's movie for
// that number.
constexpr BonusType kBonusTypes[] = {
    {"KnockDown", "srfRPKnockDown", "swfKnockDown"},
    {"Result", "srfRPPower", "swfResult"},
    {"Ep", "srfRPEP", "swfEp"},
    {"KeepTime", "srfRPKeepTime", "swfKeepTime"},
    {"CastingTime", "srfRPCastTime", "swfCastingTime"},
    {"CoolTime", "srfRPCoolTime", "swfCoolTime"},
    {"GuardCrash", "srfGuardCrash", "swfGuardCrash"},
};

constexpr int kSkillTreeCell = 8;
constexpr int kSkillTreePageColumns = 8;
// The tabs, tree area, scroll bar and corner buttons are all placed from this width, so they move
// with it.
constexpr long kSkillWindowWidth = 656;

} // namespace

// Draws the small texture of background colours, names the surfaces cut from it and from the
// tree's pictures, then lays out the window. The files are written at the end, except for the
// pictures, which go out as soon as the resource page is begun.
bool SkillTreeScriptWriter::WriteSkillCustomize(const std::string& folder)
{
    using vyr_guiscript::GuiPagePath;
    constexpr int count = static_cast<int>(std::size(kSkillTreeCells));
    // Rounds up: 17 cells in 8 columns give (17 + 7) / 8 = 3 rows, so the texture is 64 by 24.
    // More entries in the table add rows without a change here.
    constexpr int rows = (count + kSkillTreePageColumns - 1) / kSkillTreePageColumns;
    vyr_guiscript::GuiTexturePageWriter page(kSkillTreePageColumns * kSkillTreeCell, rows * kSkillTreeCell);
    vyr_guiscript::GuiScriptWriter surfaces;
    for (int i = 0; i < count; ++i) {
        const SkillTreeCell& cell = kSkillTreeCells[i];
        // Cells fill row by row: entry 9 is column 1 of row 1, so its cell starts at 8, 8.
        const long x = i % kSkillTreePageColumns * kSkillTreeCell, y = i / kSkillTreePageColumns * kSkillTreeCell;
        page.Fill(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + kSkillTreeCell,
                  static_cast<int>(y) + kSkillTreeCell, cell.r, cell.g, cell.b);
        // Takes the inner 4 by 4 texels, 10 to 14 both ways for entry 9, and stretches them to the
        // drawn size. The two texels left out on each side keep filtered sampling from mixing in
        // the neighbouring cell's colour.
        surfaces.Surface(cell.surface, "SkillCustomize.rsr", "SkillTree", 0, 0, cell.width, cell.height,
                         {x + 2, y + 2, x + kSkillTreeCell - 2, y + kSkillTreeCell - 2});
    }
    // The point buttons say what they spend: "+" a skill point, "RP" a bonus; an upgrade line points at the
    // upgraded skill; an option line is a band in runs and square corners.
    const auto& buttons = SkillTreePictures();
    // Each pair gives the surface name and the picture it shows. Pictures are looked up by name,
    // so both strings must match their counterparts exactly.
    for (const auto& [surface, picture] :
         {std::pair{"srfSPUseBtnUp", "PicSPUseUp"}, std::pair{"srfSPUseBtnDown", "PicSPUseDown"},
          std::pair{"srfSPUseBtnFocus", "PicSPUseFocus"}, std::pair{"srfRPUseBtnUp", "PicRPUseUp"},
          std::pair{"srfRPUseBtnDown", "PicRPUseDown"}, std::pair{"srfRPUseBtnFocus", "PicRPUseFocus"},
          std::pair{"srfUpgradeLineBar", "PicUpgradeLineBar"},
          std::pair{"srfUpgradeLineBarActive", "PicUpgradeLineBarActive"},
          std::pair{"srfUpgradeLineArrow", "PicUpgradeLineArrow"},
          std::pair{"srfUpgradeLineArrowActive", "PicUpgradeLineArrowActive"}})
        PictureSurface(surfaces, surface, "SkillCustomize.rsr", GamePictureNamed(buttons, picture));
    // A skill's automatic RP bonus is marked by its type's symbol, small.
    for (const BonusType& type : kBonusTypes)
        PictureSurface(surfaces, type.mark, "SkillCustomize.rsr",
                       GamePictureNamed(buttons, std::string("PicRPBonus") + type.picture + "Mark"));
    PictureSurface(surfaces, "srfRPNoUse", "SkillCustomize.rsr", GamePictureNamed(buttons, "PicRPBonusNoneMark"));
    // Six pieces in two looks make twelve surfaces. The empty look is the plain one:
    // "srfOptionLineRightUp" stands beside "srfOptionLineRightUpActive".
    for (const std::string piece : {"Horizontal", "Vertical", "RightDown", "RightUp", "LeftDown", "LeftUp"})
        for (const std::string look : {"", "Active"})
            PictureSurface(surfaces, "srfOptionLine" + piece + look, "SkillCustomize.rsr",
                           GamePictureNamed(buttons, "PicOptionLine" + piece + look));
    // The same 470 height as dlgMain below; the tree's back likewise repeats dlgSkill's size of
    // 616 by 350. Change them in pairs.
    surfaces.ColourSurface("srfBack", kSkillWindowWidth, 470, 22, 28, 44, 240);
    surfaces.ColourSurface("srfTreeBack", kSkillWindowWidth - 40, 350, 14, 18, 30, 255);
    surfaces.ColourSurface("srfScrollLayout", 10, 60, 60, 66, 84);
    surfaces.ColourSurface("srfScrollSlider", 10, 20, 240, 200, 90);
    SizedButtonSurfaces(surfaces, 18, 18);
    // Passes 20 in place of the default 18 because the tab strip below is 20 high.
    TabSurfaces(surfaces, 20);

    vyr_guiscript::GuiScriptWriter resources;
    // "SkillTree" is the name the background surfaces above refer to; it ties them to the texture
    // saved at the end.
    resources.Resource("SkillTree", "skill_tree.png");
    // Has to run before `resources` is written below, so that what it enters there is saved too.
    // If it fails, the window's form and surface page are not written.
    if (!WriteGamePictures(folder, buttons, resources))
        return false;

    vyr_guiscript::GuiScriptWriter form;
    // Wide enough that each of the four tabs shows its class name whole ("Maestro de la espada") while
    // another is chosen.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(60, 80, kSkillWindowWidth, 470)
                     .Text("surface_file", "SkillCustomize.srf")
                     .Text("surface", "srfBack");
    main.Child("staticbox", "stbTitle").Rect(12, 6, 240, 16).Text("font_name", "Default").Number("font_height", 90);
    SizedButton(main, "SkillCustomize.srf", "btnHelp", kSkillWindowWidth - 50, 4, 18, 18);
    SizedButton(main, "SkillCustomize.srf", "btnClose", kSkillWindowWidth - 26, 4, 18, 18);
    // The strip is 656 - 16 = 640 wide, and a quarter of that, 160, goes to each unchosen tab.
    TabFaces(main.Child("tabbutton", "tabSkill").Rect(8, 28, kSkillWindowWidth - 16, 20).Text("font_name", "Default"),
             "SkillCustomize.srf", (kSkillWindowWidth - 16) / 4);
    main.Child("staticbox", "stbSP").Rect(12, 52, 300, 16).Text("font_name", "Default").Number("font_height", 90);
    main.Child("dialog", "dlgSkill")
        .Rect(12, 76, kSkillWindowWidth - 40, 350)
        .Text("surface_file", "SkillCustomize.srf")
        .Text("surface", "srfTreeBack");
    // Starts level with dlgSkill and has its height. The tree area ends at x 628 and the bar
    // begins at 634. The button sizes of 0 leave it without arrows.
    main.Child("scrollbar", "scbScroll")
        .Rect(kSkillWindowWidth - 22, 76, 10, 350)
        .Number("slider_width", 10)
        .Number("slider_height", 20)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", "SkillCustomize.srf")
        .Text("layout_surface", "srfScrollLayout")
        .Text("slider_surface", "srfScrollSlider");
    // An empty folder means the current directory. Without the "." the path would begin with a
    // slash and point at the root of the file system.
    const std::string root = folder.empty() ? std::string(".") : folder;
    return page.Write(root + "/texture/gui/skill_tree.png") &&
           resources.Write(GuiPagePath(folder, "SkillCustomize.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "SkillCustomize.srf")) &&
           form.Write(GuiPagePath(folder, "SkillCustomize.frm"));
}

// Writes a surface page and a form but no resource page. The bonus pictures are cut from
// SkillCustomize.rsr, so WriteSkillCustomize has to have written that page for the same folder.
bool SkillTreeScriptWriter::WriteSkillAbilitySet(const std::string& folder)
{
    using vyr_guiscript::GuiPagePath;
    // The bonus buttons show their types' pictures from the skill tree's resource page (this window loads no
    // resource page of its own, and opens only from the tree); the manual and none choices are the game page's
    // check boxes, ticked on the chosen one, which the window makes unclickable.
    const auto& pictures = SkillTreePictures();
    vyr_guiscript::GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 178, 196, 24, 30, 48, 245);
    // As large as a bonus button and partly see-through, with an alpha of 110, so the picture
    // under it still shows.
    surfaces.ColourSurface("srfFocus", 46, 46, 255, 255, 255, 110);
    surfaces.ColourSurface("srfButtonUp", 70, 20, 56, 70, 100);
    surfaces.ColourSurface("srfButtonDown", 70, 20, 30, 120, 190);
    surfaces.ColourSurface("srfButtonFocus", 70, 20, 80, 100, 140);
    SizedButtonSurfaces(surfaces, 20, 20);
    for (const auto& [surface, picture] :
         {std::pair{"srfChoiceUp", "PicCheckBox"}, std::pair{"srfChoiceDown", "PicCheckBoxDown"},
          std::pair{"srfChoiceFocus", "PicCheckBoxFocus"}})
        PictureSurface(surfaces, surface, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    // Gives each type a plain and a "Disable" surface. The form's loop further down builds the
    // same names from the same stem.
    for (const BonusType& type : kBonusTypes)
        for (const std::string look : {"", "Disable"})
            PictureSurface(surfaces, std::string("srfBonus") + type.picture + look, "SkillCustomize.rsr",
                           GamePictureNamed(pictures, std::string("PicRPBonus") + type.picture + look));
    vyr_guiscript::GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(400, 200, 178, 196)
                     .Text("surface_file", "SkillAbilitySet.srf")
                     .Text("surface", "srfBack");
    // Adds a button to dlgMain with its looks given by full name. Leave `focus` out and the up
    // look is used, so pointing at the button changes nothing. Unlike SizedButton it sets no
    // caption.
    const auto button = [&](const std::string& name, long x, long y, long w, long h, const std::string& up,
                            const std::string& down, const std::string& disable,
                            const std::string& focus = {}) -> vyr_guiscript::GuiScriptBlock& {
        return main.Child("button", name)
            .Rect(x, y, w, h)
            .Text("surface_file", "SkillAbilitySet.srf")
            .Text("surface_up", up)
            .Text("surface_down", down)
            .Text("surface_focus", focus.empty() ? up : focus)
            .Text("surface_disable", disable)
            .Text("font_name", "Default")
            .Number("font_height", 90);
    };
    main.Child("staticbox", "stbTitle").Rect(10, 8, 140, 16).Text("font_name", "Default").Number("font_height", 90);
    SizedButton(main, "SkillAbilitySet.srf", "btnClose", 154, 6, 20, 20);
    // All seven buttons get the same place, 12, 38, so the form by itself shows them stacked.
    // Their names, such as "btnKeepTime", are what tells them apart.
    for (const BonusType& type : kBonusTypes) {
        const std::string stem = std::string("srfBonus") + type.picture;
        button(std::string("btn") + type.picture, 12, 38, 46, 46, stem, stem, stem + "Disable");
    }
    // The disabled look is the ticked one, so the chosen box still shows its tick once it can no
    // longer be clicked.
    const auto choice = [&](const std::string& name, long x) {
        button(name, x, 142, 20, 20, "srfChoiceUp", "srfChoiceDown", "srfChoiceDown", "srfChoiceFocus");
    };
    main.Child("staticbox", "stbManual").Rect(12, 144, 54, 16).Text("font_name", "Default").Number("font_height", 90);
    choice("btnManual", 66);
    main.Child("staticbox", "stbDisable").Rect(92, 144, 54, 16).Text("font_name", "Default").Number("font_height", 90);
    choice("btnDisable", 148);
    // The surfaces named here are the 70 by 20 ones made above, without a size in their names. No
    // focus look is passed, so these two keep their up look under the pointer.
    button("btnAccept", 12, 168, 70, 20, "srfButtonUp", "srfButtonDown", "srfButtonDown");
    button("btnCancel", 96, 168, 70, 20, "srfButtonUp", "srfButtonDown", "srfButtonDown");
    // Starts hidden over the spot the bonus buttons share, and matches their 46 by 46.
    main.Child("panel", "panFocus")
        .Rect(12, 38, 46, 46)
        .Text("surface_file", "SkillAbilitySet.srf")
        .Text("surface", "srfFocus")
        .Bool("visible", false);
    return surfaces.Write(GuiPagePath(folder, "SkillAbilitySet.srf")) &&
           form.Write(GuiPagePath(folder, "SkillAbilitySet.frm"));
}

// Writes one movie per bonus type and, after them, the form that refers to them. If a movie fails
// the method returns at once, so no new form is written for an incomplete set.
bool SkillTreeScriptWriter::WriteSkillAbilityUse(const std::string& folder)
{
    const auto& pictures = SkillTreePictures();
    vyr_guiscript::GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 420, 64);
    for (std::size_t number = 0; number < std::size(kBonusTypes); ++number) {
        const BonusType& type = kBonusTypes[number];
        // The position in the table becomes the file's number. The form adds ".swf" to it, while
        // the writer below gets the bare name.
        const std::string name = "rpbonus_" + std::to_string(number);
        main.Child("flash", type.movie).Rect(0, 0, 64, 64).Text("filename", name + ".swf");
        // Lit and looping to choose, dim and looping when only a higher level offers it, a flash for the
        // automatic bonus and for the choice, then it stops and tells its end, which closes the row: a stop
        // alone would leave the chosen bonus standing white under the avatar.
        vyr_guiscript::FlashMovieWriter movie(64, 64, 8.0f);
        // The order of adding fixes the picture numbers that Map uses: 0 is the lit picture, 1 the
        // dim one, and the white one added after the loop is 2.
        for (const std::string look : {"Row", "RowDim"})
            movie.AddPicture(GamePictureNamed(pictures, std::string("PicRPBonus") + type.picture + look).draw().Rgba());
        movie.AddImage(255, 255, 255);
        // Frames 0 and 1 loop lit, 2 and 3 loop dim. The automatic flash enters at 4, shows lit,
        // white, lit and runs on into the ending at 7. The ending is two white frames, a quarter
        // of a second at 8 frames a second. Without the jumps on frames 1 and 3 a waiting picture
        // would run into the flash and end by itself. Adding a frame means shifting the labels and
        // actions after it.
        movie.Map({0, 0, 1, 1, 0, 2, 0, 2, 2})
            .Label(0, "gotoAndPlay_start")
            .Label(2, "gotoAndPlay_disable")
            .Label(4, "gotoAndPlay_auto")
            .Label(7, "gotoAndPlay_end")
            .Action(1, "goto 0 1")
            .Action(3, "goto 2 1")
            .Action(8, "fscommand MovieEnd")
            .Action(8, "stop");
        if (!movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string()))
            return false;
    }
    return form.Write(vyr_guiscript::GuiPagePath(folder, "SkillAbilityUse.frm"));
}

// Writes the two movies, then the time bar's surface page and the form. The form does not mention
// the movies.
bool SkillTreeScriptWriter::WriteQZBRpUse(const std::string& folder)
{
    using vyr_guiscript::GuiPagePath;
    vyr_guiscript::GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfTimeBack", 146, 22, 24, 30, 48, 230);
    surfaces.ColourSurface("srfTimeBar", 100, 8, 240, 200, 60);
    vyr_guiscript::GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 400, 100);
    main.Child("panel", "pnlTimeBack")
        .Rect(0, 75, 146, 22)
        .Text("surface_file", "QZBRpUse.srf")
        .Text("surface", "srfTimeBack");
    // The bar is centred on its back: 23 free on the left and right of 146, and 7 above and below
    // of 22.
    main.Child("progressbar", "pgbLP")
        .Rect(23, 82, 100, 8)
        .Text("surface_file", "QZBRpUse.srf")
        .Text("surface", "srfTimeBar");
    // A ball glows and loops while it can be spent, dims and loops when the avatar lacks it, and flashes once
    // when spent; the cancel icon likewise in red. Each writes its number as it starts.
    const auto movie = [&](const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        vyr_guiscript::FlashMovieWriter m(64, 64, 8.0f);
        // Picture 0 is the full colour, 1 a third of it and 2 white. The ball's 90, 200, 255 dims
        // to 30, 66, 85, as whole-number division drops the rest.
        m.AddImage(r, g, b);
        m.AddImage(static_cast<std::uint8_t>(r / 3), static_cast<std::uint8_t>(g / 3),
                   static_cast<std::uint8_t>(b / 3));
        m.AddImage(255, 255, 255);
        // Frames 0 and 1 loop bright, 2 and 3 loop dim, and 4 to 6 flash white, coloured, white
        // before the movie stops. TextOut sits on frame 0 alone, so jumping to the dim or ending
        // label does not pass it.
        m.Map({0, 0, 1, 1, 2, 0, 2})
            .Label(0, "gotoAndPlay_start")
            .Label(2, "gotoAndPlay_disable")
            .Label(4, "gotoAndPlay_end")
            .Action(0, "fscommand TextOut")
            .Action(1, "goto 0 1")
            .Action(3, "goto 2 1")
            .Action(6, "stop")
            .Action(6, "fscommand MovieEnd");
        return m.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
    };
    return movie("qzb_ball", 90, 200, 255) && movie("qzb_cancel", 230, 70, 60) &&
           surfaces.Write(GuiPagePath(folder, "QZBRpUse.srf")) && form.Write(GuiPagePath(folder, "QZBRpUse.frm"));
}

// Writes one movie and the form that holds its component, both 256 by 128. The movie goes first,
// so its failure leaves the form unwritten.
bool SkillTreeScriptWriter::WriteQZBRpResult(const std::string& folder)
{
    vyr_guiscript::GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 256, 128);
    main.Child("flash", "flaResult").Rect(0, 0, 256, 128);
    // The result shows for two seconds and ends.
    vyr_guiscript::FlashMovieWriter m(256, 128, 4.0f);
    m.AddImage(250, 210, 70);
    m.AddImage(255, 255, 255);
    // Eight frames at 4 a second. White comes up on frames 1, 3 and 5, so the gold blinks three
    // times and then holds for the last two frames.
    m.Map({0, 1, 0, 1, 0, 1, 0, 0}).Label(0, "Show_QZB_UI").Action(7, "stop").Action(7, "fscommand MovieEnd");
    return m.Write((std::filesystem::path(folder) / "flash_cuadros" / "qzb_ui").string()) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "QZBRpResult.frm"));
}

// Runs the layouts first and then the windows, stopping at the first failure with the earlier
// files left in place. WriteSkillCustomize comes before WriteSkillAbilitySet, which uses its
// resource page. An empty tree still gets a file, holding just the heading comment.
bool SkillTreeScriptWriter::WriteSkillTreeSet(const std::string& folder)
{
    // The demo's class has no class changes yet: the two that follow it have trees with no skills.
    return Write(folder, "HFI_SKILL.scr", DemoNodes(), DemoLines()) && Write(folder, "HSF_SKILL.scr", {}, {}) &&
           Write(folder, "HSM_SKILL.scr", {}, {}) && Write(folder, "ACTION_SKILL.scr", {}, {}) &&
           WriteSkillCustomize(folder) && WriteSkillAbilitySet(folder) && WriteSkillAbilityUse(folder) &&
           WriteQZBRpUse(folder) && WriteQZBRpResult(folder);
}

} // namespace vyr_dialogs_tools

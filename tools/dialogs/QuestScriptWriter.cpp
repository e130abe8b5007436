/*
 * Writes the scripts of the quest windows and the NPC boards. Each window's method builds its
 * form, and the surfaces the form names, in local writers and then saves both, so the methods keep
 * no state between them and can run singly or in any order. The proposal, reward and progress
 * windows start from one common block of controls and share one surface page, which each of them
 * writes again with the same content. The two boards come from a single function that is given the
 * page's name and two control names. One last method runs the whole set.
 */
#include "tools/dialogs/QuestScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"

#include "tools/guiscript/GuiScriptWriter.h"

#include <string>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {

// Called by each of the three windows that use "QuestWnd.srf", so that any one of them can be
// written alone. In a full set the file is simply overwritten with the same content.
bool WriteQuestSurfaces(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // Of the three forms on this page, the progress window's is the one that names this surface as
    // its back.
    surfaces.ColourSurface("srfQuestBack", 420, 560, 30, 34, 48, 230);
    TabSurfaces(surfaces);
    // 90 x 24 for the buttons at the foot and 16 x 16 for the help button. A window that adds a
    // button of another size needs that size here.
    for (const auto& [w, h] : {std::pair{90L, 24L}, std::pair{16L, 16L}})
        SizedButtonSurfaces(surfaces, w, h);
    return surfaces.Write(GuiPagePath(folder, "QuestWnd.srf"));
}

// The height is always 18 and no surface is set; the returned block takes further keys, such as
// the text style in WriteList.
GuiScriptBlock& Label(GuiScriptBlock& parent, const std::string& name, long x, long y, long width)
{
    return parent.Child("staticbox", name).Rect(x, y, width, 18).Text("font_name", "Default");
}

// The title block and reward texts every one-quest window shares.
GuiScriptBlock& QuestWindow(GuiScriptWriter& form)
{
    // The block belongs to the form passed in, so the reference handed back is good only as long
    // as that writer lives. The common controls leave y 240 to 396 free, and the strip below 518,
    // for what each window adds.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 420, 560);
    Label(main, "stbTitle", 12, 8, 360);
    main.Child("button", "btnExit").Rect(396, 8, 16, 16);
    Label(main, "stbQuestTitle", 12, 36, 396);
    Label(main, "stbQuestGrade", 12, 56, 396);
    Label(main, "stbBasicRewardText", 12, 396, 200);
    Label(main, "stbSelectRewardText", 12, 436, 200);
    // Two pairs on one line, each a label with its amount 2 to its right: 12 to 102 and 104 to
    // 194, then 210 to 300 and 302 to 392.
    Label(main, "stbRewardGetExpText", 12, 500, 90);
    Label(main, "stbRewardGetExpAmountText", 104, 500, 90);
    Label(main, "stbRewardGetKoldaText", 210, 500, 90);
    Label(main, "stbRewardGetKoldaAmountText", 302, 500, 90);
    // On the same line as the heading of the rewards to choose from, which ends at x 212.
    Label(main, "stbRewardSelectText", 240, 436, 100);
    Label(main, "stbRewardSelectAmountText", 340, 436, 60);
    Label(main, "stbConvTitle", 12, 80, 200);
    main.Child("htmlbox", "hbxConv").Rect(12, 100, 396, 140);
    return main;
}

} // namespace

// Adds the aim to the common block, in the free band: the box runs from 266 to 386 and stops 10
// above the reward heading at 396.
bool QuestScriptWriter::WriteProposal(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = QuestWindow(form);
    Label(main, "stbAimTitle", 12, 246, 200);
    main.Child("htmlbox", "hbxAim").Rect(12, 266, 396, 120);
    // The pair ends at 318 + 90 = 408, the right edge of the text boxes, 12 + 396. The other two
    // quest windows use the same two places for their buttons.
    SizedButton(main, "QuestWnd.srf", "btnConfirm", 220, 528, 90, 24);
    SizedButton(main, "QuestWnd.srf", "btnReject", 318, 528, 90, 24);
    // Fits between the title, which ends at 372, and the exit button at 396.
    SizedButton(main, "QuestWnd.srf", "btnHelp", 376, 8, 16, 16);
    // The page is saved first; when that fails the form is not tried.
    return WriteQuestSurfaces(folder) && form.Write(GuiPagePath(folder, "QuestProposal.frm"));
}

// Needs nothing beyond the two buttons, as the reward texts are already in the common block.
bool QuestScriptWriter::WriteReward(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = QuestWindow(form);
    SizedButton(main, "QuestWnd.srf", "btnReward", 220, 528, 90, 24);
    SizedButton(main, "QuestWnd.srf", "btnCancel", 318, 528, 90, 24);
    return WriteQuestSurfaces(folder) && form.Write(GuiPagePath(folder, "QuestReward.frm"));
}

// The fullest of the three: it fills the free band with the target, the aim, three goal rows and
// the time limit, and puts a tab strip over it.
bool QuestScriptWriter::WriteProgress(const std::string& folder)
{
    GuiScriptWriter form;
    // The common block names no back, so it is added here to the same root before the window's own
    // children.
    auto& main = QuestWindow(form).Text("surface_file", "QuestWnd.srf").Text("surface", "srfQuestBack");
    // Has exactly the rectangle of "hbxConv". The aim's panel, y 110 to 270, overlaps this one,
    // 100 to 240; the form hides neither, so which of them is seen is not decided here.
    main.Child("panel", "pnlConvBack").Rect(12, 100, 396, 140);
    Label(main, "stbQuestLevel", 300, 36, 100);
    Label(main, "stbTargetInfoTitle", 18, 116, 100);
    Label(main, "stbTargetInfoValue", 120, 116, 200);
    Label(main, "stbAimTitle", 18, 96, 200);
    main.Child("htmlbox", "hbxAim").Rect(18, 161, 231, 102);
    main.Child("panel", "pnlAimBack").Rect(12, 110, 396, 160);
    Label(main, "stbInfoTitle", 18, 270, 200);
    // The names count from 1, and the rows stand at y 290, 310 and 330. The last ends at 348,
    // inside "pnlInfoBack", which runs from 286 to 350; a fourth row would fall outside it and
    // onto the time limit.
    for (int row = 1; row <= 3; ++row) {
        Label(main, "stbGoalInfo" + std::to_string(row), 18, 270 + 20 * row, 150);
        Label(main, "stbGoalResult" + std::to_string(row), 170, 270 + 20 * row, 60);
    }
    main.Child("panel", "pnlInfoBack").Rect(12, 286, 396, 64);
    // The time line, 356 to 374, lies within its panel of 352 to 376 and is the last thing above
    // the reward block.
    Label(main, "stbLimitTimeTitle", 18, 356, 100);
    Label(main, "stbLimitTime", 120, 356, 100);
    main.Child("panel", "pnlTimeBack").Rect(12, 352, 396, 24);
    SizedButton(main, "QuestWnd.srf", "btnCancel", 318, 528, 90, 24);
    SizedButton(main, "QuestWnd.srf", "btnGiveUp", 220, 528, 90, 24);
    // At y 76 to 96 the strip lies above both the conversation and the aim panels.
    TabFaces(main.Child("tabbutton", "tabQuest").Rect(12, 76, 240, 20), "QuestWnd.srf", 90);
    SizedButton(main, "QuestWnd.srf", "btnHelp", 376, 8, 16, 16);
    return WriteQuestSurfaces(folder) && form.Write(GuiPagePath(folder, "QuestProgress.frm"));
}

// Has a surface page of its own, because its buttons are 60 wide and "QuestWnd.srf" holds no faces
// of that size.
bool QuestScriptWriter::WriteMessage(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfMessageBack", 400, 240, 30, 34, 48, 230);
    for (const auto& [w, h] : {std::pair{60L, 24L}, std::pair{16L, 16L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 400, 240);
    Label(main, "stbQuestTitle", 12, 8, 376);
    main.Child("htmlbox", "hbxMessage").Rect(12, 32, 376, 160);
    // Midway between the two page buttons: 170 + 60 + 170 = 400, the window's width. The buttons
    // keep a margin of 12 at either side.
    Label(main, "stbPageInfo", 170, 208, 60);
    SizedButton(main, "QuestMessage.srf", "btnPrev", 12, 204, 60, 24);
    SizedButton(main, "QuestMessage.srf", "btnNext", 328, 204, 60, 24);
    // The corner button closes the message.
    SizedButton(main, "QuestMessage.srf", "btnCancel", 376, 8, 16, 16).Text("text", "X");
    return surfaces.Write(GuiPagePath(folder, "QuestMessage.srf")) &&
           form.Write(GuiPagePath(folder, "QuestMessage.frm"));
}

// Its page and form are its own. The surfaces are gathered in two places, since the title buttons'
// faces are added after the form has been started; that works because nothing is saved until the
// end.
bool QuestScriptWriter::WriteIndicator(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // The back comes in three pieces, all as wide as the clipping area's 258, so a change of that
    // width concerns these as well.
    surfaces.ColourSurface("srfItemBackTop", 258, 4, 20, 24, 40, 200);
    surfaces.ColourSurface("srfItemBackCenter", 258, 4, 20, 24, 40, 200);
    surfaces.ColourSurface("srfItemBackBottom", 258, 4, 20, 24, 40, 200);
    surfaces.ColourSurface("srfbtnTitleFocus", 170, 23, 60, 64, 90, 120);
    // The three states get one colour, so the button looks the same at rest, pressed and in focus.
    for (const char* name : {"srfExpendBtnUp", "srfExpendBtnDown", "srfExpendBtnFoc"})
        surfaces.ColourSurface(name, 18, 18, 120, 130, 150);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 270, 370);
    Label(main, "stbTitle", 8, 4, 180);
    // The title bar's buttons, each a face and its mark: fold the list, open every entry or close them all
    // (one place, the one the state needs shows), open the quest list.
    SizedButtonSurfaces(surfaces, 16, 16);
    // The buttons stand at a step of 20 from x 210 to 250, to the right of the title, which ends
    // at 188.
    ButtonCaption(SizedButton(main, "QuestIndicator.srf", "btnMinimize", 250, 4, 16, 16), "_");
    ButtonCaption(SizedButton(main, "QuestIndicator.srf", "btnAllExtendOn", 230, 4, 16, 16), "+");
    ButtonCaption(SizedButton(main, "QuestIndicator.srf", "btnAllExtendOff", 230, 4, 16, 16), "-");
    ButtonCaption(SizedButton(main, "QuestIndicator.srf", "btnQuestListOpen", 210, 4, 16, 16), "L");
    // The entries' panel stands at the top of the clipping area, under the title bar: the layout keeps it at
    // y 0 of its parent.
    main.Child("panel", "pnClippingArea").Rect(0, 25, 258, 345).Child("panel", "pnIndicatorList").Rect(0, 0, 258, 345);
    // Completes the window's 270 x 370: the clipping area's 258 and the bar's 12 make the width,
    // the title bar's 25 and 345 the height.
    main.Child("scrollbar", "scrBar").Rect(258, 25, 12, 345);
    return surfaces.Write(GuiPagePath(folder, "QuestIndicator.srf")) &&
           form.Write(GuiPagePath(folder, "QuestIndicator.frm"));
}

// Writes the surface page without a form, for use alone; WriteList runs it before saving its own
// form, so the two need not both be called.
bool QuestScriptWriter::WriteListSurfaces(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfQuestListBack", 260, 460, 30, 34, 48, 230);
    // The quest items' grid: its slot backs' area and its page and discard buttons.
    surfaces.ColourSurface("srfQuestInvenBack", 220, 118, 20, 24, 34, 230);
    PictureSurface(surfaces, "srfQuestInvenPrev", "Game.rsr", GamePictureNamed(GamePictures(), "PicQuestPagePrev"));
    PictureSurface(surfaces, "srfQuestInvenNext", "Game.rsr", GamePictureNamed(GamePictures(), "PicQuestPageNext"));
    // The name has to be the arrow's own with "Disable" added, as WriteList puts it together in
    // that way for a button that greys.
    PictureSurface(surfaces, "srfQuestInvenPrevDisable", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicQuestPagePrevDisable"));
    PictureSurface(surfaces, "srfQuestInvenNextDisable", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicQuestPageNextDisable"));
    // Has no disabled twin, and so WriteList asks for no greying on the discard button.
    surfaces.ColourSurface("srfQuestInvenDiscard", 66, 24, 150, 60, 50);
    PictureSurface(surfaces, "srfQuestStateFail", "Game.rsr", GamePictureNamed(GamePictures(), "PicQuestFailed"));
    PictureSurface(surfaces, "srfQuestStateReward", "Game.rsr", GamePictureNamed(GamePictures(), "PicQuestReward"));
    PictureSurface(surfaces, "srfQuestStateProgress", "Game.rsr", GamePictureNamed(GamePictures(), "PicQuestProgress"));
    // A square fold button before the line's title, "+" or "-": the title stays readable beside it.
    for (const char* state : {"Up", "Foc", "Down"}) {
        // One picture serves all three states: "srfExpandBtnUp", "srfExpandBtnFoc" and
        // "srfExpandBtnDown" are each "PicExpand".
        PictureSurface(surfaces, "srfExpandBtn" + std::string(state), "Game.rsr",
                       GamePictureNamed(GamePictures(), "PicExpand"));
        PictureSurface(surfaces, "srfReduceBtn" + std::string(state), "Game.rsr",
                       GamePictureNamed(GamePictures(), "PicReduce"));
    }
    SizedButtonSurfaces(surfaces, 16, 16);
    return surfaces.Write(GuiPagePath(folder, "QuestList.srf"));
}

// Also refreshes the surface page through WriteListSurfaces, whose names and sizes the blocks
// below rely on.
bool QuestScriptWriter::WriteList(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 260, 460)
                     .Text("surface_file", "QuestList.srf")
                     .Text("surface", "srfQuestListBack");
    Label(main, "stbTitle", 12, 8, 120);
    // The window gives the count a margin of twice the title's width on both sides: the box runs past the
    // window's edge so the count still has room between them, and sits at the margin's start.
    Label(main, "stbQuestTotalCount", 0, 8, 300).Text("text_style", "left");
    SizedButton(main, "QuestList.srf", "btnHelp", 214, 8, 16, 16);
    SizedButton(main, "QuestList.srf", "btnExit", 236, 8, 16, 16);
    Label(main, "stbNoQuest", 13, 140, 234);
    Label(main, "stbInventoryTitle", 12, 290, 200);
    // As large as "srfQuestInvenBack"; it ends at y 426, just above the row of buttons at 430.
    main.Child("dialog", "dlgInven")
        .Rect(0, 308, 220, 118)
        .Text("surface_file", "QuestList.srf")
        .Text("surface", "srfQuestInvenBack");
    // A page arrow with no page that way shows greyed.
    const auto button = [&main](const char* name, long x, long width, const std::string& surface, bool greys) {
        // The height follows from the width: up to 20 wide gives the arrows' 20, anything wider
        // the 24 of the discard button. The states share one face except the disabled one, where
        // greys picks the twin, so "srfQuestInvenPrev" becomes "srfQuestInvenPrevDisable".
        main.Child("button", name)
            .Rect(x, 430, width, width > 20 ? 24 : 20)
            .Text("surface_file", "QuestList.srf")
            .Text("surface_up", surface)
            .Text("surface_down", surface)
            .Text("surface_focus", surface)
            .Text("surface_disable", greys ? surface + "Disable" : surface)
            .Text("font_name", "Default");
    };
    button("btnPrevInven", 13, 20, "srfQuestInvenPrev", true);
    // Sits between the arrows with a gap of 5 at both sides: 33 to 38 and 98 to 103.
    Label(main, "stbInvenInfo", 38, 431, 60);
    button("btnNextInven", 103, 20, "srfQuestInvenNext", true);
    button("btnDiscard", 180, 66, "srfQuestInvenDiscard", false);
    return WriteListSurfaces(folder) && form.Write(GuiPagePath(folder, "QuestList.frm"));
}

// Most of this is the surface page; the form has no more than the root and the message line, and
// no block for the entries whose icons are made here.
bool QuestScriptWriter::WriteMultiDialog(const std::string& folder)
{
    // Each entry's icon says what the entry does.
    constexpr std::pair<const char*, const char*> kIcons[] = {
        {"srfExitIcon", "PicMenuExit"},
        {"srfQuestIcon", "PicMenuQuest"},
        {"srfNewQuest", "PicMenuNewQuest"},
        {"srfProgressQuest", "PicMenuProgressQuest"},
        {"srfRewardQuest", "PicMenuRewardQuest"},
        {"srfWareHouseIcon", "PicMenuWarehouse"},
        {"srfGuildIcon", "PicMenuGuild"},
        {"srfTimeMachineIcon", "PicMenuTimeMachine"},
        {"srfSkillMasterIcon", "PicMenuSkillMaster"},
        {"srfGrandSkillMasterIcon", "PicMenuGrandSkillMaster"},
        {"srfKeeperIcon", "PicMenuKeeper"},
        {"srfGambleIcon", "PicMenuGamble"},
        {"srfQuiboCreateIcon", "PicMenuMix"},
        {"srfWeaponMerchantIcon", "PicMenuUpgrade"},
        {"srfSubWeaponMerchantIcon", "PicMenuShop"},
        {"srfEventReward", "PicMenuEventReward"},
        {"srfQuiboMixJobReset", "PicMenuTrial"},
        {"srfEventItemChangeBattleAttributeicon", "PicMenuTransfer"},
        {"srfEventItemGradeTransfericon", "PicMenuTransfer"}};
    GuiScriptWriter surfaces;
    // Each entry becomes a surface of its own, even where two use one picture, as the last two do
    // with "PicMenuTransfer". The surface names differ in their spelling and are passed on as they
    // stand.
    for (const auto& [surface, picture] : kIcons)
        PictureSurface(surfaces, surface, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    surfaces.ColourSurface("srfScrollLayout", 32, 32, 40, 44, 60);
    surfaces.ColourSurface("srfScrollSmall", 32, 32, 120, 130, 150);
    // A tournament area's player count: a dark bar that fills green.
    surfaces.ColourSurface("srfUserCountBack", 120, 12, 30, 34, 44);
    // The same 120 x 12 as its back, so that a full bar covers it completely.
    surfaces.ColourSurface("srfUserCount", 120, 12, 90, 200, 110);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 600, 300);
    Label(main, "stbMsg", 12, 12, 400);
    return surfaces.Write(GuiPagePath(folder, "MultiDialog.srf")) && form.Write(GuiPagePath(folder, "MultiDialog.frm"));
}

namespace {

// The NPC boards' shared page: its back, title, name and story boxes, the level, time and point rows,
// the difficulty combo and the matching, enter and close buttons.
bool WriteBoard(const std::string& folder, const std::string& page, const char* nameBox, const char* storyBox)
{
    // The page's name serves both as the base of the three file names and as surface_file inside
    // the form, so a board cannot point at another's surfaces. Apart from that the boards differ
    // just in the names of two controls.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBoardBack", 340, 400, 30, 34, 48, 235);
    surfaces.ColourSurface("srfBoardButton", 96, 26, 70, 80, 110);
    surfaces.ColourSurface("srfBoardEnter", 96, 26, 200, 120, 40);
    SizedButtonSurfaces(surfaces, 16, 16);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 340, 400)
                     .Text("surface_file", page + ".srf")
                     .Text("surface", "srfBoardBack");
    Label(main, "stbTitle", 12, 8, 290);
    // The joined name is a temporary that lives until the end of this statement, so a pointer to
    // it must not be kept any longer.
    SizedButton(main, (page + ".srf").c_str(), "btnClose", 316, 8, 16, 16);
    Label(main, nameBox, 16, 40, 308);
    main.Child("htmlbox", storyBox).Rect(16, 64, 308, 120);
    Label(main, "stbDifficulty", 16, 196, 120);
    main.Child("combobox", "btnDifficultyCombo").Rect(140, 194, 150, 20);
    // From here the rows follow at a step of 24, with labels from x 16 to 136 and values from 140.
    Label(main, "stbLimitedLevel", 16, 224, 120);
    Label(main, "stbLimitedLevelValue", 140, 224, 180);
    Label(main, "stbLimitedTime", 16, 248, 120);
    Label(main, "stbLimitedTimeValue", 140, 248, 180);
    Label(main, "stbFatigability", 16, 272, 120);
    Label(main, "stbFatigabilityValue", 140, 272, 120);
    // The size is that of the two board faces above, and one face serves for both up and down. No
    // focus or disabled face is named.
    const auto button = [&main, &page](const char* name, long x, const char* surface) {
        main.Child("button", name)
            .Rect(x, 360, 96, 26)
            .Text("surface_file", page + ".srf")
            .Text("surface_up", surface)
            .Text("surface_down", surface)
            .Text("font_name", "Default");
    };
    // Three buttons of 96 at a step of 106 run from 16 to 324, which leaves the same margin of 16
    // at both sides of the 340.
    button("btnRequestPartyMatching", 16, "srfBoardButton");
    button("btnDirectEnter", 122, "srfBoardEnter");
    button("btnBottomClose", 228, "srfBoardButton");
    // An empty writer is saved as the ".rsr" first, then the page and the form; each is tried only
    // if the one before it succeeded.
    return GuiScriptWriter().Write(GuiPagePath(folder, page + ".rsr")) &&
           surfaces.Write(GuiPagePath(folder, page + ".srf")) && form.Write(GuiPagePath(folder, page + ".frm"));
}

} // namespace

// The files are named "VURBoard", which the method's name does not tell.
bool QuestScriptWriter::WriteTMQBoard(const std::string& folder)
{
    return WriteBoard(folder, "VURBoard", "stbQuestName", "qzbQuestSenario");
}

// The same layout as the other board under its own file names, so a change in WriteBoard reaches
// both.
bool QuestScriptWriter::WriteUltimateDungeon(const std::string& folder)
{
    return WriteBoard(folder, "UltimateDungeon", "stbDungeonName", "qzbDungeonInfo");
}

// Stops at the first window that fails, leaving the earlier ones written. When all succeed the
// folder holds eighteen files: "QuestWnd.srf" is written three times but counts once, and
// "QuestList.srf" comes by way of WriteList.
bool QuestScriptWriter::WriteQuestSet(const std::string& folder)
{
    return WriteList(folder) && WriteMultiDialog(folder) && WriteProposal(folder) && WriteReward(folder) &&
           WriteProgress(folder) && WriteMessage(folder) && WriteIndicator(folder) && WriteTMQBoard(folder) &&
           WriteUltimateDungeon(folder);
}

} // namespace vyr_dialogs_tools

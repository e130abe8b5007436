// The item service dialogs' scripts, written through the GUI script writer.
#include "tools/dialogs/ItemScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {
// The window's 16-pixel close button on a face of its own, pressed or not, with its X.
GuiScriptBlock& ExitButton(GuiScriptBlock& parent, const char* page, const char* face, long x, long y,
                           const char* name = "btnExit")
{
    // The name falls back to "btnExit"; WriteCommercialExtend passes "btnClose" instead. The face
    // must be a surface of the named page, and the callers make theirs 16 x 16 to fit the
    // rectangle here. The block comes back to the caller, so more settings can be chained on it.
    return ButtonCaption(parent.Child("button", name)
                             .Rect(x, y, 16, 16)
                             .Text("surface_file", page)
                             .Text("surface_up", face)
                             .Text("surface_down", face),
                         "X");
}
} // namespace

// Writes the five dialogs one after the other into the same folder, each through its own method,
// so a single dialog can also be written alone.
bool ItemScriptWriter::WriteItemSet(const std::string& folder)
{
    // The chain stops at the first method that returns false: if WriteCommercialExtend fails, the
    // sealing and restructure dialogs are not attempted, while files written before it stay where
    // they are.
    return WriteItemUpgrade(folder) && WriteItemChangeBattleAttribute(folder) && WriteCommercialExtend(folder) &&
           WriteItemBindSealing(folder) && WriteItemOptionRestructure(folder);
}

// Builds the surface page and the form side by side and writes both at the end. The form refers to
// the surfaces by name, so a surface renamed in one half has to be renamed in the other.
bool ItemScriptWriter::WriteItemUpgrade(const std::string& folder)
{
    // The desktop form's back with its slots' frames, under the pieces the form draws itself, and its two
    // buttons; the touch layout takes them off.
    constexpr const char* kPage = "ItemUpgrade.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfUpgradeBack", 400, 500, 22, 28, 44, 235);
    // ColourSurface takes a size but no position, so the slot frames are written as plain surface
    // blocks whose rectangle also carries their place on the back.
    const auto frame = [&surfaces](const char* name, long x, long y) {
        surfaces.Block("surface", name)
            .Rect(x, y, 32, 32)
            .Number("color_red", 60)
            .Number("color_green", 66)
            .Number("color_blue", 84)
            .Number("color_alpha", 255);
    };
    // Each frame stands at the coordinates of its slot panel further down, 184, 60 for the item,
    // so the two lists have to move together. The layout is symmetric about the middle of the 400
    // wide back: 184 + 16 = 200, and the lower pair's centres, 136 and 264, both lie 64 away from
    // it.
    frame("srfUpgradeItemSlot", 184, 60);
    frame("srfUpgradeStoneSlot", 120, 140);
    frame("srfUpgradeGuardSlot", 248, 140);
    surfaces.ColourSurface("srfUpgradeButton", 110, 30, 232, 190, 72);
    surfaces.ColourSurface("srfUpgradeExit", 16, 16, 200, 60, 60);
    GuiScriptWriter form;
    // On a 1024 x 768 screen this rectangle is centred: 312 + 400 + 312 = 1024 and 134 + 500 + 134
    // = 768. The key "surface" is given once for the back and once for each slot frame.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(312, 134, 400, 500)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfUpgradeBack")
                     .Text("surface", "srfUpgradeItemSlot")
                     .Text("surface", "srfUpgradeStoneSlot")
                     .Text("surface", "srfUpgradeGuardSlot");
    // The panels carry no face of their own, since the dialog's frame surfaces already mark their
    // places. WriteItemBindSealing does it the other way round and gives each slot panel its
    // surface.
    const auto slot = [&](const char* name, long x, long y) { main.Child("panel", name).Rect(x, y, 32, 32); };
    main.Child("staticbox", "stbInfoTitle").Rect(16, 8, 300, 20).Text("font_name", "Default");
    ExitButton(main, kPage, "srfUpgradeExit", 376, 8);
    slot("pnlUpgradedItemSlot", 184, 60);
    slot("pnlUpgradedStoneSlot", 120, 140);
    slot("pnlUpgradedGuardStoneSlot", 248, 140);
    // With 16 pixels free on both sides the box fills the width, 16 + 368 + 16 = 400. It ends at
    // 430, 20 above the button.
    main.Child("htmlbox", "htmlUpgradeInfo").Rect(16, 200, 368, 230);
    // The window names the button only once a stone leaves it: till then the form's caption says what it does.
    main.Child("button", "btnSelect")
        .Rect(145, 450, 110, 30)
        .Text("surface_file", kPage)
        .Text("surface_up", "srfUpgradeButton")
        .Text("surface_down", "srfUpgradeButton")
        .Text("text", "Mejorar")
        .Text("font_name", "Default");
    // The result box is a dialog inside the dialog, centred by 100 + 200 + 100 = 400. Its children
    // count from its own corner: the movie takes the upper 120 of the 160 pixels and the close
    // button lies below it, from 126 to 152.
    auto& result = main.Child("dialog", "dlgResult").Rect(100, 150, 200, 160);
    result.Child("flash", "flsResult").Rect(0, 0, 200, 120);
    result.Child("button", "btnClose").Rect(60, 126, 80, 26);
    // A writer that is given no blocks, used to put an .rsr page without entries beside the other
    // two.
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "ItemUpgrade.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "ItemUpgrade.frm"));
}

// Here the form names no surface page: its blocks hold just rectangles and fonts. The effect
// surfaces are known by their names in the .srf page alone, so renaming one leaves no trace in the
// form.
bool ItemScriptWriter::WriteItemChangeBattleAttribute(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfEffectHonest", 64, 72, 90, 200, 255, 160);
    surfaces.ColourSurface("srfEffectStrange", 93, 76, 200, 90, 255, 160);
    surfaces.ColourSurface("srfEffectWild", 81, 62, 255, 90, 60, 160);
    surfaces.ColourSurface("srfEffectElegant", 90, 81, 255, 230, 90, 160);
    surfaces.ColourSurface("srfEffectFunny", 84, 66, 90, 255, 120, 160);
    // The item effects all measure 101 x 92, unlike the five above, which each have a size of
    // their own. Each look repeats the colour of the effect with the same ending, 90, 200, 255 for
    // "Honest", so a colour change belongs in both lists. "None" is a pale grey with the lower
    // alpha of 120.
    surfaces.ColourSurface("srfItemEffectNone", 101, 92, 230, 230, 230, 120);
    surfaces.ColourSurface("srfItemEffectHonest", 101, 92, 90, 200, 255, 160);
    surfaces.ColourSurface("srfItemEffectStrange", 101, 92, 200, 90, 255, 160);
    surfaces.ColourSurface("srfItemEffectWild", 101, 92, 255, 90, 60, 160);
    surfaces.ColourSurface("srfItemEffectElegant", 101, 92, 255, 230, 90, 160);
    surfaces.ColourSurface("srfItemEffectFunny", 101, 92, 90, 255, 120, 160);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(312, 134, 320, 520);
    main.Child("staticbox", "stbTitle").Rect(16, 8, 260, 20).Text("font_name", "Default");
    main.Child("button", "btnExit").Rect(296, 8, 16, 16);
    main.Child("staticbox", "stbInfoTitle").Rect(16, 36, 288, 20).Text("font_name", "Default");
    // The movie begins at 160, just where the information box ends (60 + 100), and its 250 pixels
    // reach down to 410, leaving 60 free above the change button.
    main.Child("flash", "flsUpgradeEffect").Rect(36, 160, 250, 250);
    main.Child("htmlbox", "htmlUpgradeInfo").Rect(16, 60, 288, 100);
    main.Child("button", "btnCompound").Rect(105, 470, 110, 30);
    // The inside is laid out as in WriteItemUpgrade; only the place differs, 60 + 200 + 60 = 320
    // in this narrower dialog.
    auto& result = main.Child("dialog", "dlgResult").Rect(60, 180, 200, 160);
    result.Child("flash", "flsResult").Rect(0, 0, 200, 120);
    result.Child("button", "btnClose").Rect(60, 126, 80, 26);
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "ItemChangeBattleAtt.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "ItemChangeBattleAtt.srf")) &&
           form.Write(GuiPagePath(folder, "ItemChangeBattleAtt.frm"));
}

bool ItemScriptWriter::WriteItemBindSealing(const std::string& folder)
{
    // The same constant names the file in the final write and the "surface_file" of the blocks, so
    // the form cannot point at a page other than the one written here.
    constexpr const char* kPage = "ItemBindSealingGui.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfSealingBack", 300, 400, 22, 28, 44, 240);
    surfaces.ColourSurface("srfSealingSlot", 32, 32, 60, 66, 84);
    surfaces.ColourSurface("srfSealingButton", 110, 30, 232, 190, 72);
    surfaces.ColourSurface("srfSealingExit", 16, 16, 200, 60, 60);
    GuiScriptWriter form;
    // Takes the block at the end of a chain and hands it back, so a whole Child and Rect
    // expression can be wrapped to give it the font.
    const auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default");
    };
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(362, 170, 300, 400)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfSealingBack");
    // All three slots share one 32 x 32 surface, so each panel has to name the page and the
    // surface itself.
    const auto slot = [&](const char* name, long x, long y) {
        main.Child("panel", name).Rect(x, y, 32, 32).Text("surface_file", kPage).Text("surface", "srfSealingSlot");
    };
    text(main.Child("staticbox", "stbTitle").Rect(12, 8, 250, 18));
    ExitButton(main, kPage, "srfSealingExit", 276, 8);
    // Item and card stand in two columns of 130 pixels: 16 + 130 + 8 + 130 + 16 = 300. Their slots
    // mirror each other, 64 from the left edge and 300 - 204 - 32 = 64 from the right.
    text(main.Child("staticbox", "stbItemTitleText").Rect(16, 40, 130, 18));
    text(main.Child("staticbox", "stbItemDescText").Rect(16, 104, 130, 36));
    slot("pnlItemSlot", 64, 64);
    text(main.Child("staticbox", "stbCardTitleText").Rect(154, 40, 130, 18));
    text(main.Child("staticbox", "stbCardDescText").Rect(154, 104, 130, 36));
    slot("pnlCardSlot", 204, 64);
    text(main.Child("staticbox", "stbNeedCoinText").Rect(16, 148, 130, 18));
    text(main.Child("staticbox", "stbCardCoinText").Rect(154, 148, 130, 18));
    // The sealed item's slot lies on the centre line below the two columns, 134 + 32 + 134 = 300.
    slot("pnlItemSealedSlot", 134, 196);
    text(main.Child("staticbox", "stbMatchNotice").Rect(16, 250, 268, 90));
    // The button has faces but no text in the form. Up and down use the same surface, so the face
    // alone does not show a press.
    main.Child("button", "btnSealing")
        .Rect(95, 354, 110, 30)
        .Text("surface_file", kPage)
        .Text("surface_up", "srfSealingButton")
        .Text("surface_down", "srfSealingButton");
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "ItemBindSealingGui.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "ItemBindSealingGui.frm"));
}

bool ItemScriptWriter::WriteItemOptionRestructure(const std::string& folder)
{
    constexpr const char* kPage = "OptionRestructure.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfRestructureBack", 320, 400, 22, 28, 44, 240);
    surfaces.ColourSurface("srfRestructureSlot", 32, 32, 60, 66, 84);
    // Sized to lie behind one group of six option rows; the rows helper below gives its panel the
    // same 288 x 100.
    surfaces.ColourSurface("srfRestructureRows", 288, 100, 34, 40, 60);
    surfaces.ColourSurface("srfRestructureStart", 110, 26, 232, 190, 72);
    surfaces.ColourSurface("srfRestructureButton", 90, 26, 90, 110, 150);
    surfaces.ColourSurface("srfRestructureExit", 16, 16, 200, 60, 60);
    GuiScriptWriter form;
    const auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default");
    };
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(352, 150, 320, 400)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfRestructureBack");
    // Whatever face a button is given, its disabled one is the slate "srfRestructureButton". The
    // gold start button therefore loses its colour while it is disabled.
    const auto button = [&](const char* name, long x, long y, long w, long h,
                            const char* face) -> vyr_guiscript::GuiScriptBlock& {
        return main.Child("button", name)
            .Rect(x, y, w, h)
            .Text("surface_file", kPage)
            .Text("surface_up", face)
            .Text("surface_down", face)
            .Text("surface_disable", "srfRestructureButton");
    };
    text(main.Child("staticbox", "stbTitle").Rect(12, 8, 270, 18));
    // Made with the local helper and not with ExitButton, so that the close button gets a disabled
    // face as well.
    ButtonCaption(button("btnClose", 296, 8, 16, 16, "srfRestructureExit"), "X");
    text(main.Child("staticbox", "stbTargetItemTitle").Rect(16, 36, 140, 18));
    text(main.Child("staticbox", "stbOptionKitTitle").Rect(164, 36, 140, 18));
    // Both pairs must have the same type to stand in one braced list, hence the L on both numbers.
    // Each slot is centred under its title: 16 + 70 = 86 for the target and 164 + 70 = 234 for the
    // kit, with slots at 70 and 218.
    for (const auto& [name, x] : {std::pair{"pnlTargetItemSlot", 70L}, std::pair{"pnlOptionKitItemSlot", 218L}})
        main.Child("panel", name).Rect(x, 58, 32, 32).Text("surface_file", kPage).Text("surface", "srfRestructureSlot");
    main.Child("combobox", "cbbSelectOption").Rect(16, 100, 288, 20);
    // Lays out one group of options from its top edge down: the title, a back panel 20 below it
    // and six lines of name and value. With top 128 the panel runs from 148 to 248 and the lines
    // from 150 to 246, which leaves 2 pixels above and below.
    const auto rows = [&](const char* title, const char* name, const char* value, long top) {
        text(main.Child("staticbox", title).Rect(16, top, 288, 18));
        // The panel's name is derived from the title, for example "stbTargetOptionTitleBack". The
        // conversion to std::string is needed because two character pointers cannot be added.
        main.Child("panel", std::string(title) + "Back")
            .Rect(16, top + 20, 288, 100)
            .Text("surface_file", kPage)
            .Text("surface", "srfRestructureRows");
        // The endings run from "_00" to "_05", giving names such as "stbBeforeOptionName_03". The
        // fixed zero keeps them at two digits only while the index stays below 10.
        for (int i = 0; i < 6; ++i) {
            const std::string row = "_0" + std::to_string(i);
            text(main.Child("staticbox", name + row).Rect(22, top + 22 + 16 * i, 200, 16));
            text(main.Child("staticbox", value + row).Rect(226, top + 22 + 16 * i, 72, 16));
        }
    };
    rows("stbTargetOptionTitle", "stbBeforeOptionName", "stbBeforeOptionValue", 128);
    rows("stbRestructureOptionTitle", "stbAfterOptionName", "stbAfterOptionValue", 250);
    // Three buttons with gaps of 9 fill the width between the 16 pixel margins: 16 to 106, 115 to
    // 225 and 234 to 304.
    button("btnBuyItem", 16, 364, 90, 26, "srfRestructureButton");
    button("btnRestructure", 115, 364, 110, 26, "srfRestructureStart");
    button("btnCloseWide", 234, 364, 70, 26, "srfRestructureButton");
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "OptionRestructure.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "OptionRestructure.frm"));
}

// Unlike the other four dialogs this one gets no .rsr page, just surfaces and form. The dialog
// block names no back either; the three frame parts, as wide as the dialog, are present in the
// surface page only.
bool ItemScriptWriter::WriteCommercialExtend(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDialogTop", 300, 16, 28, 34, 52, 240);
    surfaces.ColourSurface("srfDialogBoddy", 300, 16, 22, 28, 44, 240);
    surfaces.ColourSurface("srfDialogBottom", 300, 16, 28, 34, 52, 240);
    surfaces.ColourSurface("srfImageKolda", 16, 16, 240, 200, 60);
    surfaces.ColourSurface("srfPannelZintor", 16, 16, 90, 200, 255);
    surfaces.ColourSurface("srfPannelCash", 16, 16, 120, 230, 120);
    surfaces.ColourSurface("srfExtendExit", 16, 16, 200, 60, 60);
    // The buttons' faces, up, pressed and under the pointer, as the other windows' buttons have theirs.
    for (const auto& [w, h] : {std::pair{100L, 28L}, std::pair{84L, 28L}})
        SizedButtonSurfaces(surfaces, w, h);
    constexpr const char* kPage = "CommercialExtend.srf";
    GuiScriptWriter form;
    const auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default");
    };
    auto& main = form.Block("dialog", "dlgMain").Rect(362, 200, 300, 330);
    text(main.Child("staticbox", "stbTitle").Rect(12, 8, 250, 18));
    ExitButton(main, kPage, "srfExtendExit", 276, 8, "btnClose");
    main.Child("panel", "pnlItemButt").Rect(16, 40, 32, 32);
    text(main.Child("staticbox", "stbItemName").Rect(56, 48, 230, 18));
    main.Child("panel", "pnlPanelName").Rect(52, 40, 236, 32);
    // Title and value rows follow every 20 pixels from 84 to 144, the titles at 16 and the values
    // at 150.
    text(main.Child("staticbox", "stbRemainTimeTitle").Rect(16, 84, 130, 16));
    text(main.Child("staticbox", "stbRemainTime").Rect(150, 84, 134, 16));
    text(main.Child("staticbox", "stbAddableTimeTitle").Rect(16, 104, 130, 16));
    text(main.Child("staticbox", "stbAddableTime").Rect(150, 104, 134, 16));
    text(main.Child("staticbox", "stbConsumeGoldTitle").Rect(16, 124, 130, 16));
    // The currency values are 20 narrower than the time values, to make room for an icon: 150 +
    // 114 = 264, a gap of 4, then 16 pixels of icon up to 284, where the time rows end too.
    text(main.Child("staticbox", "stbConsumeGold").Rect(150, 124, 114, 16));
    main.Child("panel", "pnlPanelConsumeGoldIcon").Rect(268, 124, 16, 16);
    text(main.Child("staticbox", "stbMyGoldTitle").Rect(16, 144, 130, 16));
    text(main.Child("staticbox", "stbMyGold").Rect(150, 144, 114, 16));
    main.Child("panel", "pnlPanelMyGoldIcon").Rect(268, 144, 16, 16);
    // The output box is a child of the warning panel and starts at 0, 0 of it with the panel's
    // full size, so a change to the panel's size has to be repeated in the box.
    auto& warn = main.Child("panel", "pnlPanel2").Rect(12, 168, 276, 60);
    text(warn.Child("outputbox", "opbDescriptDetail").Rect(0, 0, 276, 60));
    text(main.Child("staticbox", "stbDescript1").Rect(16, 236, 268, 18));
    text(main.Child("staticbox", "stbDescript2").Rect(16, 256, 268, 18));
    // The surfaces were made per size, 100 x 28 and 84 x 28, and not per button, so a button of a
    // third size needs its own pair in the loop above. Confirm and cancel form a centred pair: 40
    // + 100 + 20 + 100 + 40 = 300.
    SizedButton(main, kPage, "btnConfirm", 40, 286, 100, 28);
    SizedButton(main, kPage, "btnBuyDuration", 16, 286, 84, 28);
    SizedButton(main, kPage, "btnRefillCash", 108, 286, 84, 28);
    SizedButton(main, kPage, "btnCancel", 160, 286, 100, 28);
    return surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "CommercialExtend.frm"));
}

} // namespace vyr_dialogs_tools

// The login, contract and loading pages: a frame holding the background and credits movies, the six
// desktop buttons and the two input boxes; a page of four flat cells; the logo and the screen's background
// picture.
#include "tools/guiscript/GuiLoginScreens.h"

#include "tools/guiscript/GuiPictureWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

#include <cmath>

namespace vyr_guiscript {

namespace {

// The game's name in gold on a deep blue shield-like plate, its farm's name beneath.
bool WriteLoginLogo(const std::string& path)
{
    // The plate runs from 20 to 780 and so is centred on x = 400, the middle that the captions and
    // the line share.
    GuiPictureWriter logo(800, 400);
    logo.Gradient(20, 30, 780, 370, 60, {30, 60, 130, 255}, {10, 20, 60, 255});
    logo.Frame(20, 30, 780, 370, 60, 10, {225, 180, 70, 255});
    logo.Frame(38, 48, 762, 352, 46, 3, {150, 115, 40, 255});
    // The dark copy, 6 to the right and 6 down, is the shadow and has to be drawn before the gold
    // one.
    logo.Caption("VYR", 406, 176, 190, {60, 30, 5, 200});
    logo.Caption("VYR", 400, 170, 190, {250, 210, 90, 255});
    logo.Line(200, 268, 600, 268, 4, {225, 180, 70, 255});
    logo.Caption("Aurelon", 400, 312, 56, {235, 235, 245, 255}, false);
    return logo.Write(path);
}

// The login screen's background: a morning sky over green hills, a sun low on the left. The client takes it
// from the data folder's own art ("mods").
bool WriteLoginBackground(const std::string& path)
{
    // The same size as the picture made below; the fractions of h depend on the two agreeing.
    constexpr float w = 640, h = 360;
    GuiPictureWriter art(640, 360, {0, 0, 0, 255});
    // Painted from back to front, with y growing downwards: sky, sun, far hills, near hills,
    // ground.
    art.Gradient(0, 0, w, h * 0.62f, 0, {70, 120, 210, 255}, {200, 220, 240, 255});
    art.Disc(150, 120, 38, {255, 240, 190, 255});
    // A wider, mostly transparent disc over the first gives the sun its glow.
    art.Disc(150, 120, 52, {255, 240, 190, 70});
    // The far ridge waves about y = 198, between 168 and 228; everything below it is filled. The
    // near ridge waves about 245 with a shorter wave, shifted by 2 so that the two do not run in
    // step.
    art.Shape([=](float x, float y) { return y > h * 0.55f + 30.0f * std::sin(x / 90.0f); }, {70, 140, 80, 255});
    art.Shape([=](float x, float y) { return y > h * 0.68f + 22.0f * std::sin(x / 60.0f + 2.0f); }, {50, 120, 60, 255});
    art.Gradient(0, h * 0.82f, w, h, 0, {45, 105, 50, 255}, {25, 60, 30, 255});
    return art.Write(path);
}

} // namespace

// Builds the scripts of three screens in memory, then writes them together with the pictures.
// Login and contract each have their own resource, surface and form script but share one texture
// page; loading is a form alone. Surface names count within their script, so both screens can have
// a "button_up" of different size and colour. An empty folder means the current one.
bool WriteGuiLoginScreens(const std::string& dataFolder)
{
    const std::string root = dataFolder.empty() ? std::string(".") : dataFolder;
    GuiTexturePageWriter page(64, 16);
    page.Fill(0, 0, 16, 16, 30, 30, 40);
    page.Fill(16, 0, 32, 16, 90, 90, 110);
    page.Fill(32, 0, 48, 16, 230, 120, 0);
    page.Fill(48, 0, 64, 16, 240, 240, 240);

    GuiScriptWriter rsr;
    rsr.Resource("Page", "login.png");

    GuiScriptWriter srf;
    // The texels keep one away from the edges of their 16 wide cell: 1 to 15 here, 17 to 31 in the
    // second cell, 49 to 63 in the fourth.
    srf.Surface("srfInputDialogBack", "Login.rsr", "Page", 0, 0, 300, 150, {1, 1, 15, 15});
    srf.Surface("underLine", "Login.rsr", "Page", 0, 0, 220, 2, {49, 1, 63, 15});
    srf.Surface("button_up", "Login.rsr", "Page", 0, 0, 120, 30, {17, 1, 31, 15});
    srf.Surface("input_back", "Login.rsr", "Page", 0, 0, 120, 24, {49, 1, 63, 15});

    GuiScriptWriter frm;
    auto& dialog = frm.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    // The movies, buttons and input boxes below are children of this frame, not of the dialog
    // itself.
    auto& parent = dialog.Child("frame", "frmParent").Rect(0, 0, 1024, 768);
    parent.Child("flash", "flaBackground").Rect(0, 0, 1024, 768);
    parent.Child("flash", "flaCredit").Rect(0, 0, 1024, 768);
    int top = 572;
    for (const char* name : {"CinemaButton", "CreditButton", "GamePolicyButton", "NewAccountButton"}) {
        parent.Child("button", name)
            .Rect(30, top, 150, 30)
            .Text("surface_file", "Login.srf")
            .Text("surface", "button_up");
        // Buttons 30 high with a gap of 10 stand at 572, 612, 652 and 692; the last ends at 722,
        // within the 768 of the frame.
        top += 40;
    }
    parent.Child("button", "LoginButton")
        .Rect(0, 0, 120, 30)
        .Text("surface_file", "Login.srf")
        .Text("surface", "button_up");
    parent.Child("button", "ExitButton")
        .Rect(848, 652, 150, 30)
        .Text("surface_file", "Login.srf")
        .Text("surface", "button_up");
    parent.Child("inputbox", "AccountInput").Rect(0, 0, 120, 24);
    parent.Child("inputbox", "PasswardInput").Rect(0, 0, 120, 24);

    GuiScriptWriter contractRsr;
    // The same picture as the login page's, so login.png must be written for this screen too.
    contractRsr.Resource("Page", "login.png");
    GuiScriptWriter contractSrf;
    // Uses the third, orange cell, at the size of the three buttons below.
    contractSrf.Surface("button_up", "Contract.rsr", "Page", 0, 0, 300, 72, {33, 1, 47, 15});
    GuiScriptWriter contract;
    // Leaves a margin of 24 on each side of 1024 by 768. The children's places count from the
    // dialog's corner: the title ends at 64, the text runs from 72 to 572 and the note starts at
    // 580.
    auto& terms = contract.Block("dialog", "dlgMain").Rect(24, 24, 976, 720);
    terms.Child("htmlbox", "hbxContract").Rect(24, 72, 904, 500);
    terms.Child("staticbox", "stbDialogName").Rect(24, 8, 880, 56);
    terms.Child("staticbox", "stbPleaseRead").Rect(24, 580, 880, 26);
    for (const char* name : {"btnAgreement", "btnOK", "btnCancel"})
        terms.Child("button", name)
            .Rect(0, 0, 300, 72)
            .Text("surface_file", "Contract.srf")
            .Text("surface", "button_up");

    GuiScriptWriter loading;
    // A bare dialog over the whole screen, with no children or surfaces.
    loading.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);

    // The first failure ends the chain and returns false; files written before it stay, and the
    // later ones are not tried. The login form comes last, after the surfaces and pictures it
    // leads to.
    return loading.Write(root + "/gui/Loading.frm") && contractRsr.Write(root + "/gui/Contract.rsr") &&
           contractSrf.Write(root + "/gui/Contract.srf") && contract.Write(root + "/gui/Contract.frm") &&
           page.Write(root + "/texture/gui/login.png") && WriteLoginLogo(root + "/texture/gui/qirna_login_logo.png") &&
           WriteLoginBackground(root + "/mods/texture/gui/qirna_login_fondo.png") &&
           rsr.Write(root + "/gui/Login.rsr") && srf.Write(root + "/gui/Login.srf") &&
           frm.Write(root + "/gui/Login.frm");
}

} // namespace vyr_guiscript

// The login, contract and loading pages: a frame holding the background and credits movies, the six
// desktop buttons and the two input boxes; a page of four flat cells.
#include "tools/guiscript/GuiLoginScreens.h"

#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_guiscript {

namespace {

bool WriteLoginLogo(const std::string& path)
{
    GuiTexturePageWriter logo(800, 400);
    logo.Fill(0, 0, 800, 400, 20, 40, 90);
    logo.Fill(40, 120, 760, 280, 50, 170, 255);
    return logo.Write(path);
}

} // namespace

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
    srf.Surface("srfInputDialogBack", "Login.rsr", "Page", 0, 0, 300, 150, {1, 1, 15, 15});
    srf.Surface("underLine", "Login.rsr", "Page", 0, 0, 220, 2, {49, 1, 63, 15});
    srf.Surface("button_up", "Login.rsr", "Page", 0, 0, 120, 30, {17, 1, 31, 15});
    srf.Surface("input_back", "Login.rsr", "Page", 0, 0, 120, 24, {49, 1, 63, 15});

    GuiScriptWriter frm;
    auto& dialog = frm.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    auto& parent = dialog.Child("frame", "frmParent").Rect(0, 0, 1024, 768);
    parent.Child("flash", "flaBackground").Rect(0, 0, 1024, 768);
    parent.Child("flash", "flaCredit").Rect(0, 0, 1024, 768);
    int top = 572;
    for (const char* name : {"CinemaButton", "CreditButton", "GamePolicyButton", "NewAccountButton"}) {
        parent.Child("button", name).Rect(30, top, 150, 30).Text("surface_file", "Login.srf").Text("surface", "button_up");
        top += 40;
    }
    parent.Child("button", "LoginButton").Rect(0, 0, 120, 30).Text("surface_file", "Login.srf").Text("surface",
                                                                                                      "button_up");
    parent.Child("button", "ExitButton").Rect(848, 652, 150, 30).Text("surface_file", "Login.srf").Text("surface",
                                                                                                       "button_up");
    parent.Child("inputbox", "AccountInput").Rect(0, 0, 120, 24);
    parent.Child("inputbox", "PasswardInput").Rect(0, 0, 120, 24);

    GuiScriptWriter contractRsr;
    contractRsr.Resource("Page", "login.png");
    GuiScriptWriter contractSrf;
    contractSrf.Surface("button_up", "Contract.rsr", "Page", 0, 0, 300, 72, {33, 1, 47, 15});
    GuiScriptWriter contract;
    auto& terms = contract.Block("dialog", "dlgMain").Rect(24, 24, 976, 720);
    terms.Child("htmlbox", "hbxContract").Rect(24, 72, 904, 500);
    terms.Child("staticbox", "stbDialogName").Rect(24, 8, 880, 56);
    terms.Child("staticbox", "stbPleaseRead").Rect(24, 580, 880, 26);
    for (const char* name : {"btnAgreement", "btnOK", "btnCancel"})
        terms.Child("button", name).Rect(0, 0, 300, 72).Text("surface_file", "Contract.srf").Text("surface", "button_up");

    GuiScriptWriter loading;
    loading.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);

    return loading.Write(root + "/gui/Loading.frm") && contractRsr.Write(root + "/gui/Contract.rsr") &&
           contractSrf.Write(root + "/gui/Contract.srf") && contract.Write(root + "/gui/Contract.frm") && page.Write(root + "/texture/gui/login.png") && WriteLoginLogo(root + "/texture/gui/qirna_login_logo.png") &&
           rsr.Write(root + "/gui/Login.rsr") && srf.Write(root + "/gui/Login.srf") && frm.Write(root + "/gui/Login.frm");
}

} // namespace vyr_guiscript

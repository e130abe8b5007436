// The login, contract and loading screens' script pages and images for the demo data and the tests:
// the desktop layout's components by their names, its texture page, and the
// touch layout's logo image.
#pragma once

#include <string>

namespace vyr_guiscript {

// Writes gui/Login.*, gui/Contract.*, gui/Loading.frm, texture/gui/login.png and
// texture/gui/qirna_login_logo.png (800 x 400) and the login screen's background
// mods/texture/gui/qirna_login_fondo.png under the data folder; false
// when a file cannot be written.
bool WriteGuiLoginScreens(const std::string& dataFolder);

} // namespace vyr_guiscript

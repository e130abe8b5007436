// The pictures of the game's buttons and icons that say what they are: the
// main menu's button, the side icons of the cash shop and the collection
// event, the cash mark, the skill tree's point buttons. Each is a texture of
// its own under texture/gui/, named in a resource script, and a surface shows
// it whole.
#pragma once

#include <string>
#include <vector>

#include "tools/guiscript/GuiPictureWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

struct GamePicture {
    const char* resource; // its name in the resource script
    const char* file;     // under texture/gui/
    vyr_guiscript::GuiPictureWriter (*draw)();
};

// The pictures the game's resource page "Game.rsr" holds.
const std::vector<GamePicture>& GamePictures();

// Writes each picture's texture and adds its resource to the script; false when one cannot be written.
bool WriteGamePictures(const std::string& folder, const std::vector<GamePicture>& pictures,
                       vyr_guiscript::GuiScriptWriter& resources);

// A surface showing the picture of that resource whole, at its own size.
void PictureSurface(vyr_guiscript::GuiScriptWriter& surfaces, const std::string& surface,
                    const std::string& resourceFile, const GamePicture& picture);
const GamePicture& GamePictureNamed(const std::vector<GamePicture>& pictures, const std::string& resource);
// A button at x, y, at its picture's size, showing `picture` of the pictures (the game's, in "Game.rsr",
// unless others are given) up, and the pictures named after it with "Down" and "Focus" pressed and under the
// pointer; disabled, the one named with "Disable" where there is one, else its up look.
vyr_guiscript::GuiScriptBlock& PictureButton(vyr_guiscript::GuiScriptWriter& surfaces,
                                             vyr_guiscript::GuiScriptBlock& parent, const std::string& page,
                                             const std::string& name, long x, long y, const std::string& picture,
                                             const std::vector<GamePicture>& pictures = GamePictures(),
                                             const std::string& resourceFile = "Game.rsr");

// The pictures the lobby's resource page "Lobby.rsr" holds: the character list's slots, the mark of a
// free one and the races' badges.
const std::vector<GamePicture>& LobbyPictures();

// The skill tree's two point buttons (SP to learn or level up, RP to set a bonus) in their three states, its
// upgrade lines' shaft and arrow and its option lines' runs and corners, grey and lit.
const std::vector<GamePicture>& SkillTreePictures();

// A row of digit glyphs for a number display: "0" to "9" and, with `plus`, a "+" after them, each
// centred in a cell `w` x `h` texels, light on a dark rim so that they read on any ground. With `inkW`
// the glyphs are sized for a cell that wide, for displays that overlap their cells.
vyr_guiscript::GuiPictureWriter DigitStrip(int w, int h, vyr_guiscript::PictureColour colour, bool plus, int inkW = 0);

// Writes the strip under texture/gui/`file`, names it `resource` in the resource script and adds the
// surfaces `prefix`0 to `prefix`9 (and `plusName` when one is given) cut from it.
bool DigitSurfaces(const std::string& folder, vyr_guiscript::GuiScriptWriter& resources,
                   vyr_guiscript::GuiScriptWriter& surfaces, const std::string& resourceFile,
                   const std::string& resource, const std::string& file, const std::string& prefix, int w, int h,
                   vyr_guiscript::PictureColour colour, const std::string& plusName = {}, int inkW = 0);

// The coin the money is counted in, `side` texels square: gold with its rim and the kolda's K.
vyr_guiscript::GuiPictureWriter KoldaCoin(int side);

} // namespace vyr_dialogs_tools

// The GUI library's start-up files for the demo data and the tests: the meta-tag
// style file, the movie font table, the 2-D particle script with its surface page,
// an intro movie and a help page.
#pragma once

#include <string>

namespace vyr_guiscript {

// Writes script/metatag.htm, gui/Font/FlashFont.def, gui/particle/VYR_2DParticle.2ps,
// gui/particle/VYR_2DParticle.srf, flash_cuadros/intro and script/help.htm under the
// data folder; false when a file cannot be written.
bool WriteGuiSetupFiles(const std::string& dataFolder);

// The particle script's surface page alone (its "Spark"), at `path`: the game's common
// pages carry it too, so whichever writes last leaves the sparks their surface.
bool WriteParticleSurfacePage(const std::string& path);

} // namespace vyr_guiscript

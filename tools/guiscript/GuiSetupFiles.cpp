// Start-up files written with the project's own writers.
#include "tools/guiscript/GuiSetupFiles.h"

#include <filesystem>
#include <fstream>

#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/HtmlMarkupWriter.h"
#include "tools/guiscript/ParticleScriptWriter.h"

namespace vyr_guiscript {
// Writes a small set of start-up files under the data folder: tag and help markup, a font map, a
// particle surface page with its script, and a short movie. WriteGuiSetupFiles runs the steps in
// order and returns false at the first writer whose Write fails, leaving the earlier files in
// place. The surface page has its own function, which also makes its folder.
bool WriteParticleSurfacePage(const std::string& path)
{
    GuiScriptWriter page;
    page.Block("surface", "Spark")
        .Rect(0, 0, 8, 8)
        .Number("color_red", 255)
        .Number("color_green", 255)
        .Number("color_blue", 255)
        .Number("color_alpha", 255);
    return page.Write(path);
}

bool WriteGuiSetupFiles(const std::string& dataFolder)
{
    namespace fs = std::filesystem;
    // An empty folder means the current one; otherwise the paths below would start at the root of
    // the file system.
    const std::string root = dataFolder.empty() ? std::string(".") : dataFolder;
    // Errors from making these folders are not looked at here; a missing folder shows when a file
    // in it cannot be written.
    std::error_code ec;
    fs::create_directories(root + "/script", ec);
    fs::create_directories(root + "/gui/Font", ec);

    HtmlMarkupWriter styles;
    styles.Raw("[meta=1][default][font face=\"Default\" size=9 color=ffffff ][link][font color=00ccff ][u]");
    styles.Raw("[npc][font color=80ff80 ][strong][item][font color=ffcc00 ]");
    if (!styles.Write(root + "/script/metatag.htm"))
        return false;

    HtmlMarkupWriter help;
    help.MetaTag(1).Font("Default", 12, "ffcc00").Text("Ayuda de Vyr").EndFont().Br();
    // The bytes C3 AD are the letter í in UTF-8. They end the literal, since a hex escape would
    // take in any hex digit that followed.
    help.Text("Pulsa ").LinkIndex(1).Text("aqu\xC3\xAD").EndLink().Text(" para volver.").Br();
    help.Flash("intro.swf", 64, 32, "right");
    if (!help.Write(root + "/script/help.htm"))
        return false;

    // The temporary stream closes the file at the end of this statement.
    std::ofstream(root + "/gui/Font/FlashFont.def", std::ios::binary)
        << "fontlib \"Default\" ;\nmap \"Arial\" = \"Default\" , bold ;\n";

    // Comes before the particle script: it makes gui/particle, which the calls above do not, and
    // holds the surface the script names.
    if (!WriteParticleSurfacePage(root + "/gui/particle/VYR_2DParticle.srf"))
        return false;

    ParticleScriptWriter script;
    script.Comment("bag and crafting effects").Group("ItemEffect");
    script.Particle("spark").Key("particle_life", "1").Key("particle_limit", "60");
    script.Emitter("point").Key("emissivity", "60").Key("life", "(0.5,1)").Key("velocity", "(30,60)");
    script.Key("emit_dir", "(0,-1)").Key("emit_angle", "120").Key("scale_rate", "(0.5,1)");
    script.Key("rgba_min", "(255,200,0,255)").Key("rgba_max", "(255,255,120,255)");
    // File and surface name must match the page written above, here and in the second emitter.
    script.Key("surface_file", "VYR_2DParticle.srf").Key("surface_name", "Spark");
    script.Affector("color").Key("alpha", "0");
    script.Group("CreateItemEffect").Particle("glow").Key("particle_life", "2").Key("particle_limit", "40");
    script.Emitter("box").Key("width", "32").Key("height", "32").Key("emissivity", "20").Key("life", "(1,1)");
    script.Key("surface_file", "VYR_2DParticle.srf").Key("surface_name", "Spark");
    script.Affector("gravity").Key("gravity_dir", "(0,1)").Key("gravity_weight", "40");
    if (!script.Write(root + "/gui/particle/VYR_2DParticle.2ps"))
        return false;

    // Same size as the help page gives intro.swf, 64 by 32; change both together.
    FlashMovieWriter intro(64, 32, 8.0f);
    intro.AddImage(200, 40, 40);
    intro.AddImage(40, 200, 40);
    intro.AddImage(40, 40, 200);
    intro.Map({0, 1, 2}).Label(0, "Abrir").Action(2, "fscommand MovieEnd");
    intro.Text(4, 4, 56, 12, 9, "ffffff", "titulo");
    return intro.Write(root + "/flash_cuadros/intro");
}
} // namespace vyr_guiscript

// The figure's files lie loose under the data folder, as the client reads
// models and animations it finds in no pack; the property sets go in the
// property pack, which the client requires whole once it exists.
#include "tools/demo/PersonajeDemo.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "presentation/core/QelPLResourcePack.h"
#include "tools/demo/MundoDemo.h"
#include "tools/pack/PackWriter.h"
#include "tools/property/ModelRecordWriter.h"
#include "tools/property/PropertyWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

using vyr::tools::FigureModelWriter;

bool Escribir(const fs::path& ruta, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(ruta.parent_path());
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

constexpr unsigned int kAnimaciones[] = {FigureModelWriter::kIdle, FigureModelWriter::kWalk, FigureModelWriter::kRun,
                                         FigureModelWriter::kAttack};

std::string ArchivoDe(unsigned int id)
{
    return std::string(kModeloDemo) + "_" + std::to_string(id) + ".anm";
}

// The lobby's child look asks for its own record; both wear the one figure.
std::vector<std::uint8_t> RegistroPersonaje(const char* nombre)
{
    using namespace vyr_property;
    CharacterRecord r;
    r.name = nombre;
    r.meshFile = std::string(kModeloDemo) + ".dff";
    r.meshPath = "character\\";
    r.texturePath = "texture\\character\\";
    r.animPath = "character\\anim\\";
    for (unsigned int id : kAnimaciones) {
        AnimRecord a{ArchivoDe(id), id, 0.0f, 0, {}};
        if (id == FigureModelWriter::kAttack) {
            HitEvent hit;
            hit.time = 0.4f;
            hit.damage = 100;
            hit.bone = "Bip01 R Hand";
            a.events.push_back(CModelRecordWriter::Hit(hit));
        }
        r.animations.push_back(a);
    }
    r.bbox = {0.4f, FigureModelWriter::kHeight, 0.15f, -0.4f, 0.0f, -0.15f};
    r.uiCameraPos = {0.0f, 1.2f, 2.2f};
    r.uiCameraLookAt = {0.0f, 1.0f, 0.0f};
    return CModelRecordWriter::Character(r);
}

// A light-to-dark ramp, the toon shading's gradient.
bool EscribirDegradado(const fs::path& ruta)
{
    constexpr int kAncho = 32;
    std::vector<unsigned char> rgba;
    for (int x = 0; x < kAncho; ++x) {
        const auto v = static_cast<unsigned char>(x < kAncho / 2 ? 160 : 255);
        rgba.insert(rgba.end(), {v, v, v, 255});
    }
    fs::create_directories(ruta.parent_path());
    return EscribirPngDemo(ruta.string(), kAncho, 1, rgba.data());
}

} // namespace

bool EscribirPersonajeDemo(const std::string& carpeta)
{
    const fs::path raiz(carpeta);
    if (!Escribir(raiz / "character" / (std::string(kModeloDemo) + ".dff"), FigureModelWriter::Clump(kAspectoDemo)))
        return false;
    for (unsigned int id : kAnimaciones)
        if (!Escribir(raiz / "character" / "anim" / ArchivoDe(id), FigureModelWriter::Animation(id)))
            return false;
    if (!EscribirDegradado(raiz / "texture" / "toon" / "smooth.png"))
        return false;
    using vyr_property::CPropertyWriter;
    vyr_pack::CPackWriter pack;
    // Once the pack exists the client reads the property folder only from it: what lies loose there goes in too.
    if (fs::is_directory(raiz / "property"))
        for (const auto& e : fs::directory_iterator(raiz / "property")) {
            if (!e.is_regular_file())
                continue;
            std::ifstream f(e.path(), std::ios::binary);
            pack.Add(".\\property\\" + e.path().filename().string(),
                     std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), {}));
        }
    pack.Add(".\\property\\characterproperty.rdf", CPropertyWriter::PropertySet(1, "character\\", {RegistroPersonaje(kModeloDemo), RegistroPersonaje("child_model")}));
    pack.Add(".\\property\\itemproperty.rdf", CPropertyWriter::PropertySet(1, "item\\", {}));
    pack.Add(".\\property\\objectproperty.rdf", CPropertyWriter::PropertySet(1, "object\\", {}));
    return pack.Write(raiz / "pack_local", "prop.pak", "prop", CQelPLResourcePack::GetPackHeaderKey());
}

} // namespace vyr_demo

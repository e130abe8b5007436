// The backdrop is as large as the demo world (its spots lie up to 475 units
// from the middle), flat, lit white and without fog, so the model shows in its
// own colours; it shares the demo world's base texture.
#include "tools/demo/SelectionBackgroundDemo.h"
#include "tools/demo/WorldDemo.h"

#include "presentation/core/QelFieldProp.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr int kTilesSectorFondo = 16;
constexpr int kTileFondo = 16;
constexpr int kTilesCampoFondo = kTilesSectorFondo * 2 * kTilesSectorFondo * 2;

// The spot shown when no race is (the creation screen's) stands a little higher than the races' own; it
// lies alone in its field, which is raised to it.
constexpr float kPuntoSinRaza[3] = {-296.22f, 52.577f, -281.39f};

std::vector<std::uint8_t> SectoresLlanos(const sQelWorldParam& mundo, int campo)
{
    vyr::tools::SectorRecordWriter writer(kTilesSectorFondo);
    const std::size_t vertices = static_cast<std::size_t>(mundo.WorldSectorVertNum) * mundo.WorldSectorVertNum;
    const float x0 = static_cast<float>(-mundo.WorldSizeHalf + (campo % mundo.WorldFieldNum) * mundo.WorldFieldSize);
    const float z0 = static_cast<float>(-mundo.WorldSizeHalf + (campo / mundo.WorldFieldNum) * mundo.WorldFieldSize);
    const float lado = static_cast<float>(mundo.WorldSectorSize);
    const float campoLado = static_cast<float>(mundo.WorldFieldSize);
    const bool sinRaza = kPuntoSinRaza[0] >= x0 && kPuntoSinRaza[0] < x0 + campoLado && kPuntoSinRaza[2] >= z0 &&
                         kPuntoSinRaza[2] < z0 + campoLado;
    const float altura = sinRaza ? kPuntoSinRaza[1] : kAlturaFondoSeleccion;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 4; ++i) {
        const float xs = x0 + lado * static_cast<float>(i % 2);
        const float zs = z0 + lado * static_cast<float>(i / 2);
        vyr::tools::SectorRecord sector;
        sector.baseTexture = "base";
        std::vector<std::uint8_t> one = writer.Bytes(sector);
        const std::size_t alturas = writer.Offsets().at("heights");
        // The first vertex of a sector record is its corner of largest x and smallest z.
        const float esquina[3] = {xs + lado, 0.0f, zs};
        std::memcpy(&one[alturas], esquina, sizeof esquina);
        for (std::size_t v = 0; v < vertices; ++v)
            std::memcpy(&one[alturas + 12 + 4 * v], &altura, 4);
        std::memset(&one[writer.Offsets().at("colours")], 0xFF, 4 * vertices);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

sQEL_FIELD_PROP PropiedadesFondo()
{
    sQEL_FIELD_PROP propiedades = sQEL_FIELD_PROP::Defaults(kTilesCampoFondo, true);
    propiedades.m_iBaseSkyMode = 1;
    for (int i = 0; i < 3; ++i)
        propiedades.m_aSkyColor[i] =
            RwRGBA{kCieloFondoSeleccion[0], kCieloFondoSeleccion[1], kCieloFondoSeleccion[2], 255};
    propiedades.m_FogColor = RwRGBA{kCieloFondoSeleccion[0], kCieloFondoSeleccion[1], kCieloFondoSeleccion[2], 255};
    propiedades.m_fFogNear = 400.0f;
    propiedades.m_fFogFar = 900.0f;
    return propiedades;
}

} // namespace

bool EscribirFondoSeleccionDemo(const std::string& carpeta)
{
    const fs::path mundo = fs::path(carpeta) / "world" / "VYR_Select_Character";
    fs::create_directories(mundo);
    const sQelWorldParam cabecera =
        vyr::tools::WorldHeaderWriter::Outdoor(kCamposPorLado, kTilesSectorFondo, kTileFondo);
    if (!vyr::tools::WorldHeaderWriter::Write(mundo / "#######.gwp", cabecera) || !EscribirPVSAbierto(mundo.string(), cabecera.WorldSectorNum))
        return false;
    const sQEL_FIELD_PROP propiedades = PropiedadesFondo();
    for (int campo = 0; campo < kCamposPorLado * kCamposPorLado; ++campo) {
        const fs::path ruta = vyr::tools::FieldPropertyWriter::PathOf(mundo, campo);
        if (!vyr::tools::FieldPropertyWriter::Write(ruta, propiedades, kTilesCampoFondo))
            return false;
        const std::vector<std::uint8_t> sectores = SectoresLlanos(cabecera, campo);
        std::ofstream f(ruta.parent_path() / ("wfif" + std::to_string(campo)), std::ios::binary);
        f.write(reinterpret_cast<const char*>(sectores.data()), static_cast<std::streamsize>(sectores.size()));
        if (!f)
            return false;
    }
    return true;
}

} // namespace vyr_demo

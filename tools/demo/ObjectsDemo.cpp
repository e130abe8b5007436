// The demo's objects are prelit boxes: they need no texture and show their colour whatever the light.
#include "tools/demo/ObjectsDemo.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/engine/PropModelWriter.h"
#include "tools/property/ModelRecordWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr float kPositionDoor[3] = {-9.0f, 0.0f, 22.0f};
// The quad stands across the view between the start and the hidden crate, its front towards the start.
constexpr float kPositionOccluder[3] = {10.0f, 0.0f, 30.0f};
constexpr std::array<float, 3> kBisagra{0.6f, 0.0f, 0.0f};

bool EscribirArchivo(const fs::path& ruta, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(ruta.parent_path());
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

vyr::tools::PropModel Casa()
{
    vyr::tools::PropModel casa;
    const std::array<std::uint8_t, 4> pared{kColorCasa[0], kColorCasa[1], kColorCasa[2], 255};
    casa.boxes = {vyr::tools::PropBox{"walls", {0, 1.5f, 0}, {2.0f, 1.5f, 2.0f}, pared},
                  vyr::tools::PropBox{"roof", {0, 3.3f, 0}, {2.3f, 0.3f, 2.3f}, {90, 50, 40, 255}}};
    return casa;
}

vyr::tools::PropModel Puerta()
{
    vyr::tools::PropModel puerta;
    puerta.door = true;
    puerta.hinge = kBisagra;
    puerta.boxes = {vyr::tools::PropBox{"frame", {0, 2.1f, 0}, {0.8f, 0.1f, 0.1f}, {70, 70, 70, 255}},
                    vyr::tools::PropBox{"leaf",
                                        {0, 1.0f, 0},
                                        {0.6f, 1.0f, 0.05f},
                                        {kColorHojaPuerta[0], kColorHojaPuerta[1], kColorHojaPuerta[2], 255},
                                        0,
                                        1,
                                        true}};
    return puerta;
}

// The entity flag that makes a placed object a trigger object of the world.
constexpr std::int32_t kFlagDisparador = 0x800;

vyr::tools::SectorObject Colocado(const char* nombre, const float (&pos)[3], std::uint32_t serie,
                                  std::int32_t banderas = 0)
{
    vyr::tools::SectorObject o;
    o.property = nombre;
    o.position = {pos[0], pos[1], pos[2]};
    o.values = {0, static_cast<std::int32_t>(serie), 0, 0, 0};
    // The record's view distance; the property's is only a default.
    float distance = 300.0f;
    std::memcpy(&o.values[3], &distance, 4);
    o.values[4] = banderas;
    return o;
}

// A wooden crate: its boards in the crate's colour, held by dark beams along its twelve edges and by a band
// round its middle, so that it reads as a crate and not as a block.
vyr::tools::PropModel Caja()
{
    constexpr float kSide = 0.75f, kViga = 0.09f, kOut = kSide + 0.02f;
    const std::array<std::uint8_t, 4> madera{kColorBox[0], kColorBox[1], kColorBox[2], 255},
        viga{110, 72, 30, 255};
    vyr::tools::PropModel crateBox;
    crateBox.boxes = {vyr::tools::PropBox{"crate", {0, kSide, 0}, {kSide, kSide, kSide}, madera}};
    for (const float a : {-1.0f, 1.0f})
        for (const float b : {-1.0f, 1.0f}) {
            const float ea = a * (kSide - kViga + 0.02f), eb = b * (kSide - kViga + 0.02f);
            // Up each corner, and across the top and the bottom on both axes.
            crateBox.boxes.push_back({"post", {ea, kSide, eb}, {kViga, kOut, kViga}, viga});
            crateBox.boxes.push_back({"rail", {0, kSide + b * (kSide - kViga + 0.02f), ea}, {kOut, kViga, kViga}, viga});
            crateBox.boxes.push_back({"rail", {ea, kSide + b * (kSide - kViga + 0.02f), 0}, {kViga, kViga, kOut}, viga});
        }
    crateBox.boxes.push_back({"band", {0, kSide, 0}, {kOut - 0.01f, 0.05f, kOut - 0.01f}, viga});
    return crateBox;
}

vyr::tools::PropModel MesaArtesania()
{
    vyr::tools::PropModel mesa;
    mesa.boxes = {vyr::tools::PropBox{"legs", {0, 0.4f, 0}, {0.5f, 0.4f, 0.35f}, {90, 60, 40, 255}},
                  vyr::tools::PropBox{"top",
                                      {0, 0.9f, 0},
                                      {0.8f, 0.1f, 0.5f},
                                      {kColorMesaArtesania[0], kColorMesaArtesania[1], kColorMesaArtesania[2], 255}}};
    return mesa;
}

vyr::tools::PropModel AltarDeseos()
{
    vyr::tools::PropModel altar;
    altar.boxes = {
        vyr::tools::PropBox{"base", {0, 0.3f, 0}, {0.7f, 0.3f, 0.7f}, {120, 110, 130, 255}},
        vyr::tools::PropBox{
            "top", {0, 0.75f, 0}, {0.45f, 0.15f, 0.45f}, {kColorAltar[0], kColorAltar[1], kColorAltar[2], 255}}};
    return altar;
}

// The arena board: a blue panel on two posts.
vyr::tools::PropModel TableroArenas()
{
    vyr::tools::PropModel tablero;
    tablero.boxes = {
        vyr::tools::PropBox{"posts", {0, 0.8f, 0}, {0.75f, 0.8f, 0.05f}, {110, 70, 40, 255}},
        vyr::tools::PropBox{"panel",
                            {0, 1.3f, -0.06f},
                            {0.7f, 0.45f, 0.04f},
                            {kColorTableroArenas[0], kColorTableroArenas[1], kColorTableroArenas[2], 255}}};
    return tablero;
}

// The auction board: a golden sign over a counter.
vyr::tools::PropModel TableroSubasta()
{
    vyr::tools::PropModel tablero;
    tablero.boxes = {
        vyr::tools::PropBox{"counter", {0, 0.5f, 0}, {0.8f, 0.5f, 0.3f}, {100, 70, 45, 255}},
        vyr::tools::PropBox{"sign",
                            {0, 1.45f, 0},
                            {0.6f, 0.35f, 0.04f},
                            {kColorTableroSubasta[0], kColorTableroSubasta[1], kColorTableroSubasta[2], 255}}};
    return tablero;
}

// The stand a player's private shop shows in its owner's place: a counter under an awning on two poles.
vyr::tools::PropModel StallShop()
{
    vyr::tools::PropModel worn;
    worn.boxes = {
        vyr::tools::PropBox{"counter", {0, 0.45f, 0}, {0.7f, 0.45f, 0.35f}, {140, 90, 50, 255}},
        vyr::tools::PropBox{"poles", {0, 1.3f, -0.3f}, {0.65f, 0.4f, 0.04f}, {110, 70, 40, 255}},
        vyr::tools::PropBox{
            "awning", {0, 1.75f, 0}, {0.8f, 0.06f, 0.5f}, {kColorStall[0], kColorStall[1], kColorStall[2], 255}}};
    return worn;
}

// A dojo level's hall: wider and taller with the level.
vyr::tools::PropModel Dojo(int nivel, std::array<std::uint8_t, 4> color)
{
    vyr::tools::PropModel dojo;
    const float alto = 0.6f + 0.4f * static_cast<float>(nivel);
    dojo.boxes = {vyr::tools::PropBox{"hall", {0, alto, 0}, {2.5f, alto, 2.5f}, color, 0x100000}};
    return dojo;
}

// A light looking along the world's z from the middle of the house's walls, over their width and height: the
// map's first two columns the shade (the walls' half towards +x, on the start's left), the others white.
vyr::tools::SectorShadowEntry SombraCasa()
{
    vyr::tools::SectorShadowEntry sombra{"walls", 4};
    sombra.extent = 2.0f;
    sombra.projection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, kPositionHouse[0], kPositionHouse[1] + 1.5f, kPositionHouse[2], 0};
    for (int fila = 0; fila < 4; ++fila)
        for (int columna = 0; columna < 4; ++columna)
            for (int c = 0; c < 3; ++c)
                sombra.texels.push_back(columna < 2 ? kSombraCasa : 255);
    return sombra;
}

bool Inside(const float (&p)[3], float x0, float z0, float side)
{
    return p[0] >= x0 && p[0] < x0 + side && p[2] >= z0 && p[2] < z0 + side;
}

} // namespace

bool WriteObjectsDemo(const std::string& carpeta)
{
    const fs::path root(carpeta);
    return EscribirArchivo(root / "object" / "house.dff", vyr::tools::PropModelWriter::Clump(Casa())) &&
           EscribirArchivo(root / "object" / "crate.dff", vyr::tools::PropModelWriter::Clump(Caja())) &&
           EscribirArchivo(root / "object" / "dojo_l1.dff",
                           vyr::tools::PropModelWriter::Clump(Dojo(1, {90, 90, 90, 255}))) &&
           EscribirArchivo(
               root / "object" / "dojo_l2.dff",
               vyr::tools::PropModelWriter::Clump(Dojo(2, {kColorDojo[0], kColorDojo[1], kColorDojo[2], 255}))) &&
           EscribirArchivo(root / "object" / "door.dff", vyr::tools::PropModelWriter::Clump(Puerta())) &&
           EscribirArchivo(root / "object" / "craft_table.dff", vyr::tools::PropModelWriter::Clump(MesaArtesania())) &&
           EscribirArchivo(root / "object" / "wish_altar.dff", vyr::tools::PropModelWriter::Clump(AltarDeseos())) &&
           EscribirArchivo(root / "object" / "rank_board.dff", vyr::tools::PropModelWriter::Clump(TableroArenas())) &&
           EscribirArchivo(root / "object" / "auction_board.dff",
                           vyr::tools::PropModelWriter::Clump(TableroSubasta())) &&
           EscribirArchivo(root / "object" / "pc_shop.dff", vyr::tools::PropModelWriter::Clump(StallShop())) &&
           EscribirArchivo(root / "object" / "anim" / "door_open.anm",
                           vyr::tools::PropModelWriter::DoorSwing(1.0f, 90.0f, kBisagra)) &&
           EscribirArchivo(root / "object" / "anim" / "door_opened.anm",
                           vyr::tools::PropModelWriter::DoorSwing(1.0f, 90.0f, kBisagra, 90.0f)) &&
           EscribirArchivo(root / "object" / "anim" / "door_closed.anm",
                           vyr::tools::PropModelWriter::DoorSwing(1.0f, 0.0f, kBisagra, 0.0f));
}

std::vector<std::vector<std::uint8_t>> RecordsObjectsDemo()
{
    vyr_property::ObjectRecord casa;
    casa.name = "house";
    casa.meshFile = "house.dff";
    vyr_property::ObjectRecord puerta;
    puerta.name = "door";
    puerta.meshFile = "door.dff";
    puerta.animPath = "object\\anim\\";
    puerta.animations.push_back({"door_open.anm", kPuertaAbriendose, 1.0f, 0, {}});
    puerta.animations.push_back({"door_opened.anm", kDoorOpen, 1.0f, 0, {}});
    puerta.animations.push_back({"door_closed.anm", kDoorClosed, 1.0f, 0, {}});
    vyr_property::ObjectRecord crateBox;
    crateBox.name = "crate";
    crateBox.meshFile = "crate.dff";
    vyr_property::ObjectRecord mesa;
    mesa.name = "craft_table";
    mesa.meshFile = "craft_table.dff";
    // Pickable: a click on it uses it.
    mesa.flag = 0x2;
    vyr_property::ObjectRecord altar;
    altar.name = "wish_altar";
    altar.meshFile = "wish_altar.dff";
    altar.flag = 0x2;
    vyr_property::ObjectRecord tablero;
    tablero.name = "rank_board";
    tablero.meshFile = "rank_board.dff";
    tablero.flag = 0x2;
    vyr_property::ObjectRecord subasta;
    subasta.name = "auction_board";
    subasta.meshFile = "auction_board.dff";
    subasta.flag = 0x2;
    // The stand of a player's private shop, which a click visits.
    vyr_property::ObjectRecord worn;
    worn.name = "PC_SHOP_001";
    worn.meshFile = "pc_shop.dff";
    worn.flag = 0x2;
    std::vector<std::vector<std::uint8_t>> registros = {
        vyr_property::CModelRecordWriter::Object(casa),    vyr_property::CModelRecordWriter::Object(puerta),
        vyr_property::CModelRecordWriter::Object(crateBox),    vyr_property::CModelRecordWriter::Object(mesa),
        vyr_property::CModelRecordWriter::Object(altar),   vyr_property::CModelRecordWriter::Object(worn),
        vyr_property::CModelRecordWriter::Object(tablero), vyr_property::CModelRecordWriter::Object(subasta)};
    for (const char* nivel : {"dojo_l1", "dojo_l2"}) {
        vyr_property::ObjectRecord dojo;
        dojo.name = nivel;
        dojo.meshFile = std::string(nivel) + ".dff";
        registros.push_back(vyr_property::CModelRecordWriter::Object(dojo));
    }
    return registros;
}

std::vector<vyr::tools::SectorObject> ObjectsOfSector(float x0, float z0, float side)
{
    std::vector<vyr::tools::SectorObject> objects;
    const auto inside = [&](const float(&p)[3]) { return Inside(p, x0, z0, side); };
    if (inside(kPositionHouse)) {
        objects.push_back(Colocado("house", kPositionHouse, 1));
        objects.back().shadows = {SombraCasa()};
    }
    if (inside(kPositionDoor))
        objects.push_back(Colocado("door", kPositionDoor, kSeriePuerta, kFlagDisparador));
    if (inside(kPositionTableCrafting))
        objects.push_back(Colocado("craft_table", kPositionTableCrafting, kSerieMesaArtesania, kFlagDisparador));
    if (inside(kPositionAltar))
        objects.push_back(Colocado("wish_altar", kPositionAltar, kSerieAltar, kFlagDisparador));
    if (inside(kPositionBoardArenas))
        objects.push_back(Colocado("rank_board", kPositionBoardArenas, kSerieTableroArenas, kFlagDisparador));
    if (inside(kPositionBoardAuction))
        objects.push_back(Colocado("auction_board", kPositionBoardAuction, kSerieTableroSubasta, kFlagDisparador));
    if (inside(kPositionBoxHidden))
        objects.push_back(Colocado("crate", kPositionBoxHidden, 3));
    if (inside(kPositionBoxView))
        objects.push_back(Colocado("crate", kPositionBoxView, 4));
    return objects;
}

std::vector<vyr::tools::SectorDojo> DojosDelSector(float x0, float z0, float side)
{
    if (!Inside(kPositionDojo, x0, z0, side))
        return {};
    vyr::tools::SectorDojo dojo;
    dojo.id = 1;
    dojo.position = vyr::tools::Vec3{kPositionDojo[0], kPositionDojo[1], kPositionDojo[2]};
    for (int nivel = 1; nivel <= 2; ++nivel)
        dojo.names[static_cast<std::size_t>(3 * nivel)] = "dojo_l" + std::to_string(nivel);
    return {dojo};
}

std::vector<vyr::tools::SectorOccluder> OcluidoresDelSector(float x0, float z0, float side)
{
    if (!Inside(kPositionOccluder, x0, z0, side))
        return {};
    vyr::tools::SectorOccluder quad;
    quad.position = {kPositionOccluder[0], kPositionOccluder[1], kPositionOccluder[2]};
    quad.planeType = 0;
    quad.corners = std::array<vyr::tools::Vec3, 4>{vyr::tools::Vec3{-4, -1, 0}, vyr::tools::Vec3{-4, 7, 0},
                                                   vyr::tools::Vec3{4, 7, 0}, vyr::tools::Vec3{4, -1, 0}};
    return {quad};
}

} // namespace vyr_demo

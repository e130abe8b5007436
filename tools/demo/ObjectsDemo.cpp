// The demo's objects are prelit boxes: they show their colour whatever the light, and the crates, the dojo's
// walls and the house's roof lay a pale texture over it (planks, stone, roof tiles) that only shades it.
#include "tools/demo/ObjectsDemo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tools/demo/WorldDemo.h"

#include "tools/engine/PropModelWriter.h"
#include "tools/property/ModelRecordWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr float kPositionDoor[3] = {-9.0f, 0.0f, 22.0f};
// The quad stands across the view between the start and the hidden crate, its front towards the start,
// just before the crate: nothing shows it, so a character behind it would vanish, and the roads' jumps
// land the avatar, its pets and the monsters around (12, 33), which it stood across at 30.
constexpr float kPositionOccluder[3] = {10.0f, 0.0f, 37.5f};
constexpr std::array<float, 3> kHinge{0.6f, 0.0f, 0.0f};

bool EscribirArchivo(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// The textures the objects lay over their colour, 64 texels square, each texel a share of the colour (255 the
// colour itself): most of each texture is at or near the whole colour, which the tests of the drawn world look
// for, with darker joints between its boards, stones or tiles.
constexpr int kSideTexture = 64;
constexpr const char* kPlanks = "demo_planks";
constexpr const char* kStone = "demo_stone";
constexpr const char* kTiles = "demo_roof_tiles";

// A small steady noise of a texel, 0 to 1.
float Grain(int x, int y, unsigned seed)
{
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Planks: four boards across, each its own shade, with a faint grain along it and a dark groove under it.
float Planks(int x, int y)
{
    const int board = y / 16, inBoard = y % 16;
    if (inBoard >= 13)
        return 0.5f;
    const float shade = 0.95f + 0.05f * Grain(board, 0, 1);
    const float grain = 0.02f * std::sin(x * 0.35f + board * 2.0f + 3.0f * std::sin(inBoard * 0.6f));
    return std::clamp(shade + grain, 0.9f, 1.0f);
}

// Stone: blocks of 32 x 16 in courses that stagger by half a block, joined by pale mortar, each block's face
// near the whole colour.
float Stone(int x, int y)
{
    const int course = y / 16, along = (x + (course % 2) * 16) % kSideTexture;
    if (y % 16 >= 14 || along % 32 >= 30)
        return 0.7f;
    return 0.98f + 0.02f * Grain(along / 32 + course * 3, course, 2);
}

// Roof tiles: rows of 16 tiles, each lit at its top and darker towards its lower edge, the rows staggered.
float Tiles(int x, int y)
{
    const int row = y / 8, inRow = y % 8, along = (x + (row % 2) * 4) % 8;
    if (inRow == 7 || along == 7)
        return 0.55f;
    return 1.0f - 0.04f * inRow;
}

bool WriteTextureObject(const fs::path& folder, const char* name, const std::function<float(int, int)>& share)
{
    std::vector<unsigned char> rgba(static_cast<std::size_t>(kSideTexture) * kSideTexture * 4, 255);
    for (int y = 0; y < kSideTexture; ++y)
        for (int x = 0; x < kSideTexture; ++x) {
            const auto v = static_cast<unsigned char>(std::clamp(share(x, y), 0.0f, 1.0f) * 255.0f + 0.5f);
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kSideTexture + x) * 4];
            p[0] = p[1] = p[2] = v;
        }
    fs::create_directories(folder);
    return WritePngDemo((folder / (std::string(name) + ".png")).string(), kSideTexture, kSideTexture, rgba.data());
}

vyr::tools::PropBox Textured(vyr::tools::PropBox box, const char* texture, float tile)
{
    box.texture = texture;
    box.tile = tile;
    return box;
}

vyr::tools::PropModel House()
{
    vyr::tools::PropModel house;
    const std::array<std::uint8_t, 4> wall{kHouseColor[0], kHouseColor[1], kHouseColor[2], 255};
    // The walls keep their flat colour, which the road finds exactly in their lit and shaded halves: textured,
    // they would fade in with the placed objects, and the picture would catch them part way.
    house.boxes = {vyr::tools::PropBox{"walls", {0, 1.5f, 0}, {2.0f, 1.5f, 2.0f}, wall},
                   Textured({"roof", {0, 3.3f, 0}, {2.3f, 0.3f, 2.3f}, {90, 50, 40, 255}}, kTiles, 2.0f)};
    return house;
}

vyr::tools::PropModel Door()
{
    vyr::tools::PropModel doorModel;
    doorModel.door = true;
    doorModel.hinge = kHinge;
    doorModel.boxes = {vyr::tools::PropBox{"frame", {0, 2.1f, 0}, {0.8f, 0.1f, 0.1f}, {70, 70, 70, 255}},
                    vyr::tools::PropBox{"leaf",
                                        {0, 1.0f, 0},
                                        {0.6f, 1.0f, 0.05f},
                                        {kDoorLeafColor[0], kDoorLeafColor[1], kDoorLeafColor[2], 255},
                                        0,
                                        1,
                                        true}};
    return doorModel;
}

// The entity flag that makes a placed object a trigger object of the world.
constexpr std::int32_t kFlagTrigger = 0x800;

vyr::tools::SectorObject Placed(const char* entryName, const float (&pos)[3], std::uint32_t series,
                                  std::int32_t flags = 0)
{
    vyr::tools::SectorObject o;
    o.property = entryName;
    o.position = {pos[0], pos[1], pos[2]};
    o.values = {0, static_cast<std::int32_t>(series), 0, 0, 0};
    // The record's view distance; the property's is only a default.
    float distance = 300.0f;
    std::memcpy(&o.values[3], &distance, 4);
    o.values[4] = flags;
    return o;
}

// A wooden crate: its boards in the crate's colour, held by dark beams along its twelve edges and by a band
// round its middle, so that it reads as a crate and not as a block.
vyr::tools::PropModel Caja()
{
    constexpr float kSide = 0.75f, kBeam = 0.09f, kOut = kSide + 0.02f;
    const std::array<std::uint8_t, 4> wood{kColorBox[0], kColorBox[1], kColorBox[2], 255},
        beam{110, 72, 30, 255};
    vyr::tools::PropModel crateBox;
    crateBox.boxes = {Textured({"crate", {0, kSide, 0}, {kSide, kSide, kSide}, wood}, kPlanks, 2.0f * kSide)};
    for (const float a : {-1.0f, 1.0f})
        for (const float b : {-1.0f, 1.0f}) {
            const float ea = a * (kSide - kBeam + 0.02f), eb = b * (kSide - kBeam + 0.02f);
            // Up each corner, and across the top and the bottom on both axes.
            crateBox.boxes.push_back({"post", {ea, kSide, eb}, {kBeam, kOut, kBeam}, beam});
            crateBox.boxes.push_back({"rail", {0, kSide + b * (kSide - kBeam + 0.02f), ea}, {kOut, kBeam, kBeam}, beam});
            crateBox.boxes.push_back({"rail", {ea, kSide + b * (kSide - kBeam + 0.02f), 0}, {kBeam, kBeam, kOut}, beam});
        }
    crateBox.boxes.push_back({"band", {0, kSide, 0}, {kOut - 0.01f, 0.05f, kOut - 0.01f}, beam});
    return crateBox;
}

vyr::tools::PropModel CraftingTable()
{
    vyr::tools::PropModel mesa;
    mesa.boxes = {vyr::tools::PropBox{"legs", {0, 0.4f, 0}, {0.5f, 0.4f, 0.35f}, {90, 60, 40, 255}},
                  vyr::tools::PropBox{"top",
                                      {0, 0.9f, 0},
                                      {0.8f, 0.1f, 0.5f},
                                      {kCraftingTableColor[0], kCraftingTableColor[1], kCraftingTableColor[2], 255}}};
    return mesa;
}

vyr::tools::PropModel WishAltar()
{
    vyr::tools::PropModel altar;
    altar.boxes = {
        vyr::tools::PropBox{"base", {0, 0.3f, 0}, {0.7f, 0.3f, 0.7f}, {120, 110, 130, 255}},
        vyr::tools::PropBox{
            "top", {0, 0.75f, 0}, {0.45f, 0.15f, 0.45f}, {kColorAltar[0], kColorAltar[1], kColorAltar[2], 255}}};
    return altar;
}

// The arena board: a blue panel on two posts.
vyr::tools::PropModel ArenaBoard()
{
    vyr::tools::PropModel board;
    board.boxes = {
        vyr::tools::PropBox{"posts", {0, 0.8f, 0}, {0.75f, 0.8f, 0.05f}, {110, 70, 40, 255}},
        vyr::tools::PropBox{"panel",
                            {0, 1.3f, -0.06f},
                            {0.7f, 0.45f, 0.04f},
                            {kArenaBoardColor[0], kArenaBoardColor[1], kArenaBoardColor[2], 255}}};
    return board;
}

// The auction board: a golden sign over a counter.
vyr::tools::PropModel AuctionBoard()
{
    vyr::tools::PropModel board;
    board.boxes = {
        vyr::tools::PropBox{"counter", {0, 0.5f, 0}, {0.8f, 0.5f, 0.3f}, {100, 70, 45, 255}},
        vyr::tools::PropBox{"sign",
                            {0, 1.45f, 0},
                            {0.6f, 0.35f, 0.04f},
                            {kAuctionBoardColor[0], kAuctionBoardColor[1], kAuctionBoardColor[2], 255}}};
    return board;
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
vyr::tools::PropModel Dojo(int levelNumber, std::array<std::uint8_t, 4> color)
{
    vyr::tools::PropModel dojo;
    const float height = 0.6f + 0.4f * static_cast<float>(levelNumber);
    dojo.boxes = {Textured({"hall", {0, height, 0}, {2.5f, height, 2.5f}, color, 0x100000}, kStone, 2.5f)};
    return dojo;
}

// A light looking along the world's z from the middle of the house's walls, over their width and height: the
// map's first two columns the shade (the walls' half towards +x, on the start's left), the others white.
vyr::tools::SectorShadowEntry HouseShadow()
{
    vyr::tools::SectorShadowEntry shadow{"walls", 4};
    shadow.extent = 2.0f;
    shadow.projection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, kPositionHouse[0], kPositionHouse[1] + 1.5f, kPositionHouse[2], 0};
    for (int rowIndex = 0; rowIndex < 4; ++rowIndex)
        for (int column = 0; column < 4; ++column)
            for (int c = 0; c < 3; ++c)
                shadow.texels.push_back(column < 2 ? kHouseShadow : 255);
    return shadow;
}

bool Inside(const float (&p)[3], float x0, float z0, float side)
{
    return p[0] >= x0 && p[0] < x0 + side && p[2] >= z0 && p[2] < z0 + side;
}

} // namespace

bool WriteObjectsDemo(const std::string& dataFolder)
{
    const fs::path root(dataFolder);
    // The objects' textures, in the object property's texture folder.
    const fs::path textures = root / "texture" / "object";
    return WriteTextureObject(textures, kPlanks, Planks) && WriteTextureObject(textures, kStone, Stone) &&
           WriteTextureObject(textures, kTiles, Tiles) &&
           EscribirArchivo(root / "object" / "house.dff", vyr::tools::PropModelWriter::Clump(House())) &&
           EscribirArchivo(root / "object" / "crate.dff", vyr::tools::PropModelWriter::Clump(Caja())) &&
           EscribirArchivo(root / "object" / "dojo_l1.dff",
                           vyr::tools::PropModelWriter::Clump(Dojo(1, {90, 90, 90, 255}))) &&
           EscribirArchivo(
               root / "object" / "dojo_l2.dff",
               vyr::tools::PropModelWriter::Clump(Dojo(2, {kColorDojo[0], kColorDojo[1], kColorDojo[2], 255}))) &&
           EscribirArchivo(root / "object" / "door.dff", vyr::tools::PropModelWriter::Clump(Door())) &&
           EscribirArchivo(root / "object" / "craft_table.dff", vyr::tools::PropModelWriter::Clump(CraftingTable())) &&
           EscribirArchivo(root / "object" / "wish_altar.dff", vyr::tools::PropModelWriter::Clump(WishAltar())) &&
           EscribirArchivo(root / "object" / "rank_board.dff", vyr::tools::PropModelWriter::Clump(ArenaBoard())) &&
           EscribirArchivo(root / "object" / "auction_board.dff",
                           vyr::tools::PropModelWriter::Clump(AuctionBoard())) &&
           EscribirArchivo(root / "object" / "pc_shop.dff", vyr::tools::PropModelWriter::Clump(StallShop())) &&
           EscribirArchivo(root / "object" / "anim" / "door_open.anm",
                           vyr::tools::PropModelWriter::DoorSwing(1.0f, 90.0f, kHinge)) &&
           EscribirArchivo(root / "object" / "anim" / "door_opened.anm",
                           vyr::tools::PropModelWriter::DoorSwing(1.0f, 90.0f, kHinge, 90.0f)) &&
           EscribirArchivo(root / "object" / "anim" / "door_closed.anm",
                           vyr::tools::PropModelWriter::DoorSwing(1.0f, 0.0f, kHinge, 0.0f));
}

std::vector<std::vector<std::uint8_t>> RecordsObjectsDemo()
{
    // Pickable: a click on it uses it.
    constexpr std::uint32_t kPickable = 0x2;
    const auto object = [](const std::string& name, const std::string& mesh, std::uint32_t flag = 0) {
        vyr_property::ObjectRecord record;
        record.name = name;
        record.meshFile = mesh;
        record.flag = flag;
        return record;
    };
    vyr_property::ObjectRecord doorModel = object("door", "door.dff");
    doorModel.animPath = "object\\anim\\";
    doorModel.animations.push_back({"door_open.anm", kDoorOpening, 1.0f, 0, {}});
    doorModel.animations.push_back({"door_opened.anm", kDoorOpen, 1.0f, 0, {}});
    doorModel.animations.push_back({"door_closed.anm", kDoorClosed, 1.0f, 0, {}});
    std::vector<std::vector<std::uint8_t>> records;
    // The stand of a player's private shop (PC_SHOP_001) is one a click visits.
    for (const vyr_property::ObjectRecord& record :
         {object("house", "house.dff"), doorModel, object("crate", "crate.dff"),
          object("craft_table", "craft_table.dff", kPickable), object("wish_altar", "wish_altar.dff", kPickable),
          object("PC_SHOP_001", "pc_shop.dff", kPickable), object("rank_board", "rank_board.dff", kPickable),
          object("auction_board", "auction_board.dff", kPickable)})
        records.push_back(vyr_property::CModelRecordWriter::Object(record));
    for (const std::string level : {"dojo_l1", "dojo_l2"})
        records.push_back(vyr_property::CModelRecordWriter::Object(object(level, level + ".dff")));
    return records;
}

std::vector<vyr::tools::SectorObject> ObjectsOfSector(float x0, float z0, float side)
{
    std::vector<vyr::tools::SectorObject> objects;
    const auto inside = [&](const float(&p)[3]) { return Inside(p, x0, z0, side); };
    if (inside(kPositionHouse)) {
        objects.push_back(Placed("house", kPositionHouse, 1));
        objects.back().shadows = {HouseShadow()};
    }
    if (inside(kPositionDoor))
        objects.push_back(Placed("door", kPositionDoor, kDoorSeries, kFlagTrigger));
    if (inside(kPositionTableCrafting))
        objects.push_back(Placed("craft_table", kPositionTableCrafting, kCraftingTableSeries, kFlagTrigger));
    if (inside(kPositionAltar))
        objects.push_back(Placed("wish_altar", kPositionAltar, kAltarSeries, kFlagTrigger));
    if (inside(kPositionBoardArenas))
        objects.push_back(Placed("rank_board", kPositionBoardArenas, kArenaBoardSeries, kFlagTrigger));
    if (inside(kPositionBoardAuction))
        objects.push_back(Placed("auction_board", kPositionBoardAuction, kAuctionBoardSeries, kFlagTrigger));
    if (inside(kPositionBoxHidden))
        objects.push_back(Placed("crate", kPositionBoxHidden, 3));
    if (inside(kPositionBoxView))
        objects.push_back(Placed("crate", kPositionBoxView, 4));
    return objects;
}

std::vector<vyr::tools::SectorDojo> SectorDojos(float x0, float z0, float side)
{
    if (!Inside(kPositionDojo, x0, z0, side))
        return {};
    vyr::tools::SectorDojo dojo;
    dojo.id = 1;
    dojo.position = vyr::tools::Vec3{kPositionDojo[0], kPositionDojo[1], kPositionDojo[2]};
    for (int levelNumber = 1; levelNumber <= 2; ++levelNumber)
        dojo.names[static_cast<std::size_t>(3 * levelNumber)] = "dojo_l" + std::to_string(levelNumber);
    return {dojo};
}

std::vector<vyr::tools::SectorOccluder> SectorOccluders(float x0, float z0, float side)
{
    if (!Inside(kPositionOccluder, x0, z0, side))
        return {};
    vyr::tools::SectorOccluder quad;
    quad.position = {kPositionOccluder[0], kPositionOccluder[1], kPositionOccluder[2]};
    quad.planeType = 0;
    // Reaching well into the ground: seen from the start its lower edge still passes below the crate.
    quad.corners = std::array<vyr::tools::Vec3, 4>{vyr::tools::Vec3{-4, -3, 0}, vyr::tools::Vec3{-4, 7, 0},
                                                   vyr::tools::Vec3{4, 7, 0}, vyr::tools::Vec3{4, -3, 0}};
    return {quad};
}

} // namespace vyr_demo

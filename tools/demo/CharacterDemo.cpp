// The figure's files lie loose under the data folder, as the client reads
// models and animations it finds in no pack; the property sets go in the
// property pack, which the client requires whole once it exists.
#include "tools/demo/CharacterDemo.h"
#include "tools/demo/SelectionBackgroundDemo.h"
#include "tools/demo/ObjectsDemo.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "presentation/core/QelPLResourcePack.h"
#include "tools/demo/WorldDemo.h"
#include "tools/engine/PropModelWriter.h"
#include "tools/pack/PackWriter.h"
#include "tools/property/ModelRecordWriter.h"
#include "tools/property/PropertyWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

using vyr::tools::FigureModelWriter;

bool WriteFiles(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

constexpr unsigned int kAnimations[] = {FigureModelWriter::kIdle,
                                         FigureModelWriter::kWalk,
                                         FigureModelWriter::kRun,
                                         FigureModelWriter::kAttack,
                                         FigureModelWriter::kJumpStart,
                                         FigureModelWriter::kJumpHover,
                                         FigureModelWriter::kJumpLandingShort,
                                         FigureModelWriter::kJumpLandingLong,
                                         FigureModelWriter::kHurt,
                                         FigureModelWriter::kFainting,
                                         FigureModelWriter::kFightPose,
                                         FigureModelWriter::kFightPoseEnd,
                                         FigureModelWriter::kSitDown,
                                         FigureModelWriter::kSitIdle,
                                         FigureModelWriter::kSitUp};

// Animation keys the client asks of every figure beyond the ones the figure writer draws.
constexpr unsigned int kGreeting = 1511, kJoy = 1503, kAgree = 1500, kLaunchCapsule = 51, kWaitA = 3,
                       kWaitOther = 4, kRunBack = 18, kTurnLeft = 20, kTurnRight = 21;

std::string FileOf(unsigned int id)
{
    return std::string(kDemoModel) + "_" + std::to_string(id) + ".anm";
}

// The blow's trail: a blade held out from the right hand, pale yellow fading to clear.
vyr_property::AnimEvent Trail()
{
    using vyr_property::CModelRecordWriter;
    vyr_property::AnimEvent e{8, CModelRecordWriter::DefaultTrace()};
    CModelRecordWriter::PutF32(e.body, 0, 0.15f);
    CModelRecordWriter::PutF32(e.body, 8, 0.5f);
    CModelRecordWriter::PutF32(e.body, 12, 1.0f);
    CModelRecordWriter::PutText(e.body, 24, "Bip01 R Hand");
    CModelRecordWriter::PutText(e.body, 56, "Bip01 R Hand");
    CModelRecordWriter::PutF32(e.body, 120, -0.6f);
    CModelRecordWriter::PutU32(e.body, 168, 0xFFA0FFFFu);
    CModelRecordWriter::PutU32(e.body, 172, 0x0050C8FFu);
    return e;
}

// The lobby's child look asks for its own record; both wear the one figure.
// Every record plays the figure's animations.
std::vector<std::uint8_t> LogCharacter(const char* name, const char* mesh = kDemoModel)
{
    using namespace vyr_property;
    CharacterRecord r;
    r.name = name;
    r.meshFile = std::string(mesh) + ".dff";
    r.meshPath = "character\\";
    r.texturePath = "Texture\\character\\";
    r.animPath = "character\\anim\\";
    for (unsigned int id : kAnimations) {
        AnimRecord a{FileOf(id), id, 0.0f, 0, {}};
        if (id == FigureModelWriter::kAttack) {
            HitEvent hit;
            hit.time = 0.4f;
            hit.damage = 100;
            hit.bone = "Bip01 R Hand";
            a.events.push_back(CModelRecordWriter::Hit(hit));
            a.events.push_back(Trail());
        }
        r.animations.push_back(a);
    }
    // The social greetings (the merchant's nod at a sale among them), the idle's variations and the capsule's
    // throw have no motion of their own in the demo figure: the greetings and variations stand as the idle
    // does, the throw swings as the blow, and a step back and a turn on the spot walk. The seat behind a
    // private shop is the sit.
    const std::pair<unsigned int, unsigned int> lent[] = {
        {kGreeting, FigureModelWriter::kIdle},       {kJoy, FigureModelWriter::kIdle},
        {kAgree, FigureModelWriter::kIdle},      {kLaunchCapsule, FigureModelWriter::kAttack},
        {kWaitA, FigureModelWriter::kIdle},    {kWaitOther, FigureModelWriter::kIdle},
        {kRunBack, FigureModelWriter::kWalk},   {kTurnLeft, FigureModelWriter::kWalk},
        {kTurnRight, FigureModelWriter::kWalk}};
    for (const auto& [key, figure] : lent)
        r.animations.push_back(AnimRecord{FileOf(figure), key, 0.0f, 0, {}});
    r.bbox = {0.4f, FigureModelWriter::kHeight, 0.15f, -0.4f, 0.0f, -0.15f};
    r.uiCameraPos = {0.0f, 1.2f, 2.2f};
    r.uiCameraLookAt = {0.0f, 1.0f, 0.0f};
    return CModelRecordWriter::Character(r);
}

// The vehicle's own animation keys (idle, run, start, stop, jump, turns,
// landing) played from the figure's idle, run, walk, attack and landing.
std::vector<std::uint8_t> LogVehicle()
{
    using namespace vyr_property;
    CharacterRecord r;
    r.name = kDemoVehicle;
    r.meshFile = std::string(kDemoVehicle) + ".dff";
    r.meshPath = "character\\";
    r.texturePath = "Texture\\character\\";
    r.animPath = "character\\anim\\";
    const std::pair<unsigned int, unsigned int> keyList[] = {
        {1, FigureModelWriter::kIdle},   {2, FigureModelWriter::kRun},
        {3, FigureModelWriter::kWalk},   {4, FigureModelWriter::kWalk},
        {5, FigureModelWriter::kAttack}, {6, FigureModelWriter::kWalk},
        {7, FigureModelWriter::kWalk},   {8, FigureModelWriter::kJumpLandingShort}};
    for (const auto& [key, figure] : keyList)
        r.animations.push_back(AnimRecord{FileOf(figure), key, 0.0f, 0, {}});
    r.bbox = {0.4f, FigureModelWriter::kHeight, 0.15f, -0.4f, 0.0f, -0.15f};
    return CModelRecordWriter::Character(r);
}

// A player's body is its default pieces: one per slot, the same for every kind.
struct PieceEntry {
    const char* name;
    vyr::tools::FigurePiece piece;
    int slot;
};
constexpr PieceEntry kPieces[] = {
    {"pieza_cabeza", vyr::tools::FigurePiece::Head, 1},     {"pieza_cara", vyr::tools::FigurePiece::Face, 2},
    {"pieza_chaqueta", vyr::tools::FigurePiece::Jacket, 3}, {"pieza_pantalon", vyr::tools::FigurePiece::Pants, 4},
    {"pieza_botas", vyr::tools::FigurePiece::Boots, 5},
};

std::vector<std::uint8_t> LogPiece(const PieceEntry& p, const std::string& suffix)
{
    vyr_property::ItemRecord r;
    r.name = p.name + suffix;
    r.meshPath = "item\\";
    r.meshFile = r.name + ".dff";
    r.attachType = 0; // skinned on the wearer's skeleton
    r.slotType = p.slot;
    return vyr_property::CModelRecordWriter::Item(r);
}

// The human male's body, then the other races' and genders'.
struct BodyOf {
    const char* model;
    const char* pieceSuffix;
    const vyr::tools::FigureLook* look;
};
std::vector<BodyOf> Bodies()
{
    std::vector<BodyOf> bodies{{kDemoModel, "", &kDemoLook}};
    for (const DemoBody& b : kDemoBodies)
        bodies.push_back({b.model, b.pieceSuffix, &b.look});
    return bodies;
}

// What lies on the ground: the money the demo's monster drops (up to 300 kolda), a small gold box, and
// an item of grade 0, a blue chest.
struct Loot {
    const char* name;
    const char* file;
    std::array<std::uint8_t, 4> color;
};
constexpr Loot kBoots[] = {{"I_DRP_12", "i_drp_12.dff", {230, 190, 40, 255}},
                              {"I_DRP_05", "i_drp_05.dff", {60, 110, 230, 255}}};

std::vector<std::uint8_t> ModelLoot(const Loot& loot)
{
    vyr::tools::PropModel modelFile;
    modelFile.boxes.push_back(
        {.name = "botin", .centre = {0, 0.15f, 0}, .half = {0.25f, 0.15f, 0.25f}, .colour = loot.color, .item = true});
    return vyr::tools::PropModelWriter::Clump(modelFile);
}

std::vector<std::uint8_t> LogLoot(const Loot& loot)
{
    vyr_property::ItemRecord r;
    r.name = loot.name;
    r.meshPath = "item\\";
    r.meshFile = loot.file;
    r.attachType = 2; // rigid, lying in the world on its own: not a weapon on a bone, which nothing picks
    return vyr_property::CModelRecordWriter::Item(r);
}

std::string ListPieces()
{
    // Each character type wears its race and gender's pieces, child and adult alike.
    static constexpr std::pair<const char*, const char*> kTypes[] = {{"HUMAN_ADULT_MALE", ""},
                                                                     {"HUMAN_ADULT_FEMALE", "_human_female"},
                                                                     {"HUMAN_CHILD_MALE", ""},
                                                                     {"HUMAN_CHILD_FEMALE", "_human_female"},
                                                                     {"VUREVO_ADULT", "_vurevo"},
                                                                     {"VUREVO_CHILD", "_vurevo"},
                                                                     {"GUMERI_ADULT_MALE", "_gumeri_male"},
                                                                     {"GUMERI_ADULT_FEMALE", "_gumeri_female"},
                                                                     {"GUMERI_CHILD_MALE", "_gumeri_male"},
                                                                     {"GUMERI_CHILD_FEMALE", "_gumeri_female"}};
    // Every face and hair style the creation screen offers wears the one head, and so does a look of 0 (the
    // demo servers send none); the skin colours differ. A face's base texture is the eyes' own: the skin
    // colour goes on as the face is applied.
    const std::string eyes = FigureModelWriter::TextureName(FigureModelWriter::Colours(kDemoLook)[3]);
    std::string texturesFace, skins;
    for (int kind = 0; kind <= kDemoStyles; ++kind)
        texturesFace += "<DATA TYPE=\"" + std::to_string(kind) + "\" COLOR_TYPE=\"1\" TEX_NAME=\"" + eyes + "\"/>";
    for (std::size_t i = 0; i <= std::size(kDemoSkins); ++i) {
        const unsigned char* skin = kDemoSkins[i == 0 ? 0 : i - 1];
        skins += "<DATA TYPE=\"" + std::to_string(i) + "\" RED=\"" + std::to_string(skin[0]) + "\" GREEN=\"" +
                  std::to_string(skin[1]) + "\" BLUE=\"" + std::to_string(skin[2]) + "\"/>";
    }
    std::string xml = "<?xml version=\"1.0\"?>\n<DEFAULT_ITEM_PROPERTY>\n";
    for (const auto& [kind, tail] : kTypes) {
        const std::string s = tail;
        std::string faces, heads;
        for (int style = 0; style <= kDemoStyles; ++style) {
            const std::string t = std::to_string(style);
            faces += "<DATA TYPE=\"" + t + "\" KEY_NAME=\"pieza_cara" + s + "\"/>";
            heads += "<DATA TYPE=\"" + t + "\" KEY_NAME=\"pieza_cabeza" + s + "\"/>";
        }
        xml += std::string("  <CHARACTER_TYPE TYPE=\"") + kind + "\">\n    <FACE_MESH>" + faces +
               "</FACE_MESH>\n    <FACE_BASE_TEXTURE>" + texturesFace + "</FACE_BASE_TEXTURE>\n    <HEAD_MESH>" +
               heads +
               "</HEAD_MESH>\n"
               "    <BODY_MESH>\n"
               "      <DATA TYPE=\"1\" EQUIP=\"EQUIP_JACKET\" KEY_NAME=\"pieza_chaqueta" +
               s +
               "\"/>\n"
               "      <DATA TYPE=\"1\" EQUIP=\"EQUIP_PANTS\" KEY_NAME=\"pieza_pantalon" +
               s +
               "\"/>\n"
               "      <DATA TYPE=\"1\" EQUIP=\"EQUIP_BOOTS\" KEY_NAME=\"pieza_botas" +
               s +
               "\"/>\n"
               "      <DATA TYPE=\"1\" EQUIP=\"EQUIP_TWO_HAND\" KEY_NAME=\"\"/>\n"
               "    </BODY_MESH>\n"
               "    <SKIN_COLOR>" +
               skins + "</SKIN_COLOR>\n  </CHARACTER_TYPE>\n";
    }
    return xml + "</DEFAULT_ITEM_PROPERTY>\n";
}

// A light-to-dark ramp, the toon shading's gradient.
bool WriteGradient(const fs::path& path)
{
    constexpr int kWidth = 32;
    std::vector<unsigned char> rgba;
    for (int x = 0; x < kWidth; ++x) {
        const auto v = static_cast<unsigned char>(x < kWidth / 2 ? kDemoShadow : 255);
        rgba.insert(rgba.end(), {v, v, v, 255});
    }
    fs::create_directories(path.parent_path());
    return WritePngDemo(path.string(), kWidth, 1, rgba.data());
}

// Solid textures of the figure's colours, in the folders characters and items name, spelt as they spell
// them ("Texture\character\", "Texture\Item\"): no open needs a search through other letter cases.
bool WriteTextures(const fs::path& root)
{
    std::vector<const vyr::tools::FigureLook*> looks{&kVehicleLook, &kNpcLook, &kUniformLook};
    for (const BodyOf& body : Bodies())
        looks.push_back(body.look);
    std::vector<std::array<std::uint8_t, 4>> colors;
    for (const auto* appearance : looks)
        for (const auto& c : FigureModelWriter::Colours(*appearance))
            colors.push_back(c);
    for (const auto& c : colors) {
        const std::vector<unsigned char> rgba{c[0], c[1], c[2], 255, c[0], c[1], c[2], 255,
                                              c[0], c[1], c[2], 255, c[0], c[1], c[2], 255};
        for (const char* folder : {"Texture/character", "Texture/Item"}) {
            fs::create_directories(root / folder);
            const fs::path path = root / folder / (FigureModelWriter::TextureName(c) + ".png");
            if (!WritePngDemo(path.string(), 2, 2, rgba.data()))
                return false;
        }
    }
    return true;
}

} // namespace

bool WriteCharacterDemo(const std::string& folder)
{
    const fs::path root(folder);
    // The lobby shows the model in its own world.
    if (!WriteBackgroundSelectionDemo(folder))
        return false;
    for (const BodyOf& body : Bodies())
        if (!WriteFiles(root / "character" / (std::string(body.model) + ".dff"), FigureModelWriter::Clump(*body.look)))
            return false;
    if (!WriteFiles(root / "character" / (std::string(kDemoVehicle) + ".dff"),
                  FigureModelWriter::Clump(kVehicleLook)) ||
        !WriteFiles(root / "character" / (std::string(kNpcModel) + ".dff"), FigureModelWriter::Clump(kNpcLook)))
        return false;
    for (unsigned int id : kAnimations)
        if (!WriteFiles(root / "character" / "anim" / FileOf(id), FigureModelWriter::Animation(id)))
            return false;
    if (!WriteGradient(root / "texture" / "toon" / "smooth.png") || !WriteTextures(root))
        return false;
    std::vector<std::vector<std::uint8_t>> pieces;
    for (const BodyOf& body : Bodies())
        for (const PieceEntry& p : kPieces) {
            if (!WriteFiles(root / "item" / (std::string(p.name) + body.pieceSuffix + ".dff"),
                          FigureModelWriter::Piece(p.piece, *body.look)))
                return false;
            pieces.push_back(LogPiece(p, body.pieceSuffix));
        }
    {
        vyr_property::ItemRecord uniform;
        uniform.name = kUniformModel;
        uniform.meshPath = "item\\";
        uniform.meshFile = uniform.name + ".dff";
        uniform.attachType = 0;
        uniform.slotType = 3; // the jacket's, which a uniform's colour paints
        if (!WriteFiles(root / "item" / uniform.meshFile,
                      vyr::tools::FigureModelWriter::Jacket(kUniformColor, kUniformLook)))
            return false;
        pieces.push_back(vyr_property::CModelRecordWriter::Item(uniform));
    }
    for (const Loot& loot : kBoots) {
        if (!WriteFiles(root / "item" / loot.file, ModelLoot(loot)))
            return false;
        pieces.push_back(LogLoot(loot));
    }
    const std::string list = ListPieces();
    if (!WriteFiles(root / "script" / "DefaultItemList.XML", std::vector<std::uint8_t>(list.begin(), list.end())))
        return false;
    using vyr_property::CPropertyWriter;
    vyr_pack::CPackWriter pack;
    // Once the pack exists the client reads the property folder only from it: what lies loose there goes in too.
    if (fs::is_directory(root / "property"))
        for (const auto& e : fs::directory_iterator(root / "property")) {
            if (!e.is_regular_file())
                continue;
            std::ifstream f(e.path(), std::ios::binary);
            pack.Add(".\\property\\" + e.path().filename().string(),
                     std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), {}));
        }
    std::vector<std::vector<std::uint8_t>> characters{LogCharacter(kDemoModel), LogCharacter("child_model"),
                                                      LogCharacter(kNpcModel, kNpcModel), LogVehicle()};
    for (const DemoBody& body : kDemoBodies)
        characters.push_back(LogCharacter(body.model, body.model));
    // The referee who stands at a free duel's spot, in the NPCs' figure.
    characters.push_back(LogCharacter(kRefereeFigure, kNpcModel));
    pack.Add(".\\property\\characterproperty.rdf", CPropertyWriter::PropertySet(1, "character\\", characters));
    pack.Add(".\\property\\itemproperty.rdf", CPropertyWriter::PropertySet(1, "item\\", pieces));
    pack.Add(".\\property\\objectproperty.rdf", CPropertyWriter::PropertySet(1, "object\\", RecordsObjectsDemo()));
    return pack.Write(root / "pack_local", "prop.pak", "prop", CQelPLResourcePack::GetPackHeaderKey());
}

} // namespace vyr_demo

#include "tools/demo/EffectsDemo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "tools/demo/WorldDemo.h"
#include "tools/engine/EngineStreamWriter.h"
#include "tools/engine/PropModelWriter.h"
#include "tools/property/EffectFileWriter.h"

namespace vyr_demo {

namespace {

using namespace vyr_property;

constexpr std::uint32_t kVersion = 24;

// An effect of one part.
EffectSpec OnePart(const char* name, std::int32_t type, const char* part, Bytes record)
{
    EffectSpec effect{name};
    effect.parts.push_back(EffectPart{type, part, std::move(record)});
    return effect;
}

// A part's header for as long as the client holds the effect, blended by its alpha so it shows its own colour.
EffectPartHeader Held(std::array<float, 3> position = {})
{
    EffectPartHeader header;
    header.eternity = 1;
    header.destBlend = 6;
    header.position = position;
    return header;
}

// What soft lights from the demo's dot texture, two to an emission, differ in.
struct SoftLights {
    std::int32_t count;
    float gap, speed, life, size;
    std::array<std::uint8_t, 4> colour;
    float radius = 0.0f;
    std::array<float, 3> direction{0.0f, 1.0f, 0.0f}, directionBias{};
};

EffectParticles Lights(const SoftLights& soft)
{
    EffectParticles lights;
    lights.texture = "demo_fx_dot";
    lights.maxParticles = soft.count;
    lights.gap = soft.gap;
    lights.perEmission = 2;
    lights.speed = soft.speed;
    lights.life = soft.life;
    lights.direction = soft.direction;
    lights.directionBias = soft.directionBias;
    lights.size = {soft.size, soft.size};
    lights.colour = soft.colour;
    lights.sphereRadius = soft.radius;
    return lights;
}

// Short, bright streaks flying out every way from the struck point.
EffectSpec Sparks(const char* entryName, std::array<float, 4> color)
{
    const EffectPartHeader headerLines{.lifeTime = 0.3f, .position = {0.0f, 1.0f, 0.0f}};
    const EffectLines lines{.lineLife = 0.4f,
                             .maxLines = 24,
                             .perEmission = 6,
                             .gap = 0.05f,
                             .width = 0.05f,
                             .length = 0.45f,
                             .speed = 5.0f,
                             .colour = true,
                             .startColour = color,
                             .endColour = {color[0], color[1], color[2], 0.0f},
                             .sphere = true};
    return OnePart(entryName, 9, "chispas", CEffectFileWriter::Lines(kVersion, headerLines, lines));
}

// A raindrop's splash where it meets the ground, the water or an object: a few short pale lines.
EffectSpec Splash()
{
    const EffectPartHeader headerLines{.lifeTime = 0.15f, .rotate = {90.0f, 0.0f, 0.0f}}; // the burst's -z turned up
    const EffectLines lines{.lineLife = 0.2f,
                             .maxLines = 4,
                             .perEmission = 4,
                             .gap = 0.2f,
                             .spread = 0.8f,
                             .width = 0.02f,
                             .length = 0.12f,
                             .speed = 1.5f,
                             .colour = true,
                             .startColour = {200, 215, 235, 200},
                             .endColour = {200, 215, 235, 0}};
    return OnePart("rain_splash", 9, "gotas", CEffectFileWriter::Lines(kVersion, headerLines, lines));
}

// Golden streaks rising from the feet for a second and a half, and sparks of light.
EffectSpec Level()
{
    const EffectPartHeader headerLines{.lifeTime = 1.5f, .rotate = {90.0f, 0.0f, 0.0f}}; // the burst's -z turned up
    const EffectLines lines{.lineLife = 0.8f,
                             .maxLines = 60,
                             .perEmission = 3,
                             .gap = 0.04f,
                             .radius = 0.5f,
                             .spread = 0.3f,
                             .width = 0.08f,
                             .length = 0.9f,
                             .speed = 2.5f,
                             .colour = true,
                             .startColour = {255, 220, 90, 255},
                             .endColour = {255, 160, 40, 0}};
    EffectSpec effectOne = OnePart("GME_Level_Up", 9, "rayos", CEffectFileWriter::Lines(kVersion, headerLines, lines));
    // And sparks of light rising round the feet with them.
    const EffectPartHeader sparks{.lifeTime = 1.2f};
    const EffectParticles lights{.maxParticles = 96,
                                 .gap = 0.03f,
                                 .perEmission = 3,
                                 .speed = 1.6f,
                                 .life = 0.9f,
                                 .size = {0.09f, 0.09f},
                                 .colour = {255, 235, 120, 255},
                                 .sphereRadius = 0.45f};
    effectOne.parts.push_back(EffectPart{1, "luces", CEffectFileWriter::Particles(kVersion, sparks, lights)});
    // And a golden ring at the feet that spins, widens and fades.
    EffectPartHeader ground;
    ground.lifeTime = 1.0f;
    ground.position = {0.0f, 0.05f, 0.0f};
    EffectMesh ring;
    ring.model = "anillo.dff";
    ring.rotateSpeed = {0.0f, 180.0f, 0.0f};
    ring.depthWrite = 0;
    ring.sizeBlock = true;
    ring.startSize = {0.6f, 1.0f, 0.6f};
    ring.endSize = {1.4f, 1.0f, 1.4f};
    ring.colourBlock = true;
    ring.startColour = {255, 210, 70, 230};
    ring.endColour = {255, 170, 40, 160};
    ring.finish = true;
    ring.finishMode = 1;
    ring.finishTime = 0.4f;
    effectOne.parts.push_back(EffectPart{2, "anillo", CEffectFileWriter::Mesh(kVersion, ground, ring)});
    effectOne.sound = "level_up.wav";
    return effectOne;
}

// The start's burning mark, every part eternal: sparks of light rising from a soft dot texture, a slow burst
// of streaks, a striped ring whose stripes run round it, and a circle on the ground under them.
EffectSpec DemoFx()
{
    const EffectPartHeader always = Held();
    const SoftLights sparks{.count = 80,
                             .gap = 0.04f,
                             .speed = 1.2f,
                             .life = 1.2f,
                             .size = 0.25f,
                             .colour = {kColorLightsDemoFx[0], kColorLightsDemoFx[1], kColorLightsDemoFx[2], 255},
                             .directionBias = {0.4f, 0.0f, 0.4f}};
    EffectSpec effectOne = OnePart("demo_fx", 1, "luces",
                                CEffectFileWriter::Particles(kVersion, Held({0.0f, 0.3f, 0.0f}), Lights(sparks)));
    const EffectLines lines{.lineLife = 0.6f,
                             .maxLines = 24,
                             .perEmission = 2,
                             .gap = 0.1f,
                             .width = 0.04f,
                             .length = 0.5f,
                             .speed = 1.5f,
                             .colour = true,
                             .startColour = {255, 255, 255, 255},
                             .endColour = {255, 255, 255, 0},
                             .sphere = true};
    effectOne.parts.push_back(
        EffectPart{9, "rayos", CEffectFileWriter::Lines(kVersion, Held({0.0f, 0.8f, 0.0f}), lines)});
    const EffectPartHeader aro = Held({0.0f, 0.1f, 0.0f});
    EffectMesh ring;
    ring.model = "demo_fx_ring.dff";
    ring.uvAnimation = "demo_fx_ring.uva";
    ring.depthWrite = 0;
    ring.colour = {255, 240, 160, 255};
    effectOne.parts.push_back(EffectPart{2, "aro", CEffectFileWriter::Mesh(kVersion, aro, ring)});
    EffectDecal circle;
    circle.texture = "demo_fx_circle";
    circle.size = {3.0f, 1.0f, 3.0f};
    circle.colour = {kDemoFxCircleColor[0], kDemoFxCircleColor[1], kDemoFxCircleColor[2], kDemoFxCircleColor[3]};
    effectOne.parts.push_back(EffectPart{6, "circulo", CEffectFileWriter::Decal(kVersion, always, circle)});
    effectOne.sound = "demo_fx.wav";
    return effectOne;
}

// A quest mark: soft lights rising slowly in a narrow column, for as long as the mark stands.
EffectSpec MarkQuest(const char* entryName, const unsigned char (&color)[3])
{
    const SoftLights lights{.count = 40,
                            .gap = 0.05f,
                            .speed = 0.5f,
                            .life = 1.0f,
                            .size = 0.22f,
                            .colour = {color[0], color[1], color[2], 255},
                            .radius = 0.12f,
                            .directionBias = {0.1f, 0.0f, 0.1f}};
    return OnePart(entryName, 1, "marca", CEffectFileWriter::Particles(kVersion, Held(), Lights(lights)));
}

// The direction indicator's two marks, both held until the client takes them down: at the character a
// short stream of lights flowing along its at axis (the way to go), and on the point a column of lights.
EffectSpec Indicator(const char* entryName, std::array<std::uint8_t, 4> color, std::array<float, 3> where,
                     std::array<float, 3> towards, float extent)
{
    const SoftLights lights{.count = 48,
                            .gap = 0.03f,
                            .speed = 1.5f,
                            .life = 0.7f,
                            .size = extent,
                            .colour = color,
                            .radius = 0.1f,
                            .direction = towards};
    return OnePart(entryName, 1, "luces", CEffectFileWriter::Particles(kVersion, Held(where), Lights(lights)));
}

// A brief puff of small soft lights: the demo's stand-in for the many short effects the client plays at a
// point (dust, spawns, cursors, skills), so each has something to show and none is reported missing. The
// marks the client holds and removes itself (the cursors, a running vehicle's smoke) last until it does.
EffectSpec Puff(const char* entryName, std::array<unsigned char, 3> color, float lifeSpan, float radio, bool eternal = false,
                 float velocity = 0.8f)
{
    const EffectPartHeader headerLines{.eternity = eternal ? 1u : 0u, .lifeTime = lifeSpan, .position = {0.0f, 0.1f, 0.0f}};
    const SoftLights lights{.count = 16,
                            .gap = 0.05f,
                            .speed = velocity,
                            .life = lifeSpan * 0.6f,
                            .size = 0.08f,
                            .colour = {color[0], color[1], color[2], 200},
                            .radius = radio};
    return OnePart(entryName, 1, "soplo", CEffectFileWriter::Particles(kVersion, headerLines, Lights(lights)));
}

// A flat ring a unit across, four white stripes round it on a clear ground, wrapped so its UV
// animation can run the stripes round for good.
vyr::tools::StreamClump StripedRing()
{
    using namespace vyr::tools;
    constexpr int kStretches = 32;
    constexpr float kInside = 0.75f, kOut = 1.0f;
    StreamGeometry g;
    g.flags = 0x02 | 0x04 | 0x08 | 0x40; // positions, texture coordinates, prelit, modulated by the material
    StreamMorphTarget shape;
    shape.sphere = {0.0f, 0.0f, 0.0f, kOut};
    std::vector<std::array<float, 2>> uv;
    for (int i = 0; i <= kStretches; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kStretches;
        for (float r : {kInside, kOut}) {
            shape.positions.push_back({r * std::cos(a), 0.0f, r * std::sin(a)});
            uv.push_back({static_cast<float>(i) / kStretches, r == kInside ? 0.0f : 1.0f});
            g.prelit.push_back({255, 255, 255, 255});
        }
    }
    g.numVertices = static_cast<std::uint32_t>(shape.positions.size());
    g.texCoordSets = {uv};
    g.morphTargets = {shape};
    for (int i = 0; i < kStretches; ++i) {
        const auto v = static_cast<std::uint16_t>(2 * i);
        // Both faces, so the ring shows from above and below.
        for (const StreamTriangle t :
             {StreamTriangle{v, static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 2), 0},
              StreamTriangle{static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 3),
                             static_cast<std::uint16_t>(v + 2), 0},
              StreamTriangle{v, static_cast<std::uint16_t>(v + 2), static_cast<std::uint16_t>(v + 1), 0},
              StreamTriangle{static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 2),
                             static_cast<std::uint16_t>(v + 3), 0}})
            g.triangles.push_back(t);
    }
    StreamMaterial m;
    m.textured = true;
    m.texture.name = "demo_fx_ring";
    m.extensions = {StreamExtensions::UVAnim({"demo_fx_ring"})};
    g.materialEntries = {-1};
    g.materials = {m};
    StreamClump c;
    c.frames.resize(1);
    c.geometries = {g};
    c.atomics = {StreamAtomic{0, 0, 0x05, {}}};
    return c;
}

bool WriteDemoFx(const std::filesystem::path& folder)
{
    const std::filesystem::path effects = folder / "Effect";
    vyr::tools::StreamUVAnimation turnBack;
    turnBack.name = "demo_fx_ring";
    turnBack.duration = 2.0f;
    turnBack.keyFrames = {{0.0f, {1, 0, 0, 1, 0, 0}, -1}, {2.0f, {1, 0, 0, 1, 1, 0}, 0}};
    for (const auto& [entryName, bytes] :
         {std::pair{"demo_fx_ring.dff", vyr::tools::EngineStreamWriter().Clump(StripedRing())},
          std::pair{"demo_fx_ring.uva", vyr::tools::EngineStreamWriter().UVAnimDictionary({turnBack})}}) {
        std::ofstream f(effects / entryName, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f)
            return false;
    }
    // The effects' own pictures where their folder list names them (".\Texture\Effect\"); the petrified
    // skin where its pipe loads it (".\texture\effect\"): each folder spelt as its loader spells it, so
    // no open needs a search through other letter cases.
    const std::filesystem::path textures = folder / "Texture" / "Effect";
    const std::filesystem::path skins = folder / "texture" / "effect";
    std::filesystem::create_directories(textures);
    std::filesystem::create_directories(skins);
    const unsigned char white[3] = {255, 255, 255};
    if (!WriteDiskDemo((textures / "demo_fx_dot.png").string(), white, 0.0f, 0.0f))
        return false;
    // The decal clamps its picture over the whole patch it gathers, so the circle's edge must be clear.
    constexpr int kCircle = 64;
    std::vector<unsigned char> circle;
    for (int y = 0; y < kCircle; ++y)
        for (int x = 0; x < kCircle; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (kCircle / 2.0f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (kCircle / 2.0f) - 1.0f;
            const bool inside = dx * dx + dy * dy < 0.95f * 0.95f;
            circle.insert(circle.end(), {255, 255, 255, static_cast<unsigned char>(inside ? 255 : 0)});
        }
    if (!WritePngDemo((textures / "demo_fx_circle.png").string(), kCircle, kCircle, circle.data()))
        return false;
    // Eight stripes round the ring, white on a faint ground.
    constexpr int kSide = 32;
    std::vector<unsigned char> stripes;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            stripes.insert(stripes.end(), {255, 255, 255, static_cast<unsigned char>(x * 8 / kSide % 2 == 0 ? 255 : 60)});
    if (!WritePngDemo((textures / "demo_fx_ring.png").string(), kSide, kSide, stripes.data()))
        return false;
    // The stone a petrified character's skin turns to: grey grain, lighter and darker in small patches.
    std::vector<unsigned char> stone;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const unsigned hash =
                (static_cast<unsigned>(x / 2) * 73856093u) ^ (static_cast<unsigned>(y / 2) * 19349663u);
            const auto gray = static_cast<unsigned char>(112 + hash % 48);
            stone.insert(stone.end(), {gray, gray, static_cast<unsigned char>(gray - 8), 255});
        }
    return WritePngDemo((skins / "petrify.png").string(), kSide, kSide, stone.data());
}

// A ring of twelve flat blocks a unit across, white: the effect gives it its colour.
vyr::tools::PropModel Ring()
{
    vyr::tools::PropModel ring;
    constexpr int kPieces = 12;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kPieces;
        ring.boxes.push_back(vyr::tools::PropBox{
            "pieza", {std::cos(a), 0.0f, std::sin(a)}, {0.22f, 0.02f, 0.22f}, {255, 255, 255, 255}});
    }
    return ring;
}

// A digit in `color` with a dark outline, centred on a transparent square.
std::vector<unsigned char> Digit(const stbtt_fontinfo& source, int digit, std::array<unsigned char, 3> color)
{
    constexpr int kSide = 32, kEdge = 2;
    const float scaleFactor = stbtt_ScaleForPixelHeight(&source, 34.0f);
    int width = 0, height = 0, dx = 0, dy = 0;
    unsigned char* glyph = stbtt_GetCodepointBitmap(&source, 0, scaleFactor, '0' + digit, &width, &height, &dx, &dy);
    std::vector<unsigned char> inkLevel(static_cast<std::size_t>(kSide) * kSide, 0);
    const int x0 = (kSide - width) / 2, y0 = (kSide - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x0 + x >= 0 && x0 + x < kSide && y0 + y >= 0 && y0 + y < kSide)
                inkLevel[static_cast<std::size_t>(y0 + y) * kSide + x0 + x] = glyph[y * width + x];
    stbtt_FreeBitmap(glyph, nullptr);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            int edge = 0;
            for (int v = -kEdge; v <= kEdge; ++v)
                for (int u = -kEdge; u <= kEdge; ++u)
                    if (x + u >= 0 && x + u < kSide && y + v >= 0 && y + v < kSide)
                        edge = std::max<int>(edge, inkLevel[static_cast<std::size_t>(y + v) * kSide + x + u]);
            const int t = inkLevel[static_cast<std::size_t>(y) * kSide + x];
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>(color[c] * t / 255 + 30 * (255 - t) / 255);
            p[3] = static_cast<unsigned char>(edge);
        }
    return rgba;
}

} // namespace

bool WriteDigitsDemo(const std::string& folder)
{
    std::ifstream f("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(f), {}};
    stbtt_fontinfo source;
    if (data.empty() || !stbtt_InitFont(&source, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        return false;
    struct GamePackets {
        const char* prefix;
        std::array<unsigned char, 3> color;
    };
    static constexpr GamePackets kGames[] = {
        {"Pc", {255, 70, 50}}, {"Mob", {255, 230, 60}}, {"PcHeal", {90, 255, 110}}, {"MobHeal", {90, 255, 110}}};
    // In the folder the damage box names, under the names it asks for: the players' zero is "pc_0.png".
    const std::filesystem::path destination = std::filesystem::path(folder) / "Texture" / "Effect";
    std::filesystem::create_directories(destination);
    for (const GamePackets& digitSet : kGames)
        for (int d = 0; d < 10; ++d) {
            char entryName[32];
            if (d == 0 && std::string_view(digitSet.prefix) == "Pc")
                std::snprintf(entryName, sizeof entryName, "pc_0.png");
            else
                std::snprintf(entryName, sizeof entryName, "%s_%d.png", digitSet.prefix, d);
            const std::vector<unsigned char> rgba = Digit(source, d, digitSet.color);
            if (!WritePngDemo((destination / entryName).string(), 32, 32, rgba.data()))
                return false;
        }
    return true;
}

bool WriteModelsEffectsDemo(const std::string& folder)
{
    const std::filesystem::path path = std::filesystem::path(folder) / "Effect" / "anillo.dff";
    std::filesystem::create_directories(path.parent_path());
    const vyr::tools::Bytes bytes = vyr::tools::PropModelWriter::Clump(Ring());
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        return false;
    // The characters' shadow: black, soft, and clear at its edge, since the decal clamps it over the whole
    // patch it gathers. The engine finds "shadow.dds" as the image file shadow.dds.png.
    constexpr int kSide = 32;
    std::vector<unsigned char> shadow(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) / 0.45f;
            shadow[(static_cast<std::size_t>(y) * kSide + x) * 4 + 3] =
                static_cast<unsigned char>(r >= 1.0f ? 0.0f : 150.0f * (1.0f - r * r));
        }
    const std::filesystem::path textures = std::filesystem::path(folder) / "texture" / "effect";
    std::filesystem::create_directories(textures);
    return WritePngDemo((textures / "shadow.dds.png").string(), kSide, kSide, shadow.data()) &&
           WriteDemoFx(folder);
}

std::vector<vyr::tools::SectorNamedPosition> SectorEffects(float x0, float z0, float side)
{
    const float(&p)[3] = kPositionDemoFx;
    if (p[0] < x0 || p[0] >= x0 + side || p[2] < z0 || p[2] >= z0 + side)
        return {};
    return {vyr::tools::SectorNamedPosition{"demo_fx", {p[0], p[1], p[2]}}};
}

std::vector<std::uint8_t> FileEffectsDemo()
{
    const std::array<float, 4> white{255, 250, 210, 255}, orange{255, 170, 60, 255}, red{255, 90, 60, 255};
    const std::array<unsigned char, 3> dust{170, 160, 140}, water{200, 225, 255}, light{235, 240, 255},
        green{120, 255, 140}, reddish{255, 110, 90}, blueColor{120, 170, 255}, gold{255, 220, 110};
    return CEffectFileWriter::File(
        kVersion, {},
        {Sparks("GME_Target_Physical_Hit", white),
         Sparks("GME_Target_Physical_Hit_02", white),
         Sparks("GME_Target_Physical_Power_Hit", orange),
         Sparks("GME_Target_Physical_Critical_Hit", red),
         Level(),
         DemoFx(),
         MarkQuest("GME_Quest_Start_Mark", kColorMarkQuest[0]),
         MarkQuest("GME_Quest_Process_Mark", kColorMarkQuest[1]),
         MarkQuest("GME_Quest_Clear_Mark", kColorMarkQuest[2]),
         MarkQuest("GME_Quest_Meet_Mark", kColorMarkQuest[3]),
         Splash(),
         Puff("GME_Smoke_JumpLanding", dust, 0.5f, 0.3f),
         Puff("GME_Vehicle_RunSmoke", dust, 0.4f, 0.2f, true),
         Puff("GME_Vehicle_RunSpray", water, 0.4f, 0.2f, true),
         Puff("GME_Vehicle_LandingWater", water, 0.5f, 0.4f),
         Puff("GME_CAPSULE_SPAWN_01", light, 0.6f, 0.5f),
         Puff("GME_Spawn1", light, 0.8f, 0.15f, false, 0.2f),
         Puff("GME_Spawn2", light, 0.8f, 0.15f, false, 0.2f),
         Puff("GME_Cursor_Ground", green, 0.4f, 0.15f, true),
         Puff("GME_Cursor_Target", green, 0.4f, 0.15f, true),
         Puff("GME_Cursor_Target_02", green, 0.4f, 0.15f, true),
         Puff("GME_Cursor_Attack", reddish, 0.4f, 0.15f, true),
         Puff("GME_Cursor_Attack_02", reddish, 0.4f, 0.15f, true),
         Puff("GME_Normal_Skill", blueColor, 0.6f, 0.3f),
         Puff("GME_Special_Skill", blueColor, 0.8f, 0.4f),
         Puff("GZQ_SKL_AVE_001", blueColor, 0.6f, 0.3f),
         Puff("GZQ_SKL_AVE_001_02", blueColor, 0.6f, 0.3f),
         Puff("GME_Quest_Start_Effect", gold, 0.8f, 0.4f),
         Puff("I_DRP_APR_001", light, 0.6f, 0.2f),
         Puff("GME_SWIM_JUMP", water, 0.5f, 0.4f),
         Indicator("GME_Direction_Arrow", kIndicatorColor, {0.0f, 0.4f, 1.2f}, {0.0f, 0.0f, 1.0f}, 0.3f),
         Indicator("GME_Target_Mark", kColorMarkDestination, {0.0f, 0.2f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f),
         // The free duel's spot under its referee: a column of white lights for as long as the duel stands.
         MarkQuest("N_REF_001", kRefereeColor)});
}

} // namespace vyr_demo

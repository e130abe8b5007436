// The sky domes follow the avatar and are drawn with depth off, so their
// radius only has to stay inside the sky pass's far clip of 512.
#include "tools/demo/SkyDemo.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <fstream>
#include <vector>

#include "tools/demo/WorldDemo.h"
#include "tools/engine/SkyDomeWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr float kRadio = 420.0f;

bool WriteModel(const fs::path& path, const vyr::tools::SkyDome& dome)
{
    fs::create_directories(path.parent_path());
    const vyr::tools::Bytes bytes = vyr::tools::SkyDomeWriter::Clump(dome);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// Clouds thin out towards the horizon, where the sky's haze takes over.
vyr::tools::SkyDome Clouds(const char* texture)
{
    vyr::tools::SkyDome d;
    d.texture = texture;
    d.uvSpan = 360.0f;
    d.rings = {{20, kRadio, {255, 255, 255, 0}},
               {110, 0.85f * kRadio, {255, 255, 255, 255}},
               {220, 0.55f * kRadio, {255, 255, 255, 255}},
               {270, 0.0f, {255, 255, 255, 255}}};
    return d;
}

// A band at the horizon, drawn under the fog, so the sky fades into the fogged ground.
vyr::tools::SkyDome Haze()
{
    vyr::tools::SkyDome d;
    d.rings = {{-180, 0.75f * kRadio, {255, 255, 255, 255}},
               {0, kRadio, {255, 255, 255, 255}},
               {45, 0.97f * kRadio, {255, 255, 255, 0}}};
    return d;
}

vyr::tools::SkyDome Textured(const char* texture)
{
    vyr::tools::SkyDome d = vyr::tools::SkyDomeWriter::Gradient(kRadio);
    d.texture = texture;
    d.uvSpan = 2.0f * kRadio;
    return d;
}

// White clouds whose alpha is a sum of waves with whole periods across the image, so it tiles.
bool WriteClouds(const fs::path& path, const unsigned char (&tint)[3])
{
    constexpr int kSide = 128;
    std::vector<unsigned char> rgba;
    rgba.reserve(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float u = 6.2831853f * static_cast<float>(x) / kSide;
            const float v = 6.2831853f * static_cast<float>(y) / kSide;
            const float n = std::sin(2 * u + 1.3f) * std::cos(3 * v) + 0.6f * std::sin(5 * u + 3 * v + 0.4f) +
                            0.35f * std::cos(9 * u - 7 * v + 2.1f);
            const float a = std::fmin(1.0f, std::fmax(0.0f, (n - 0.15f) * 1.4f));
            rgba.insert(rgba.end(), {tint[0], tint[1], tint[2], static_cast<unsigned char>(a * 230.0f)});
        }
    return WritePngDemo(path.string(), kSide, kSide, rgba.data());
}

bool WriteColor(const fs::path& path, const unsigned char (&color)[3])
{
    constexpr int kSide = 8;
    std::vector<unsigned char> rgba;
    for (int i = 0; i < kSide * kSide; ++i)
        rgba.insert(rgba.end(), {color[0], color[1], color[2], 255});
    fs::create_directories(path.parent_path());
    return WritePngDemo(path.string(), kSide, kSide, rgba.data());
}

bool WriteDisk(const fs::path& path, const unsigned char (&color)[3], float core, float ring)
{
    return WriteDiskDemo(path.string(), color, core, ring);
}

bool WriteSun(const fs::path& folder)
{
    fs::create_directories(folder);
    const unsigned char white[3] = {255, 255, 255};
    return WriteDisk(folder / (std::string(kTextureSunDemo) + ".png"), kColorSolDemo, 0.45f, 0.0f) &&
           WriteDisk(folder / "LensFlare_01.png", white, 0.0f, 0.0f) &&
           WriteDisk(folder / "LensFlare_02.png", white, 0.2f, 0.0f) &&
           WriteDisk(folder / "LensFlare_03.png", white, 0.8f, 0.6f) &&
           WriteDisk(folder / "LensFlare_04.png", white, 0.9f, 0.0f);
}

// The water's specular highlight, a soft white spot, and the pictures the shore-line looks name:
// foam, a wave and a four-frame sequence.
bool WriteWater(const fs::path& folder, const fs::path& verav)
{
    const fs::path shore = verav / "ShoreLine";
    fs::create_directories(folder);
    fs::create_directories(shore / "shore_seq");
    const unsigned char white[3] = {255, 255, 255}, foam[3] = {235, 245, 255}, ola[3] = {120, 170, 220};
    bool ok = WriteDisk(folder / "specular.png", white, 0.3f, 0.0f) &&
                WriteDisk(shore / "shore_foam.png", foam, 0.9f, 0.0f) &&
                WriteDisk(shore / "shore_wave.png", ola, 0.9f, 0.0f);
    for (int i = 0; i < 4 && ok; ++i)
        ok = WriteDisk(shore / "shore_seq" / ("shore_seq" + std::to_string(i) + ".png"), foam,
                             0.5f + 0.1f * static_cast<float>(i), 0.0f);
    // The frames of the water property's two kinds: four of the sea, two of the lake.
    const fs::path water = verav.parent_path() / "water";
    struct Class {
        const char* name;
        int frames;
        unsigned char color[3];
    };
    for (const Class& c : {Class{"sea", 4, {40, 90, 170}},
                           Class{"lake", 2, {kDemoLakeColor[0], kDemoLakeColor[1], kDemoLakeColor[2]}}}) {
        fs::create_directories(water / c.name);
        for (int i = 0; i < c.frames && ok; ++i)
            ok = WriteColor(water / c.name / (std::string(c.name) + std::to_string(i) + ".png"), c.color);
    }
    return ok;
}

} // namespace

bool WriteSkyDemo(const std::string& folder)
{
    const fs::path meshes = fs::path(folder) / "world" / "mesh";
    const fs::path textures = fs::path(folder) / "texture" / "verav" / "sky";
    fs::create_directories(textures);
    const unsigned char white[3] = {255, 255, 255};
    return WriteModel(meshes / "sky_dummy.dff", Haze()) &&
           WriteModel(meshes / "sky_diffuse.dff", vyr::tools::SkyDomeWriter::Gradient(kRadio)) &&
           WriteModel(meshes / "sky_base.dff", Textured("sky01")) &&
           WriteModel(meshes / "sky_blended0.dff", Clouds(kDemoClouds)) &&
           WriteModel(meshes / "sky_blended1.dff", Clouds(kDemoClouds)) &&
           WriteModel(meshes / "sky_blended0T.dff", Clouds(kDemoClouds)) &&
           WriteModel(meshes / "sky_blended1T.dff", Clouds(kDemoClouds)) &&
           WriteClouds(textures / (std::string(kDemoClouds) + ".png"), white) &&
           WriteClouds(textures / "cloud-t03.png", kCloudsEventDemo) &&
           WriteColor(textures / "sky01.png", kSkyEventDemo) &&
           // The sun, its flares and the water's highlight where their loaders name them.
           WriteSun(fs::path(folder) / "Texture" / "verav" / "Planet") &&
           WriteWater(fs::path(folder) / "Texture" / "verav" / "Water", fs::path(folder) / "texture" / "verav");
}

} // namespace vyr_demo

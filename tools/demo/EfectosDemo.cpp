/*
 * Builds the bytes of one effect file in memory, and leaves writing them to disk to the caller.
 * Each effect is made by filling a part header and a shape, encoding the two into a record and
 * hanging that on a named effect. The four hits share one builder and differ in name and colour;
 * the level-up joins two parts.
 */
#include "tools/demo/EfectosDemo.h"

#include <array>

#include "tools/property/EffectFileWriter.h"

namespace vyr_demo {

namespace {

using namespace vyr_property;

// Part records are encoded before the file that holds them, so both take the version from here and
// cannot disagree.
constexpr std::uint32_t kVersion = 24;

// Short, bright streaks flying out every way from the struck point.
EffectSpec Chispas(const char* nombre, std::array<float, 4> color)
{
    EffectPartHeader cabecera;
    cabecera.lifeTime = 0.3f;
    cabecera.position = {0.0f, 1.0f, 0.0f};
    EffectLines lineas;
    lineas.lineLife = 0.4f;
    lineas.maxLines = 24;
    lineas.perEmission = 6;
    lineas.gap = 0.05f;
    lineas.width = 0.05f;
    lineas.length = 0.45f;
    lineas.speed = 5.0f;
    lineas.sphere = true;
    lineas.colour = true;
    lineas.startColour = color;
    // Same colour with zero alpha: the streaks fade out without changing hue.
    lineas.endColour = {color[0], color[1], color[2], 0.0f};
    EffectSpec efecto{nombre};
    // The part type must match its record: 9 goes with Lines, 1 with Particles.
    efecto.parts.push_back(EffectPart{9, "chispas", CEffectFileWriter::Lines(kVersion, cabecera, lineas)});
    return efecto;
}

// Golden streaks rising from the feet for a second and a half, and sparks of light.
EffectSpec Nivel()
{
    EffectPartHeader cabecera;
    cabecera.lifeTime = 1.5f;
    cabecera.rotate = {90.0f, 0.0f, 0.0f}; // the burst's -z turned up
    EffectLines lineas;
    lineas.lineLife = 0.8f;
    // Three lines every 0.04 s, each living 0.8 s, make 60 alive at once, which is exactly this
    // cap; a longer life or shorter gap needs a higher one.
    lineas.maxLines = 60;
    lineas.perEmission = 3;
    lineas.gap = 0.04f;
    lineas.radius = 0.5f;
    lineas.spread = 0.3f;
    lineas.width = 0.08f;
    lineas.length = 0.9f;
    lineas.speed = 2.5f;
    lineas.colour = true;
    lineas.startColour = {255, 220, 90, 255};
    lineas.endColour = {255, 160, 40, 0};
    EffectSpec efecto{"GME_Level_Up"};
    efecto.parts.push_back(EffectPart{9, "rayos", CEffectFileWriter::Lines(kVersion, cabecera, lineas)});
    // And sparks of light rising round the feet with them.
    EffectPartHeader chispas;
    chispas.lifeTime = 1.2f;
    EffectParticles luces;
    // Three every 0.03 s for 0.9 s come to 90 alive, just under the cap.
    luces.maxParticles = 96;
    luces.gap = 0.03f;
    luces.perEmission = 3;
    luces.speed = 1.6f;
    luces.life = 0.9f;
    luces.size = {0.09f, 0.09f};
    luces.colour = {255, 235, 120, 255};
    luces.sphereRadius = 0.45f;
    efecto.parts.push_back(EffectPart{1, "luces", CEffectFileWriter::Particles(kVersion, chispas, luces)});
    return efecto;
}

} // namespace

std::vector<std::uint8_t> ArchivoEfectosDemo()
{
    const std::array<float, 4> blanco{255, 250, 210, 255}, naranja{255, 170, 60, 255}, rojo{255, 90, 60, 255};
    return CEffectFileWriter::File(kVersion, {},
                                   {Chispas("GME_Target_Physical_Hit", blanco),
                                    Chispas("GME_Target_Physical_Hit_02", blanco),
                                    Chispas("GME_Target_Physical_Power_Hit", naranja),
                                    Chispas("GME_Target_Physical_Critical_Hit", rojo), Nivel()});
}

} // namespace vyr_demo

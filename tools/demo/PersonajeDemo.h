// The demo's one character model, "adult_model" of the PC table: the
// skinned figure, its four animations, the toon gradient, and the property
// pack whose character set describes it (the item and object sets empty).
#pragma once

#include <string>

#include "tools/engine/FigureModelWriter.h"

namespace vyr_demo {

bool EscribirPersonajeDemo(const std::string& carpeta);

// What a test of the drawn avatar looks for.
inline constexpr const char* kModeloDemo = "adult_model";
// Toon-shaded, its colours as textures.
inline constexpr vyr::tools::FigureLook kAspectoDemo{.toon = true};
// The toon ramp's shaded half, where the light does not reach.
inline constexpr unsigned char kSombraDemo = 160;
// The skin colours a player picks from (1 to 5), which tint the figure's skin: the first, white, shows
// the skin texture as it is, as does a look of 0.
inline constexpr unsigned char kPielesDemo[5][3] = {
    {255, 255, 255}, {200, 140, 100}, {150, 95, 60}, {255, 215, 190}, {110, 70, 50}};
// The face and hair styles a player picks from, all one head.
inline constexpr int kEstilosDemo = 10;

// The demo's vehicle (row 1 of its vehicle table): the figure in red, its
// pelvis named as a vehicle's seat, playing the figure's animations as the
// vehicle's own (no vehicle art exists here).
inline constexpr const char* kVehiculoDemo = "demo_bike";
inline constexpr vyr::tools::FigureLook kAspectoVehiculo{.skin = {120, 120, 120, 255},
                                                         .top = {210, 30, 30, 255},
                                                         .legs = {150, 20, 20, 255},
                                                         .toon = true,
                                                         .pelvisName = "Bike_Dummy"};

// The quest giver (row 1 of the NPC table): the figure in yellow and teal, colours
// that neither the other figures nor the world around it wear.
inline constexpr const char* kModeloNpc = "npc_model";
inline constexpr vyr::tools::FigureLook kAspectoNpc{
    .top = {250, 220, 0, 255}, .legs = {20, 110, 110, 255}, .toon = true};

} // namespace vyr_demo

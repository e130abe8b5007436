// The demo's one character model, "adult_model" of the PC table: the
// skinned figure, its four animations, the toon gradient, and the property
// pack whose character set describes it (the item and object sets empty).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/engine/FigureModelWriter.h"

namespace vyr_demo {

bool WriteCharacterDemo(const std::string& folder);

// What a test of the drawn avatar looks for.
inline constexpr const char* kDemoModel = "adult_model";
// Toon-shaded, its colours as textures.
inline constexpr vyr::tools::FigureLook kDemoLook{.toon = true};
// The toon ramp's shaded half, where the light does not reach.
inline constexpr unsigned char kDemoShadow = 160;
// The skin colours a player picks from (1 to 5), which tint the figure's skin: the first, white, shows
// the skin texture as it is, as does a look of 0.
inline constexpr unsigned char kDemoSkins[5][3] = {
    {255, 255, 255}, {200, 140, 100}, {150, 95, 60}, {255, 215, 190}, {110, 70, 50}};
// The face and hair styles a player picks from, all one head.
inline constexpr int kDemoStyles = 10;

// The bodies of the other races and genders the creation screen offers: a figure of its own for each, in
// colours that neither the human male nor the lobby's backdrop wears, so that each choice shows on the
// stage. Each wears its own default pieces (its suffix after the human male's piece names) and is its
// race and gender's record of the PC table, child and adult alike.
struct DemoBody {
    const char* model;
    const char* pieceSuffix;
    std::uint8_t race, gender;
    vyr::tools::FigureLook look;
};
inline constexpr DemoBody kDemoBodies[] = {
    {"human_female_model",
     "_human_female",
     0,
     1,
     {.skin = {230, 185, 150, 255}, .top = {190, 50, 120, 255}, .legs = {70, 30, 60, 255}, .toon = true}},
    {"vurevo_model",
     "_vurevo",
     1,
     2,
     {.skin = {160, 205, 150, 255}, .top = {235, 130, 30, 255}, .legs = {110, 60, 30, 255}, .toon = true}},
    {"gumeri_male_model",
     "_gumeri_male",
     2,
     0,
     {.skin = {205, 175, 235, 255}, .top = {120, 80, 200, 255}, .legs = {230, 220, 180, 255}, .toon = true}},
    {"gumeri_female_model",
     "_gumeri_female",
     2,
     1,
     {.skin = {205, 175, 235, 255}, .top = {250, 150, 170, 255}, .legs = {40, 70, 150, 255}, .toon = true}},
};
// The classes each race may take (the creation screen's two cards): the PC table has a row for each with
// each of the race's genders.
inline constexpr std::uint8_t kDemoRaceClasses[3][2] = {{0, 1}, {3, 4}, {5, 6}};

// The demo's vehicle (row 1 of its vehicle table): the figure in red, its
// pelvis named as a vehicle's seat, playing the figure's animations as the
// vehicle's own (no vehicle art exists here).
inline constexpr const char* kDemoVehicle = "demo_bike";
inline constexpr vyr::tools::FigureLook kVehicleLook{.skin = {120, 120, 120, 255},
                                                         .top = {210, 30, 30, 255},
                                                         .legs = {150, 20, 20, 255},
                                                         .toon = true,
                                                         .pelvisName = "Bike_Dummy"};

// The quest giver (row 1 of the NPC table): the figure in yellow and teal, colours
// that neither the other figures nor the world around it wear.
inline constexpr const char* kNpcModel = "npc_model";
// The free duel's referee, as the client names its figure.
inline constexpr const char* kRefereeFigure = "N_REF_A1";
inline constexpr vyr::tools::FigureLook kNpcLook{
    .top = {250, 220, 0, 255}, .legs = {20, 110, 110, 255}, .toon = true};

// The guild road's uniform: a coat over the jacket, its cloth named as a uniform's, so the colour the
// uniform window picks paints it; white until one is picked.
inline constexpr const char* kUniformModel = "uniforme_gremio";
inline constexpr std::array<std::uint8_t, 4> kUniformColor{235, 235, 235, 255};
inline constexpr vyr::tools::FigureLook kUniformLook{
    .top = kUniformColor, .materials = {"skin_body", "dogi_pants", "cloth_pants", "eyes"}, .toon = true};

} // namespace vyr_demo

/*
 * Paints small RGBA pictures in memory, strings them into short movies saved under
 * "flash_cuadros", and builds the list of game tips. Each movie is made in the same order: its
 * pictures are added, Map lays them out over the frames by their order of adding, and Action puts
 * the "MovieEnd" command on the last frame. The loading screen's movie is built once and written
 * again under each listed name, while each quest notice gets a movie of its own. The writing
 * functions stop at the first failure and return false.
 */
#include "tools/demo/LoadingDemo.h"

#include "tools/guiscript/FlashMovieWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace vyr_demo {

namespace {

// Shared by Dusk's buffer and the loading movie, so that the pictures and the movie keep the same
// size.
constexpr int kWidth = 320, kHeight = 180;

// A dusk over the plain: the sky from deep blue to orange at the horizon, the
// dark fields below and the camp's fire glowing on them. `shine` pulses the fire.
std::vector<std::uint8_t> Dusk(float shine)
{
    // Filled with 255 because the loop writes just red, green and blue; the alpha left at 255
    // makes the picture opaque.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4, 255);
    // Row 108 of 180: the sky takes the upper three fifths.
    const int horizon = kHeight * 3 / 5;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            float r = 0, g = 0, b = 0;
            // t runs from 0 towards 1 within each part. The sky goes from (30, 40, 90) at the top
            // to nearly (230, 130, 50) at the horizon, with t squared keeping the orange low; the
            // ground darkens from (40, 60, 35) towards (20, 30, 20).
            if (y < horizon) {
                const float t = static_cast<float>(y) / horizon;
                r = 30 + 200 * t * t;
                g = 40 + 90 * t * t;
                b = 90 - 40 * t;
            } else {
                const float t = static_cast<float>(y - horizon) / (kHeight - horizon);
                r = 40 - 20 * t;
                g = 60 - 30 * t;
                b = 35 - 15 * t;
            }
            // The fire's centre is at column 160, 12 rows below the horizon. The factor 4 on dy
            // makes the glow twice as wide as it is high, about 24 by 12 pixels to where it falls
            // to 1/e when shine is 1. Shine widens the glow and leaves its peak alone; it must be
            // above zero, as it divides.
            const float dx = static_cast<float>(x - kWidth / 2), dy = static_cast<float>(y - horizon - 12);
            const float fire = std::exp(-(dx * dx + 4 * dy * dy) / (600.0f * shine));
            r += 230 * fire;
            g += 120 * fire;
            b += 20 * fire;
            // The sum can pass 255: at the fire's centre red is about 37 + 230 = 267. Converting a
            // float out of range to a byte is undefined, hence the clamp first.
            p[0] = static_cast<std::uint8_t>(std::clamp(r, 0.0f, 255.0f));
            p[1] = static_cast<std::uint8_t>(std::clamp(g, 0.0f, 255.0f));
            p[2] = static_cast<std::uint8_t>(std::clamp(b, 0.0f, 255.0f));
        }
    return rgba;
}

// "Loading_RB1.swf" gives "loading_rb1". Without a dot rfind returns npos and the whole name is
// kept.
std::string Folder(const std::string& movie)
{
    std::string base = movie.substr(0, movie.rfind('.'));
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::tolower(c); });
    return base;
}

} // namespace

const std::vector<std::string>& DemoLoadingMovies()
{
    // Folder lowers the names, so two that differ only in case would be written to the same path.
    static const std::vector<std::string> movies = {"Loading_Vehicle.swf",
                                                       "Loading_Dojo.swf",
                                                       "Loading_QZB1.swf",
                                                       "Loading_Class_Change1.swf",
                                                       "Loading_Transform1.swf",
                                                       "Loading_RP_Ability.swf",
                                                       "Loading_Quibo_Mix.swf",
                                                       "Loading_RB1.swf",
                                                       "Loading_UD1.swf",
                                                       "Loading_QZB2.swf",
                                                       "Loading_Kestrin_Milage1.swf",
                                                       "Loading_Oskaru1.swf",
                                                       "Loading_ZQH.swf",
                                                       "Loading_VUR1.swf",
                                                       "Loading_ZRX.swf",
                                                       "Loading_Default_HFI.swf",
                                                       "Loading_Default_HMY.swf",
                                                       "Loading_Default_ZFI.swf",
                                                       "Loading_Default_ZMY.swf",
                                                       "Loading_Default_GMI.swf",
                                                       "Loading_Default_GWO.swf",
                                                       "VYR_Tutorial_01.swf",
                                                       "VYR_Tutorial_02.swf"};
    return movies;
}

bool WriteLoadingDemo(const std::string& folder)
{
    // Half a second, the fire flaring once; its end tells the screen, which on a tutorial page ends the loading.
    vyr_guiscript::FlashMovieWriter movie(kWidth, kHeight, 8.0f);
    // The order of adding gives the pictures their numbers, 0 to 2, which Map uses below.
    movie.AddPicture(Dusk(0.8f));
    movie.AddPicture(Dusk(1.0f));
    movie.AddPicture(Dusk(1.2f));
    // Four frames at 8 a second make the half second; picture 1 comes back after the peak so that
    // the fire sinks before the end. The action's frame counts from 0, so 3 is the last and must
    // follow the length of the map.
    movie.Map({0, 1, 2, 1}).Action(3, "fscommand MovieEnd");
    const std::filesystem::path root = std::filesystem::path(folder) / "flash_cuadros";
    for (const std::string& name : DemoLoadingMovies())
        if (!movie.Write((root / Folder(name)).string()))
            return false;
    return true;
}

namespace {

// A ribbon across the middle of a wide band, shaded from its top, its ends fading out; `alpha` its strength.
std::vector<std::uint8_t> Ribbon(int width, int height, std::array<float, 3> color, float alpha)
{
    // Starts fully transparent, and the rows outside the middle half stay so: with a height of 64,
    // just rows 16 to 47 are painted.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            const float light = 1.2f - 0.5f * static_cast<float>(y - height / 4) / (height / 2.0f);
            // The ends fade over a sixth of the width: at 256 pixels, column 0 has strength 0,
            // column 21 about a half, and from column 43 it is full until the other end mirrors
            // it.
            const float edge = std::min(1.0f, std::min(x, width - 1 - x) / (width / 6.0f));
            // The light starts at 1.2, so a bright channel such as 236 would reach 283 at the top
            // row without the clamp. The fading goes into alpha alone and leaves the colour
            // unscaled.
            for (std::size_t k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(std::clamp(color[k] * light, 0.0f, 255.0f));
            p[3] = static_cast<std::uint8_t>(std::clamp(255.0f * alpha * edge, 0.0f, 255.0f));
        }
    return rgba;
}

} // namespace

bool WriteNoticesQuestDemo(const std::string& folder)
{
    // A second: the ribbon comes up in three steps and stands; its end closes the notice.
    const std::pair<const char*, std::array<float, 3>> notices[] = {{"quest_success", {236, 190, 70}},
                                                                   {"quest_fail", {150, 60, 60}}};
    for (const auto& [name, color] : notices) {
        vyr_guiscript::FlashMovieWriter movie(256, 64, 8.0f);
        movie.AddPicture(Ribbon(256, 64, color, 0.35f));
        movie.AddPicture(Ribbon(256, 64, color, 0.7f));
        movie.AddPicture(Ribbon(256, 64, color, 1.0f));
        // Eight frames at 8 a second; the full ribbon, picture 2, holds from frame 2 to frame 7,
        // where the command sits.
        movie.Map({0, 1, 2, 2, 2, 2, 2, 2}).Action(7, "fscommand MovieEnd");
        if (!movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string()))
            return false;
    }
    // The sealing's flash over its result slot: half a second, and its end says so.
    vyr_guiscript::FlashMovieWriter seal(64, 64, 8.0f);
    seal.AddPicture(Ribbon(64, 64, {90, 150, 240}, 0.5f));
    seal.AddPicture(Ribbon(64, 64, {90, 150, 240}, 1.0f));
    // Picture 0 serves twice, so two pictures are enough for the flash to rise and fall back.
    seal.Map({0, 1, 1, 0}).Action(3, "fscommand MovieEnd");
    return seal.Write((std::filesystem::path(folder) / "flash_cuadros" / "itemseal_success").string());
}

// The general tips must come first and number ten, since the pages' pairs pick from them by
// position. Page 101 gets positions 1 and 2, which are tips 2 and 3; page 901 gets position 9 and
// then 10 % 10 = 0, tips 10 and 1. The remainder keeps the picks among the general tips while the
// list grows.
std::vector<std::pair<std::uint32_t, std::string>> DemoTips()
{
    std::vector<std::pair<std::uint32_t, std::string>> tips = {
        {1, "Pulsa Escape para abrir el men\u00FA con las opciones y la salida."},
        {2, "Las pociones de vida se usan solas en el combate autom\u00E1tico cuando la vida baja."},
        {3, "Salta para avanzar por el camino de la demostraci\u00F3n."},
        {4, "El mapa muestra tu posici\u00F3n con una marca roja."},
        {5, "Habla con Aldo en el campamento para recibir un encargo."},
        {6, "En la ventana de estado ves tu equipo y tus atributos."},
        {7, "Los objetos de la mochila se eligen con un toque y se usan con \u00ABUsar\u00BB."},
        {8, "El chat del grupo y el del gremio tienen sus propias pesta\u00F1as."},
        {9, "Los monstruos jefes anuncian su ca\u00EDda a todo el campamento."},
        {10, "Sube de nivel venciendo monstruos y cumpliendo misiones."},
    };
    // Each page's pair, from the class pages' 101 on: the general tips again under the page's ids.
    for (std::uint32_t primero :
         {101u, 201u, 301u, 401u, 501u, 601u, 701u, 801u, 901u, 1001u, 1101u, 1201u, 1301u, 1601u, 1701u})
        for (std::uint32_t i = 0; i < 2; ++i)
            tips.emplace_back(primero + i, tips[(primero / 100 + i) % 10].second);
    // Forty entries: the ten general tips and two for each of the fifteen pages.
    return tips;
}

} // namespace vyr_demo

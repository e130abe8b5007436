#include "tools/demo/TouchTexturesDemo.h"

#include "tools/demo/WorldDemo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace vyr_demo {

namespace {

struct Outline {
    const char* name;
    int width, height;
    // The corners' radius in texels; half the short side makes a pill.
    float radio;
    // The image's own colour and opacity: a loaded image is drawn as it stands, untinted.
    unsigned char r, g, b, a;
};

// Sized near the size they are drawn at, so the corners keep their round when stretched. Each carries the
// colour its windows give it: the dark panels, the slate buttons and tabs, the orange marks and the red round
// close button.
constexpr Outline kShapes[] = {
    {"qirna_panel_ancho.png", 512, 256, 6, 14, 18, 30, 235},
    {"qirna_panel_alto.png", 256, 512, 6, 12, 14, 24, 230},
    {"qirna_crear_panel.png", 256, 256, 5, 14, 18, 32, 235},
    {"qirna_mensaje.png", 256, 128, 5, 20, 24, 40, 235},
    {"qirna_sel_info.png", 256, 128, 5, 10, 12, 22, 200},
    {"qirna_sel_tarjeta.png", 128, 128, 5, 20, 24, 40, 200},
    {"qirna_sel_tarjeta_on.png", 128, 128, 5, 80, 50, 10, 230},
    {"qirna_ranura.png", 128, 128, 6, 26, 32, 54, 255},
    {"qirna_ranura_on.png", 128, 128, 6, 255, 170, 50, 255},
    {"qirna_inv_celda.png", 128, 64, 4, 30, 36, 58, 215},
    {"qirna_inv_celda_on.png", 128, 64, 4, 255, 150, 30, 255},
    {"qirna_pestana.png", 128, 64, 5, 50, 56, 72, 235},
    {"qirna_pestana_on.png", 128, 64, 5, 255, 170, 50, 255},
    {"qirna_sel_boton2.png", 128, 64, 6, 50, 56, 72, 235},
    {"qirna_sel_boton2_abajo.png", 128, 64, 6, 25, 28, 36, 240},
    {"qirna_crear_sig.png", 128, 64, 6, 255, 140, 20, 235},
    {"qirna_crear_sig_abajo.png", 128, 64, 6, 127, 70, 10, 240},
    {"qirna_crear_sig_off.png", 128, 64, 6, 90, 90, 90, 240},
    {"qirna_crear_flecha.png", 64, 64, 8, 50, 56, 72, 235},
    {"qirna_crear_flecha_abajo.png", 64, 64, 8, 25, 28, 36, 240},
    {"qirna_boton_redondo.png", 64, 64, 16, 160, 60, 40, 235},
    {"qirna_boton_redondo_abajo.png", 64, 64, 16, 80, 30, 20, 240},
    {"qirna_menu_boton.png", 128, 64, 6, 30, 34, 52, 230},
    {"qirna_menu_boton_abajo.png", 128, 64, 6, 100, 64, 20, 240},
    {"qirna_login_boton.png", 256, 64, 8, 255, 140, 20, 255},
    {"qirna_login_boton_abajo.png", 256, 64, 8, 200, 100, 10, 255},
    {"qirna_login_boton_off.png", 256, 64, 8, 110, 110, 110, 255},
    {"qirna_login_campo.png", 256, 64, 6, 255, 255, 255, 240},
    {"qirna_login_panel.png", 256, 256, 8, 0, 0, 0, 190},
};

// The slot art and the marks laid over a chosen slot or cell are a rim round a faint inside, so that the
// item in the slot shows through them (the item information lays the slot over its icon).
constexpr const char* kFrames[] = {"qirna_ranura.png", "qirna_ranura_on.png", "qirna_inv_celda_on.png"};
constexpr float kThicknessFrame = 14.0f;
constexpr float kAlphaInsideFrame = 0.22f;
// The slot frame the item information lays over its icon is clear inside its rim: a faint inside there
// dimmed the icon, unlike the same item's picture in the bag.
constexpr const char* kClearFrames[] = {"qirna_ranura.png"};

// The chosen tab's face is its tint only at the rim and a dark shade of it inside, so that its light caption
// (the tint's own hue, only paler) reads on it.
constexpr const char* kChosenTabs[] = {"qirna_pestana_on.png"};
constexpr float kEdgeTab = 5.0f;
constexpr unsigned char kGrayInsideTab = 80;

std::vector<unsigned char> Draw(const Outline& f)
{
    const bool frame = std::find_if(std::begin(kFrames), std::end(kFrames), [&](const char* n) {
                           return std::string_view(n) == f.name;
                       }) != std::end(kFrames);
    const bool chosen = std::find_if(std::begin(kChosenTabs), std::end(kChosenTabs), [&](const char* n) {
                             return std::string_view(n) == f.name;
                         }) != std::end(kChosenTabs);
    const bool clear = std::find_if(std::begin(kClearFrames), std::end(kClearFrames), [&](const char* n) {
                           return std::string_view(n) == f.name;
                       }) != std::end(kClearFrames);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(f.width) * f.height * 4, 255);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * f.width + x) * 4];
            // Distance inside the rounded rectangle's edge, in texels.
            const float cx = std::clamp(x + 0.5f, f.radio, f.width - f.radio);
            const float cy = std::clamp(y + 0.5f, f.radio, f.height - f.radio);
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float edge = f.radio - std::sqrt(dx * dx + dy * dy);
            // Off the corners the distance is the nearest edge's.
            const float corner = dx != 0.0f || dy != 0.0f ? edge : f.width + f.height;
            const float inside = std::min({corner, x + 0.5f, y + 0.5f, f.width - x - 0.5f, f.height - y - 0.5f});
            const unsigned char gray = inside < 1.5f                        ? 215
                                       : chosen && inside >= kEdgeTab ? kGrayInsideTab
                                                                            : 255;
            p[0] = static_cast<unsigned char>(f.r * gray / 255);
            p[1] = static_cast<unsigned char>(f.g * gray / 255);
            p[2] = static_cast<unsigned char>(f.b * gray / 255);
            float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f) * f.a / 255.0f;
            if (frame)
                alpha *= std::clamp(kThicknessFrame + 0.5f - inside, clear ? 0.0f : kAlphaInsideFrame, 1.0f);
            p[3] = static_cast<unsigned char>(alpha * 255.0f);
        }
    return rgba;
}

} // namespace

std::vector<std::string> TexturesTouchDemo()
{
    std::vector<std::string> names;
    for (const Outline& f : kShapes)
        names.emplace_back(f.name);
    return names;
}

bool WriteTexturesTouchDemo(const std::string& folder)
{
    const std::filesystem::path destination = std::filesystem::path(folder) / "texture" / "gui";
    std::filesystem::create_directories(destination);
    for (const Outline& f : kShapes) {
        const std::vector<unsigned char> rgba = Draw(f);
        if (!WritePngDemo((destination / f.name).string(), f.width, f.height, rgba.data()))
            return false;
    }
    return true;
}

} // namespace vyr_demo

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
    const char* nombre;
    int ancho, alto;
    // The corners' radius in texels; half the short side makes a pill.
    float radio;
};

// Sized near the size they are drawn at, so the corners keep their round when stretched.
constexpr Outline kShapes[] = {
    {"qirna_panel_ancho.png", 512, 256, 6},     {"qirna_panel_alto.png", 256, 512, 6},
    {"qirna_crear_panel.png", 256, 256, 5},     {"qirna_mensaje.png", 256, 128, 5},
    {"qirna_sel_info.png", 256, 128, 5},        {"qirna_sel_tarjeta.png", 128, 128, 5},
    {"qirna_sel_tarjeta_on.png", 128, 128, 5},  {"qirna_ranura.png", 128, 128, 6},
    {"qirna_ranura_on.png", 128, 128, 6},       {"qirna_inv_celda.png", 128, 64, 4},
    {"qirna_inv_celda_on.png", 128, 64, 4},     {"qirna_pestana.png", 128, 64, 5},
    {"qirna_pestana_on.png", 128, 64, 5},       {"qirna_sel_boton2.png", 128, 64, 6},
    {"qirna_sel_boton2_abajo.png", 128, 64, 6}, {"qirna_crear_sig.png", 128, 64, 6},
    {"qirna_crear_sig_abajo.png", 128, 64, 6},  {"qirna_crear_sig_off.png", 128, 64, 6},
    {"qirna_crear_flecha.png", 64, 64, 8},      {"qirna_crear_flecha_abajo.png", 64, 64, 8},
    {"qirna_boton_redondo.png", 64, 64, 16},    {"qirna_boton_redondo_abajo.png", 64, 64, 16},
    {"qirna_menu_boton.png", 128, 64, 6},       {"qirna_menu_boton_abajo.png", 128, 64, 6},
    {"qirna_login_boton.png", 256, 64, 8},      {"qirna_login_boton_abajo.png", 256, 64, 8},
    {"qirna_login_boton_off.png", 256, 64, 8},  {"qirna_login_campo.png", 256, 64, 6},
    {"qirna_login_panel.png", 256, 256, 8},
};

// The marks laid over a chosen slot are a rim round a faint inside, so that the item in the slot shows
// through them.
constexpr const char* kFrames[] = {"qirna_ranura_on.png"};
constexpr float kThicknessFrame = 14.0f;
constexpr float kAlphaInsideFrame = 0.22f;

// The chosen tab's face is its tint only at the rim and a dark shade of it inside, so that its light caption
// (the tint's own hue, only paler) reads on it.
constexpr const char* kChosenTabs[] = {"qirna_pestana_on.png"};
constexpr float kEdgeTab = 5.0f;
constexpr unsigned char kGrayInsideTab = 80;

std::vector<unsigned char> Draw(const Outline& f)
{
    const bool frame = std::find_if(std::begin(kFrames), std::end(kFrames), [&](const char* n) {
                           return std::string_view(n) == f.nombre;
                       }) != std::end(kFrames);
    const bool chosen = std::find_if(std::begin(kChosenTabs), std::end(kChosenTabs), [&](const char* n) {
                             return std::string_view(n) == f.nombre;
                         }) != std::end(kChosenTabs);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(f.ancho) * f.alto * 4, 255);
    for (int y = 0; y < f.alto; ++y)
        for (int x = 0; x < f.ancho; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * f.ancho + x) * 4];
            // Distance inside the rounded rectangle's edge, in texels.
            const float cx = std::clamp(x + 0.5f, f.radio, f.ancho - f.radio);
            const float cy = std::clamp(y + 0.5f, f.radio, f.alto - f.radio);
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float edge = f.radio - std::sqrt(dx * dx + dy * dy);
            // Off the corners the distance is the nearest edge's.
            const float corner = dx != 0.0f || dy != 0.0f ? edge : f.ancho + f.alto;
            const float inside = std::min({corner, x + 0.5f, y + 0.5f, f.ancho - x - 0.5f, f.alto - y - 0.5f});
            const unsigned char gray = inside < 1.5f                        ? 215
                                       : chosen && inside >= kEdgeTab ? kGrayInsideTab
                                                                            : 255;
            p[0] = p[1] = p[2] = gray;
            float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            if (frame)
                alpha *= std::clamp(kThicknessFrame + 0.5f - inside, kAlphaInsideFrame, 1.0f);
            p[3] = static_cast<unsigned char>(alpha * 255.0f);
        }
    return rgba;
}

} // namespace

std::vector<std::string> TexturesTouchDemo()
{
    std::vector<std::string> names;
    for (const Outline& f : kShapes)
        names.emplace_back(f.nombre);
    return names;
}

bool WriteTexturesTouchDemo(const std::string& carpeta)
{
    const std::filesystem::path destino = std::filesystem::path(carpeta) / "texture" / "gui";
    std::filesystem::create_directories(destino);
    for (const Outline& f : kShapes) {
        const std::vector<unsigned char> rgba = Draw(f);
        if (!WritePngDemo((destino / f.nombre).string(), f.ancho, f.alto, rgba.data()))
            return false;
    }
    return true;
}

} // namespace vyr_demo

// Layout and drawing of the download screen: a centred column 70 % of the
// window wide holding the headline, the bar, the detail and the retry button.
#include "port/download/VyrDescargaVC.h"
#include <algorithm>
#include <memory>
#include <vector>

namespace vyr {

namespace vyrdescargavc_detail {

constexpr float kSpacing = 12;
constexpr float kBarHeight = 8;
constexpr float kCharacter = SDL_DEBUG_TEXT_FONT_CHARACTER_SIZE;

// Text size in points maps onto a scale of the 8-pixel debug font.
float Escala(float tamano)
{
    return tamano / 10.0f;
}

std::vector<std::string> Partir(const std::string& texto, size_t perLine)
{
    std::vector<std::string> lineas;
    perLine = std::max<size_t>(perLine, 1);
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find('\n', inicio);
        std::string paragraph = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        while (paragraph.size() > perLine) {
            size_t cut = paragraph.rfind(' ', perLine);
            if (cut == std::string::npos || cut == 0)
                cut = perLine;
            lineas.push_back(paragraph.substr(0, cut));
            paragraph.erase(0, paragraph[cut] == ' ' ? cut + 1 : cut);
        }
        lineas.push_back(paragraph);
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return lineas;
}

float LabelHeight(const Label& e, float ancho)
{
    if (e.texto.empty())
        return 0;
    const float scaleFactor = Escala(e.tamano);
    const size_t perLine = size_t(ancho / (kCharacter * scaleFactor));
    return float(Partir(VisibleText(e.texto), perLine).size()) * kCharacter * scaleFactor * 1.4f;
}

void Color(SDL_Renderer* r, SDL_Color c)
{
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

void DrawLabel(SDL_Renderer* r, const Label& e, float x, float y, float ancho)
{
    if (e.texto.empty())
        return;
    const float scaleFactor = Escala(e.tamano);
    const size_t perLine = size_t(ancho / (kCharacter * scaleFactor));
    SDL_SetRenderScale(r, scaleFactor, scaleFactor);
    Color(r, e.color);
    float fila = y;
    for (const std::string& linea : Partir(VisibleText(e.texto), perLine)) {
        const float lineWidth = float(linea.size()) * kCharacter * scaleFactor;
        const float lx = x + (ancho - lineWidth) / 2;
        SDL_RenderDebugText(r, lx / scaleFactor, fila / scaleFactor, linea.c_str());
        if (e.negrita)
            SDL_RenderDebugText(r, (lx + 1) / scaleFactor, fila / scaleFactor, linea.c_str());
        fila += kCharacter * scaleFactor * 1.4f;
    }
    SDL_SetRenderScale(r, 1, 1);
}

float ButtonHeight(const Boton& b)
{
    return b.hidden ? 0 : kCharacter * Escala(b.tamano) * 2.2f;
}

void DrawButton(SDL_Renderer* r, Boton& b, float x, float y, float ancho)
{
    if (b.hidden)
        return;
    const float scaleFactor = Escala(b.tamano);
    const float textWidth = float(b.titulo.size()) * kCharacter * scaleFactor;
    b.frame = {x + (ancho - textWidth) / 2 - 16, y, textWidth + 32, ButtonHeight(b)};
    Color(r, b.color);
    SDL_RenderRect(r, &b.frame);
    Label e{b.titulo, b.tamano, true, b.color};
    DrawLabel(r, e, x, y + (b.frame.h - kCharacter * scaleFactor) / 2, ancho);
}

bool Inside(const SDL_FRect& m, float x, float y)
{
    return x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h;
}

} // namespace vyrdescargavc_detail

std::string VisibleText(const std::string& utf8)
{
    std::string r;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = utf8[i];
        if (c < 0x80) {
            r += char(c);
            continue;
        }
        unsigned cp = 0;
        size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        cp = c & (0x3F >> extra);
        for (size_t k = 0; k < extra && i + 1 < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        static const char kLatin[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
        if (cp >= 0xC0 && cp <= 0xFF)
            r += kLatin[cp - 0xC0];
        else if (cp == 0xB7)
            r += '-';
        else if (cp == 0xBF || cp == 0xA1)
            continue;
        else
            r += '?';
    }
    return r;
}

Label VyrDescargaVC::etiqueta(float tamano, bool negrita, SDL_Color color) const
{
    return Label{"", tamano, negrita, color};
}

void VyrDescargaVC::viewDidLoad()
{
    background = {10, 13, 24, 255};
    titulo = etiqueta(20, true, {255, 255, 255, 255});
    detalle = etiqueta(14, false, {255, 205, 130, 255});
    barra = ProgressBar{0, {255, 140, 20, 255}, {58, 63, 85, 255}};
    reintentar = Boton{"Reintentar", 18, {255, 140, 20, 255}, true, {}};
    pulsado = false;
}

void VyrDescargaVC::tocado()
{
    pulsado = true;
    reintentar.hidden = true;
}

void VyrDescargaVC::Preguntar(const std::string& questionTitle, const std::string& message)
{
    asking_ = true;
    answer_ = -1;
    questionTitle_ = etiqueta(20, true, {255, 255, 255, 255});
    questionTitle_.texto = questionTitle;
    questionText_ = etiqueta(14, false, {255, 255, 255, 255});
    questionText_.texto = message;
    yesButton_ = Boton{"Descargar", 18, {255, 140, 20, 255}, false, {}};
    noButton_ = Boton{"Esperar WiFi", 18, {200, 200, 210, 255}, false, {}};
}

void VyrDescargaVC::Draw(SDL_Renderer* r, int ancho, int alto)
{
    using namespace vyrdescargavc_detail;
    drawnWidth_ = float(ancho);
    drawnHeight_ = float(alto);
    Color(r, background);
    SDL_RenderClear(r);
    const float columnWidth = 0.7f * float(ancho);
    const float x = (float(ancho) - columnWidth) / 2;
    const float high[4] = {LabelHeight(titulo, columnWidth), kBarHeight, LabelHeight(detalle, columnWidth),
                            ButtonHeight(reintentar)};
    float total = kSpacing * 3;
    for (float a : high)
        total += a;
    float y = (float(alto) - total) / 2;
    DrawLabel(r, titulo, x, y, columnWidth);
    y += high[0] + kSpacing;
    barFrame = {x, y, columnWidth, kBarHeight};
    Color(r, barra.track);
    SDL_RenderFillRect(r, &barFrame);
    SDL_FRect filled = barFrame;
    filled.w = columnWidth * std::clamp(barra.progreso, 0.0f, 1.0f);
    Color(r, barra.tint);
    if (filled.w > 0)
        SDL_RenderFillRect(r, &filled);
    y += high[1] + kSpacing;
    DrawLabel(r, detalle, x, y, columnWidth);
    y += high[2] + kSpacing;
    DrawButton(r, reintentar, x, y, columnWidth);
    if (asking_)
        DrawQuestion(r, ancho, alto);
}

void VyrDescargaVC::DrawQuestion(SDL_Renderer* r, int ancho, int alto)
{
    using namespace vyrdescargavc_detail;
    const float panelWidth = 0.6f * float(ancho);
    const float panelHeight = 0.5f * float(alto);
    const SDL_FRect panel{(float(ancho) - panelWidth) / 2, (float(alto) - panelHeight) / 2, panelWidth, panelHeight};
    Color(r, {30, 34, 52, 255});
    SDL_RenderFillRect(r, &panel);
    Color(r, {255, 140, 20, 255});
    SDL_RenderRect(r, &panel);
    const float x = panel.x + 20;
    const float w = panel.w - 40;
    float y = panel.y + 20;
    DrawLabel(r, questionTitle_, x, y, w);
    y += LabelHeight(questionTitle_, w) + kSpacing;
    DrawLabel(r, questionText_, x, y, w);
    const float buttonsY = panel.y + panel.h - ButtonHeight(yesButton_) - 20;
    DrawButton(r, yesButton_, x, buttonsY, w / 2);
    DrawButton(r, noButton_, x + w / 2, buttonsY, w / 2);
}

bool VyrDescargaVC::HandleEvent(const SDL_Event& e)
{
    using namespace vyrdescargavc_detail;
    float px = -1, py = -1;
    bool confirmar = false, cancelar = false;
    if (e.type == SDL_EVENT_MOUSE_BUTTON_UP) {
        px = e.button.x;
        py = e.button.y;
    } else if (e.type == SDL_EVENT_FINGER_UP) {
        px = e.tfinger.x * drawnWidth_;
        py = e.tfinger.y * drawnHeight_;
    } else if (e.type == SDL_EVENT_KEY_DOWN) {
        confirmar = e.key.key == SDLK_RETURN || e.key.key == SDLK_KP_ENTER;
        cancelar = e.key.key == SDLK_ESCAPE;
    } else {
        return false;
    }
    if (asking_) {
        int choice = -1;
        if (confirmar || Inside(yesButton_.frame, px, py))
            choice = 1;
        else if (cancelar || Inside(noButton_.frame, px, py))
            choice = 0;
        if (choice < 0)
            return false;
        answer_ = choice;
        asking_ = false;
        return true;
    }
    if (!reintentar.hidden && (confirmar || Inside(reintentar.frame, px, py))) {
        tocado();
        return true;
    }
    return false;
}

bool VyrDescargaVC::SavePng(const std::string& ruta, int ancho, int alto)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_DestroySurface)> canvas(
        SDL_CreateSurface(ancho, alto, SDL_PIXELFORMAT_RGBA32), SDL_DestroySurface);
    if (!canvas)
        return false;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> r(SDL_CreateSoftwareRenderer(canvas.get()),
                                                                    SDL_DestroyRenderer);
    if (!r)
        return false;
    Draw(r.get(), ancho, alto);
    SDL_FlushRenderer(r.get());
    return WriteDownloadPng(ruta, ancho, alto, canvas->pixels, canvas->pitch);
}

} // namespace vyr

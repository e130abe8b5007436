// Layout and drawing of the download screen: a centred column 70 % of the
// window wide holding the headline, the bar, the detail and the retry button.
#include "port/download/VyrDescargaVC.h"
#include "port/download/DownloadText.h"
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

// A label's size in the font face's pixels.
int FacePixels(float tamano)
{
    return int(tamano * 1.2f + 0.5f);
}

// The UTF-8 characters of a word that fit, at least one.
size_t FittingBytes(const std::string& word, float ancho, DownloadText& text, int pixels)
{
    size_t end = 0;
    for (size_t i = 1; i <= word.size(); ++i) {
        if (i < word.size() && (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80)
            continue;
        if (end > 0 && text.Width(word.substr(0, i), pixels) > ancho)
            break;
        end = i;
    }
    return end;
}

// Lines broken at blanks where the face's widths run past the column; a word wider than it is cut.
std::vector<std::string> Wrap(const std::string& texto, float ancho, DownloadText& text, int pixels)
{
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        const size_t fin = texto.find('\n', inicio);
        std::string paragraph = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        std::string linea;
        size_t at = 0;
        while (at < paragraph.size()) {
            size_t next = paragraph.find(' ', at);
            std::string word = paragraph.substr(at, next == std::string::npos ? std::string::npos : next - at);
            at = next == std::string::npos ? paragraph.size() : next + 1;
            const std::string joined = linea.empty() ? word : linea + " " + word;
            if (text.Width(joined, pixels) <= ancho) {
                linea = joined;
                continue;
            }
            if (!linea.empty())
                lineas.push_back(linea);
            while (text.Width(word, pixels) > ancho) {
                const size_t cut = FittingBytes(word, ancho, text, pixels);
                lineas.push_back(word.substr(0, cut));
                word.erase(0, cut);
            }
            linea = word;
        }
        lineas.push_back(linea);
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return lineas;
}

float LineStep(const Label& e, DownloadText* text)
{
    return text ? text->LineHeight(FacePixels(e.tamano)) * 1.15f : kCharacter * Escala(e.tamano) * 1.4f;
}

std::vector<std::string> LabelLines(const Label& e, float ancho, DownloadText* text)
{
    if (text)
        return Wrap(e.texto, ancho, *text, FacePixels(e.tamano));
    const size_t perLine = size_t(ancho / (kCharacter * Escala(e.tamano)));
    return Partir(VisibleText(e.texto), perLine);
}

float LabelHeight(const Label& e, float ancho, DownloadText* text)
{
    if (e.texto.empty())
        return 0;
    return float(LabelLines(e, ancho, text).size()) * LineStep(e, text);
}

float LineWidth(const std::string& linea, const Label& e, DownloadText* text)
{
    return text ? text->Width(linea, FacePixels(e.tamano)) : float(linea.size()) * kCharacter * Escala(e.tamano);
}

void Color(SDL_Renderer* r, SDL_Color c)
{
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

void DrawLabel(SDL_Renderer* r, const Label& e, float x, float y, float ancho, DownloadText* text)
{
    if (e.texto.empty())
        return;
    const float scaleFactor = Escala(e.tamano);
    if (!text)
        SDL_SetRenderScale(r, scaleFactor, scaleFactor);
    Color(r, e.color);
    float fila = y;
    for (const std::string& linea : LabelLines(e, ancho, text)) {
        const float lx = x + (ancho - LineWidth(linea, e, text)) / 2;
        if (text) {
            text->Draw(r, linea, lx, fila, FacePixels(e.tamano), e.color);
            if (e.negrita)
                text->Draw(r, linea, lx + 1, fila, FacePixels(e.tamano), e.color);
        } else {
            SDL_RenderDebugText(r, lx / scaleFactor, fila / scaleFactor, linea.c_str());
            if (e.negrita)
                SDL_RenderDebugText(r, (lx + 1) / scaleFactor, fila / scaleFactor, linea.c_str());
        }
        fila += LineStep(e, text);
    }
    SDL_SetRenderScale(r, 1, 1);
}

float ButtonHeight(const Boton& b)
{
    return b.hidden ? 0 : kCharacter * Escala(b.tamano) * 2.2f;
}

void DrawButton(SDL_Renderer* r, Boton& b, float x, float y, float ancho, DownloadText* text)
{
    if (b.hidden)
        return;
    const Label e{b.titulo, b.tamano, true, b.color};
    const float textWidth = LineWidth(b.titulo, e, text);
    b.frame = {x + (ancho - textWidth) / 2 - 16, y, textWidth + 32, ButtonHeight(b)};
    Color(r, b.color);
    SDL_RenderRect(r, &b.frame);
    const float textHeight = text ? text->LineHeight(FacePixels(b.tamano)) : kCharacter * Escala(b.tamano);
    DrawLabel(r, e, x, y + (b.frame.h - textHeight) / 2, ancho, text);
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
    quit = Boton{"Salir", 18, {200, 200, 210, 255}, true, {}};
    quitPressed = false;
}

bool VyrDescargaVC::UseFont(const std::string& fontFile)
{
    auto text = std::make_shared<DownloadText>();
    if (!text->Load(fontFile))
        return false;
    text_ = std::move(text);
    return true;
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
    DownloadText* text = text_.get();
    const float high[4] = {LabelHeight(titulo, columnWidth, text), kBarHeight,
                           LabelHeight(detalle, columnWidth, text),
                           std::max(ButtonHeight(reintentar), ButtonHeight(quit))};
    float total = kSpacing * 3;
    for (float a : high)
        total += a;
    float y = (float(alto) - total) / 2;
    DrawLabel(r, titulo, x, y, columnWidth, text);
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
    DrawLabel(r, detalle, x, y, columnWidth, text);
    y += high[2] + kSpacing;
    // Two ways out share the row, each centred in its half.
    if (!reintentar.hidden && !quit.hidden) {
        DrawButton(r, reintentar, x, y, columnWidth / 2, text);
        DrawButton(r, quit, x + columnWidth / 2, y, columnWidth / 2, text);
    } else {
        DrawButton(r, reintentar, x, y, columnWidth, text);
        DrawButton(r, quit, x, y, columnWidth, text);
    }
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
    DownloadText* text = text_.get();
    DrawLabel(r, questionTitle_, x, y, w, text);
    y += LabelHeight(questionTitle_, w, text) + kSpacing;
    DrawLabel(r, questionText_, x, y, w, text);
    const float buttonsY = panel.y + panel.h - ButtonHeight(yesButton_) - 20;
    DrawButton(r, yesButton_, x, buttonsY, w / 2, text);
    DrawButton(r, noButton_, x + w / 2, buttonsY, w / 2, text);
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
    if (!quit.hidden && (cancelar || Inside(quit.frame, px, py))) {
        quitPressed = true;
        return true;
    }
    return false;
}

VyrDescargaVC::Canvas VyrDescargaVC::DrawOffscreen(int ancho, int alto)
{
    Canvas canvas(SDL_CreateSurface(ancho, alto, SDL_PIXELFORMAT_RGBA32), SDL_DestroySurface);
    if (!canvas)
        return canvas;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> r(SDL_CreateSoftwareRenderer(canvas.get()),
                                                                    SDL_DestroyRenderer);
    if (!r)
        return Canvas(nullptr, SDL_DestroySurface);
    Draw(r.get(), ancho, alto);
    SDL_FlushRenderer(r.get());
    return canvas;
}

bool VyrDescargaVC::LayOut(int ancho, int alto)
{
    return DrawOffscreen(ancho, alto) != nullptr;
}

bool VyrDescargaVC::SavePng(const std::string& ruta, int ancho, int alto)
{
    Canvas canvas = DrawOffscreen(ancho, alto);
    return canvas && WriteDownloadPng(ruta, ancho, alto, canvas->pixels, canvas->pitch);
}

} // namespace vyr

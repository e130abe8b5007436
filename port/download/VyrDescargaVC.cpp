// Layout and drawing of the download screen: a centred column 70 % of the
// window wide holding the headline, the bar, the detail and the retry button.
#include "port/download/VyrDescargaVC.h"
#include <algorithm>
#include <memory>
#include <vector>

namespace vyr {

namespace vyrdescargavc_detail {

constexpr float kEspacio = 12;
constexpr float kAltoBarra = 8;
constexpr float kCaracter = SDL_DEBUG_TEXT_FONT_CHARACTER_SIZE;

// Text size in points maps onto a scale of the 8-pixel debug font.
float Escala(float tamano)
{
    return tamano / 10.0f;
}

std::vector<std::string> Partir(const std::string& texto, size_t porLinea)
{
    std::vector<std::string> lineas;
    porLinea = std::max<size_t>(porLinea, 1);
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find('\n', inicio);
        std::string parrafo = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        while (parrafo.size() > porLinea) {
            size_t corte = parrafo.rfind(' ', porLinea);
            if (corte == std::string::npos || corte == 0)
                corte = porLinea;
            lineas.push_back(parrafo.substr(0, corte));
            parrafo.erase(0, parrafo[corte] == ' ' ? corte + 1 : corte);
        }
        lineas.push_back(parrafo);
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return lineas;
}

float AltoEtiqueta(const Etiqueta& e, float ancho)
{
    if (e.texto.empty())
        return 0;
    const float escala = Escala(e.tamano);
    const size_t porLinea = size_t(ancho / (kCaracter * escala));
    return float(Partir(TextoVisible(e.texto), porLinea).size()) * kCaracter * escala * 1.4f;
}

void Color(SDL_Renderer* r, SDL_Color c)
{
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

void DibujarEtiqueta(SDL_Renderer* r, const Etiqueta& e, float x, float y, float ancho)
{
    if (e.texto.empty())
        return;
    const float escala = Escala(e.tamano);
    const size_t porLinea = size_t(ancho / (kCaracter * escala));
    SDL_SetRenderScale(r, escala, escala);
    Color(r, e.color);
    float fila = y;
    for (const std::string& linea : Partir(TextoVisible(e.texto), porLinea)) {
        const float anchoLinea = float(linea.size()) * kCaracter * escala;
        const float lx = x + (ancho - anchoLinea) / 2;
        SDL_RenderDebugText(r, lx / escala, fila / escala, linea.c_str());
        if (e.negrita)
            SDL_RenderDebugText(r, (lx + 1) / escala, fila / escala, linea.c_str());
        fila += kCaracter * escala * 1.4f;
    }
    SDL_SetRenderScale(r, 1, 1);
}

float AltoBoton(const Boton& b)
{
    return b.oculto ? 0 : kCaracter * Escala(b.tamano) * 2.2f;
}

void DibujarBoton(SDL_Renderer* r, Boton& b, float x, float y, float ancho)
{
    if (b.oculto)
        return;
    const float escala = Escala(b.tamano);
    const float anchoTexto = float(b.titulo.size()) * kCaracter * escala;
    b.marco = {x + (ancho - anchoTexto) / 2 - 16, y, anchoTexto + 32, AltoBoton(b)};
    Color(r, b.color);
    SDL_RenderRect(r, &b.marco);
    Etiqueta e{b.titulo, b.tamano, true, b.color};
    DibujarEtiqueta(r, e, x, y + (b.marco.h - kCaracter * escala) / 2, ancho);
}

bool Dentro(const SDL_FRect& m, float x, float y)
{
    return x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h;
}

} // namespace vyrdescargavc_detail

std::string TextoVisible(const std::string& utf8)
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
        static const char kLatinos[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
        if (cp >= 0xC0 && cp <= 0xFF)
            r += kLatinos[cp - 0xC0];
        else if (cp == 0xB7)
            r += '-';
        else if (cp == 0xBF || cp == 0xA1)
            continue;
        else
            r += '?';
    }
    return r;
}

Etiqueta VyrDescargaVC::etiqueta(float tamano, bool negrita, SDL_Color color) const
{
    return Etiqueta{"", tamano, negrita, color};
}

void VyrDescargaVC::viewDidLoad()
{
    fondo = {10, 13, 24, 255};
    titulo = etiqueta(20, true, {255, 255, 255, 255});
    detalle = etiqueta(14, false, {255, 205, 130, 255});
    barra = BarraProgreso{0, {255, 140, 20, 255}, {58, 63, 85, 255}};
    reintentar = Boton{"Reintentar", 18, {255, 140, 20, 255}, true, {}};
    pulsado = false;
}

void VyrDescargaVC::tocado()
{
    pulsado = true;
    reintentar.oculto = true;
}

void VyrDescargaVC::Preguntar(const std::string& tituloPregunta, const std::string& message)
{
    preguntando_ = true;
    respuesta_ = -1;
    preguntaTitulo_ = etiqueta(20, true, {255, 255, 255, 255});
    preguntaTitulo_.texto = tituloPregunta;
    preguntaTexto_ = etiqueta(14, false, {255, 255, 255, 255});
    preguntaTexto_.texto = message;
    botonSi_ = Boton{"Descargar", 18, {255, 140, 20, 255}, false, {}};
    botonNo_ = Boton{"Esperar WiFi", 18, {200, 200, 210, 255}, false, {}};
}

void VyrDescargaVC::Dibujar(SDL_Renderer* r, int ancho, int alto)
{
    using namespace vyrdescargavc_detail;
    Color(r, fondo);
    SDL_RenderClear(r);
    const float anchoColumna = 0.7f * float(ancho);
    const float x = (float(ancho) - anchoColumna) / 2;
    const float altos[4] = {AltoEtiqueta(titulo, anchoColumna), kAltoBarra, AltoEtiqueta(detalle, anchoColumna),
                            AltoBoton(reintentar)};
    float total = kEspacio * 3;
    for (float a : altos)
        total += a;
    float y = (float(alto) - total) / 2;
    DibujarEtiqueta(r, titulo, x, y, anchoColumna);
    y += altos[0] + kEspacio;
    marcoBarra = {x, y, anchoColumna, kAltoBarra};
    Color(r, barra.pista);
    SDL_RenderFillRect(r, &marcoBarra);
    SDL_FRect lleno = marcoBarra;
    lleno.w = anchoColumna * std::clamp(barra.progreso, 0.0f, 1.0f);
    Color(r, barra.tinte);
    if (lleno.w > 0)
        SDL_RenderFillRect(r, &lleno);
    y += altos[1] + kEspacio;
    DibujarEtiqueta(r, detalle, x, y, anchoColumna);
    y += altos[2] + kEspacio;
    DibujarBoton(r, reintentar, x, y, anchoColumna);
    if (preguntando_)
        DibujarPregunta(r, ancho, alto);
}

void VyrDescargaVC::DibujarPregunta(SDL_Renderer* r, int ancho, int alto)
{
    using namespace vyrdescargavc_detail;
    const float anchoPanel = 0.6f * float(ancho);
    const float altoPanel = 0.5f * float(alto);
    const SDL_FRect panel{(float(ancho) - anchoPanel) / 2, (float(alto) - altoPanel) / 2, anchoPanel, altoPanel};
    Color(r, {30, 34, 52, 255});
    SDL_RenderFillRect(r, &panel);
    Color(r, {255, 140, 20, 255});
    SDL_RenderRect(r, &panel);
    const float x = panel.x + 20;
    const float w = panel.w - 40;
    float y = panel.y + 20;
    DibujarEtiqueta(r, preguntaTitulo_, x, y, w);
    y += AltoEtiqueta(preguntaTitulo_, w) + kEspacio;
    DibujarEtiqueta(r, preguntaTexto_, x, y, w);
    const float yBotones = panel.y + panel.h - AltoBoton(botonSi_) - 20;
    DibujarBoton(r, botonSi_, x, yBotones, w / 2);
    DibujarBoton(r, botonNo_, x + w / 2, yBotones, w / 2);
}

bool VyrDescargaVC::ManejarEvento(const SDL_Event& e)
{
    using namespace vyrdescargavc_detail;
    float px = -1, py = -1;
    bool confirmar = false, cancelar = false;
    if (e.type == SDL_EVENT_MOUSE_BUTTON_UP) {
        px = e.button.x;
        py = e.button.y;
    } else if (e.type == SDL_EVENT_FINGER_UP) {
        px = e.tfinger.x;
        py = e.tfinger.y;
    } else if (e.type == SDL_EVENT_KEY_DOWN) {
        confirmar = e.key.key == SDLK_RETURN || e.key.key == SDLK_KP_ENTER;
        cancelar = e.key.key == SDLK_ESCAPE;
    } else {
        return false;
    }
    if (preguntando_) {
        int eleccion = -1;
        if (confirmar || Dentro(botonSi_.marco, px, py))
            eleccion = 1;
        else if (cancelar || Dentro(botonNo_.marco, px, py))
            eleccion = 0;
        if (eleccion < 0)
            return false;
        respuesta_ = eleccion;
        preguntando_ = false;
        return true;
    }
    if (!reintentar.oculto && (confirmar || Dentro(reintentar.marco, px, py))) {
        tocado();
        return true;
    }
    return false;
}

bool VyrDescargaVC::GuardarPng(const std::string& ruta, int ancho, int alto)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_DestroySurface)> lienzo(
        SDL_CreateSurface(ancho, alto, SDL_PIXELFORMAT_RGBA32), SDL_DestroySurface);
    if (!lienzo)
        return false;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> r(SDL_CreateSoftwareRenderer(lienzo.get()),
                                                                    SDL_DestroyRenderer);
    if (!r)
        return false;
    Dibujar(r.get(), ancho, alto);
    SDL_FlushRenderer(r.get());
    return EscribirPngDescarga(ruta, ancho, alto, lienzo->pixels, lienzo->pitch);
}

} // namespace vyr

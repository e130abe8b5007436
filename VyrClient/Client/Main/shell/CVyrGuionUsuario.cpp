// The scripted user's steps, run frame by frame from the SDL iteration.
#include "VyrClient/Client/Main/shell/CVyrGuionUsuario.h"

#include <algorithm>
#include <cstdlib>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "VyrClient/Client/Main/shell/VyrCuadroFijo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/QelStringConvert.h"
#include "gui/core/CPos.h"
#include "port/basics/VyrRegularFile.h"

#include <SDL3/SDL.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace cvyrguionusuario_detail {

// The user's own lines are not what it waits for.
constexpr std::string_view kPrefijoPropio = "VYR guion";
constexpr std::string_view kPrefijoHistoria = "VYR ";
constexpr std::size_t kLineasGuardadas = 20000;

std::string Recortar(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool Entero(std::string_view texto, int* valor)
{
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), *valor);
    return r.ec == std::errc() && r.ptr == texto.data() + texto.size();
}

// An opcode as a road writes it: decimal or 0x hex.
bool Opcode(const std::string& texto, std::uint16_t* opcode)
{
    const bool hex = texto.size() > 2 && texto[0] == '0' && (texto[1] == 'x' || texto[1] == 'X');
    const char* a = texto.data() + (hex ? 2 : 0);
    unsigned valor = 0;
    const auto r = std::from_chars(a, texto.data() + texto.size(), valor, hex ? 16 : 10);
    if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || valor > 0xFFFF)
        return false;
    *opcode = static_cast<std::uint16_t>(valor);
    return true;
}

// A dialog's button by the text it shows, as the player reads it: `<dialog> "<text>"`, the text in
// double quotes, spaces and all.
bool BotonPorTexto(const std::string& resto, std::string* dialogo, std::string* texto)
{
    const auto espacio = resto.find_first_of(" \t");
    if (espacio == std::string::npos)
        return false;
    const auto abre = resto.find_first_not_of(" \t", espacio);
    if (abre == std::string::npos || resto[abre] != '"' || resto.size() < abre + 3 || resto.back() != '"' ||
        resto.find('"', abre + 1) != resto.size() - 1)
        return false;
    *dialogo = resto.substr(0, espacio);
    *texto = resto.substr(abre + 1, resto.size() - abre - 2);
    return true;
}

bool EsEspera(const std::string& orden)
{
    return orden == "esperar" || orden == "visto" || orden == "esperar_objetos" || orden == "respuesta";
}

std::vector<std::string> Palabras(const std::string& texto)
{
    std::vector<std::string> palabras;
    std::istringstream in(texto);
    for (std::string p; in >> p;)
        palabras.push_back(p);
    return palabras;
}

SDL_WindowID Ventana()
{
    if (SDL_Window* w = SDL_GetKeyboardFocus())
        return SDL_GetWindowID(w);
    int cuantas = 0;
    SDL_Window** ventanas = SDL_GetWindows(&cuantas);
    const SDL_WindowID id = ventanas && cuantas > 0 ? SDL_GetWindowID(ventanas[0]) : 0;
    SDL_free(ventanas);
    return id;
}

void PonerRaton(Uint32 tipo, float x, float y, Uint8 boton = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = tipo;
    e.button.timestamp = SDL_GetTicksNS();
    e.button.windowID = Ventana();
    e.button.button = boton;
    e.button.down = tipo == SDL_EVENT_MOUSE_BUTTON_DOWN;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PonerMovimiento(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_MOTION;
    e.motion.timestamp = SDL_GetTicksNS();
    e.motion.windowID = Ventana();
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PonerRueda(float x, float y, float muescas)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_WHEEL;
    e.wheel.timestamp = SDL_GetTicksNS();
    e.wheel.windowID = Ventana();
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = muescas;
    e.wheel.mouse_x = x;
    e.wheel.mouse_y = y;
    SDL_PushEvent(&e);
}

// A finger event at a window point: SDL gives its position as a share of the
// window (the headless size when there is none).
void PonerDedo(Uint32 tipo, SDL_FingerID dedo, float x, float y)
{
    const SDL_WindowID id = Ventana();
    int w = 1024, h = 768;
    if (SDL_Window* ventana = SDL_GetWindowFromID(id))
        SDL_GetWindowSize(ventana, &w, &h);
    SDL_Event e{};
    e.type = tipo;
    e.tfinger.timestamp = SDL_GetTicksNS();
    e.tfinger.windowID = id;
    e.tfinger.touchID = 1;
    e.tfinger.fingerID = dedo;
    e.tfinger.x = w > 0 ? x / static_cast<float>(w) : 0.0f;
    e.tfinger.y = h > 0 ? y / static_cast<float>(h) : 0.0f;
    e.tfinger.pressure = tipo == SDL_EVENT_FINGER_UP ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}

void PonerTecla(Uint32 tipo, SDL_Keycode tecla)
{
    SDL_Event e{};
    e.type = tipo;
    e.key.timestamp = SDL_GetTicksNS();
    e.key.windowID = Ventana();
    e.key.key = tecla;
    e.key.scancode = SDL_GetScancodeFromKey(tecla, nullptr);
    e.key.down = tipo == SDL_EVENT_KEY_DOWN;
    SDL_PushEvent(&e);
}

} // namespace cvyrguionusuario_detail

using namespace cvyrguionusuario_detail;

CVyrGuionUsuario::~CVyrGuionUsuario()
{
    if (m_bEscuchando)
        SDL_SetLogOutputFunction(m_pfnAnterior, m_pAnteriorDatos);
}

bool CVyrGuionUsuario::Cargar(const std::string& archivo)
{
    std::ifstream in;
    if (vyr_fs::IsRegularFilePath(archivo))
        in.open(archivo, std::ios::binary);
    if (!in.is_open()) {
        m_strError = "no se pudo leer " + archivo;
        return false;
    }
    std::ostringstream texto;
    texto << in.rdbuf();
    return CargarTexto(texto.str(), archivo);
}

bool CVyrGuionUsuario::CargarTexto(const std::string& texto, const std::string& nombre)
{
    m_strNombre = nombre;
    m_Pasos.clear();
    m_iPaso = 0;
    m_bDetenido = false;
    std::istringstream in(texto);
    int numero = 0;
    for (std::string linea; std::getline(in, linea);) {
        ++numero;
        linea = Recortar(linea);
        if (linea.empty() || linea[0] == '#')
            continue;
        const auto espacio = linea.find_first_of(" \t");
        SPaso paso{linea.substr(0, espacio), espacio == std::string::npos ? "" : Recortar(linea.substr(espacio)),
                   numero, linea};
        const std::vector<std::string> args = Palabras(paso.resto);
        int n = 0;
        std::uint16_t op = 0;
        std::string dialogo, texto;
        const bool bien =
            ((paso.orden == "clic" || paso.orden == "apuntar") && BotonPorTexto(paso.resto, &dialogo, &texto)) ||
            ((paso.orden == "esperar" || paso.orden == "visto") && !paso.resto.empty()) ||
            (paso.orden == "cuadros" && args.size() == 1 && Entero(args[0], &n) && n >= 0) ||
            ((paso.orden == "clic" || paso.orden == "apuntar") && args.size() == 2) ||
            // A world object by its handle, the point that far above its feet (in hundredths).
            ((paso.orden == "clic" || paso.orden == "apuntar") && args.size() == 3 && args[0] == "objeto" &&
             Entero(args[2], &n) && n >= 0) ||
            // A bag window's cell by the item it holds, its handle: wherever the earlier roads left it.
            ((paso.orden == "clic" || paso.orden == "apuntar") && args.size() == 3 && args[1] == "objeto") ||
            ((paso.orden == "clic" || paso.orden == "apuntar") && args.size() == 4 && Entero(args[2], &n) && n >= 0 &&
             Entero(args[3], &n) && n >= 0) ||
            // With control held from the press to past the release.
            (paso.orden == "clic" && args.size() >= 3 && args[0] == "ctrl" &&
             (args.size() == 3 ||
              (args.size() == 5 && Entero(args[3], &n) && n >= 0 && Entero(args[4], &n) && n >= 0))) ||
            ((paso.orden == "dedo" || paso.orden == "tocar") && args.size() == 2 && Entero(args[0], &n) &&
             Entero(args[1], &n)) ||
            (paso.orden == "dedo" && args.size() == 1 && args[0] == "arriba") ||
            (paso.orden == "texto" && !paso.resto.empty()) ||
            ((paso.orden == "tecla" || paso.orden == "pulsar" || paso.orden == "soltar") && args.size() == 1) ||
            (paso.orden == "pausa" && args.size() == 1 && Entero(args[0], &n) && n >= 0) ||
            (paso.orden == "captura" && args.size() == 1) ||
            (paso.orden == "tactil" && args.size() == 1 && (args[0] == "si" || args[0] == "no")) ||
            (paso.orden == "seguidos" && args.size() == 1 && (args[0] == "si" || args[0] == "no")) ||
            (paso.orden == "habilidad" && args.size() == 1 && Entero(args[0], &n) && n >= 1 &&
             n <= CQelSkillContainer::kSkillSlots) ||
            (paso.orden == "mover" && (args.size() == 4 || args.size() == 5) && Entero(args[1], &n) &&
             Entero(args[3], &n)) ||
            (paso.orden == "arrastrar" && args.size() == 5 && (args[0] == "izquierdo" || args[0] == "derecho") &&
             Entero(args[1], &n) && Entero(args[2], &n) && Entero(args[3], &n) && Entero(args[4], &n)) ||
            // Pressed and let go on a dialog's component (a right click on a window's slot).
            (paso.orden == "arrastrar" && (args.size() == 3 || args.size() == 5) &&
             (args[0] == "izquierdo" || args[0] == "derecho") && !Entero(args[2], &n) &&
             (args.size() == 3 || (Entero(args[3], &n) && n >= 0 && Entero(args[4], &n) && n >= 0))) ||
            (paso.orden == "arrastrar" && args.size() == 4 && (args[0] == "izquierdo" || args[0] == "derecho") &&
             args[2] == "objeto") ||
            // The wheel turned n notches (positive away from the user) with the pointer at a point.
            (paso.orden == "rueda" && args.size() >= 3 && Entero(args.back(), &n) && n != 0) ||
            // A mouse button held at a point for some frames (a long press).
            (paso.orden == "mantener" && args.size() == 4 && (args[0] == "izquierdo" || args[0] == "derecho") &&
             Entero(args[1], &n) && Entero(args[2], &n) && Entero(args[3], &n) && n >= 0) ||
            ((paso.orden == "saltar" || paso.orden == "esperar_objetos" || paso.orden == "salir") && args.empty()) ||
            (paso.orden == "respuesta" && (args.size() == 1 || args.size() == 2) && Opcode(args[0], &op) &&
             (args.size() == 1 || (Entero(args[1], &n) && n >= 1)));
        if (!bien) {
            m_strError = nombre + ":" + std::to_string(numero) + ": paso no válido: " + linea;
            m_Pasos.clear();
            return false;
        }
        if (paso.orden == "respuesta") {
            Opcode(args[0], &paso.opcode);
            for (int j = static_cast<int>(m_Pasos.size()) - 1; j >= 0 && paso.desde < 0; --j)
                if (!EsEspera(m_Pasos[j].orden) && m_Pasos[j].orden != "cuadros" && m_Pasos[j].orden != "pausa")
                    paso.desde = j;
        }
        m_Pasos.push_back(std::move(paso));
    }
    m_RespuestasDesde.assign(m_Pasos.size(), 0);
    return true;
}

void CVyrGuionUsuario::EscucharLog()
{
    if (m_bEscuchando)
        return;
    SDL_GetLogOutputFunction(&m_pfnAnterior, &m_pAnteriorDatos);
    SDL_SetLogOutputFunction(SalidaDelLog, this);
    m_bEscuchando = true;
}

void CVyrGuionUsuario::SalidaDelLog(void* datos, int categoria, SDL_LogPriority prioridad, const char* mensaje)
{
    auto* self = static_cast<CVyrGuionUsuario*>(datos);
    if (self->m_pfnAnterior)
        self->m_pfnAnterior(self->m_pAnteriorDatos, categoria, prioridad, mensaje);
    if (!mensaje || std::string_view(mensaje).starts_with(kPrefijoPropio))
        return;
    std::lock_guard<std::mutex> lock(self->m_Mutex);
    if (self->m_Lineas.size() >= kLineasGuardadas)
        self->m_Lineas.pop_front();
    self->m_Lineas.emplace_back(mensaje);
    if (!std::string_view(mensaje).starts_with(kPrefijoHistoria))
        return;
    if (self->m_Historia.size() >= kLineasGuardadas)
        self->m_Historia.pop_front();
    self->m_Historia.emplace_back(mensaje);
}

// Lines up to the one found are used up, so the next wait looks after it.
bool CVyrGuionUsuario::LineaVista(const std::string& texto)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    while (!m_Lineas.empty()) {
        const bool es = m_Lineas.front().find(texto) != std::string::npos;
        m_Lineas.pop_front();
        if (es)
            return true;
    }
    return false;
}

bool CVyrGuionUsuario::LineaVistaAlgunaVez(const std::string& texto)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return std::ranges::any_of(m_Historia, [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

void CVyrGuionUsuario::Avanzar()
{
    const std::uint64_t ahora = SDL_GetTicks();
    if (m_uiCuadros++ == 0)
        m_uiComienzo = ahora;
    while (!Terminado()) {
        const SPaso& paso = m_Pasos[m_iPaso];
        if (m_uiPasoDesde == 0) {
            m_uiPasoDesde = ahora + 1; // 0 is "not begun"
            m_uiCuadroDelPaso = m_uiCuadros;
            // The answers the later respuesta steps wait for are counted from this step's first frame on: a
            // drag's or a held key's answer may come while it lasts.
            for (std::size_t k = m_iPaso + 1; k < m_Pasos.size(); ++k)
                if (m_Pasos[k].desde == static_cast<int>(m_iPaso))
                    m_RespuestasDesde[k] = CPacketProc::GetInstance()->ReceivedCount(m_Pasos[k].opcode);
        }
        const bool espera = EsEspera(paso.orden);
        if (espera && ahora + 1 - m_uiPasoDesde >= kGuardaEsperaMs) {
            Fallo(paso, "nada en " + std::to_string(kGuardaEsperaMs / 1000) + " s");
            return;
        }
        if (!Ejecutar(paso))
            return;
        const std::uint64_t ms = ahora + 1 - m_uiPasoDesde;
        if (espera) {
            m_uiMsEsperando += ms;
            SDL_Log("VYR guion %s:%d hecho en %llu ms, %llu cuadros, a %llu ms", m_strNombre.c_str(), paso.linea,
                    static_cast<unsigned long long>(ms),
                    static_cast<unsigned long long>(m_uiCuadros - m_uiCuadroDelPaso),
                    static_cast<unsigned long long>(ahora - m_uiComienzo));
        } else if (paso.orden == "cuadros" || paso.orden == "pausa") {
            m_uiMsEnCuadros += ms;
        }
        m_uiPasoDesde = 0;
        if (++m_iPaso == m_Pasos.size()) {
            SDL_Log("VYR guion terminado (%zu pasos)", m_Pasos.size());
            SDL_Log("VYR guion tiempos: %llu cuadros en %llu ms; %llu ms en esperas, %llu ms en cuadros fijos",
                    static_cast<unsigned long long>(m_uiCuadros), static_cast<unsigned long long>(ahora - m_uiComienzo),
                    static_cast<unsigned long long>(m_uiMsEsperando), static_cast<unsigned long long>(m_uiMsEnCuadros));
        }
    }
}

bool CVyrGuionUsuario::Ejecutar(const SPaso& paso)
{
    if (paso.orden == "esperar" || paso.orden == "visto") {
        if (!m_bEsperaAnunciada) {
            SDL_Log("VYR guion %s:%d esperando \"%s\"", m_strNombre.c_str(), paso.linea, paso.resto.c_str());
            m_bEsperaAnunciada = true;
        }
        if (!(paso.orden == "esperar" ? LineaVista(paso.resto) : LineaVistaAlgunaVez(paso.resto)))
            return false;
        m_bEsperaAnunciada = false;
        return true;
    }
    // Under fixed frames a pause is the frames that make its time: the clock would race them.
    if (paso.orden == "cuadros" || (paso.orden == "pausa" && m_fCuadroFijo > 0.0f)) {
        if (m_iCuadrosEsperados < 0) {
            int n = 0;
            Entero(paso.resto, &n);
            m_iCuadrosDelPaso = paso.orden == "cuadros" ? n : static_cast<int>(VyrCuadroFijo_Cuadros(n, m_fCuadroFijo));
            m_iCuadrosEsperados = m_iCuadrosDelPaso;
        }
        if (m_iCuadrosEsperados-- > 0)
            return false;
        m_iCuadrosEsperados = -1;
        return true;
    }
    if (paso.orden == "clic")
        return Clic(paso);
    if (paso.orden == "arrastrar")
        return Arrastrar(paso);
    if (paso.orden == "mantener")
        return Mantener(paso);
    if (paso.orden == "dedo" || paso.orden == "tocar")
        return Dedo(paso);
    // The pointer rests there, no button pressed: what a window shows under it.
    if (paso.orden == "apuntar") {
        float x = 0.0f, y = 0.0f;
        if (!PuntoDeClic(paso.resto, &x, &y)) {
            Fallo(paso, "no hay en pantalla " + paso.resto);
            return false;
        }
        SDL_Log("VYR guion %s:%d apuntar %s en (%.0f,%.0f)", m_strNombre.c_str(), paso.linea, paso.resto.c_str(), x, y);
        PonerMovimiento(x, y);
        return true;
    }
    if (paso.orden == "rueda")
        return Rueda(paso);
    if (paso.orden == "esperar_objetos") {
        const CIconMoveManager* drag = CIconMoveManager::GetInstance();
        return drag && drag->IsEnable();
    }
    // Counted from the first frame of the step the user did before it (or, with none, from its own): that
    // step's input is read after the frame's steps, so its answer cannot come before.
    if (paso.orden == "respuesta") {
        const std::vector<std::string> args = Palabras(paso.resto);
        std::uint16_t opcode = 0;
        int cuantas = 1;
        Opcode(args[0], &opcode);
        if (args.size() == 2)
            Entero(args[1], &cuantas);
        const std::uint64_t leidas = CPacketProc::GetInstance()->ReceivedCount(opcode);
        if (!m_bEsperaAnunciada) {
            SDL_Log("VYR guion %s:%d esperando %s", m_strNombre.c_str(), paso.linea, paso.texto.c_str());
            m_uiRespuestasAntes = paso.desde >= 0 ? m_RespuestasDesde[m_iPaso] : leidas;
            m_bEsperaAnunciada = true;
        }
        if (leidas - m_uiRespuestasAntes < static_cast<std::uint64_t>(cuantas))
            return false;
        m_bEsperaAnunciada = false;
        return true;
    }
    if (paso.orden == "pausa") {
        int ms = 0;
        Entero(paso.resto, &ms);
        if (m_uiPausaHasta == 0)
            m_uiPausaHasta = SDL_GetTicks() + static_cast<std::uint64_t>(ms);
        if (SDL_GetTicks() < m_uiPausaHasta)
            return false;
        m_uiPausaHasta = 0;
        return true;
    }
    if (paso.orden == "captura") {
        const char* carpeta = std::getenv("VYR_CAPTURAS");
        const bool suelto = paso.resto.find('/') == std::string::npos;
        m_strCaptura = suelto && carpeta && *carpeta ? std::string(carpeta) + "/" + paso.resto : paso.resto;
        return true;
    }
    if (paso.orden == "salir")
        return Salir(paso);
    SDL_Log("VYR guion %s:%d %s %s", m_strNombre.c_str(), paso.linea, paso.orden.c_str(), paso.resto.c_str());
    if (paso.orden == "habilidad")
        return Habilidad(paso);
    if (paso.orden == "mover")
        return Mover(paso);
    if (paso.orden == "seguidos") {
        // Under fixed frames only, whose game time is their count: the steps after see the same frames, sooner.
        // "no" gives back the pacing the run was started with.
        const char* seguidos = std::getenv("VYR_CUADROS_SEGUIDOS");
        const bool backToBackFromStart = seguidos && std::string_view(seguidos) == "1";
        if (CQelApplication* app = CQelApplication::m_pInstance)
            app->SetBackToBackFrames(m_fCuadroFijo > 0.0f && (paso.resto == "si" || backToBackFromStart));
        return true;
    }
    if (paso.orden == "tactil") {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->SetTouchRoutesOn(paso.resto == "si");
        return true;
    }
    if (paso.orden == "saltar") {
        CQelSLEventGenerator::ESCinNarrationMode();
        return true;
    }
    if (paso.orden == "texto") {
        SDL_Event e{};
        e.type = SDL_EVENT_TEXT_INPUT;
        e.text.timestamp = SDL_GetTicksNS();
        e.text.windowID = Ventana();
        // The step's own text outlives the event's trip through the queue.
        e.text.text = paso.resto.c_str();
        SDL_PushEvent(&e);
        return true;
    }
    const SDL_Keycode tecla = SDL_GetKeyFromName(paso.resto.c_str());
    if (tecla == SDLK_UNKNOWN) {
        Fallo(paso, "tecla desconocida");
        return false;
    }
    if (paso.orden != "soltar")
        PonerTecla(SDL_EVENT_KEY_DOWN, tecla);
    if (paso.orden != "pulsar")
        PonerTecla(SDL_EVENT_KEY_UP, tecla);
    return true;
}

// The close a window manager sends for the window, as when the user closes
// it; the boot ends the run on it. A capture asked for in this frame is taken first.
bool CVyrGuionUsuario::Salir(const SPaso& paso)
{
    if (!m_strCaptura.empty())
        return false;
    SDL_Log("VYR guion %s:%d salir", m_strNombre.c_str(), paso.linea);
    if (const char* png = std::getenv("VYR_CAPTURA"); png && *png)
        m_strCaptura = png;
    SDL_Event e{};
    const SDL_WindowID ventana = Ventana();
    e.type = ventana ? SDL_EVENT_WINDOW_CLOSE_REQUESTED : SDL_EVENT_QUIT;
    e.window.timestamp = SDL_GetTicksNS();
    e.window.windowID = ventana;
    SDL_PushEvent(&e);
    return true;
}

// The quick slot's key uses the skill on the avatar's target; a refusal is
// the player's message, not a fault of the script.
bool CVyrGuionUsuario::Habilidad(const SPaso& paso)
{
    int ranura = 0;
    Entero(paso.resto, &ranura);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSob* skill = avatar ? avatar->GetSkillContainer()->GetSkill(ranura - 1) : nullptr;
    CQelSobIcon* icono = skill ? skill->GetIcon() : nullptr;
    if (!icono) {
        Fallo(paso, "no hay habilidad en esa ranura");
        return false;
    }
    const int usada = icono->Use(avatar->GetTargetID(), 255);
    SDL_Log("VYR guion habilidad %d %s", ranura, usada ? "usada" : "rechazada");
    return true;
}

namespace vyrguion_detail {

// A place word and its slot as the drag names them: the place, the parent
// serial (the bag's for a bag's slot) and the item lying there.
struct SLugar {
    EPlace place = PLACE_NONE;
    std::uint32_t parent = 0xFFFFFFFF;
    std::uint8_t slot = 0;
    std::uint32_t item = 0xFFFFFFFF;
};

bool Lugar(const std::string& palabra, int ranura, SLugar* lugar)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || ranura < 0 || ranura > 255)
        return false;
    CQelInventory* inventory = avatar->GetInventory();
    lugar->slot = static_cast<std::uint8_t>(ranura);
    if (palabra == "equipo" && ranura < EQUIP_SLOT_TYPE_COUNT) {
        lugar->place = PLACE_EQUIP;
        lugar->item = inventory->GetEquipItem(ranura);
        return true;
    }
    if (palabra == "ranura" && ranura < CQelInventory::kBagSlots) {
        lugar->place = PLACE_BAGSLOT;
        lugar->item = inventory->GetBagItem(ranura);
        return true;
    }
    if (palabra.size() == 6 && palabra.rfind("bolsa", 0) == 0 && palabra[5] >= '0' && palabra[5] <= '4') {
        lugar->place = PLACE_BAGCHILD;
        lugar->parent = inventory->GetBagItem(palabra[5] - '0');
        auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(lugar->parent));
        if (!bag)
            return false;
        lugar->item = bag->GetChildSerial(ranura);
        return true;
    }
    return false;
}

} // namespace vyrguion_detail

// The drag's own two calls: a refusal is the player's message, not a fault of the script.
bool CVyrGuionUsuario::Mover(const SPaso& paso)
{
    const std::vector<std::string> args = Palabras(paso.resto);
    int desde = 0, hasta = 0, cuenta = 0;
    vyrguion_detail::SLugar origen, destino;
    if (args.size() < 4 || !Entero(args[1], &desde) || !Entero(args[3], &hasta) ||
        !vyrguion_detail::Lugar(args[0], desde, &origen) || !vyrguion_detail::Lugar(args[2], hasta, &destino)) {
        Fallo(paso, "lugares no válidos: " + paso.resto);
        return false;
    }
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(origen.item));
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (!item || !drag) {
        Fallo(paso, "no hay objeto en " + args[0] + " " + args[1]);
        return false;
    }
    const CQelSobItemAttr* attr = item->GetItemAttr();
    if (args.size() < 5 || !Entero(args[4], &cuenta))
        cuenta = attr ? attr->m_byStackCount : 1;
    const int recogido =
        drag->IconMovePickUp(origen.item, origen.place, origen.slot, static_cast<std::uint32_t>(cuenta), nullptr);
    const int puesto = recogido ? drag->IconMovePutDown(destino.place, destino.parent, destino.slot) : 0;
    SDL_Log("VYR guion mover %s", puesto ? "pedido" : recogido ? "rechazado" : "retenido");
    return true;
}

// Pressed in one frame and released in the next, as a finger or a mouse does.
bool CVyrGuionUsuario::Clic(const SPaso& paso)
{
    const std::string_view ctrl = "ctrl ";
    const bool conControl = paso.resto.starts_with(ctrl);
    // Let go a frame after the release, once the release has been read.
    if (m_bControlPendiente) {
        SDL_SetModState(static_cast<SDL_Keymod>(m_uiModAntes));
        m_bControlPendiente = false;
        return true;
    }
    if (m_bSoltarPendiente) {
        PonerRaton(SDL_EVENT_MOUSE_BUTTON_UP, m_fSoltarX, m_fSoltarY);
        m_bSoltarPendiente = false;
        m_bControlPendiente = conControl;
        return !conControl;
    }
    const std::string donde = conControl ? Recortar(paso.resto.substr(ctrl.size())) : paso.resto;
    if (!PuntoDeClic(donde, &m_fSoltarX, &m_fSoltarY)) {
        Fallo(paso, "no hay en pantalla " + donde);
        return false;
    }
    SDL_Log("VYR guion %s:%d clic %s en (%.0f,%.0f)", m_strNombre.c_str(), paso.linea, paso.resto.c_str(), m_fSoltarX,
            m_fSoltarY);
    if (conControl) {
        m_uiModAntes = SDL_GetModState();
        SDL_SetModState(static_cast<SDL_Keymod>(m_uiModAntes | SDL_KMOD_LCTRL));
    }
    PonerMovimiento(m_fSoltarX, m_fSoltarY);
    PonerRaton(SDL_EVENT_MOUSE_BUTTON_DOWN, m_fSoltarX, m_fSoltarY);
    m_bSoltarPendiente = true;
    return false;
}

// A drag with either button: pressed at the first point, moved a step a
// frame to the second, released there. On a component it is pressed and
// released in place.
bool CVyrGuionUsuario::Arrastrar(const SPaso& paso)
{
    constexpr int kPasos = 10;
    const std::vector<std::string> args = Palabras(paso.resto);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const bool enComponente = !Entero(args[2], &y0);
    if (!enComponente) {
        Entero(args[1], &x0);
        Entero(args[3], &x1);
        Entero(args[4], &y1);
    } else if (m_iArrastre == 0) {
        // Found once, at the press: the release stays where the press was even if the window moves.
        float x = 0.0f, y = 0.0f;
        if (!PuntoDeClic(paso.resto.substr(paso.resto.find_first_of(" \t")), &x, &y)) {
            Fallo(paso, "no hay en pantalla " + paso.resto);
            return false;
        }
        m_iArrastreX = static_cast<int>(x);
        m_iArrastreY = static_cast<int>(y);
    }
    if (enComponente) {
        x0 = x1 = m_iArrastreX;
        y0 = y1 = m_iArrastreY;
    }
    const Uint8 boton = args[0] == "derecho" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    const int i = m_iArrastre++;
    if (i == 0) {
        SDL_Log("VYR guion %s:%d arrastrar %s", m_strNombre.c_str(), paso.linea, paso.resto.c_str());
        PonerMovimiento(static_cast<float>(x0), static_cast<float>(y0));
        PonerRaton(SDL_EVENT_MOUSE_BUTTON_DOWN, static_cast<float>(x0), static_cast<float>(y0), boton);
        return false;
    }
    const float t = static_cast<float>(std::min(i, kPasos)) / kPasos;
    const float x = static_cast<float>(x0) + t * static_cast<float>(x1 - x0);
    const float y = static_cast<float>(y0) + t * static_cast<float>(y1 - y0);
    if (i <= kPasos) {
        PonerMovimiento(x, y);
        return false;
    }
    PonerRaton(SDL_EVENT_MOUSE_BUTTON_UP, x, y, boton);
    m_iArrastre = 0;
    return true;
}

// One event a notch, as a wheel gives them: a list scrolls a line for each.
bool CVyrGuionUsuario::Rueda(const SPaso& paso)
{
    const std::string& resto = paso.resto;
    const auto fin = resto.find_last_of(" \t");
    const std::string donde = Recortar(resto.substr(0, fin));
    int muescas = 0;
    Entero(resto.substr(fin + 1), &muescas);
    float x = 0.0f, y = 0.0f;
    if (!PuntoDeClic(donde, &x, &y)) {
        Fallo(paso, "no hay en pantalla " + donde);
        return false;
    }
    SDL_Log("VYR guion %s:%d rueda %s en (%.0f,%.0f)", m_strNombre.c_str(), paso.linea, resto.c_str(), x, y);
    PonerMovimiento(x, y);
    for (int i = 0; i < std::abs(muescas); ++i)
        PonerRueda(x, y, muescas > 0 ? 1.0f : -1.0f);
    return true;
}

bool CVyrGuionUsuario::Mantener(const SPaso& paso)
{
    const std::vector<std::string> args = Palabras(paso.resto);
    int x = 0, y = 0, cuadros = 0;
    Entero(args[1], &x);
    Entero(args[2], &y);
    Entero(args[3], &cuadros);
    const Uint8 boton = args[0] == "derecho" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    const int i = m_iArrastre++;
    if (i == 0) {
        SDL_Log("VYR guion %s:%d mantener %s", m_strNombre.c_str(), paso.linea, paso.resto.c_str());
        PonerMovimiento(static_cast<float>(x), static_cast<float>(y));
        PonerRaton(SDL_EVENT_MOUSE_BUTTON_DOWN, static_cast<float>(x), static_cast<float>(y), boton);
        return false;
    }
    if (i <= cuadros)
        return false;
    PonerRaton(SDL_EVENT_MOUSE_BUTTON_UP, static_cast<float>(x), static_cast<float>(y), boton);
    m_iArrastre = 0;
    return true;
}

// The held finger lands on its first step, moves on the next ones and lifts
// on "arriba"; a tap is another finger, down in one frame and up in the next,
// so it can come while the first one is held.
bool CVyrGuionUsuario::Dedo(const SPaso& paso)
{
    constexpr SDL_FingerID kSostenido = 1, kToque = 2;
    const std::vector<std::string> args = Palabras(paso.resto);
    if (paso.orden == "tocar" && m_bToquePendiente) {
        PonerDedo(SDL_EVENT_FINGER_UP, kToque, m_fToqueX, m_fToqueY);
        m_bToquePendiente = false;
        return true;
    }
    SDL_Log("VYR guion %s:%d %s %s", m_strNombre.c_str(), paso.linea, paso.orden.c_str(), paso.resto.c_str());
    if (args.size() == 1) {
        if (m_bDedoAbajo)
            PonerDedo(SDL_EVENT_FINGER_UP, kSostenido, m_fDedoX, m_fDedoY);
        m_bDedoAbajo = false;
        return true;
    }
    int x = 0, y = 0;
    Entero(args[0], &x);
    Entero(args[1], &y);
    if (paso.orden == "tocar") {
        m_fToqueX = static_cast<float>(x);
        m_fToqueY = static_cast<float>(y);
        PonerDedo(SDL_EVENT_FINGER_DOWN, kToque, m_fToqueX, m_fToqueY);
        m_bToquePendiente = true;
        return false;
    }
    m_fDedoX = static_cast<float>(x);
    m_fDedoY = static_cast<float>(y);
    PonerDedo(m_bDedoAbajo ? SDL_EVENT_FINGER_MOTION : SDL_EVENT_FINGER_DOWN, kSostenido, m_fDedoX, m_fDedoY);
    m_bDedoAbajo = true;
    return true;
}

namespace cvyrguionusuario_detail {

gui::CComponent* ButtonShowing(gui::CComponent* root, const std::wstring& text)
{
    for (gui::CComponent* child : root->GetChildren()) {
        auto* button = dynamic_cast<gui::CButton*>(child);
        if (button && button->IsVisibleTruly() && button->GetTextComponent() &&
            button->GetTextComponent()->GetText() == text)
            return button;
        if (gui::CComponent* inside = ButtonShowing(child, text))
            return inside;
    }
    return nullptr;
}

} // namespace cvyrguionusuario_detail

bool CVyrGuionUsuario::PuntoDeClic(const std::string& resto, float* x, float* y) const
{
    std::vector<std::string> args = Palabras(resto);
    // A button by its text: no component has a name with a space, so it is looked for by what it shows.
    if (std::string dialogo, texto; BotonPorTexto(resto, &dialogo, &texto))
        args = {dialogo, texto};
    // A thing in the world by its handle, the point that far above its feet (in hundredths) or, without
    // one, the middle of its height, where the camera shows it.
    if ((args.size() == 2 || args.size() == 3) && args[0] == "objeto") {
        char* end = nullptr;
        const auto serial = static_cast<std::uint32_t>(std::strtoul(args[1].c_str(), &end, 0));
        CQelSob* sob = end && *end == '\0' ? CQelSobManager::Find(serial) : nullptr;
        CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
        int above = 0;
        if (args.size() == 3)
            Entero(args[2], &above);
        const float height = args.size() == 3 ? above / 100.0f : proxy ? proxy->GetPLEntityHeight() / 2 : 0.0f;
        CPos at{0, 0};
        if (!sob || (args.size() == 2 && !proxy) ||
            !CGuiFunctor::GetInstance()->Calc3DPosTo2D(sob->GetPosition(), height, nullptr, &at))
            return false;
        *x = static_cast<float>(at.x);
        *y = static_cast<float>(at.y);
        return true;
    }
    // A bag window's cell by the handle of the item in it.
    if (args.size() == 3 && args[1] == "objeto") {
        int id = 0;
        char* end = nullptr;
        const auto serial = static_cast<std::uint32_t>(std::strtoul(args[2].c_str(), &end, 0));
        CDialogManager* dialogs = CDialogManager::GetInstance();
        CQelPLGui* window = Entero(args[0], &id) && dialogs ? dialogs->GetDialog(id) : nullptr;
        // The NPC shop's sale tab lists the bag items in cells of its own.
        if (const auto* shop = dynamic_cast<CNPCShop*>(window); shop && end && *end == '\0') {
            const gui::CButton* cell = shop->MovilCeldaDe(serial);
            if (!cell)
                return false;
            const CRectangle r = cell->GetScreenRect();
            *x = static_cast<float>(r.left + r.right) / 2.0f;
            *y = static_cast<float>(r.top + r.bottom) / 2.0f;
            return true;
        }
        const auto* bag = dynamic_cast<CBagBaseGui*>(window);
        const gui::CComponent* root = bag ? bag->GetRoot() : nullptr;
        auto* held = bag ? dynamic_cast<CQelSobItem*>(CQelSobManager::Find(bag->GetBagSerial())) : nullptr;
        int slot = -1;
        for (int i = 0; held && end && *end == '\0' && i < bag->GetSlotCount() && i < held->GetChildCount(); ++i)
            if (held->GetChildSerial(i) == serial)
                slot = i;
        if (slot < 0 || !root || !root->IsVisibleTruly())
            return false;
        const CRectangle r = root->GetScreenRect(), cell = BagSlotRect(bag->IsMainBag(), slot);
        *x = static_cast<float>(r.left) + static_cast<float>(cell.left + cell.right) / 2.0f;
        *y = static_cast<float>(r.top) + static_cast<float>(cell.top + cell.bottom) / 2.0f;
        return true;
    }
    int px = 0, py = 0;
    if (Entero(args[0], &px) && Entero(args[1], &py)) {
        *x = static_cast<float>(px);
        *y = static_cast<float>(py);
        return true;
    }
    CQelPLGuiManager* manager = CQelPLGuiManager::GetInstance();
    const std::string& nombre = args[1];
    const auto shown = [&nombre](CQelPLGui* dialogo) -> gui::CComponent* {
        gui::CComponent* componente = dialogo ? dialogo->GetComponent(nombre) : nullptr;
        // Rows a window makes without names of their own (a popup menu's), by the text they show.
        if (!componente && dialogo && dialogo->GetRoot()) {
            wchar_t* texto = Qel_MB2WC(nombre.c_str());
            componente = cvyrguionusuario_detail::ButtonShowing(dialogo->GetRoot(), texto ? texto : L"");
            Qel_CleanUpHeapStringW(texto);
        }
        return componente && componente->IsVisibleTruly() ? componente : nullptr;
    };
    CQelPLGui* dialogo = manager ? manager->FindPLGui(args[0].c_str()) : nullptr;
    // The side icons and their views, which the side icon bar keeps by their names.
    if (!dialogo && CSideIconGui::s_pSideIconGui)
        dialogo = CSideIconGui::s_pSideIconGui->FindByName(args[0]);
    gui::CComponent* componente = shown(dialogo);
    // A window made again while one of its name stands (a message box over another) goes by its name and
    // a counter: the first of them that shows the component.
    for (int copia = 0; !componente && dialogo; ++copia)
        componente = shown(dialogo = manager->FindPLGui((args[0] + "_" + std::to_string(copia)).c_str()));
    // Windows without a name of their own (the bag windows) by their number in the dialog manager.
    int id = 0;
    if (!componente && Entero(args[0], &id))
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            componente = shown(dialogs->GetDialog(id));
    if (!componente)
        return false;
    const CRectangle r = componente->GetScreenRect();
    // A point that far from the component's corner: a cell the component draws itself (a slot bar), or
    // an icon that follows it. It must lie on the screen.
    if (args.size() == 4) {
        int dx = 0, dy = 0;
        Entero(args[2], &dx);
        Entero(args[3], &dy);
        const gui::CComponent* pantalla = manager->GetGuiManager();
        if (!pantalla || r.left + dx >= pantalla->GetWidth() || r.top + dy >= pantalla->GetHeight())
            return false;
        *x = static_cast<float>(r.left + dx);
        *y = static_cast<float>(r.top + dy);
        return true;
    }
    *x = static_cast<float>(r.left + r.right) / 2.0f;
    *y = static_cast<float>(r.top + r.bottom) / 2.0f;
    return true;
}

// A step that cannot be done ends the script: what follows assumes it was.
void CVyrGuionUsuario::Fallo(const SPaso& paso, const std::string& razon)
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR guion %s:%d: %s; el guion se detiene", m_strNombre.c_str(),
                 paso.linea, razon.c_str());
    m_bDetenido = true;
    m_strRazonDetenido = razon;
}

std::string CVyrGuionUsuario::Pendiente() const
{
    if (Completo())
        return {};
    const SPaso& paso = m_Pasos[m_iPaso];
    const std::string donde = m_strNombre + ":" + std::to_string(paso.linea) + ": " + paso.texto;
    if (m_bDetenido)
        return donde + " (se detuvo: " + m_strRazonDetenido + ")";
    if (paso.orden == "esperar")
        return donde + " (esperaba una línea con \"" + paso.resto + "\")";
    if (paso.orden == "visto")
        return donde + " (esperaba una línea VYR con \"" + paso.resto + "\")";
    if (paso.orden == "esperar_objetos")
        return donde + " (esperaba la respuesta del servidor a un objeto)";
    if (paso.orden == "respuesta")
        return donde + " (esperaba esa respuesta del servidor)";
    if (m_iCuadrosEsperados >= 0)
        return donde + " (quedaban " + std::to_string(m_iCuadrosEsperados + 1) + " de " +
               std::to_string(m_iCuadrosDelPaso) + " cuadros)";
    return donde;
}

std::string CVyrGuionUsuario::TomarCaptura()
{
    std::string png;
    png.swap(m_strCaptura);
    return png;
}

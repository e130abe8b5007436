// The scripted user's steps, run frame by frame from the SDL iteration.
#include "VyrClient/Client/Main/shell/CVyrUserScript.h"

#include <algorithm>
#include <cstdlib>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogIds.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "VyrClient/Client/Main/shell/VyrFixedFrame.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEntity.h"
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
constexpr std::size_t kKeptLines = 20000;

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
bool ButtonByText(const std::string& rest, std::string* dialog, std::string* texto)
{
    const auto espacio = rest.find_first_of(" \t");
    if (espacio == std::string::npos)
        return false;
    const auto abre = rest.find_first_not_of(" \t", espacio);
    if (abre == std::string::npos || rest[abre] != '"' || rest.size() < abre + 3 || rest.back() != '"' ||
        rest.find('"', abre + 1) != rest.size() - 1)
        return false;
    *dialog = rest.substr(0, espacio);
    *texto = rest.substr(abre + 1, rest.size() - abre - 2);
    return true;
}

bool IsWait(const std::string& orden)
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

SDL_WindowID Window()
{
    if (SDL_Window* w = SDL_GetKeyboardFocus())
        return SDL_GetWindowID(w);
    int cuantas = 0;
    SDL_Window** windows = SDL_GetWindows(&cuantas);
    const SDL_WindowID id = windows && cuantas > 0 ? SDL_GetWindowID(windows[0]) : 0;
    SDL_free(windows);
    return id;
}

void PushMouse(Uint32 tipo, float x, float y, Uint8 boton = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = tipo;
    e.button.timestamp = SDL_GetTicksNS();
    e.button.windowID = Window();
    e.button.button = boton;
    e.button.down = tipo == SDL_EVENT_MOUSE_BUTTON_DOWN;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMotion(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_MOTION;
    e.motion.timestamp = SDL_GetTicksNS();
    e.motion.windowID = Window();
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushWheel(float x, float y, float muescas)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_WHEEL;
    e.wheel.timestamp = SDL_GetTicksNS();
    e.wheel.windowID = Window();
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = muescas;
    e.wheel.mouse_x = x;
    e.wheel.mouse_y = y;
    SDL_PushEvent(&e);
}

// A finger event at a window point: SDL gives its position as a share of the
// window (the headless size when there is none).
void PushFinger(Uint32 tipo, SDL_FingerID finger, float x, float y)
{
    const SDL_WindowID id = Window();
    int w = 1024, h = 768;
    if (SDL_Window* sdlWindow = SDL_GetWindowFromID(id))
        SDL_GetWindowSize(sdlWindow, &w, &h);
    SDL_Event e{};
    e.type = tipo;
    e.tfinger.timestamp = SDL_GetTicksNS();
    e.tfinger.windowID = id;
    e.tfinger.touchID = 1;
    e.tfinger.fingerID = finger;
    e.tfinger.x = w > 0 ? x / static_cast<float>(w) : 0.0f;
    e.tfinger.y = h > 0 ? y / static_cast<float>(h) : 0.0f;
    e.tfinger.pressure = tipo == SDL_EVENT_FINGER_UP ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}

void PushKey(Uint32 tipo, SDL_Keycode keyCode)
{
    SDL_Event e{};
    e.type = tipo;
    e.key.timestamp = SDL_GetTicksNS();
    e.key.windowID = Window();
    e.key.key = keyCode;
    e.key.scancode = SDL_GetScancodeFromKey(keyCode, nullptr);
    e.key.down = tipo == SDL_EVENT_KEY_DOWN;
    SDL_PushEvent(&e);
}

} // namespace cvyrguionusuario_detail

using namespace cvyrguionusuario_detail;

CVyrUserScript::~CVyrUserScript()
{
    if (m_bEscuchando)
        SDL_SetLogOutputFunction(m_pfnPrevious, m_pPreviousData);
}

bool CVyrUserScript::Cargar(const std::string& file)
{
    std::ifstream in;
    if (vyr_fs::IsRegularFilePath(file))
        in.open(file, std::ios::binary);
    if (!in.is_open()) {
        m_strError = "no se pudo leer " + file;
        return false;
    }
    std::ostringstream texto;
    texto << in.rdbuf();
    return LoadText(texto.str(), file);
}

bool CVyrUserScript::LoadText(const std::string& texto, const std::string& nombre)
{
    m_strName = nombre;
    m_Steps.clear();
    m_iStep = 0;
    m_bDetenido = false;
    std::istringstream in(texto);
    int numero = 0;
    for (std::string linea; std::getline(in, linea);) {
        ++numero;
        linea = Recortar(linea);
        if (linea.empty() || linea[0] == '#')
            continue;
        const auto espacio = linea.find_first_of(" \t");
        SStep step{linea.substr(0, espacio), espacio == std::string::npos ? "" : Recortar(linea.substr(espacio)),
                   numero, linea};
        const std::vector<std::string> args = Palabras(step.rest);
        int n = 0;
        std::uint16_t op = 0;
        std::string dialog, texto;
        const bool bien =
            ((step.orden == "clic" || step.orden == "apuntar") && ButtonByText(step.rest, &dialog, &texto)) ||
            ((step.orden == "esperar" || step.orden == "visto") && !step.rest.empty()) ||
            (step.orden == "cuadros" && args.size() == 1 && Entero(args[0], &n) && n >= 0) ||
            ((step.orden == "clic" || step.orden == "apuntar") && args.size() == 2) ||
            // A world object by its handle, the point that far above its feet (in hundredths).
            ((step.orden == "clic" || step.orden == "apuntar") && args.size() == 3 && args[0] == "objeto" &&
             Entero(args[2], &n) && n >= 0) ||
            // A bag window's cell by the item it holds, its handle: wherever the earlier roads left it.
            ((step.orden == "clic" || step.orden == "apuntar") && args.size() == 3 && args[1] == "objeto") ||
            ((step.orden == "clic" || step.orden == "apuntar") && args.size() == 4 && Entero(args[2], &n) && n >= 0 &&
             Entero(args[3], &n) && n >= 0) ||
            // With control held from the press to past the release.
            (step.orden == "clic" && args.size() >= 3 && args[0] == "ctrl" &&
             (args.size() == 3 ||
              (args.size() == 5 && Entero(args[3], &n) && n >= 0 && Entero(args[4], &n) && n >= 0))) ||
            ((step.orden == "dedo" || step.orden == "tocar") && args.size() == 2 && Entero(args[0], &n) &&
             Entero(args[1], &n)) ||
            (step.orden == "dedo" && args.size() == 1 && args[0] == "arriba") ||
            (step.orden == "texto" && !step.rest.empty()) ||
            ((step.orden == "tecla" || step.orden == "pulsar" || step.orden == "soltar") && args.size() == 1) ||
            (step.orden == "pausa" && args.size() == 1 && Entero(args[0], &n) && n >= 0) ||
            (step.orden == "captura" && args.size() == 1) ||
            (step.orden == "tactil" && args.size() == 1 && (args[0] == "si" || args[0] == "no")) ||
            (step.orden == "seguidos" && args.size() == 1 && (args[0] == "si" || args[0] == "no")) ||
            (step.orden == "habilidad" && args.size() == 1 && Entero(args[0], &n) && n >= 1 &&
             n <= CQelSkillContainer::kSkillSlots) ||
            (step.orden == "mover" && (args.size() == 4 || args.size() == 5) && Entero(args[1], &n) &&
             Entero(args[3], &n)) ||
            (step.orden == "arrastrar" && args.size() == 5 && (args[0] == "izquierdo" || args[0] == "derecho") &&
             Entero(args[1], &n) && Entero(args[2], &n) && Entero(args[3], &n) && Entero(args[4], &n)) ||
            // Pressed and let go on a dialog's component (a right click on a window's slot).
            (step.orden == "arrastrar" && (args.size() == 3 || args.size() == 5) &&
             (args[0] == "izquierdo" || args[0] == "derecho") && !Entero(args[2], &n) &&
             (args.size() == 3 || (Entero(args[3], &n) && n >= 0 && Entero(args[4], &n) && n >= 0))) ||
            (step.orden == "arrastrar" && args.size() == 4 && (args[0] == "izquierdo" || args[0] == "derecho") &&
             args[2] == "objeto") ||
            // The wheel turned n notches (positive away from the user) with the pointer at a point.
            (step.orden == "rueda" && args.size() >= 3 && Entero(args.back(), &n) && n != 0) ||
            // A mouse button held at a point for some frames (a long press).
            (step.orden == "mantener" && args.size() == 4 && (args[0] == "izquierdo" || args[0] == "derecho") &&
             Entero(args[1], &n) && Entero(args[2], &n) && Entero(args[3], &n) && n >= 0) ||
            ((step.orden == "saltar" || step.orden == "esperar_objetos" || step.orden == "salir") && args.empty()) ||
            (step.orden == "respuesta" && (args.size() == 1 || args.size() == 2) && Opcode(args[0], &op) &&
             (args.size() == 1 || (Entero(args[1], &n) && n >= 1)));
        if (!bien) {
            m_strError = nombre + ":" + std::to_string(numero) + ": paso no válido: " + linea;
            m_Steps.clear();
            return false;
        }
        if (step.orden == "respuesta") {
            Opcode(args[0], &step.opcode);
            for (int j = static_cast<int>(m_Steps.size()) - 1; j >= 0 && step.desde < 0; --j)
                if (!IsWait(m_Steps[j].orden) && m_Steps[j].orden != "cuadros" && m_Steps[j].orden != "pausa")
                    step.desde = j;
        }
        m_Steps.push_back(std::move(step));
    }
    m_RepliesSince.assign(m_Steps.size(), 0);
    return true;
}

void CVyrUserScript::EscucharLog()
{
    if (m_bEscuchando)
        return;
    SDL_GetLogOutputFunction(&m_pfnPrevious, &m_pPreviousData);
    SDL_SetLogOutputFunction(LogOutput, this);
    m_bEscuchando = true;
}

void CVyrUserScript::LogOutput(void* datos, int categoria, SDL_LogPriority prioridad, const char* message)
{
    auto* self = static_cast<CVyrUserScript*>(datos);
    if (self->m_pfnPrevious)
        self->m_pfnPrevious(self->m_pPreviousData, categoria, prioridad, message);
    if (!message || std::string_view(message).starts_with(kPrefijoPropio))
        return;
    std::lock_guard<std::mutex> lock(self->m_Mutex);
    if (self->m_Lines.size() >= kKeptLines)
        self->m_Lines.pop_front();
    self->m_Lines.emplace_back(message);
    if (!std::string_view(message).starts_with(kPrefijoHistoria))
        return;
    if (self->m_Historia.size() >= kKeptLines)
        self->m_Historia.pop_front();
    self->m_Historia.emplace_back(message);
}

// Lines up to the one found are used up, so the next wait looks after it.
bool CVyrUserScript::LineSeen(const std::string& texto)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    while (!m_Lines.empty()) {
        const bool es = m_Lines.front().find(texto) != std::string::npos;
        m_Lines.pop_front();
        if (es)
            return true;
    }
    return false;
}

bool CVyrUserScript::LineEverSeen(const std::string& texto)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return std::ranges::any_of(m_Historia, [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

void CVyrUserScript::Avanzar()
{
    const std::uint64_t ahora = SDL_GetTicks();
    if (m_uiFrames++ == 0)
        m_uiComienzo = ahora;
    while (!Terminado()) {
        const SStep& step = m_Steps[m_iStep];
        if (m_uiStepSince == 0) {
            m_uiStepSince = ahora + 1; // 0 is "not begun"
            m_uiStepFrame = m_uiFrames;
            // The answers the later respuesta steps wait for are counted from this step's first frame on: a
            // drag's or a held key's answer may come while it lasts.
            for (std::size_t k = m_iStep + 1; k < m_Steps.size(); ++k)
                if (m_Steps[k].desde == static_cast<int>(m_iStep))
                    m_RepliesSince[k] = CPacketProc::GetInstance()->ReceivedCount(m_Steps[k].opcode);
        }
        const bool wait = IsWait(step.orden);
        if (wait && ahora + 1 - m_uiStepSince >= kWaitGuardMs) {
            Fail(step, "nada en " + std::to_string(kWaitGuardMs / 1000) + " s");
            return;
        }
        if (!Ejecutar(step))
            return;
        const std::uint64_t ms = ahora + 1 - m_uiStepSince;
        if (wait) {
            m_uiMsEsperando += ms;
            SDL_Log("VYR guion %s:%d hecho en %llu ms, %llu cuadros, a %llu ms", m_strName.c_str(), step.linea,
                    static_cast<unsigned long long>(ms),
                    static_cast<unsigned long long>(m_uiFrames - m_uiStepFrame),
                    static_cast<unsigned long long>(ahora - m_uiComienzo));
        } else if (step.orden == "cuadros" || step.orden == "pausa") {
            m_uiMsInFrames += ms;
        }
        m_uiStepSince = 0;
        if (++m_iStep == m_Steps.size()) {
            SDL_Log("VYR guion terminado (%zu pasos)", m_Steps.size());
            SDL_Log("VYR guion tiempos: %llu cuadros en %llu ms; %llu ms en esperas, %llu ms en cuadros fijos",
                    static_cast<unsigned long long>(m_uiFrames), static_cast<unsigned long long>(ahora - m_uiComienzo),
                    static_cast<unsigned long long>(m_uiMsEsperando), static_cast<unsigned long long>(m_uiMsInFrames));
        }
    }
}

bool CVyrUserScript::Ejecutar(const SStep& step)
{
    if (step.orden == "esperar" || step.orden == "visto") {
        if (!m_bWaitAnnounced) {
            SDL_Log("VYR guion %s:%d esperando \"%s\"", m_strName.c_str(), step.linea, step.rest.c_str());
            m_bWaitAnnounced = true;
        }
        if (!(step.orden == "esperar" ? LineSeen(step.rest) : LineEverSeen(step.rest)))
            return false;
        m_bWaitAnnounced = false;
        return true;
    }
    // Under fixed frames a pause is the frames that make its time: the clock would race them.
    if (step.orden == "cuadros" || (step.orden == "pausa" && m_fFixedFrame > 0.0f)) {
        if (m_iFramesAwaited < 0) {
            int n = 0;
            Entero(step.rest, &n);
            m_iStepFrames = step.orden == "cuadros" ? n : static_cast<int>(VyrFixedFrame_Frames(n, m_fFixedFrame));
            m_iFramesAwaited = m_iStepFrames;
        }
        if (m_iFramesAwaited-- > 0)
            return false;
        m_iFramesAwaited = -1;
        return true;
    }
    if (step.orden == "clic")
        return Clic(step);
    if (step.orden == "arrastrar")
        return Arrastrar(step);
    if (step.orden == "mantener")
        return Mantener(step);
    if (step.orden == "dedo" || step.orden == "tocar")
        return Finger(step);
    // The pointer rests there, no button pressed: what a window shows under it.
    if (step.orden == "apuntar") {
        float x = 0.0f, y = 0.0f;
        if (!PuntoDeClic(step.rest, &x, &y)) {
            Fail(step, "no hay en pantalla " + step.rest);
            return false;
        }
        SDL_Log("VYR guion %s:%d apuntar %s en (%.0f,%.0f)", m_strName.c_str(), step.linea, step.rest.c_str(), x, y);
        PushMotion(x, y);
        return true;
    }
    if (step.orden == "rueda")
        return Rueda(step);
    if (step.orden == "esperar_objetos") {
        const CIconMoveManager* drag = CIconMoveManager::GetInstance();
        return drag && drag->IsEnable();
    }
    // Counted from the first frame of the step the user did before it (or, with none, from its own): that
    // step's input is read after the frame's steps, so its answer cannot come before.
    if (step.orden == "respuesta") {
        const std::vector<std::string> args = Palabras(step.rest);
        std::uint16_t opcode = 0;
        int cuantas = 1;
        Opcode(args[0], &opcode);
        if (args.size() == 2)
            Entero(args[1], &cuantas);
        const std::uint64_t leidas = CPacketProc::GetInstance()->ReceivedCount(opcode);
        if (!m_bWaitAnnounced) {
            SDL_Log("VYR guion %s:%d esperando %s", m_strName.c_str(), step.linea, step.texto.c_str());
            m_uiRepliesBefore = step.desde >= 0 ? m_RepliesSince[m_iStep] : leidas;
            m_bWaitAnnounced = true;
        }
        if (leidas - m_uiRepliesBefore < static_cast<std::uint64_t>(cuantas))
            return false;
        m_bWaitAnnounced = false;
        return true;
    }
    if (step.orden == "pausa") {
        int ms = 0;
        Entero(step.rest, &ms);
        if (m_uiPausaHasta == 0)
            m_uiPausaHasta = SDL_GetTicks() + static_cast<std::uint64_t>(ms);
        if (SDL_GetTicks() < m_uiPausaHasta)
            return false;
        m_uiPausaHasta = 0;
        return true;
    }
    if (step.orden == "captura") {
        const char* carpeta = std::getenv("VYR_CAPTURAS");
        const bool suelto = step.rest.find('/') == std::string::npos;
        m_strCapture = suelto && carpeta && *carpeta ? std::string(carpeta) + "/" + step.rest : step.rest;
        return true;
    }
    if (step.orden == "salir")
        return Salir(step);
    SDL_Log("VYR guion %s:%d %s %s", m_strName.c_str(), step.linea, step.orden.c_str(), step.rest.c_str());
    if (step.orden == "habilidad")
        return Skill(step);
    if (step.orden == "mover")
        return Move(step);
    if (step.orden == "seguidos") {
        // Under fixed frames only, whose game time is their count: the steps after see the same frames, sooner.
        // "no" gives back the pacing the run was started with.
        const char* seguidos = std::getenv("VYR_CUADROS_SEGUIDOS");
        const bool backToBackFromStart = seguidos && std::string_view(seguidos) == "1";
        if (CQelApplication* app = CQelApplication::m_pInstance)
            app->SetBackToBackFrames(m_fFixedFrame > 0.0f && (step.rest == "si" || backToBackFromStart));
        return true;
    }
    if (step.orden == "tactil") {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->SetTouchRoutesOn(step.rest == "si");
        return true;
    }
    if (step.orden == "saltar") {
        CQelSLEventGenerator::ESCinNarrationMode();
        return true;
    }
    if (step.orden == "texto") {
        SDL_Event e{};
        e.type = SDL_EVENT_TEXT_INPUT;
        e.text.timestamp = SDL_GetTicksNS();
        e.text.windowID = Window();
        // The step's own text outlives the event's trip through the queue.
        e.text.text = step.rest.c_str();
        SDL_PushEvent(&e);
        return true;
    }
    const SDL_Keycode keyCode = SDL_GetKeyFromName(step.rest.c_str());
    if (keyCode == SDLK_UNKNOWN) {
        Fail(step, "tecla desconocida");
        return false;
    }
    if (step.orden != "soltar")
        PushKey(SDL_EVENT_KEY_DOWN, keyCode);
    if (step.orden != "pulsar")
        PushKey(SDL_EVENT_KEY_UP, keyCode);
    return true;
}

// The close a window manager sends for the window, as when the user closes
// it; the boot ends the run on it. A capture asked for in this frame is taken first.
bool CVyrUserScript::Salir(const SStep& step)
{
    if (!m_strCapture.empty())
        return false;
    SDL_Log("VYR guion %s:%d salir", m_strName.c_str(), step.linea);
    if (const char* png = std::getenv("VYR_CAPTURA"); png && *png)
        m_strCapture = png;
    SDL_Event e{};
    const SDL_WindowID sdlWindow = Window();
    e.type = sdlWindow ? SDL_EVENT_WINDOW_CLOSE_REQUESTED : SDL_EVENT_QUIT;
    e.window.timestamp = SDL_GetTicksNS();
    e.window.windowID = sdlWindow;
    SDL_PushEvent(&e);
    return true;
}

// The quick slot's key uses the skill on the avatar's target; a refusal is
// the player's message, not a fault of the script.
bool CVyrUserScript::Skill(const SStep& step)
{
    int ranura = 0;
    Entero(step.rest, &ranura);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSob* skill = avatar ? avatar->GetSkillContainer()->GetSkill(ranura - 1) : nullptr;
    CQelSobIcon* icono = skill ? skill->GetIcon() : nullptr;
    if (!icono) {
        Fail(step, "no hay habilidad en esa ranura");
        return false;
    }
    const int usada = icono->Use(avatar->GetTargetID(), 255);
    SDL_Log("VYR guion habilidad %d %s", ranura, usada ? "usada" : "rechazada");
    return true;
}

namespace vyrguion_detail {

// A place word and its slot as the drag names them: the place, the parent
// serial (the bag's for a bag's slot) and the item lying there.
struct SPlace {
    EPlace place = PLACE_NONE;
    std::uint32_t parent = 0xFFFFFFFF;
    std::uint8_t slot = 0;
    std::uint32_t item = 0xFFFFFFFF;
};

bool Place(const std::string& word, int ranura, SPlace* placeOut)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || ranura < 0 || ranura > 255)
        return false;
    CQelInventory* inventory = avatar->GetInventory();
    placeOut->slot = static_cast<std::uint8_t>(ranura);
    if (word == "equipo" && ranura < EQUIP_SLOT_TYPE_COUNT) {
        placeOut->place = PLACE_EQUIP;
        placeOut->item = inventory->GetEquipItem(ranura);
        return true;
    }
    if (word == "ranura" && ranura < CQelInventory::kBagSlots) {
        placeOut->place = PLACE_BAGSLOT;
        placeOut->item = inventory->GetBagItem(ranura);
        return true;
    }
    if (word.size() == 6 && word.rfind("bolsa", 0) == 0 && word[5] >= '0' && word[5] <= '4') {
        placeOut->place = PLACE_BAGCHILD;
        placeOut->parent = inventory->GetBagItem(word[5] - '0');
        auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(placeOut->parent));
        if (!bag)
            return false;
        placeOut->item = bag->GetChildSerial(ranura);
        return true;
    }
    return false;
}

} // namespace vyrguion_detail

// The drag's own two calls: a refusal is the player's message, not a fault of the script.
bool CVyrUserScript::Move(const SStep& step)
{
    const std::vector<std::string> args = Palabras(step.rest);
    int desde = 0, hasta = 0, cuenta = 0;
    vyrguion_detail::SPlace origen, destino;
    if (args.size() < 4 || !Entero(args[1], &desde) || !Entero(args[3], &hasta) ||
        !vyrguion_detail::Place(args[0], desde, &origen) || !vyrguion_detail::Place(args[2], hasta, &destino)) {
        Fail(step, "lugares no válidos: " + step.rest);
        return false;
    }
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(origen.item));
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (!item || !drag) {
        Fail(step, "no hay objeto en " + args[0] + " " + args[1]);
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
bool CVyrUserScript::Clic(const SStep& step)
{
    const std::string_view ctrl = "ctrl ";
    const bool conControl = step.rest.starts_with(ctrl);
    // Let go a frame after the release, once the release has been read.
    if (m_bControlPending) {
        SDL_SetModState(static_cast<SDL_Keymod>(m_uiModBefore));
        m_bControlPending = false;
        return true;
    }
    if (m_bReleasePending) {
        PushMouse(SDL_EVENT_MOUSE_BUTTON_UP, m_fReleaseX, m_fReleaseY);
        m_bReleasePending = false;
        m_bControlPending = conControl;
        return !conControl;
    }
    const std::string donde = conControl ? Recortar(step.rest.substr(ctrl.size())) : step.rest;
    // A click on a thing that is still loading waits until it shows, so it is never a click on nothing.
    if (ObjectNotShownYet(donde))
        return false;
    if (!PuntoDeClic(donde, &m_fReleaseX, &m_fReleaseY)) {
        Fail(step, "no hay en pantalla " + donde);
        return false;
    }
    SDL_Log("VYR guion %s:%d clic %s en (%.0f,%.0f)", m_strName.c_str(), step.linea, step.rest.c_str(), m_fReleaseX,
            m_fReleaseY);
    if (conControl) {
        m_uiModBefore = SDL_GetModState();
        SDL_SetModState(static_cast<SDL_Keymod>(m_uiModBefore | SDL_KMOD_LCTRL));
    }
    PushMotion(m_fReleaseX, m_fReleaseY);
    PushMouse(SDL_EVENT_MOUSE_BUTTON_DOWN, m_fReleaseX, m_fReleaseY);
    m_bReleasePending = true;
    return false;
}

// A drag with either button: pressed at the first point, moved a step a
// frame to the second, released there. On a component it is pressed and
// released in place.
bool CVyrUserScript::Arrastrar(const SStep& step)
{
    constexpr int kSteps = 10;
    const std::vector<std::string> args = Palabras(step.rest);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const bool enComponente = !Entero(args[2], &y0);
    if (!enComponente) {
        Entero(args[1], &x0);
        Entero(args[3], &x1);
        Entero(args[4], &y1);
    } else if (m_iDrag == 0) {
        // Found once, at the press: the release stays where the press was even if the window moves.
        float x = 0.0f, y = 0.0f;
        if (!PuntoDeClic(step.rest.substr(step.rest.find_first_of(" \t")), &x, &y)) {
            Fail(step, "no hay en pantalla " + step.rest);
            return false;
        }
        m_iDragX = static_cast<int>(x);
        m_iDragY = static_cast<int>(y);
    }
    if (enComponente) {
        x0 = x1 = m_iDragX;
        y0 = y1 = m_iDragY;
    }
    const Uint8 boton = args[0] == "derecho" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    const int i = m_iDrag++;
    if (i == 0) {
        SDL_Log("VYR guion %s:%d arrastrar %s", m_strName.c_str(), step.linea, step.rest.c_str());
        PushMotion(static_cast<float>(x0), static_cast<float>(y0));
        PushMouse(SDL_EVENT_MOUSE_BUTTON_DOWN, static_cast<float>(x0), static_cast<float>(y0), boton);
        return false;
    }
    const float t = static_cast<float>(std::min(i, kSteps)) / kSteps;
    const float x = static_cast<float>(x0) + t * static_cast<float>(x1 - x0);
    const float y = static_cast<float>(y0) + t * static_cast<float>(y1 - y0);
    if (i <= kSteps) {
        PushMotion(x, y);
        return false;
    }
    PushMouse(SDL_EVENT_MOUSE_BUTTON_UP, x, y, boton);
    m_iDrag = 0;
    return true;
}

// One event a notch, as a wheel gives them: a list scrolls a line for each.
bool CVyrUserScript::Rueda(const SStep& step)
{
    const std::string& rest = step.rest;
    const auto fin = rest.find_last_of(" \t");
    const std::string donde = Recortar(rest.substr(0, fin));
    int muescas = 0;
    Entero(rest.substr(fin + 1), &muescas);
    float x = 0.0f, y = 0.0f;
    if (!PuntoDeClic(donde, &x, &y)) {
        Fail(step, "no hay en pantalla " + donde);
        return false;
    }
    SDL_Log("VYR guion %s:%d rueda %s en (%.0f,%.0f)", m_strName.c_str(), step.linea, rest.c_str(), x, y);
    PushMotion(x, y);
    for (int i = 0; i < std::abs(muescas); ++i)
        PushWheel(x, y, muescas > 0 ? 1.0f : -1.0f);
    return true;
}

bool CVyrUserScript::Mantener(const SStep& step)
{
    const std::vector<std::string> args = Palabras(step.rest);
    int x = 0, y = 0, frames = 0;
    Entero(args[1], &x);
    Entero(args[2], &y);
    Entero(args[3], &frames);
    const Uint8 boton = args[0] == "derecho" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    const int i = m_iDrag++;
    if (i == 0) {
        SDL_Log("VYR guion %s:%d mantener %s", m_strName.c_str(), step.linea, step.rest.c_str());
        PushMotion(static_cast<float>(x), static_cast<float>(y));
        PushMouse(SDL_EVENT_MOUSE_BUTTON_DOWN, static_cast<float>(x), static_cast<float>(y), boton);
        return false;
    }
    if (i <= frames)
        return false;
    PushMouse(SDL_EVENT_MOUSE_BUTTON_UP, static_cast<float>(x), static_cast<float>(y), boton);
    m_iDrag = 0;
    return true;
}

// The held finger lands on its first step, moves on the next ones and lifts
// on "arriba"; a tap is another finger, down in one frame and up in the next,
// so it can come while the first one is held.
bool CVyrUserScript::Finger(const SStep& step)
{
    constexpr SDL_FingerID kSostenido = 1, kToque = 2;
    const std::vector<std::string> args = Palabras(step.rest);
    if (step.orden == "tocar" && m_bTouchPending) {
        PushFinger(SDL_EVENT_FINGER_UP, kToque, m_fToqueX, m_fToqueY);
        m_bTouchPending = false;
        return true;
    }
    SDL_Log("VYR guion %s:%d %s %s", m_strName.c_str(), step.linea, step.orden.c_str(), step.rest.c_str());
    if (args.size() == 1) {
        if (m_bFingerDown)
            PushFinger(SDL_EVENT_FINGER_UP, kSostenido, m_fFingerX, m_fFingerY);
        m_bFingerDown = false;
        return true;
    }
    int x = 0, y = 0;
    Entero(args[0], &x);
    Entero(args[1], &y);
    if (step.orden == "tocar") {
        m_fToqueX = static_cast<float>(x);
        m_fToqueY = static_cast<float>(y);
        PushFinger(SDL_EVENT_FINGER_DOWN, kToque, m_fToqueX, m_fToqueY);
        m_bTouchPending = true;
        return false;
    }
    m_fFingerX = static_cast<float>(x);
    m_fFingerY = static_cast<float>(y);
    PushFinger(m_bFingerDown ? SDL_EVENT_FINGER_MOTION : SDL_EVENT_FINGER_DOWN, kSostenido, m_fFingerX, m_fFingerY);
    m_bFingerDown = true;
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

bool CVyrUserScript::ObjectNotShownYet(const std::string& rest) const
{
    const std::vector<std::string> args = Palabras(rest);
    if ((args.size() != 2 && args.size() != 3) || args[0] != "objeto")
        return false;
    char* end = nullptr;
    const auto serial = static_cast<std::uint32_t>(std::strtoul(args[1].c_str(), &end, 0));
    CQelSob* sob = end && *end == '\0' ? CQelSobManager::Find(serial) : nullptr;
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    CQelPLEntity* shown = proxy ? proxy->GetPLMainEntity() : nullptr;
    return shown && sob->IsVisible() && !shown->IsVisible(0);
}

bool CVyrUserScript::PuntoDeClic(const std::string& rest, float* x, float* y) const
{
    std::vector<std::string> args = Palabras(rest);
    // A button by its text: no component has a name with a space, so it is looked for by what it shows.
    if (std::string dialog, texto; ButtonByText(rest, &dialog, &texto))
        args = {dialog, texto};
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
            const gui::CButton* cell = shop->MobileCellOf(serial);
            if (!cell)
                return false;
            const CRectangle r = cell->GetScreenRect();
            *x = static_cast<float>(r.left + r.right) / 2.0f;
            *y = static_cast<float>(r.top + r.bottom) / 2.0f;
            return true;
        }
        const auto cellIn = [&](CQelPLGui* shown) {
            const auto* bag = dynamic_cast<CBagBaseGui*>(shown);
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
        };
        // "bolsas": whichever bag window shows it, for an item the earlier roads may have moved between bags.
        if (args[0] == "bolsas") {
            for (int bagId = DIALOG_BAG_FIRST; dialogs && bagId <= DIALOG_BAG_LAST; ++bagId)
                if (cellIn(dialogs->GetDialog(bagId)))
                    return true;
            return false;
        }
        return cellIn(window);
    }
    int px = 0, py = 0;
    if (Entero(args[0], &px) && Entero(args[1], &py)) {
        *x = static_cast<float>(px);
        *y = static_cast<float>(py);
        return true;
    }
    CQelPLGuiManager* manager = CQelPLGuiManager::GetInstance();
    const std::string& nombre = args[1];
    const auto shown = [&nombre](CQelPLGui* dialog) -> gui::CComponent* {
        gui::CComponent* componente = dialog ? dialog->GetComponent(nombre) : nullptr;
        // Rows a window makes without names of their own (a popup menu's), by the text they show.
        if (!componente && dialog && dialog->GetRoot()) {
            wchar_t* texto = Qel_MB2WC(nombre.c_str());
            componente = cvyrguionusuario_detail::ButtonShowing(dialog->GetRoot(), texto ? texto : L"");
            Qel_CleanUpHeapStringW(texto);
        }
        return componente && componente->IsVisibleTruly() ? componente : nullptr;
    };
    CQelPLGui* dialog = manager ? manager->FindPLGui(args[0].c_str()) : nullptr;
    // The side icons and their views, which the side icon bar keeps by their names.
    if (!dialog && CSideIconGui::s_pSideIconGui)
        dialog = CSideIconGui::s_pSideIconGui->FindByName(args[0]);
    gui::CComponent* componente = shown(dialog);
    // A window made again while one of its name stands (a message box over another) goes by its name and
    // a counter: the first of them that shows the component.
    for (int copia = 0; !componente && dialog; ++copia)
        componente = shown(dialog = manager->FindPLGui((args[0] + "_" + std::to_string(copia)).c_str()));
    // Windows without a name of their own (the bag windows) by their number in the dialog manager.
    int id = 0;
    if (!componente && Entero(args[0], &id))
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            componente = shown(dialogs->GetDialog(id));
    if (!componente)
        return false;
    // A window drawn at a scale of its own shows the component away from its layout place: the point
    // goes where it is drawn, as the pointer would find it.
    const gui::CComponent* window = componente;
    while (window->GetParent() && window->GetParent() != manager->GetGuiManager())
        window = window->GetParent();
    const float scale = window->m_fEscala;
    const CRectangle origin = window->GetScreenRect();
    const auto drawn = [&](float* px, float* py) {
        if (scale == 1.0f)
            return;
        *px = static_cast<float>(origin.left) + (*px - static_cast<float>(origin.left)) * scale;
        *py = static_cast<float>(origin.top) + (*py - static_cast<float>(origin.top)) * scale;
    };
    const CRectangle r = componente->GetScreenRect();
    // A point that far from the component's corner: a cell the component draws itself (a slot bar), or
    // an icon that follows it. It must lie on the screen.
    if (args.size() == 4) {
        int dx = 0, dy = 0;
        Entero(args[2], &dx);
        Entero(args[3], &dy);
        const gui::CComponent* screen = manager->GetGuiManager();
        if (!screen || r.left + dx >= screen->GetWidth() || r.top + dy >= screen->GetHeight())
            return false;
        *x = static_cast<float>(r.left + dx);
        *y = static_cast<float>(r.top + dy);
        drawn(x, y);
        return true;
    }
    *x = static_cast<float>(r.left + r.right) / 2.0f;
    *y = static_cast<float>(r.top + r.bottom) / 2.0f;
    drawn(x, y);
    return true;
}

// A step that cannot be done ends the script: what follows assumes it was.
void CVyrUserScript::Fail(const SStep& step, const std::string& reason)
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR guion %s:%d: %s; el guion se detiene", m_strName.c_str(),
                 step.linea, reason.c_str());
    m_bDetenido = true;
    m_strStopReason = reason;
}

std::string CVyrUserScript::Pending() const
{
    if (Completo())
        return {};
    const SStep& step = m_Steps[m_iStep];
    const std::string donde = m_strName + ":" + std::to_string(step.linea) + ": " + step.texto;
    if (m_bDetenido)
        return donde + " (se detuvo: " + m_strStopReason + ")";
    if (step.orden == "esperar")
        return donde + " (esperaba una línea con \"" + step.rest + "\")";
    if (step.orden == "visto")
        return donde + " (esperaba una línea VYR con \"" + step.rest + "\")";
    if (step.orden == "esperar_objetos")
        return donde + " (esperaba la respuesta del servidor a un objeto)";
    if (step.orden == "respuesta")
        return donde + " (esperaba esa respuesta del servidor)";
    if (m_iFramesAwaited >= 0)
        return donde + " (quedaban " + std::to_string(m_iFramesAwaited + 1) + " de " +
               std::to_string(m_iStepFrames) + " cuadros)";
    return donde;
}

std::string CVyrUserScript::TakeCapture()
{
    std::string png;
    png.swap(m_strCapture);
    return png;
}

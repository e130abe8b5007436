// The download driver. The main thread keeps the screen alive in 0.05 s
// steps (Bombear) and runs every screen change queued by the engine threads.
// Without video the screen becomes progress lines on standard error, and the
// question and the retry are answered on standard input; with neither a
// window nor a terminal a failed run is retried a few times, then given up.
// A window close, SIGINT, SIGTERM or the run's deadline stops it at once.
#include "port/download/DescargarDatosIos.h"
#include "port/download/DownloadSettings.h"
#include "port/download/DescargarDatos.h"
#include "port/download/RedIos.h"
#include "port/download/RutasIos.h"
#include "port/download/VyrDescargaVC.h"
#include "port/basics/VyrCapturePath.h"
#include "port/basics/VyrExit.h"
#include <SDL3/SDL.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <future>
#include <mutex>
#include <poll.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vyr {

namespace descargardatosios_detail {

constexpr double kPumpStep = 0.05;
// Without anyone to press retry, a failed attempt is tried again after this
// pause, as many times as a file is.
constexpr double kPauseWithoutAnswer = 1.0;

// A window close, a signal or the run's deadline: the driver stops.
bool Finish()
{
    return VyrExit_Requested() || VyrExit_DeadlinePassed();
}

bool IsMainThread()
{
    return ::syscall(SYS_gettid) == ::getpid();
}

// The main queue: blocks queued from any thread, run by Bombear.
class MainQueue
{
public:
    void Push(std::function<void()> bloque)
    {
        {
            std::lock_guard<std::mutex> l(mutex_);
            blocks_.push_back(std::move(bloque));
        }
        signal_.notify_one();
    }
    // The engine's end: the waiting pump returns at once, not at its step's end.
    void Wake()
    {
        {
            std::lock_guard<std::mutex> l(mutex_);
            wakes_ = true;
        }
        signal_.notify_one();
    }
    void Rearm()
    {
        std::lock_guard<std::mutex> l(mutex_);
        wakes_ = false;
    }
    bool Wakes()
    {
        std::lock_guard<std::mutex> l(mutex_);
        return wakes_;
    }
    // Until a block is queued, the engine ended or the time is up.
    void Wait(std::chrono::steady_clock::time_point until)
    {
        std::unique_lock<std::mutex> l(mutex_);
        signal_.wait_until(l, until, [this] { return wakes_ || !blocks_.empty(); });
    }
    bool Run()
    {
        std::vector<std::function<void()>> taken;
        {
            std::lock_guard<std::mutex> l(mutex_);
            taken.swap(blocks_);
        }
        for (auto& b : taken)
            b();
        return !taken.empty();
    }

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    std::vector<std::function<void()>> blocks_;
    bool wakes_ = false;
};

// A line typed on standard input, read without blocking.
class LineInput
{
public:
    // 1 a line was read into linea, 0 nothing yet, -1 end of input.
    int Try(std::string& linea)
    {
        if (fin_)
            return -1;
        pollfd p{0, POLLIN, 0};
        while (::poll(&p, 1, 0) > 0) {
            char c;
            const ssize_t n = ::read(0, &c, 1);
            if (n <= 0) {
                fin_ = true;
                return -1;
            }
            if (c == '\n') {
                linea = std::move(partial_);
                partial_.clear();
                return 1;
            }
            partial_ += c;
        }
        return 0;
    }

    bool Finished() const { return fin_; }
    // Something (a byte or the end) can be read now.
    bool Legible() const
    {
        pollfd p{0, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    std::string partial_;
    bool fin_ = false;
};

struct Screen {
    VyrDescargaVC vc;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool video = false;
    // A window nobody sees (SDL's offscreen and dummy drivers).
    bool invisible = false;
    bool startVideo = false;
    bool screenSaverEnabled = false;
    MainQueue tail;
    LineInput lineInput;
    std::string lastLine;
    // Without video: what an answer typed on standard input means now.
    std::function<void(int)> textAnswer;
    // With video: the question on screen waiting for the player's choice.
    std::shared_ptr<std::promise<bool>> pendingQuestion;

    bool Abrir()
    {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
                return false;
            startVideo = true;
        }
        // Placed by the window manager, never at a fixed corner where its frame would be off the screen.
        const SDL_PropertiesID props = SDL_CreateProperties();
        SDL_SetStringProperty(props, SDL_PROP_WINDOW_CREATE_TITLE_STRING, "Vyr");
        SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_X_NUMBER, SDL_WINDOWPOS_UNDEFINED);
        SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_Y_NUMBER, SDL_WINDOWPOS_UNDEFINED);
        SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_WIDTH_NUMBER, 1280);
        SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_HEIGHT_NUMBER, 720);
        window = SDL_CreateWindowWithProperties(props);
        SDL_DestroyProperties(props);
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool noVideo = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
        // A window nobody can see is not drawn: no renderer (and no GPU
        // context brought up and torn down) for it. Its captures draw on their own.
        if (window && !noVideo)
            renderer = SDL_CreateRenderer(window, nullptr);
        if (window && !noVideo && !renderer)
            renderer = SDL_CreateRenderer(window, "software");
        if (!window || (!noVideo && !renderer)) {
            Cerrar();
            return false;
        }
        video = true;
        invisible = noVideo;
        screenSaverEnabled = SDL_ScreenSaverEnabled();
        SDL_DisableScreenSaver();
        SDL_ShowWindow(window);
        return true;
    }

    // The screen as it ends, for a headless run that keeps one PNG per screen.
    void Capture()
    {
        const std::string ruta = VyrCapturePath("download");
        if (ruta.empty() || !video || !invisible)
            return;
        const bool ok = vc.SavePng(ruta, 1280, 720);
        SystemLog((ok ? "VYR shot " : "VYR shot failed ") + ruta);
    }

    void Cerrar()
    {
        if (video && screenSaverEnabled)
            SDL_EnableScreenSaver();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        renderer = nullptr;
        window = nullptr;
        if (startVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        startVideo = false;
        video = false;
        invisible = false;
    }

    void Draw()
    {
        if (!video || !renderer)
            return;
        int w = 0, h = 0;
        SDL_GetRenderOutputSize(renderer, &w, &h);
        vc.Draw(renderer, w, h);
        SDL_RenderPresent(renderer);
    }

    // The text stand-in for the screen: one line per change.
    void TextLine()
    {
        if (video && !invisible)
            return;
        char pct[32];
        std::snprintf(pct, sizeof pct, "%.1f %%", vc.barra.progreso * 100.0f);
        std::string linea = "VYR DESCARGA [" + std::string(pct) + "] " + vc.titulo.texto;
        if (!vc.detalle.texto.empty())
            linea += " - " + vc.detalle.texto;
        if (linea != lastLine)
            std::fprintf(stderr, "%s\n", linea.c_str());
        lastLine = linea;
    }

    // A question nobody will answer now is answered no.
    void AbandonQuestion()
    {
        if (pendingQuestion) {
            pendingQuestion->set_value(false);
            pendingQuestion.reset();
        }
        if (textAnswer) {
            auto f = textAnswer;
            f(0);
        }
    }

    // Runs the main queue and the events once, until something was handled
    // or the time is up.
    void Bombear(double seconds)
    {
        const auto deadline =
            std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        for (;;) {
            bool any = tail.Run();
            if (video) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    if (e.type == SDL_EVENT_QUIT || e.type == SDL_EVENT_WINDOW_CLOSE_REQUESTED)
                        VyrExit_Request(0);
                    any = vc.HandleEvent(e) || any;
                }
                if (pendingQuestion && !vc.Asking()) {
                    pendingQuestion->set_value(vc.Answer() == 1);
                    pendingQuestion.reset();
                }
            }
            if ((!video || invisible) && textAnswer) {
                std::string linea;
                const int r = lineInput.Try(linea);
                if (r != 0) {
                    auto f = textAnswer;
                    f(r > 0 && !linea.empty() &&
                              (linea[0] == 'd' || linea[0] == 'D' || linea[0] == 's' || linea[0] == 'S')
                          ? 1
                          : (r > 0 ? 2 : 0));
                    any = true;
                }
            }
            if (Finish())
                AbandonQuestion();
            const auto nowMs = std::chrono::steady_clock::now();
            if (any || tail.Wakes() || Finish() || nowMs >= deadline) {
                Draw();
                return;
            }
            // Events are looked at every 5 ms; a queued block or the engine's end wakes it sooner.
            tail.Wait(std::min(deadline, nowMs + std::chrono::milliseconds(5)));
        }
    }
};

std::string ValidUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        if (extra == 4 || s.size() - i <= extra)
            return {};
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return {};
        i += extra + 1;
    }
    return s;
}

bool Confirmar(Screen& p, std::atomic<bool>& accepted, int64_t bytes)
{
    if (accepted.load())
        return true;
    if (!RedCara())
        return true;
    auto pledge = std::make_shared<std::promise<bool>>();
    std::future<bool> choice = pledge->get_future();
    char message[200];
    std::snprintf(message, sizeof message,
                  "Faltan %.1f GB de datos del juego y no estás en WiFi. ¿Descargar con datos móviles?",
                  double(bytes) / double(1ull << 30));
    const std::string texto = message;
    p.tail.Push([&p, pledge, texto] {
        if (p.video && !p.invisible) {
            p.vc.Preguntar("Descarga grande", texto);
            p.pendingQuestion = pledge;
        } else {
            std::fprintf(stderr, "VYR DESCARGA Descarga grande: %s [d = Descargar, e = Esperar WiFi]\n", texto.c_str());
            p.textAnswer = [&p, pledge](int r) {
                p.textAnswer = nullptr;
                pledge->set_value(r == 1);
            };
        }
    });
    const bool si = choice.get();
    if (si)
        accepted.store(true);
    return si;
}

} // namespace descargardatosios_detail

bool RedCara()
{
    const char* v = std::getenv("VYR_LIMITED_NETWORK");
    return v && std::string(v) == "1";
}

bool DescargarDatosIos(const std::string& carpeta, bool* closedOnFailure, const std::string& fontFile)
{
    using namespace descargardatosios_detail;
    if (closedOnFailure)
        *closedOnFailure = false;
    if (!IsMainThread()) {
        SystemLog("VYR DESCARGA DescargarDatosIos debe llamarse desde el hilo principal");
        return false;
    }
    if (!ExcluirDeRespaldo(carpeta))
        SystemLog("VYR DESCARGA no se pudo excluir " + carpeta + " del respaldo");

    Screen p;
    p.vc.viewDidLoad();
    if (!fontFile.empty() && !p.vc.UseFont(fontFile))
        SystemLog("VYR DESCARGA " + fontFile + " is no font face; the debug font is used");
    if (!p.Abrir())
        SystemLog("VYR DESCARGA no video: the progress goes to the error output");
    RedIos red;
    red.Red().cancelar = Finish;
    std::atomic<bool> accepted{false};
    int unanswered = 0;

    for (;;) {
        // Departure [download-ends-on-quit]: a window close or a quit signal ends the download and
        // the call answers false, so the program can end cleanly in this phase too.
        if (Finish()) {
            SystemLog("VYR DESCARGA interrupted: quit asked");
            p.Cerrar();
            return false;
        }
        p.vc.reintentar.hidden = true;
        p.vc.pulsado = false;
        OpcionesDescarga op;
        op.carpeta = carpeta;
        op.urlBase = ServerDataUrl();
        op.hilos = 6;
        op.intentos = 8;
        op.progreso = [&p](const ProgresoDescarga& progress) {
            p.tail.Push([&p, progress] {
                if (!progress.titulo.empty())
                    p.vc.titulo.texto = progress.titulo;
                p.vc.detalle.texto = progress.detalle;
                p.vc.barra.progreso = float(progress.milesimas) / 1000.0f;
                p.TextLine();
            });
        };
        op.registro = [](const std::string& linea) { SystemLog("VYR DESCARGA " + linea); };
        op.confirmar = [&p, &accepted](int64_t bytes) { return Confirmar(p, accepted, bytes); };
        op.cancelar = Finish;

        ResultadoDescarga result;
        std::atomic<bool> done{false};
        p.tail.Rearm();
        std::thread motor([&] {
            result = DescargarDatos(red, op);
            done.store(true);
            p.tail.Wake();
        });
        while (!done.load())
            p.Bombear(kPumpStep);
        motor.join();
        p.Bombear(kPumpStep);
        p.tail.Rearm();

        if (result.ok) {
            char linea[512];
            std::snprintf(linea, sizeof linea, "VYR DESCARGA OK version=%s sinRed=%d bajados=%lld",
                          result.version.c_str(), result.sinRed ? 1 : 0,
                          static_cast<long long>(result.bajados));
            SystemLog(linea);
            break;
        }
        if (Finish()) {
            SystemLog("VYR DESCARGA interrupted: quit asked");
            p.Cerrar();
            return false;
        }
        p.vc.titulo.texto = "No se pudieron descargar los datos";
        p.vc.detalle.texto = ValidUtf8(result.error);
        // Departure [download-failure-names-place]: under the engine's error the screen names what the
        // player can change: the folder a refused write was for, or the data server's address and the
        // settings that give it; the error alone named neither.
        if (!p.vc.detalle.texto.empty() && !result.cancelado)
            p.vc.detalle.texto += result.errorLocal ? "\nCarpeta de datos: " + ValidUtf8(carpeta)
                                                    : "\nServidor de datos: " + ValidUtf8(op.urlBase) +
                                                          " (lo dan VYR_DATA_URL o urlDatos en [Descarga] de vyr.ini)";
        p.vc.reintentar.hidden = false;
        p.TextLine();
        // Without a visible window, a line already waiting on a standard input that is no terminal is
        // the retry; its end, or nothing there at all, means nobody can press
        // retry: try again a few times, then give up.
        // Departure [download-gives-up-unattended]: with nobody able to press retry the download is
        // tried again a few times and then given up with a failure, where waiting for the button would
        // leave a run without video or input hanging for ever.
        bool nobody = false;
        if (!p.video || p.invisible) {
            if (!::isatty(0) && !p.lineInput.Finished()) {
                std::string linea;
                const int r = p.lineInput.Legible() ? p.lineInput.Try(linea) : -1;
                if (r > 0)
                    continue;
                nobody = r < 0 || p.lineInput.Finished();
            }
            nobody = nobody || p.lineInput.Finished();
        }
        if (nobody) {
            ++unanswered;
            std::string reason = result.error;
            for (char& c : reason)
                if (c == '\n')
                    c = ' ';
            if (result.errorLocal || unanswered >= op.intentos) {
                SystemLog("VYR DESCARGA no more retries after " + std::to_string(unanswered) +
                          (unanswered == 1 ? " try: " : " tries: ") + reason);
                p.Capture();
                p.Cerrar();
                return false;
            }
            SystemLog("VYR DESCARGA retry " + std::to_string(unanswered) + " of " +
                            std::to_string(op.intentos - 1) + " in 1 s: " + reason);
            const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPauseWithoutAnswer);
            while (!Finish() && std::chrono::steady_clock::now() < fin)
                p.Bombear(kPumpStep);
            continue;
        }
        if (!p.video || p.invisible) {
            std::fprintf(stderr, "VYR DESCARGA Reintentar: pulsa Intro\n");
            p.textAnswer = [&p](int) {
                p.textAnswer = nullptr;
                p.vc.tocado();
            };
        } else
            SystemLog("VYR DESCARGA failure on screen, waiting for Reintentar");
        while (!p.vc.pulsado && !Finish())
            p.Bombear(kPumpStep);
        if (!p.vc.pulsado && VyrExit_Requested() && VyrExit_Signal() == 0 && closedOnFailure) {
            // Departure [closed-failure-fails]: a window closed on the failure screen ends a run that
            // could not get its data, which is no clean end.
            SystemLog("VYR DESCARGA window closed after the failure");
            *closedOnFailure = true;
            p.Cerrar();
            return false;
        }
    }
    p.Capture();
    p.Cerrar();
    return true;
}

FailureChoice ShowFailureScreen(const FailureScreen& screen)
{
    using namespace descargardatosios_detail;
    Screen p;
    p.vc.viewDidLoad();
    if (!screen.fontFile.empty() && !p.vc.UseFont(screen.fontFile))
        SystemLog("VYR failure screen: " + screen.fontFile + " is no font face; the debug font is used");
    p.vc.titulo.texto = ValidUtf8(screen.title);
    p.vc.detalle.texto = ValidUtf8(screen.text);
    p.vc.barra.track = p.vc.background;
    p.vc.reintentar.titulo = screen.fetchAgain;
    p.vc.reintentar.hidden = screen.fetchAgain.empty();
    p.vc.quit.hidden = false;
    const bool opened = p.Abrir();
    const bool terminal = !opened || p.invisible;
    if (terminal)
        p.vc.LayOut(screen.width, screen.height);
    if (screen.shown)
        screen.shown(p.vc);
    p.Draw();
    const std::string offered =
        (screen.fetchAgain.empty() ? std::string() : screen.fetchAgain + " or ") + p.vc.quit.titulo;
    // Through the log the scripted user reads.
    SDL_Log("VYR failure screen waits: %s", offered.c_str());
    if (terminal && screen.fetchAgain.empty())
        std::fprintf(stderr, "VYR %s: escribe s y pulsa Intro\n", p.vc.quit.titulo.c_str());
    else if (terminal)
        std::fprintf(stderr, "VYR %s: pulsa Intro; %s: escribe s y pulsa Intro\n", screen.fetchAgain.c_str(),
                     p.vc.quit.titulo.c_str());
    FailureChoice choice = FailureChoice::Quit;
    for (;;) {
        if (Finish())
            break;
        // The scripted user's events first, so the pump that follows hands them to the screen.
        const bool answerable = screen.step && screen.step();
        p.Bombear(kPumpStep);
        if (p.vc.pulsado) {
            choice = FailureChoice::FetchAgain;
            break;
        }
        if (p.vc.quitPressed)
            break;
        if (!terminal)
            continue;
        std::string linea;
        const int r = p.lineInput.Try(linea);
        if (r > 0 && linea.empty() && !screen.fetchAgain.empty()) {
            choice = FailureChoice::FetchAgain;
            break;
        }
        if (r > 0 && !linea.empty() && (linea[0] == 's' || linea[0] == 'S'))
            break;
        if (r < 0 && !answerable) {
            SDL_Log("VYR failure screen: nobody can answer; %s", p.vc.quit.titulo.c_str());
            break;
        }
    }
    SDL_Log("VYR failure screen chose: %s",
            (choice == FailureChoice::FetchAgain ? screen.fetchAgain : p.vc.quit.titulo).c_str());
    p.Cerrar();
    return choice;
}

} // namespace vyr

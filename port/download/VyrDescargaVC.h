// The download progress screen: headline, bar, detail text and a retry
// button, plus the costly-network question, drawn with SDL's renderer.
#pragma once
#include <SDL3/SDL.h>
#include <memory>
#include <string>

namespace vyr {

class DownloadText;

struct Label {
    std::string texto;
    float tamano = 14;
    bool negrita = false;
    SDL_Color color{255, 255, 255, 255};
};

struct ProgressBar {
    float progreso = 0;
    SDL_Color tint{255, 140, 20, 255};
    SDL_Color track{58, 63, 85, 255};
};

struct Boton {
    std::string titulo;
    float tamano = 18;
    SDL_Color color{255, 140, 20, 255};
    bool hidden = true;
    SDL_FRect frame{};
};

class VyrDescargaVC
{
public:
    static constexpr int kLandscapeOrientations = 24;

    int supportedInterfaceOrientations() const { return kLandscapeOrientations; }
    bool prefersStatusBarHidden() const { return true; }
    Label etiqueta(float tamano, bool negrita, SDL_Color color) const;
    void viewDidLoad();
    void tocado();

    // The costly-network question; Answer gives -1 until the player
    // picks: 1 "Descargar", 0 "Esperar WiFi".
    void Preguntar(const std::string& titulo, const std::string& message);
    int Answer() const { return answer_; }
    bool Asking() const { return asking_; }

    void Draw(SDL_Renderer* r, int ancho, int alto);
    // Handles a tap, click or key; true when the screen changed.
    bool HandleEvent(const SDL_Event& e);
    // Draws the screen without a display and writes it as a PNG.
    bool SavePng(const std::string& ruta, int ancho, int alto);
    // Draws it without a display and keeps nothing: where its buttons are, for a screen nobody sees.
    bool LayOut(int ancho, int alto);
    // Texts in this font face from here on, accented letters whole; false (and the debug font kept)
    // when the file is no face.
    bool UseFont(const std::string& fontFile);
    bool HasFont() const { return text_ != nullptr; }

    SDL_Color background{10, 13, 24, 255};
    Label titulo;
    Label detalle;
    ProgressBar barra;
    Boton reintentar;
    bool pulsado = false;
    // A second way out beside the retry, hidden unless a screen offers it; Escape chooses it too.
    Boton quit;
    bool quitPressed = false;

    // Where the bar was last drawn (for tests and hit checks).
    SDL_FRect barFrame{};

private:
    using Canvas = std::unique_ptr<SDL_Surface, decltype(&SDL_DestroySurface)>;
    // The screen drawn into a surface of its own; null when SDL makes none.
    Canvas DrawOffscreen(int ancho, int alto);
    void DrawQuestion(SDL_Renderer* r, int ancho, int alto);

    // The size of the last drawing: a touch comes as a share of the window and is placed on it.
    float drawnWidth_ = 0;
    float drawnHeight_ = 0;
    bool asking_ = false;
    int answer_ = -1;
    Label questionTitle_;
    Label questionText_;
    Boton yesButton_;
    Boton noButton_;
    std::shared_ptr<DownloadText> text_;
};

// Debug text shows ASCII only: accented Latin letters lose their accents.
std::string VisibleText(const std::string& utf8);
bool WriteDownloadPng(const std::string& ruta, int ancho, int alto, const void* rgba, int step);

} // namespace vyr

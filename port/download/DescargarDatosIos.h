// The boot's download driver: the progress screen, the engine on a thread of
// its own, the costly-network question and the retry loop.
#pragma once
#include <functional>
#include <string>

namespace vyr {

class VyrDescargaVC;

// A failure the player answers on a screen of the download's kind: fetch the data again, or quit.
struct FailureScreen {
    std::string title;
    std::string text;
    // The fetch-again button's caption; empty when it is not offered.
    std::string fetchAgain;
    // A font face with the accented letters; empty or unreadable, the debug font.
    std::string fontFile;
    // The size a screen nobody sees is laid out at: where a scripted click meets its buttons.
    int width = 1024;
    int height = 768;
    // Once, as the screen is first laid out (a picture of it).
    std::function<void(VyrDescargaVC&)> shown;
    // At every turn while it waits; true while something other than the terminal (a scripted user) may
    // still answer.
    std::function<bool()> step;
};

enum class FailureChoice { FetchAgain, Quit };

// Waits for the choice: a button, Enter (fetch again) or Escape (quit) in the window; without one, a
// line on the terminal (an empty one fetches again, "s" quits). A run asked to end, or one without a
// window whose terminal input has ended and that nothing else may answer, quits.
FailureChoice ShowFailureScreen(const FailureScreen& screen);

// True once the data folder is usable; false off the main thread, when the
// run is asked to end, or when nobody can press retry and the attempts are spent.
// `closedOnFailure`, when given, says whether the player closed the window while
// it showed a failure: the run ends then, and as one that failed.
// `fontFile`, when it is a font face, draws the screen's texts with their accents.
bool DescargarDatosIos(const std::string& carpeta, bool* closedOnFailure = nullptr,
                       const std::string& fontFile = std::string());

// Whether the current network path is metered (VYR_LIMITED_NETWORK=1 here).
bool RedCara();

} // namespace vyr

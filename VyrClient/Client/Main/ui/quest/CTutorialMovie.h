// What the tutorial overlays share: their page with its root and movie, the
// update list, and movies of the "\tutorial\" folder.
#pragma once

#include "gui/core/CRectangle.h"

class CQelPLGui;
class CTutorialFade;
namespace gui {
class CComponent;
class CFlash;
} // namespace gui

class CTutorialMovie
{
public:
    static constexpr unsigned short kPriority = 33100;

    // Loads the page and builds it, gives its dlgMain the overlays' priority and
    // puts the dialog on the update list; dlgMain, or none when the page or the movie is missing.
    static gui::CComponent* CreatePage(CQelPLGui& dialog, const char* page, const char* movie, gui::CFlash*& flash);
    static void LeaveUpdates(CQelPLGui& dialog);
    // Loads "\tutorial\" + file and plays it; a missing one is logged and unloaded, and the tutorial goes on.
    static bool LoadAndPlay(gui::CFlash& movie, const char* file);
    // Advances the movie and its fade; a finished fade-out closes the dialog.
    static void UpdateFading(gui::CFlash& movie, CTutorialFade& fade, float elapsed, int dialogId);
    static void OpenDialog(int dialogId);
    // The dialog manager's switch: shown when opened; closed, hidden with its movie unloaded.
    static int Switch(CQelPLGui& dialog, gui::CFlash& movie, bool open);
    static CRectangle Screen();
};

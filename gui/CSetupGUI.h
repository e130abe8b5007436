// Brings the GUI library up at start-up and down at shutdown: the component
// types, the window, the UI scale and screen size, and the four start-up files.
#pragma once

struct HWND__;

namespace gui {
class CGUIManager;

class CSetupGUI
{
public:
    CSetupGUI() = delete;

    static bool Init(HWND__* window, int width, int height, CGUIManager* manager, char* fontTable, char* metaTags,
                     char* flashFonts, char* particleScript);
    static void Resize(int width, int height, int);
    static void Deinit();

    static CGUIManager* m_pGuiManager;

private:
    static void ApplyScreenSize(int width, int height);
};
} // namespace gui

// The application base: the SDL window, the frame loop with its frame cap,
// window measurement and the virtual operations the client fills in.
#pragma once
#include "port/basics/VyrWindowsTypes.h"

#include <cstdint>

struct SDL_Window;
struct RwTexture;
class CQelCamera;

struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

class CQelApplication
{
public:
    CQelApplication();
    virtual ~CQelApplication();
    CQelApplication(const CQelApplication&) = delete;
    CQelApplication& operator=(const CQelApplication&) = delete;

    virtual void SetGammaRamp(float) {}
    virtual bool CanExitApp() { return true; }
    virtual CQelCamera* GetCamera() { return nullptr; }
    virtual void Init() {}
    virtual void Destroy();
    virtual bool Resize(int width, int height, int flag, int flag2);
    virtual void SetApplicationMinMax(tagMINMAXINFO*) {}
    virtual void SetRenderEnable(int enable) { m_bRenderEnable = enable; }
    virtual int GetRenderEnable() { return m_bRenderEnable; }
    virtual bool AttachPlugin() { return true; }
    // Registers the bmp and png image formats and installs DDSTextureRead as
    // the engine's texture read step, keeping the one it replaces.
    virtual bool RegisterImageLoader();
    virtual bool CreateSubSystem(int width, int height, bool zBuffer) { return true; }
    virtual bool Update(float appTime, float elapsedTime) { return true; }
    virtual bool FixedWindowSizing(int edge, RECT* rect);
    virtual LRESULT PreTranslateMessage(HWND, unsigned int, WPARAM, LPARAM) { return 0; }

    HWND CreateMainWindow(HINSTANCE instance, int x, int y, int width, int height, bool fullScreen);
    bool Create(HINSTANCE instance, int x, int y, int width, int height, bool fullScreen);
    bool SelectVideoMode();
    int GetBestVideoMode(bool fullScreen, int width, int height, int depth);
    // Between the window and full screen at the mode size.
    bool ToggleFullMode();
    // A new mode size: in a window the window's size, kept on its screen; in full screen that display
    // mode. A size the screen cannot give is clamped to what it offers, with one log line.
    bool ChangeVideoMode(int width, int height, int depth);
    // The screen a run without one stands for (its usable area): a window is sized within it, not
    // within the headless display's.
    void StandForDisplay(int x, int y, int width, int height);
    // The desktop area a window may take on its screen; false when there is none to ask.
    bool UsableArea(int* x, int* y, int* width, int* height) const;
    bool IsEngineStarted() const { return m_bEngineStarted; }
    // One frame: timer, Update, then the rest of the frame budget asleep.
    bool Iterate();
    bool IsMinimizedApp() const;

    HWND GetHWnd() const { return m_hWnd; }
    SDL_Window* GetSdlWindow() const { return m_pSdlWindow; }
    int GetClientWidth() const { return m_iScreenWidth; }
    int GetClientHeight() const { return m_iScreenHeight; }
    int IsFullScreen() const { return m_bFullScreen; }
    int GetModeWidth() const { return m_iModeWidth; }
    int GetModeHeight() const { return m_iModeHeight; }
    int GetBitDepth() const { return m_iBitDepth; }
    std::uint8_t GetShowFps() const { return m_byShowFPS; }
    void SetShowFps(std::uint8_t show) { m_byShowFPS = show; }
    float GetFps() const { return m_fFps; }
    void SetQuit(int quit) { m_bQuit = quit; }
    // Frames one after another, none asleep for the rest of its budget: a headless run of fixed frames,
    // whose game time is the frames' count, not the clock's.
    void SetBackToBackFrames(bool on) { m_bBackToBack = on; }
    bool BackToBackFrames() const { return m_bBackToBack; }

    // The frame budget in whole milliseconds for a rate (0 for a rate of 0).
    static std::uint32_t FrameBudgetMs(std::uint32_t rate) { return rate ? 1000u / rate : 0u; }

    // A pack texture loader: (image path, name, mask name) → texture or null.
    using TextureLoadFunc = RwTexture* (*)(const char* path, const char* name, const char* maskName);
    static void LinkTextureLoad(TextureLoadFunc function) { m_pfnTextureLoad = function; }
    static void UnLinkTextureLoad() { m_pfnTextureLoad = nullptr; }
    // The texture read step: the linked pack loader, then PNG and BMP files
    // through the previous step, then DDS files, then the previous step.
    static RwTexture* DDSTextureRead(const char* name, const char* maskName);

    static CQelApplication* m_pInstance;
    static std::uint32_t m_uiFrameRate;
    static TextureLoadFunc m_pfnTextureLoad;
    static RwTexture* (*m_pfnPrevTextureRead)(const char* name, const char* maskName);

protected:
    HWND m_hWnd = nullptr;
    SDL_Window* m_pSdlWindow = nullptr;
    std::int32_t m_bFullScreen = 0;
    std::int32_t m_iBitDepth = 32;
    std::int32_t m_iWindowWidth = 1024;
    std::int32_t m_iWindowHeight = 768;
    std::int32_t m_iScreenWidth = 1024;
    std::int32_t m_iScreenHeight = 768;
    std::int32_t m_iModeWidth = 1024;
    std::int32_t m_iModeHeight = 768;
    float m_fAppTime = 0.0f;
    float m_fElapsedTime = 0.0f;
    std::int32_t m_bQuit = 0;
    bool m_bBackToBack = false;
    std::int32_t m_bRenderEnable = 1;
    float m_fFps = 0.0f;
    std::uint8_t m_byShowFPS = 0;
    bool m_bEngineStarted = false;
    bool m_bStandIn = false;
    std::int32_t m_aStandIn[4] = {0, 0, 0, 0};
};

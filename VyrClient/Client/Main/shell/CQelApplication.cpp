// Application base: window creation, the engine's start and stop on the
// device the driver installed, measurement and the capped frame loop.
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "core/QelCoreApi.h"
#include "core/QelTimer.h"
#include "core/RwsDebugStream.h"
#include "port/input/CSdlTextInput.h"
#if VYR_HAS_ENGINE
#include "engine/RwEngine.h"
#include "engine/RwFile.h"
#include "engine/RwImage.h"
#include "engine/RwTexture.h"
#include "engine/RtPortImage.h"
#include "core/QelLoadingController.h"
#include <cstring>
#include <mutex>
#include "engine/RwString.h"

// The device's DDS reader. It is weak so that the client links before the
// device has one; the read step then goes on to the previous step.
extern "C" RwTexture* RwD3D9DDSTextureRead(const char* name) __attribute__((weak));
#include "port/device/BgfxDevice.h"
#endif

#include <SDL3/SDL.h>
#include <algorithm>

// Runs the application on an SDL window. Create makes the window through the bgfx device, starts
// the engine on it where the build has one, installs the texture reader and passes the measured
// size to CreateSubSystem; Iterate then runs one frame per call until m_bQuit is set, and Destroy
// takes everything down. Resize is the one place that measures the window, and the paths that
// change its size or mode call it afterwards. ToggleFullMode switches through the engine's mode
// list, ChangeVideoMode through SDL.
CQelApplication* CQelApplication::m_pInstance = nullptr;
std::uint32_t CQelApplication::m_uiFrameRate = 1000;
CQelApplication::TextureLoadFunc CQelApplication::m_pfnTextureLoad = nullptr;
// The reader that was installed before DDSTextureRead; null until RegisterImageLoader runs, so it
// is tested before each call.
RwTexture* (*CQelApplication::m_pfnPrevTextureRead)(const char*, const char*) = nullptr;

#if VYR_HAS_ENGINE
// The old read callback has to be saved before the new one is set. Run this once: a second call
// would save DDSTextureRead as its own previous step, and a texture nobody finds would then
// recurse without end.
bool CQelApplication::RegisterImageLoader()
{
    if (!RwImageRegisterImageFormat("bmp", RtBMPImageRead, RtBMPImageWrite))
        return false;
    if (!RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite))
        return false;
    m_pfnPrevTextureRead = RwTextureGetReadCallBack();
    RwTextureSetReadCallBack(&CQelApplication::DDSTextureRead);
    return true;
}

// Asks the readers in turn until one returns a texture: the client's own loader, the previous
// reader for .png and .bmp names, the device's DDS reader, then the previous reader for whatever
// is left. So "logo.png" does not reach the DDS reader unless the earlier steps fail.
RwTexture* CQelApplication::DDSTextureRead(const char* name, const char* maskName)
{
    // Held for the whole search, so loads on several threads take turns. The mutex is recursive,
    // which lets a reader that loads another texture on the same thread enter again.
    const std::unique_lock<std::recursive_mutex> lock = CQelLoadingController::GetInstance().Lock();
    if (m_pfnTextureLoad) {
        if (RwTexture* texture = m_pfnTextureLoad(RwImageGetPath(), name, maskName))
            return texture;
    }
    if (name) {
        const char* dot = std::strrchr(name, '.');
        if (dot && (StrICmp(dot, ".png") == 0 || StrICmp(dot, ".bmp") == 0) && m_pfnPrevTextureRead) {
            if (RwTexture* texture = m_pfnPrevTextureRead(name, maskName))
                return texture;
        }
    }
    // A weak function that nothing defines has a null address, so this test decides whether the
    // step exists.
    if (RwD3D9DDSTextureRead) {
        if (RwTexture* texture = RwD3D9DDSTextureRead(name))
            return texture;
    }
    return m_pfnPrevTextureRead ? m_pfnPrevTextureRead(name, maskName) : nullptr;
}
#else
bool CQelApplication::RegisterImageLoader()
{
    return true;
}
RwTexture* CQelApplication::DDSTextureRead(const char*, const char*)
{
    return nullptr;
}
#endif

// The application built last becomes the instance, which is why the destructor clears the pointer
// only if it still points to itself.
CQelApplication::CQelApplication()
{
    m_pInstance = this;
}

// The instance pointer never outlives its application.
CQelApplication::~CQelApplication()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Makes the window and records its sizes, without touching the engine. Null means that no window
// was made; m_pSdlWindow and m_hWnd are then not set.
HWND CQelApplication::CreateMainWindow(HINSTANCE, int x, int y, int width, int height, bool fullScreen)
{
    m_bFullScreen = fullScreen ? 1 : 0;
    // The asked size stands in for all three pairs until Resize measures the real window and
    // screen sizes.
    m_iModeWidth = m_iScreenWidth = m_iWindowWidth = width;
    m_iModeHeight = m_iScreenHeight = m_iWindowHeight = height;

    const SDL_PropertiesID props = SDL_CreateProperties();
    SDL_SetStringProperty(props, SDL_PROP_WINDOW_CREATE_TITLE_STRING, "Vyr");
    SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_X_NUMBER, x);
    SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_Y_NUMBER, y);
    SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_WIDTH_NUMBER, width);
    SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_HEIGHT_NUMBER, height);
    SDL_SetBooleanProperty(props, SDL_PROP_WINDOW_CREATE_RESIZABLE_BOOLEAN, !fullScreen);
    SDL_SetBooleanProperty(props, SDL_PROP_WINDOW_CREATE_BORDERLESS_BOOLEAN, fullScreen);
    // A full-screen window starts hidden and is shown by Create, once the engine and the image
    // loaders are ready.
    SDL_SetBooleanProperty(props, SDL_PROP_WINDOW_CREATE_HIDDEN_BOOLEAN, fullScreen);
    // An OpenGL window here where the device has a Metal view.
    SDL_SetBooleanProperty(props, SDL_PROP_WINDOW_CREATE_OPENGL_BOOLEAN, true);
    SDL_SetBooleanProperty(props, SDL_PROP_WINDOW_CREATE_HIGH_PIXEL_DENSITY_BOOLEAN, true);
    auto* window = static_cast<SDL_Window*>(RwBgfxCreateWindow(props));
    SDL_DestroyProperties(props);
    if (!window) {
        const char* err = SDL_GetError();
        RWS_ASSERT(false, "SDL_CreateWindow fail: " << ((err && *err) ? err : "NULL"));
        return nullptr;
    }
    // Departure [window-full-screen-as-asked]: a desktop window starts as asked, where the phone's window is
    // always made full screen; ToggleFullMode switches it later.
    SDL_SetWindowFullscreen(window, fullScreen);
    m_pSdlWindow = window;
    // The SDL window stands for the Metal layer as the engine's display.
    HWND handle = reinterpret_cast<HWND>(window);
    VyrSetTextInputWindow(window);

    // Zeroed first, so limits that SetApplicationMinMax leaves alone come out as 0 or less below
    // and set no minimum.
    tagMINMAXINFO limits{};
    SetApplicationMinMax(&limits);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right))
        top = left = bottom = right = 0;
    // Departure [window-minimum-within-asked-size]: the minimum is never above the size asked: a window opened
    // at the display's 1280 x 720 stays so, where the client's 1024 x 768 minimum would grow it past that.
    const int minW = std::min(limits.ptMinTrackSize.x - left - right, width);
    const int minH = std::min(limits.ptMinTrackSize.y - top - bottom, height);
    if (minW > 0 && minH > 0)
        SDL_SetWindowMinimumSize(window, minW, minH);

    m_hWnd = handle;
    // Needs m_pSdlWindow, set above; without it Resize returns before measuring anything.
    Resize(width, height, 1, 0);
    return handle;
}

// The order is fixed: the window gives the engine its display, and the video mode is chosen
// between opening and starting the engine. False can come after the window was made, so Destroy is
// still needed then.
bool CQelApplication::Create(HINSTANCE instance, int x, int y, int width, int height, bool fullScreen)
{
    if (!CreateMainWindow(instance, x, y, width, height, fullScreen))
        return false;
#if VYR_HAS_ENGINE
    if (!RwEngineInit(nullptr, rwENGINEINITNOFREELISTS, 4194304)) {
        RWS_ASSERT(false, "Engine initial fail !!!");
        return false;
    }
    // Plugins extend the engine's object types, so they have to be attached after RwEngineInit and
    // before RwEngineOpen.
    AttachPlugin();
    RwEngineOpenParams params{m_hWnd};
    if (!RwEngineOpen(&params)) {
        RWS_ASSERT(false, "Engine open fail !!!");
        RwEngineTerm();
        return false;
    }
    if (!SelectVideoMode()) {
        RWS_ASSERT(false, "Select video mode fail !!!");
        return false;
    }
    if (!RwEngineStart()) {
        RWS_ASSERT(false, "Select start fail !!!");
        return false;
    }
    // Set as soon as the engine runs, so that Destroy also stops it when a later step of Create
    // fails.
    m_bEngineStarted = true;
    if (!RtFSManagerOpen())
        return false;
#else
    AttachPlugin();
#endif
    RegisterImageLoader();
    SDL_ShowWindow(m_pSdlWindow);
    int w = width, h = height;
    SDL_GetWindowSize(m_pSdlWindow, &w, &h);
    Resize(w, h, 1, 0);
    // Gets the pixel size from Resize rather than the asked size: a 1280 x 720 window on a display
    // of density 2 gives 2560 x 1440.
    if (!CreateSubSystem(m_iScreenWidth, m_iScreenHeight, true))
        return false;
    CQelTimer::StartTimer();
    g_SetElapsedTime(0.0f);
    return true;
}

// Runs one frame and returns false once the application should end. m_bQuit is tested again at the
// end, so a quit asked for inside Update takes effect without another frame.
bool CQelApplication::Iterate()
{
    if (m_bQuit)
        return false;
    const std::uint32_t start = static_cast<std::uint32_t>(vyr_time_detail::real_ns() / 1000000);
    const std::uint32_t budget = FrameBudgetMs(m_uiFrameRate);

    // The timer moves on before Update, so that Update and the readers of g_SetElapsedTime's value
    // see the same frame time.
    CQelTimer::UpdateTimer();
    m_fAppTime = CQelTimer::GetAppTime();
    m_fElapsedTime = CQelTimer::GetElapsedTime();
    m_fFps = CQelTimer::GetFps();
    g_SetElapsedTime(m_fElapsedTime);

    Update(m_fAppTime, m_fElapsedTime);

    // Unsigned subtraction stays right when the 32-bit millisecond count wraps: from 4294967294 to
    // 3 is 5 ms. With a budget of 16 ms those 5 leave a delay of 11; a frame over budget gets
    // none, and neither does any frame while m_bBackToBack is set.
    const std::uint32_t spent = static_cast<std::uint32_t>(vyr_time_detail::real_ns() / 1000000) - start;
    if (budget > spent && !m_bBackToBack)
        SDL_Delay(budget - spent);
    return !m_bQuit;
}

bool CQelApplication::IsMinimizedApp() const
{
    return m_pSdlWindow && (SDL_GetWindowFlags(m_pSdlWindow) & SDL_WINDOW_MINIMIZED) != 0;
}

// Ignores its arguments and measures the SDL window, so callers may pass zeros. m_iWindowWidth and
// m_iWindowHeight include the frame and are in window units; m_iScreenWidth and m_iScreenHeight
// are the pixels inside it. Without a window it changes nothing and returns true.
bool CQelApplication::Resize(int, int, int, int)
{
    if (!m_pSdlWindow)
        return true;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_pSdlWindow, &w, &h);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!SDL_GetWindowBordersSize(m_pSdlWindow, &top, &left, &bottom, &right))
        top = left = bottom = right = 0;
    // For a 1280 x 720 window with borders of 1 left, right and below and 30 above this gives 1282
    // x 751.
    m_iWindowWidth = w + left + right;
    m_iWindowHeight = h + top + bottom;
    // One size for the frame, the layout and the clicks: the window's pixels.
    int pw = w, ph = h;
    // When the pixel size cannot be had or is empty, the window units are used, so the screen size
    // does not become 0 through this call alone.
    if (!SDL_GetWindowSizeInPixels(m_pSdlWindow, &pw, &ph) || pw < 1 || ph < 1) {
        pw = w;
        ph = h;
    }
    m_iScreenWidth = pw;
    m_iScreenHeight = ph;
#if VYR_HAS_ENGINE
    RwBgfxSetDisplaySize(pw, ph);
#endif
    return true;
}

// Keeps the proportions of the last measured window while it is dragged, by moving a side that
// `edge` selects. With a window of 1280 x 720, edge 1 and a rectangle 640 wide, the bottom is set
// 360 below the top. Other edge values leave the rectangle alone.
bool CQelApplication::FixedWindowSizing(int edge, RECT* rect)
{
    if (!rect)
        return true;
    const float W = static_cast<float>(m_iWindowWidth);
    const float H = static_cast<float>(m_iWindowHeight);
    switch (edge) {
    case 1:
    case 2:
    case 7:
    case 8: rect->bottom = rect->top + static_cast<LONG>((H / W) * static_cast<float>(rect->right - rect->left)); break;
    case 3: rect->left = rect->right - static_cast<LONG>((W / H) * static_cast<float>(rect->bottom - rect->top)); break;
    case 4:
    case 5: rect->top = rect->bottom - static_cast<LONG>((H / W) * static_cast<float>(rect->right - rect->left)); break;
    case 6: rect->right = rect->left + static_cast<LONG>((W / H) * static_cast<float>(rect->bottom - rect->top)); break;
    default: break;
    }
    return true;
}

// Chooses the mode the engine starts in: the first that is not exclusive for a window, or an
// exclusive one of exactly the screen's size and depth. GetBestVideoMode is asked only when there
// is none. Without the engine there is nothing to choose and it returns true.
bool CQelApplication::SelectVideoMode()
{
#if VYR_HAS_ENGINE
    const int subsystems = std::min(RwEngineGetNumSubSystems(), 16);
    for (int i = 0; i < subsystems; ++i) {
        RwSubSystemInfo info{};
        RwEngineGetSubSystemInfo(&info, i);
    }
    if (!RwEngineSetSubSystem(RwEngineGetCurrentSubSystem()))
        return false;
    int index = -1;
    const int modes = RwEngineGetNumVideoModes();
    for (int i = 0; i < modes && index < 0; ++i) {
        RwVideoMode m{};
        if (!RwEngineGetVideoModeInfo(&m, i))
            continue;
        const bool exclusive = (m.flags & 1) != 0;
        if (m_bFullScreen
                ? (exclusive && m.width == m_iScreenWidth && m.height == m_iScreenHeight && m.depth == m_iBitDepth)
                : !exclusive)
            index = i;
    }
    if (index < 0)
        index = GetBestVideoMode(m_bFullScreen != 0, m_iScreenWidth, m_iScreenHeight, m_iBitDepth);
    if (index < 0) {
        RWS_ASSERT(false, "Not failed best video mode !!!");
        return false;
    }
    if (!RwEngineSetVideoMode(index))
        return false;
    // The size and depth are read back from the engine, since a mode from GetBestVideoMode can
    // differ from what was asked.
    RwVideoMode current{};
    RwEngineGetVideoModeInfo(&current, RwEngineGetCurrentVideoMode());
    m_iModeWidth = current.width;
    m_iModeHeight = current.height;
    m_iBitDepth = current.depth;
#endif
    return true;
}

namespace cqelapplication_detail {

#if VYR_HAS_ENGINE
// The first mode that is exclusive and of that size and depth (full screen),
// or the first that is not exclusive (window); -1 when none.
int FindMode(bool fullScreen, int width, int height, int depth)
{
    const int modes = RwEngineGetNumVideoModes();
    for (int i = 0; i < modes; ++i) {
        RwVideoMode m{};
        if (!RwEngineGetVideoModeInfo(&m, i))
            continue;
        const bool exclusive = (m.flags & 1) != 0;
        if (fullScreen ? (exclusive && m.width == width && m.height == height && m.depth == depth) : !exclusive)
            return i;
    }
    return -1;
}
#endif

} // namespace cqelapplication_detail

bool CQelApplication::ToggleFullMode()
{
#if VYR_HAS_ENGINE
    const bool toFullScreen = m_bFullScreen == 0;
    m_bFullScreen = toFullScreen ? 1 : 0;
    const bool hasSize = !(m_iModeWidth == 0 && m_iModeHeight == 0);
    if (hasSize)
        Resize(0, 0, 1, 0);
    // Searches with the recorded mode size, not the current window size, so full screen gets the
    // size last chosen through ChangeVideoMode.
    int index = cqelapplication_detail::FindMode(toFullScreen, m_iModeWidth, m_iModeHeight, m_iBitDepth);
    if (index < 0)
        index = GetBestVideoMode(toFullScreen, m_iModeWidth, m_iModeHeight, m_iBitDepth);
    if (index < 0) {
        RWS_ASSERT(false,
                   "failed to change video mode : " << m_iModeWidth << "*" << m_iModeHeight << "," << m_iBitDepth);
        return false;
    }
    if (!RwD3D9ChangeVideoMode(index))
        return false;
    RwVideoMode current{};
    RwEngineGetVideoModeInfo(&current, RwEngineGetCurrentVideoMode());
    // Taken from the mode the engine reports after the change, so the flag follows what the
    // display really shows.
    m_bFullScreen = (current.flags & 1) ? 1 : 0;
    // Measured again because the switch can change the window's size and its pixels.
    if (hasSize)
        Resize(0, 0, 1, 0);
    SDL_Log("VYR fullscreen=%d", m_bFullScreen);
    API_CoreToggleFullScreenNotify(toFullScreen);
    return true;
#else
    return false;
#endif
}

// Gives UsableArea a fixed area in place of the real display's. 0, 0, 1024, 768 makes window sizes
// fit that area; a width or height of 0 or less turns it off again.
void CQelApplication::StandForDisplay(int x, int y, int width, int height)
{
    m_bStandIn = width > 0 && height > 0;
    m_aStandIn[0] = x;
    m_aStandIn[1] = y;
    m_aStandIn[2] = width;
    m_aStandIn[3] = height;
}

// Fills the four outputs only when it returns true; they must not be null. It prefers the area
// free of the system's bars and falls back to the whole display, and refuses an empty area.
bool CQelApplication::UsableArea(int* x, int* y, int* width, int* height) const
{
    if (m_bStandIn) {
        *x = m_aStandIn[0];
        *y = m_aStandIn[1];
        *width = m_aStandIn[2];
        *height = m_aStandIn[3];
        return true;
    }
    const SDL_DisplayID display = m_pSdlWindow ? SDL_GetDisplayForWindow(m_pSdlWindow) : SDL_GetPrimaryDisplay();
    SDL_Rect r{};
    if (!display || (!SDL_GetDisplayUsableBounds(display, &r) && !SDL_GetDisplayBounds(display, &r)) || r.w < 1 ||
        r.h < 1)
        return false;
    *x = r.x;
    *y = r.y;
    *width = r.w;
    *height = r.h;
    return true;
}

namespace cqelapplication_detail {

// Smaller than this the layouts do not fit (the saved window's own lower bound), where the window has no
// minimum of its own.
constexpr int kMinWindowWidth = 640, kMinWindowHeight = 480;

void SayClamped(const char* what, int width, int height, int w, int h)
{
    SDL_Log("VYR mode %dx%d fitted to %dx%d: %s", width, height, w, h, what);
}

} // namespace cqelapplication_detail

// Works in two ways: a window is resized within its display, while full screen takes a mode from
// SDL's list. Both record the size really taken in m_iModeWidth and m_iModeHeight, not the one
// asked, and finish with Resize.
bool CQelApplication::ChangeVideoMode(int width, int height, int depth)
{
    using namespace cqelapplication_detail;
    if (!m_bFullScreen) {
        // Departure [window-takes-mode-size]: a window takes the mode's size, clamped to its screen's
        // usable area and kept on it, where the design only records the size for a later full screen.
        int w = width, h = height;
        int areaX = 0, areaY = 0, areaW = 0, areaH = 0;
        if (m_pSdlWindow && UsableArea(&areaX, &areaY, &areaW, &areaH)) {
            int top = 0, left = 0, bottom = 0, right = 0;
            if (!SDL_GetWindowBordersSize(m_pSdlWindow, &top, &left, &bottom, &right))
                top = left = bottom = right = 0;
            int minW = 0, minH = 0;
            if (!SDL_GetWindowMinimumSize(m_pSdlWindow, &minW, &minH) || minW < 1 || minH < 1) {
                minW = kMinWindowWidth;
                minH = kMinWindowHeight;
            }
            // The upper bound is never below the lower one, which std::clamp requires. On an area
            // of 1920 x 1040 with borders of 1 left, right and below and 30 above, the bounds are
            // 1918 x 1009, so 2560 x 1440 becomes 1918 x 1009.
            const int maxW = std::max(minW, areaW - left - right);
            const int maxH = std::max(minH, areaH - top - bottom);
            w = std::clamp(width, minW, maxW);
            h = std::clamp(height, minH, maxH);
            if (w != width || h != height)
                SayClamped("what the window can hold on its display", width, height, w, h);
            int x = 0, y = 0;
            if (SDL_GetWindowPosition(m_pSdlWindow, &x, &y)) {
                // The whole window on the screen, its frame included.
                const int nx = std::clamp(x, areaX + left, std::max(areaX + left, areaX + areaW - right - w));
                const int ny = std::clamp(y, areaY + top, std::max(areaY + top, areaY + areaH - bottom - h));
                if (nx != x || ny != y)
                    SDL_SetWindowPosition(m_pSdlWindow, nx, ny);
            }
        }
        m_iModeWidth = w;
        m_iModeHeight = h;
        m_iBitDepth = depth;
        if (m_pSdlWindow) {
            SDL_SetWindowSize(m_pSdlWindow, w, h);
            // SDL may carry out a size change later; waiting here lets Resize read the new size
            // instead of the old one.
            SDL_SyncWindow(m_pSdlWindow);
            SDL_Log("VYR windowed mode %dx%d", w, h);
        }
        return Resize(0, 0, 1, 0);
    }
    if (!m_pSdlWindow)
        return false;
    // Departure [fullscreen-closest-mode]: a size the display does not offer takes its closest mode, where
    // the design falls back to 1024 x 768, which a display may lack as well.
    const SDL_DisplayID display = SDL_GetDisplayForWindow(m_pSdlWindow);
    SDL_DisplayMode mode{};
    if (!display || !SDL_GetClosestFullscreenDisplayMode(display, width, height, 0.0f, false, &mode)) {
        // SDL's closest mode is never smaller than the one asked, so a request larger than every
        // mode ends here, such as 7680 x 4320 on a display that stops at 1920 x 1080.
        int count = 0;
        SDL_DisplayMode** modes = display ? SDL_GetFullscreenDisplayModes(display, &count) : nullptr;
        // The largest the display offers (the list goes from the largest down), else its desktop's.
        const SDL_DisplayMode* desktop = display ? SDL_GetDesktopDisplayMode(display) : nullptr;
        const bool any = (modes && count > 0) || desktop;
        if (any)
            mode = modes && count > 0 ? *modes[0] : *desktop;
        // The mode has to be copied before this, because the list and the modes it points to are
        // freed together.
        SDL_free(modes);
        if (!any) {
            RWS_ASSERT(false, "Go to VYRX/user and open SystemEnv.txt and change WINDOW_MODE to true");
            return false;
        }
    }
    if (mode.w != width || mode.h != height) {
        RWS_WARNING(false, "Monitor does not support resolution : " << width << "*" << height << "," << depth);
        SayClamped("the display's nearest mode", width, height, mode.w, mode.h);
    }
    m_iModeWidth = mode.w;
    m_iModeHeight = mode.h;
    m_iBitDepth = depth;
    // The desktop's own mode is the full screen without a mode change.
    const SDL_DisplayMode* desktop = SDL_GetDesktopDisplayMode(display);
    const bool isDesktop = desktop && desktop->w == mode.w && desktop->h == mode.h;
    if (!SDL_SetWindowFullscreenMode(m_pSdlWindow, isDesktop ? nullptr : &mode))
        return false;
    // As for a window, the change must be finished before Resize measures.
    SDL_SyncWindow(m_pSdlWindow);
    SDL_Log("VYR fullscreen %dx%d", mode.w, mode.h);
    return Resize(0, 0, 1, 0);
}

// Returns an index into the engine's mode list, or -1 when no mode qualifies. Either way a mode
// must be wider than 800 or at least 601 high: 800 x 600 is passed over, 1024 x 768 is not.
int CQelApplication::GetBestVideoMode(bool fullScreen, int width, int height, int depth)
{
#if VYR_HAS_ENGINE
    const int modes = RwEngineGetNumVideoModes();
    if (modes <= 0)
        return -1;
    int best = -1;
    // For a window the size and depth asked play no part, and the last qualifying mode wins
    // because the loop runs to the end.
    if (!fullScreen) {
        for (int i = 0; i < modes; ++i) {
            RwVideoMode m{};
            if (RwEngineGetVideoModeInfo(&m, i) && !(m.flags & 1) && (m.width > 800 || m.height >= 601))
                best = i;
        }
        return best;
    }
    int dw = 99999, dh = 99999, dd = 99999, bestScore = 99999;
    for (int i = 0; i < modes; ++i) {
        RwVideoMode m{};
        if (!RwEngineGetVideoModeInfo(&m, i) || !(m.flags & 1) || !(m.width > 800 || m.height >= 601))
            continue;
        if (width >= m.width)
            dw = width - m.width;
        if (height >= m.height)
            dh = height - m.height;
        if (depth >= m.depth)
            dd = depth - m.depth;
        const int score = dw + dh + dd;
        if (score == 0)
            return i;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
#else
    return -1;
#endif
}

// Undoes Create in reverse: the engine goes first, while the window it draws to still exists. The
// cleared flag and pointers make a second call do nothing. The destructor does not call it, so the
// owner has to.
void CQelApplication::Destroy()
{
#if VYR_HAS_ENGINE
    if (m_bEngineStarted) {
        RtFSManagerClose();
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        m_bEngineStarted = false;
    }
#endif
    if (m_pSdlWindow) {
        // Text input lets go of the window before it is destroyed, so it does not keep a dead
        // pointer.
        VyrSetTextInputWindow(nullptr);
        SDL_DestroyWindow(m_pSdlWindow);
        m_hWnd = nullptr;
        m_pSdlWindow = nullptr;
    }
}

// The client's application object: creates the subsystems in their fixed
// order, runs the per-frame order of work and routes SDL events.
#pragma once
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "VyrClient/Client/Main/shell/CVyrScreenCaptures.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "engine/types/RwRGBA.h"
#include "presentation/world/QelPLPropertyContainer.h"

#include <ctime>
#include <functional>
#include <memory>

struct RwRaster;
class CQelCamera;
class CQelPostEffectCamera;
class CQelGammaController;
class CDumpCmdManager;
class CStageManager;
class CVyrEventHandler;
class CQelPLEventHandler;
class CQelPLVisualManager;
class CVYRUIConfig;

// Appends "CreateSubSystem failed at VyrApplication:<code>" to create_fail.txt.
// `detail` (the file and the cause, when the step knows them) follows the step.
void VyrCreateFail(int code, const std::string& detail = {});

class CVyrApplication : public CQelApplication
{
public:
    CVyrApplication();
    ~CVyrApplication() override;

    virtual bool Create(HINSTANCE instance, int x, int y, int width, int height, bool fullScreen);
    void Destroy() override;
    bool AttachPlugin() override;
    bool CreateSubSystem(int width, int height, bool zBuffer) override;
    bool Update(float appTime, float elapsedTime) override;
    void SetApplicationMinMax(tagMINMAXINFO* limits) override;
    void SetGammaRamp(float gamma) override;
    // The next frame written as a PNG ("VYR shot <png>" in the log); false without an engine.
    bool CaptureEngineFrame(const std::string& png);
    bool Resize(int width, int height, int flag, int flag2) override;
    void SetRenderEnable(int enable) override;
    LRESULT PreTranslateMessage(HWND window, unsigned int message, WPARAM wParam, LPARAM lParam) override;
    bool HandleSdlEvent(const void* event);

    CQelGammaController* GetGammaController() const { return m_pGammaController; }
    CStageManager* GetStageManager() const { return m_pStageManager; }
    CVyrGlobal& GetGlobal() { return m_Global; }
    bool CanExitApp() override;
    // The main camera; without one the caller is told so and gets null.
    CQelCamera* GetCamera() override;
    void SetErrorReport();
    // The steps of the creation that wait for their subsystem, in their place in the order.
    static const std::vector<const char*>& MissingCreateSteps();
    // Whole seconds since the epoch; tests replace it.
    static void SetClientInfoClock(std::function<std::time_t()> clock) { m_fnClientInfoClock = std::move(clock); }
    CQelPostEffectCamera* GetMainCamera() const { return m_pCamera; }
    CQelPLVisualManager* GetVisualManager() const { return m_pVisualManager; }
    // The rows of the information display, printed top right in the 2-D pass.
    std::vector<std::string> InfoLines() const;
    // The memory figures of those rows are read again once half a second has passed since the last reading.
    void RefreshInfoFigures(float elapsed);
    void DisplayInfo();
    void DisplayFps();
    RwRaster* GetCharset() const { return m_pCharset; }
    std::uint64_t GetUpdateCount() const { return m_uiUpdates; }
    // VYR_QUIT_AFTER_MS ended the run (rather than a close or a signal).
    bool DeadlinePassed() const { return m_bDeadlinePassed; }
    // VYR_QUIT_AFTER_MS is set: nobody watches the run.
    bool HasDeadline() const { return m_iExitAfterMs >= 0; }

private:
    bool CreateGlobalAndCore(int width, int height);
    bool CreateStagesAndRest();
    bool LoadCrowdDirection();
    void ApplySoundVolumes();
    bool LoadProperties();
    static void LinkConnectingBox(bool link);
    static void LinkShellSettings(bool link);
    void UpdateClientInfo();
    bool DeadlineReached() const;
    void LinkLifecycleServices();
    void ApplyUiScale(int width, int height);
    bool CreatePresentationAndPacks();
    void LinkFileLoaders(unsigned int activeTypes);
    void UnLinkFileLoaders();
    // The scene manager reaches the GUI bridge and the sound manager through these links.
    static void LinkSceneServices();
    bool CreateVisualManager();
    void DestroyVisualManager();
    bool CreateUIConfigAndStrings();
    void LoadDisplayStrings(const char* texts, const char* alarms, int table);
    bool SetupGui(int width, int height);

    CQelPLPropertyContainer m_PropertyContainer;
    CVyrGlobal m_Global;
    CStageManager* m_pStageManager = nullptr;
    CVyrEventHandler* m_pEventHandler = nullptr;
    CQelPLEventHandler* m_pPLEventHandler = nullptr;
    bool m_bGlobalCreated = false;
    std::time_t m_tLastClientInfo = 0;
    // Below 0: the memory figures are read at the next display.
    float m_fInfoRefresh = 0.0f;
    float m_fInfoElapsed = 0.0f;
    std::uint64_t m_auiInfoMemory[6] = {};
    std::uint32_t m_auiInfoVideo[2] = {};
    static inline std::function<std::time_t()> m_fnClientInfoClock;
    CQelGammaController* m_pGammaController = nullptr;
    CQelPostEffectCamera* m_pCamera = nullptr;
    CQelPLVisualManager* m_pVisualManager = nullptr;
    void RenderFrame(float dt);
    CDumpCmdManager* m_pDumpCmdManager = nullptr;
    bool m_bEventFramework = false;
    bool m_bCore = false;
    bool m_bPresentation = false;
    bool m_bSetupGui = false;
    std::unique_ptr<CVYRUIConfig> m_pUIConfig;
    std::uint64_t m_uiUpdates = 0;
    RwRaster* m_pCharset = nullptr;
    RwRGBA m_ClearColour{0, 0, 0, 0};
    RwRGBA m_CharsetForeground{255, 255, 255, 255};
    // VYR_QUIT_AFTER_MS: a run that ends itself (headless runs), VYR_SHOT:
    // the PNG of its last frame.
    std::int64_t m_iExitAfterMs = -1;
    std::string m_strCapture;
    // Headless runs may fix the frame time (VYR_FRAME_MS); 0 runs on the clock.
    float m_fFixedFrame = 0.0f;
    // The game time of those frames, this one included: the silent sound output mixes by it.
    double m_dFixedFrameTime = 0.0;
    int m_iDrawEvery = 1;
    float m_fUndrawnTime = 0.0f;
    // With fixed frames the deadline counts frames; -1 when it is on the clock.
    std::int64_t m_iDeadlineFrames = -1;
    bool m_bDeadlinePassed = false;
    // VYR_SHOTS: one PNG per screen, at the frame where it is entered.
    CVyrScreenCaptures m_ScreenCaptures;
    // VYR_FRAME_TIMES: each frame's work time, drawn or not, its stage, its draws' time and the renderer's number
    // for it, one line a frame.
    std::FILE* m_pFrameTimes = nullptr;
    void WriteFrameTime(std::int64_t startNs, bool drawn, std::int64_t drawNs, unsigned rendererFrame);
};

// The client's application object: creates the subsystems in their fixed
// order, runs the per-frame order of work and routes SDL events.
#pragma once
#include "VyrClient/Client/Main/shell/CQelApplication.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/types/RwRGBA.h"

struct RwRaster;
class CQelCamera;
class CQelGammaController;
class CDumpCmdManager;

// Appends "CreateSubSystem failed at VyrApplication:<code>" to create_fail.txt.
void VyrCreateFail(int code);

class CVyrApplication : public CQelApplication
{
public:
    CVyrApplication();
    ~CVyrApplication() override;

    virtual bool Create(HINSTANCE instance, int x, int y, int width, int height, bool fullScreen);
    void Destroy() override;
    bool CreateSubSystem(int width, int height, bool zBuffer) override;
    bool Update(float appTime, float elapsedTime) override;
    void SetApplicationMinMax(tagMINMAXINFO* limits) override;
    void SetGammaRamp(float gamma) override;
    bool HandleSdlEvent(const void* event);

    CQelGammaController* GetGammaController() const { return m_pGammaController; }
    CQelCamera* GetMainCamera() const { return m_pCamera; }
    // The rows of the information display, printed top right in the 2-D pass.
    std::vector<std::string> InfoLines() const;
    void DisplayInfo();
    RwRaster* GetCharset() const { return m_pCharset; }
    std::uint64_t GetUpdateCount() const { return m_uiUpdates; }

private:
    CQelGammaController* m_pGammaController = nullptr;
    CQelCamera* m_pCamera = nullptr;
    void RenderFrame(float dt);
    bool CaptureEngineFrame();
    CDumpCmdManager* m_pDumpCmdManager = nullptr;
    bool m_bEventFramework = false;
    bool m_bCore = false;
    std::uint64_t m_uiUpdates = 0;
    RwRaster* m_pCharset = nullptr;
    RwRGBA m_ClearColour{0, 0, 0, 0};
    RwRGBA m_CharsetForeground{255, 255, 255, 255};
    // VYR_SALIR_TRAS_MS: a run that ends itself (headless runs), VYR_CAPTURA:
    // the PNG of its last frame.
    std::int64_t m_iSalirTrasMs = -1;
    std::string m_strCaptura;
    bool m_bCapturaPedida = false;
};

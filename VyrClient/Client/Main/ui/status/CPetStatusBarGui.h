// The pet's status bar (dialog 45): the summoned pet's portrait, name, LP and
// EP with their numbers, a low-LP warning, its buffs and a fold-out panel of
// its combat values. One instance, made with its scripts on first use.
#pragma once
#include <cstdint>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CFlickerEffect.h"

class CBuffDispGui;
class CKey;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CProgressBar;
class CStaticBox;
class CTexture;
} // namespace gui

class CPetStatusBarGui : public CQelPLGui, public RWS::CEventHandler, public IVyrDefaultShownWindow
{
public:
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;

    // Null when the bar's scripts do not load.
    static CPetStatusBarGui* GetInstance();
    static void DeleteInstance();

    ~CPetStatusBarGui() override;
    void Init();
    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void UpdateBeforeCamera(float) override {}
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetPetID(std::uint32_t serial);
    std::uint32_t GetPetID() const { return m_uiPetID; }
    void ToggleInfo();
    bool IsInfoShown() const { return m_bShowInfo; }
    const gui::CFlickerEffect& GetEmergencyPulse() const { return m_flickerEmergency; }
    // Shown by default while it has a pet.
    bool ShowsByDefault() const override { return m_uiPetID != INVALID_SERIAL; }

private:
    CPetStatusBarGui();
    void UpdatePetInfo();
    void OnMove(int x, int y);
    void OnPaint();
    void OnPaintName();
    void OnClickInfo(gui::CComponent* component);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureMouseUp(const CKey& key);
    void ReleasePortrait();

    static CPetStatusBarGui* m_pInstance;
    std::uint32_t m_uiPetID = INVALID_SERIAL;
    bool m_bShowInfo = true;
    bool m_bLinked = false;
    bool m_bCreateRun = false;
    CSurfaceGui m_surPortrait;
    gui::CTexture* m_pPortrait = nullptr;
    gui::CFlickerEffect m_flickerEmergency;
    std::unique_ptr<CBuffDispGui> m_pBuff;

    gui::CProgressBar* m_pLP = nullptr;
    gui::CProgressBar* m_pEP = nullptr;
    gui::CStaticBox* m_pLPText = nullptr;
    gui::CStaticBox* m_pEPText = nullptr;
    gui::CStaticBox* m_pNickName = nullptr;
    gui::CButton* m_pInfoButton = nullptr;
    gui::CPanel* m_pInfoBack = nullptr;
    // The combat-value panel's fourteen boxes: seven labels, then seven values.
    gui::CStaticBox* m_apInfo[14] = {};

    gui::CSlot m_slotMove;
    gui::CSlot m_slotPaint;
    gui::CSlot m_slotPaintName;
    gui::CSlot m_slotInfo;
    gui::CSlot m_slotCaptureDown;
    gui::CSlot m_slotCaptureUp;
};

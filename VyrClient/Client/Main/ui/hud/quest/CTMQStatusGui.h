// The time-machine quest's status beside the screen (side dialog 505): its
// captions, the tracked quest's goals, the quest points with their gauge, the
// coupons, and two buttons for the scenario and the stage's text, each pulsing
// when the server has news of its kind. It sends nothing to the server.
#pragma once

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CFlickerEffect.h"

class CKey;
class CLittleQuestContainer;
namespace gui {
class CButton;
class CComponent;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CTMQStatusGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSideDialogId = 505;
    static constexpr float kWindowScale = 1.4f;
    enum eSurface {
        SURFACE_COUPON_SLOT,
        SURFACE_GAUGE_BACK,
        SURFACE_LINE_1,
        SURFACE_LINE_2,
        SURFACE_LINE_3,
        SURFACE_COUNT
    };

    explicit CTMQStatusGui(const char* name);
    ~CTMQStatusGui() override;

    static void CreateInstance();
    static void DestroyInstance();
    static CTMQStatusGui* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    void OnClicked_InfoButton(gui::CComponent* component);
    void OnClicked_MinimizeButton(gui::CComponent* component);
    void OnClicked_SenarioButton(gui::CComponent* component);
    void OnClicked_NextButton(gui::CComponent* component);
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnMouseUp_Movil(const CKey& key);
    void OnPaint();
    void OnPostPaint();

    gui::CStaticBox* GetCurPoint() const { return m_pCurPoint; }
    gui::CProgressBar* GetGauge() const { return m_pGauge; }
    CRegularSlotGui& GetCouponSlot() { return m_CouponSlot; }
    const gui::CFlickerEffect& GetSenarioPulse() const { return m_SenarioEffect; }
    const gui::CFlickerEffect& GetStageInfoPulse() const { return m_StageInfoEffect; }
    CLittleQuestContainer* GetQuestContainer() const { return m_pQuestContainer; }

private:
    // Stops the button's pulse and shows the current stage's text, or the scenario's, in the
    // quest message dialog; nothing without an avatar, an assertion without the quest's record.
    void ShowQuestText(gui::CFlickerEffect& pulse, bool currentStage);
    static void StartPulse(gui::CFlickerEffect& pulse);
    void CenterPulses();
    void HideToolTip();

    static CTMQStatusGui* m_pInstance;

    gui::CStaticBox* m_pDialogName = nullptr;
    gui::CStaticBox* m_pCurPoint = nullptr;
    gui::CButton* m_pStageInfo = nullptr;
    gui::CButton* m_pMinimize = nullptr;
    gui::CButton* m_pSenario = nullptr;
    gui::CButton* m_pNextQuest = nullptr;
    gui::CProgressBar* m_pGauge = nullptr;
    CSurfaceGui m_surPieces[SURFACE_COUNT];
    CRegularSlotGui m_CouponSlot;
    gui::CFlickerEffect m_SenarioEffect;
    gui::CFlickerEffect m_StageInfoEffect;
    CLittleQuestContainer* m_pQuestContainer = nullptr;
    // The coupon tooltip's text, which the tooltip window holds by pointer.
    std::wstring m_wstrCouponTip;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

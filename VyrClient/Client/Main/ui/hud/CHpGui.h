// The HP panel (dialog 1): the avatar's live portrait, name and level, the LP,
// EP and RP gauges with the RP balls, air points while flying, the combat and
// LP emergency marks, the mail status button, the power-reading device button
// and the avatar's buffs beside it.
#pragma once
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/CFilteredSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/CTexture.h"
#include "gui/widgets/CFlickerEffect.h"

class CBuffDispGui;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CProgressBar;
class CStaticBox;
} // namespace gui

// Holding the buff display in a unique_ptr makes the panel non-copyable, so pass it by pointer or
// reference.
class CHpGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // An unscoped enum, so its values convert to int by themselves and compare directly with what
    // GetRPMode returns. Going back from int to eRPMODE needs a cast.
    enum eRPMODE { RP_IDLE = 0, RP_CHARGE = 1, RP_DRAIN = 2, RP_DRAIN_ONCE = 3 };

    explicit CHpGui(const char* name);
    // Keep the body out of this header: CBuffDispGui is only forward-declared here, and destroying
    // the unique_ptr that holds it needs the complete type. The same holds for the constructor.
    ~CHpGui() override;

    // Hides the base class's Create, which takes arguments, so a call to that one has to be
    // qualified with CQelPLGui::.
    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void UpdateBeforeCamera(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetRPValue(int value, int max);
    void SetMaxRPBall(int count);
    void EnableAir(bool enable);
    void SetAP(int ap, int max);
    void CheckAir();
    void CalculateAirHeight();

    void OnMove(int x, int y);
    void OnResize(int width, int height);
    void OnPaint();
    void OnPaintLast();
    void OnPaintPost();
    void OnClickPost(gui::CComponent* component);
    void OnAvatarFocused(gui::CComponent* component, bool focused);
    void OnAvatarClick(gui::CComponent* component);

    // Lends the pointer while the panel keeps ownership. It is null as long as no buff display has
    // been made, and callers must neither delete it nor keep it beyond the panel's life.
    CBuffDispGui* GetBuffDisp() const { return m_pBuff.get(); }
    int GetRPMode() const { return m_iRPMode; }
    float GetRPDuration() const { return m_fRPDuration; }
    // This getter and the ones below it hand out references to members, not copies, so a caller
    // sees later changes and must not hold the reference after the panel is gone.
    const gui::CFlickerEffect& GetEmergencyFlicker() const { return m_flickerEmergency; }
    const gui::CFlickerEffect& GetNewMailFlicker() const { return m_flickerNewMail; }
    const gui::CFlickerEffect& GetMailFullFlicker() const { return m_flickerMailFull; }
    const gui::CFlickerEffect& GetCombatFlicker() const { return m_flickerCombat; }
    const CFilteredSurfaceGui& GetPortrait() const { return m_surPortrait; }

private:
    void UpdateAttributes();
    void OnRPCharge(int increase, int stop);
    void OnUpdateRP(int current, int max);
    void OnUpdateRpStock(int count, int max, bool converted);
    void OnMailStatus();
    void OnGaugel(int userRequest, int switchOn);
    void PlacePortrait();
    // The RP charge rate and the drain per second, as the avatar's attributes give them.
    static float ChargeRate();
    static float DrainRate();

    // The widget pointers start null and are plain pointers, so destroying the panel object does
    // not by itself delete what they point to.
    gui::CProgressBar* m_pLP = nullptr;
    gui::CProgressBar* m_pEP = nullptr;
    gui::CProgressBar* m_pRP = nullptr;
    gui::CProgressBar* m_pRPBall = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CStaticBox* m_pLPText = nullptr;
    gui::CStaticBox* m_pEPText = nullptr;
    gui::CPanel* m_pAggro = nullptr;
    gui::CPanel* m_pRPBallBack = nullptr;
    gui::CStaticBox* m_pNickName = nullptr;
    gui::CButton* m_pAvatarSelect = nullptr;
    gui::CButton* m_pPostButton = nullptr;
    gui::CPanel* m_pCombat = nullptr;
    gui::CPanel* m_pCombatTooltip = nullptr;
    gui::CPanel* m_pAirPoint = nullptr;
    gui::CStaticBox* m_pAirHeight = nullptr;
    gui::CStaticBox* m_pAirPointText = nullptr;
    gui::CPanel* m_pGaugelBack = nullptr;
    gui::CButton* m_pGaugelButton = nullptr;

    CFilteredSurfaceGui m_surPortrait;
    gui::CTexture* m_pFilterTexture = nullptr;
    // Held by value and so destroyed with the panel, unlike the filter texture above, which is
    // only pointed to.
    gui::CTexture m_PortraitTexture;
    gui::CFlickerEffect m_flickerEmergency;
    gui::CFlickerEffect m_flickerNewMail;
    gui::CFlickerEffect m_flickerMailFull;
    gui::CFlickerEffect m_flickerCombat;
    unsigned int m_hRadarSound = 0xFFFFFFFF;

    float m_fRPElapsed = 0.0f;
    float m_fRPDuration = 0.0f;
    float m_fRPTarget = 0.0f;
    float m_fRPStart = 0.0f;
    // Starts non-zero, so a ratio taken against it is defined even before a real maximum arrives.
    int m_iMaxRP = 100;
    // Holds an eRPMODE value stored as an int.
    int m_iRPMode = RP_IDLE;

    std::unique_ptr<CBuffDispGui> m_pBuff;
    bool m_bAirPossible = false;
    bool m_bLinked = false;
    // Members are destroyed in reverse order of declaration, so the slots go first, before the
    // buff display, the flickers and the portrait. Declare new members that slot handlers rely on
    // above this point.
    gui::CSlot m_slotMove;
    gui::CSlot m_slotResize;
    gui::CSlot m_slotPaint;
    gui::CSlot m_slotPaintLast;
    gui::CSlot m_slotPaintPost;
    gui::CSlot m_slotClickPost;
    gui::CSlot m_slotAvatarFocus;
    gui::CSlot m_slotAvatarClick;
};

// The pets' skill bar (dialog 46) above the quick-slot bar: for a summoned pet
// its attack button, its first three skills with their cool-downs and its
// dismiss button; while the avatar is transformed, the cancel button. One
// instance, made with its scripts on first use. Its info flag holds a bit per
// part it shows.
#pragma once
#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"
#include "gui/widgets/CRadarEffect.h"

class CKey;
class CQelSobIcon;
namespace gui {
class CButton;
class CComponent;
class CPanel;
} // namespace gui

class CPetSkillWindowGui : public CQelPLGui, public RWS::CEventHandler, public IVyrDefaultShownWindow
{
public:
    enum EPetType : std::uint8_t { PETTYPE_SUMMON = 1, PETTYPE_ITEM = 2 };
    static constexpr int INFO_FLAG_TRANSFORM = 4;
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;
    static constexpr int kShownSkills = 3;

    // Null when the bar's scripts do not load.
    static CPetSkillWindowGui* GetInstance();
    static void DeleteInstance();

    ~CPetSkillWindowGui() override;
    void Destroy() override;
    void Update(float elapsed) override;
    void Init();
    int Create();
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetPetID(std::uint32_t serial, EPetType type);
    int GetInfoFlag() const { return m_iInfoFlag; }
    std::uint32_t GetSummonPetID() const { return m_uiSummonPetID; }
    std::uint32_t GetItemPetID() const { return m_uiItemPetID; }
    // The icon of a shown skill slot, looked up now; null when the slot is empty.
    CQelSobIcon* GetSkillIcon(int slot) const;
    const gui::CRadarEffect& GetCoolTimeEffect(int slot) const { return m_CoolTimeEffect[slot]; }
    bool IsAttackHovered() const { return m_bFocus; }
    // Shown by default while it shows a part.
    bool ShowsByDefault() const override { return m_iInfoFlag != 0; }

    // Also reached through the components' signals.
    void OnClickSummonAttack(const CKey& key);
    void OnMouseDownSummonAttack(const CKey& key);
    void OnMouseMove(int flags, int x, int y);

private:
    CPetSkillWindowGui();
    void AdjustDialog();
    void SetSkillIcon();
    void ClearSkillIcons();
    void UpdateSkillIcon();
    void CloseOrAdjust();
    void HideOwnTooltip();
    void OnPaint();
    void OnMouseEnter(gui::CComponent* component);
    void OnMouseLeave(gui::CComponent* component);
    void OnMouseDialogLeave(gui::CComponent* component);
    void OnClickSummonClose(gui::CComponent* component);
    void OnClickItemClose(gui::CComponent* component);
    void OnClickTransformCancel(gui::CComponent* component);
    void OnMove(int x, int y);
    void DismissPet(std::uint32_t& serial, int bit);

    static CPetSkillWindowGui* m_pInstance;
    int m_iInfoFlag = 0;
    std::uint32_t m_uiSummonPetID = INVALID_SERIAL;
    std::uint32_t m_uiItemPetID = INVALID_SERIAL;
    bool m_bFocus = false;
    bool m_bLinked = false;
    bool m_bCreateRun = false;
    // The skills' serials: their icons are looked up on each use.
    std::uint32_t m_ahSkill[kShownSkills] = {INVALID_SERIAL, INVALID_SERIAL, INVALID_SERIAL};
    CSurfaceGui m_surSkill[kShownSkills];
    CSurfaceGui m_surFocus;
    gui::CRadarEffect m_CoolTimeEffect[kShownSkills];
    gui::CSurface m_srfAttack;
    gui::CSurface m_srfAttackDown;
    // By race: 0 and 2 Solvo, 1 Vurevo.
    gui::CSurface m_srfTransformCancel[3];
    std::wstring m_wstrAttackTip;

    gui::CPanel* m_pSummonBack = nullptr;
    gui::CButton* m_pSummonAttack = nullptr;
    gui::CButton* m_pSummonClose = nullptr;
    gui::CPanel* m_pItemBack = nullptr;
    gui::CButton* m_pItemClose = nullptr;
    gui::CPanel* m_pTransformBack = nullptr;
    gui::CButton* m_pTransformCancel = nullptr;

    gui::CSlot m_slotPaint;
    gui::CSlot m_slotAttackUp;
    gui::CSlot m_slotAttackDown;
    gui::CSlot m_slotAttackEnter;
    gui::CSlot m_slotAttackLeave;
    gui::CSlot m_slotSummonClose;
    gui::CSlot m_slotItemClose;
    gui::CSlot m_slotTransformCancel;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotMouseMove;
    gui::CSlot m_slotMouseLeave;
};

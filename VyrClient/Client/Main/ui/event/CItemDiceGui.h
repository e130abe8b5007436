// The party inventory dice: the movie, the number, the item rolled for with
// its tooltip and a 60-second gauge after which the dice closes itself.
#pragma once
#include <memory>

#include "VyrClient/Client/Main/ui/event/CDiceGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"

class CRegularSlotGui;
struct sITEM_PROFILE;
namespace gui {
class CProgressBar;
}

class CItemDiceGui : public CDiceGui
{
public:
    // Update clamps the elapsed time to this value and then compares for equality, so both must
    // use the same constant.
    static constexpr float kLimitSeconds = 60.0f;
    static constexpr float kCancelSeconds = 3.0f;

    CItemDiceGui(const char* name, std::uint8_t workId);
    ~CItemDiceGui() override;

    bool Create(std::uint8_t functionFlags) override;
    void Destroy() override;
    bool ReadyDice() override;
    void Update(float elapsed) override;
    void OnMovieEnd(gui::CComponent* component) override;
    // The pointer is cast to sITEM_PROFILE unchecked; passing another type is undefined behaviour.
    void SetItemData(void* itemProfile);

    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPaint();

    float GetElapsedTime() const { return m_fElapsedTime; }
    float GetCancelTime() const { return m_fCancelTime; }
    bool IsTimeOver() const { return m_bTimeOver != 0; }
    const sITEM_PROFILE* GetItemProfile() const { return m_pItemProfile; }
    const CRegularSlotGui& GetItemSlot() const { return *m_ItemSlot; }
    gui::CProgressBar* GetGauge() const { return m_pTimeGauge; }

protected:
    void OnSwitchOff() override;

private:
    CSurfaceGui m_srfItemSlot;
    CSurfaceGui m_srfGaugeBack;
    std::unique_ptr<CRegularSlotGui> m_ItemSlot;
    // Found in the page by Create; this class never deletes it.
    gui::CProgressBar* m_pTimeGauge = nullptr;
    // Seconds shown since ReadyDice, held at kLimitSeconds once reached.
    float m_fElapsedTime = 0.0f;
    // Seconds left before the dice cancels itself; falls only after time is over, and 0 means no
    // cancel is pending.
    float m_fCancelTime = 0.0f;
    int m_bTimeOver = 0;
    // Borrowed from the caller of SetItemData and dropped in OnSwitchOff together with the slot's
    // content.
    sITEM_PROFILE* m_pItemProfile = nullptr;
};

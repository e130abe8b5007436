// The rating form after a game master ends a petition's chat (dialog 43).
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

// Lets the user pick one of five buttons and sends its position with the petition id taken in
// Create. Create must return 1 before OnToggled may run, because that method uses all five buttons
// unchecked.
class CPetitionSatisfaction : public CQelPLGui
{
public:
    explicit CPetitionSatisfaction(const char* name = "PetitionSatisfaction");
    ~CPetitionSatisfaction() override = default;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);

    void OnToggled(gui::CComponent* button, bool down);
    void OnClickedSend(gui::CComponent*);
    void OnClickedExit(gui::CComponent*);
    int GetSelected() const { return m_iSelected; }
    // The rating must be 0 to 4; the index is not checked.
    gui::CButton* GetRatingButton(int rating) const { return m_apButton[rating]; }

private:
    // -1 until the first button is toggled.
    int m_iSelected = -1;
    std::uint32_t m_uiPetitionID = 0xFFFFFFFF;
    std::uint32_t m_uiGMID = 0xFFFFFFFF;
    // In the order of kRatingButtons, so an index is a rating.
    gui::CButton* m_apButton[5] = {};
    gui::CButton* m_pSend = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CSlot m_slotToggle[5], m_slotSend, m_slotExit;
};

// The battle dungeon's reward choice, dialog 50: after a stage the party
// chooses within 30 seconds between the reward and the next stage, each
// member's choice shown on its row; after the last stage it shows the final
// reward and a button that leaves the dungeon.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
// Forward declarations are enough for the widgets, since this header holds them through pointers
// and passes them by pointer; CSlot and the surfaces are held by value and need their full
// headers.
class CButton;
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CQWXJRewardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QWXJ_REWARD;
    static constexpr int kRows = 5;
    // All bits set marks a row without a member, which leaves 0 free to be an ordinary serial.
    static constexpr std::uint32_t kEmptySerial = 0xFFFFFFFF;
    static constexpr std::uint32_t kFinalRewardItem = 7000001;
    // The fixed 8-bit type lets these values go into the uint8_t fields and parameters without a
    // cast. They run from 0 to 2, the index range of srfState, so a fourth state would not fit
    // that array.
    enum : std::uint8_t { STATE_SELECTING = 0, STATE_CHALLENGE_NEXT = 1, STATE_SELECTED_REWARD = 2 };

    // A default-built row is an empty one: still selecting, no serial, no widgets. The struct has
    // no destructor of its own, so the two box pointers are never deleted through it.
    struct sPARTY_MEMBER {
        std::uint8_t state = STATE_SELECTING;
        std::uint32_t serial = kEmptySerial;
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pState = nullptr;
        CSurfaceGui srfState[3];
    };

    explicit CQWXJRewardGui(const char* name);
    ~CQWXJRewardGui() override;

    // Takes no arguments and hides the base class's Create, which must be called with its class
    // name in front.
    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void LoadPartyMembers();
    void ReloadPartyMember();
    void SelectState(std::uint32_t serial, std::uint8_t state);
    static void SetStateText(gui::CStaticBox* box, std::uint8_t state);

    void OnClickedBtnChoiceReward(gui::CComponent* component);
    void OnClickedBtnChallengeNext(gui::CComponent* component);
    void OnClickedBtnExit(gui::CComponent* component);
    void OnMove(int x, int y);
    void OnPaint();
    void OnMouseMove(int flags, int x, int y);

    // There is no range check: index must be at least 0 and below the number of rows, and that row
    // must be allocated. A negative index becomes a huge size_t in the cast.
    const sPARTY_MEMBER& GetRow(int index) const { return *m_vecPartyMember[static_cast<std::size_t>(index)]; }
    bool IsLastStage() const { return m_bLastStage; }
    float GetLeftTime() const { return m_fLeftTime; }
    std::uint8_t GetMyState() const { return m_byMyState; }
    gui::CButton* GetChoiceReward() const { return m_pbtnChoiceReward; }
    gui::CButton* GetChallengeNext() const { return m_pbtnChallengeNext; }
    gui::CButton* GetExit() const { return m_pbtnExit; }
    gui::CStaticBox* GetLeftTimeBox() const { return m_pstbLeftTime; }
    CRegularSlotGui& GetSlot() { return m_slotItem; }
    bool IsRewardPressed() const { return m_bRewardPressed; }
    bool IsChallengePressed() const { return m_bChallengePressed; }

private:
    void Open(bool lastStage);
    void ShowLeftTime();
    void EmptyRow(sPARTY_MEMBER& row);
    void HideOwnTooltip();
    // The flag comes in by reference, so one body can work on either choice button together with
    // that button's own pressed member.
    bool Choose(gui::CButton* button, bool& pressed, std::uint8_t state);
    static void Press(gui::CButton* button, bool& pressed, bool down);

    // Rows are held by raw pointer, so a row keeps its address when the vector grows. Clearing the
    // vector frees the pointers and not the rows, which need their own delete.
    std::vector<sPARTY_MEMBER*> m_vecPartyMember;
    // Keyed by member serial, so a member has at most one choice here. Reading a missing serial
    // with operator[] would insert 0, which equals STATE_SELECTING.
    std::map<std::uint32_t, std::uint8_t> m_mapSelectState;
    bool m_bLastStage = false;
    float m_fLeftTime = 30.0f;
    std::uint8_t m_byMyState = STATE_SELECTING;
    bool m_bShowInfo = false;
    // The buttons' pressed state, which a click's own press and release would lose.
    bool m_bRewardPressed = false;
    bool m_bChallengePressed = false;
    bool m_bExitPressed = false;
    CRegularSlotGui m_slotItem;
    bool m_bSlotMade = false;
    CSurfaceGui m_srfNameBar;
    CSurfaceGui m_srfBackLast;
    CSurfaceGui m_srfChoiceBar;

    // These start as null and the getters return them unchecked, so a caller must expect null
    // until they have been set.
    gui::CStaticBox* m_psttTitle = nullptr;
    gui::CStaticBox* m_pstbRewardName = nullptr;
    gui::CStaticBox* m_pstbLeftTime = nullptr;
    gui::CHtmlBox* m_phbxExplain = nullptr;
    gui::CStaticBox* m_pstbCharName = nullptr;
    gui::CStaticBox* m_pstbState = nullptr;
    gui::CStaticBox* m_pstbRewardItem = nullptr;
    gui::CStaticBox* m_pstbChoiceReward = nullptr;
    gui::CButton* m_pbtnChoiceReward = nullptr;
    gui::CButton* m_pbtnChallengeNext = nullptr;
    gui::CButton* m_pbtnExit = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    bool m_bUpdating = false;
};

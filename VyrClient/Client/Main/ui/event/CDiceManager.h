// The dice dialogs by work id (dialog 14): the manager shows a dice when a
// roll starts, sends the roll request when its movie asks, hands the server's
// number to the dice or to the balloon over another player, and lines the
// shown dice up from its own anchor upward and to the right.
#pragma once
#include <cstdint>
#include <map>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CDiceGui;

enum eDICE_WORKID : std::uint8_t {
    DICE_WORKID_ACTION = 0,
    DICE_WORKID_SELECT_WINNER = 1,
    DICE_WORKID_PARTY_INVEN = 2,
};

class CDiceManager : public CQelPLGui, public RWS::CEventHandler, public IVyrCancelAllWindow
{
public:
    static constexpr int kLineUpStep = 40;

    static bool CreateInstance();
    static void DeleteInstance();
    static CDiceManager* GetInstance() { return m_pInstance; }

    // Opening or closing id 14 has nothing to show of its own.
    int SwitchDialog(bool) { return 1; }
    void Close(std::uint8_t workId);
    void Cancel(std::uint8_t workId) { Close(workId); }
    void CancelAll() override;
    void LineUpDice();
    void PlaceAboveQuickSlotBar();
    void OnMove(int x, int y);
    void HandleEvents(RWS::CMsg& msg) override;

    CDiceGui* GetDice(std::uint8_t workId) const;

private:
    CDiceManager() : CQelPLGui("DiceManager") {}
    ~CDiceManager() override = default;
    bool Build();
    void Teardown();

    static CDiceManager* m_pInstance;
    std::map<int, CDiceGui*> m_mapDice;
    gui::CSlot m_slotMove;
    bool m_bLinked = false;
};

// The bracket match information dialog, dialog 82: a match's name and
// scores, and each side's entrant (an individual's record or a party's
// members) as the bracket board's caches or its details replies give it.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/pvp/QVTTournamentData.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

// The two sides are kept as two SSide records of the same layout, so a side number of 0 or 1 is
// all that tells one entrant's widgets from the other's.
class CQVTTournamentMatchInfoGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QVT_TOURNAMENT_MATCHINFO;
    static constexpr int kRows = 5;

    explicit CQVTTournamentMatchInfoGui(const char* name);
    ~CQVTTournamentMatchInfoGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetMatchData(std::uint8_t depth, std::uint8_t number, std::uint8_t slot0Score, std::uint8_t slot1Score);
    void SetIndividualData(const sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA* data, std::uint16_t side);
    void SetTeamData(const sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA* data, std::uint16_t side);
    void ClearData(std::uint16_t side);
    void OnClickClose(gui::CComponent*);
    void OnMove(int, int);
    void OnPaint();

    std::wstring GetMatchText() const;
    std::wstring GetNameText(int side) const;
    std::wstring GetRowText(int side, int row, bool value) const;
    std::wstring GetScoreText(int side) const;
    // The mask keeps the index inside the two-entry array whatever is passed: 0 and 1 stay as they
    // are, 2 wraps to 0, and 3 or -1 to 1. The reference points into this dialog, so it must not
    // be kept beyond the dialog's life.
    const CNumberGui& Score(int side) const { return m_aSide[static_cast<std::size_t>(side & 1)].score; }

private:
    // The pointers start null, so a side has no widgets to use until they are filled in. apCaption
    // and apValue run in parallel: one index, 0 to kRows - 1, means the same row in both.
    struct SSide {
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pDojo = nullptr;
        CNumberGui score;
        bool bScoreShown = false;
        std::array<gui::CStaticBox*, kRows> apCaption{};
        std::array<gui::CStaticBox*, kRows> apValue{};
    };

    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CStaticBox* m_pstbMatch = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    std::array<SSide, 2> m_aSide;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

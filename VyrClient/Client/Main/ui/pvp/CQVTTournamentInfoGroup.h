// One section of the tournament bracket: its fights as a small tree, the
// entries placed in its first round, the results recorded, and the movie
// that draws it told where to draw each winner's line. Fights are addressed
// by depth (0 the final) and number (left to right over the whole bracket);
// the movie by its own depth and number (see MovieDepth and MovieNumber).
#pragma once
#include "VyrClient/Client/Main/ui/pvp/QVTTournamentData.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

class CQVTTournamentFightInfo
{
public:
    struct SSlot {
        int m_bFilled = 0;
        std::uint16_t m_wEntryId = qvt_bracket::kNoEntry;
        std::uint8_t m_byScore = 255;
    };

    CQVTTournamentFightInfo(std::uint8_t depth, std::uint8_t number, CQVTTournamentFightInfo* parent, int party)
        : m_byNumber(number), m_byDepth(depth), m_pParent(parent), m_bParty(party)
    {}

    void SetEntryData(std::uint8_t slot, std::uint16_t entryId);
    void ClickFightInfo();
    void ShowNameToInfoWnd(std::uint8_t slot);
    bool HasEntry(std::uint16_t entryId) const;

    std::uint8_t m_byNumber;
    std::uint8_t m_byDepth;
    std::array<SSlot, 2> m_aSlot{};
    std::uint8_t m_byMatchResult = 255;
    std::uint16_t m_wWinnerId = qvt_bracket::kNoEntry;
    CQVTTournamentFightInfo* m_pParent;
    int m_bParty;
};

class CQVTTournamentInfoGroup
{
public:
    CQVTTournamentInfoGroup(std::uint8_t firstEntry, int entryCount, std::uint8_t topDepth, std::uint8_t bottomDepth,
                            int party, gui::CFlash* flash, gui::CStaticBox* name, gui::CStaticBox* subText);
    virtual ~CQVTTournamentInfoGroup();
    CQVTTournamentInfoGroup(const CQVTTournamentInfoGroup&) = delete;
    CQVTTournamentInfoGroup& operator=(const CQVTTournamentInfoGroup&) = delete;

    virtual void CreateFightData(std::uint8_t index, CQVTTournamentFightInfo* parent, std::uint8_t depth,
                                 std::uint8_t number);
    virtual void SetEntryData(std::uint8_t entryIndex, std::uint16_t entryId);
    virtual int SetFightResultData(std::uint8_t depth, std::uint8_t number, std::uint16_t slot0Entry,
                                   std::uint16_t slot1Entry, std::uint8_t result, std::uint16_t winner,
                                   std::uint8_t slot0Score, std::uint8_t slot1Score);

    CQVTTournamentFightInfo* GetFight(std::uint8_t depth, std::uint8_t number) const;
    CQVTTournamentFightInfo* GetFightAt(int index) const;
    CQVTTournamentFightInfo* GetDepthNumberFromFlashArgs(const char* args, std::uint8_t* depth, std::uint8_t* number);
    CQVTTournamentFightInfo* GetDepthNumberTeamFromFlashArgs(const char* args, std::uint8_t* depth,
                                                             std::uint8_t* number, std::uint8_t* slot);
    void OnFSCallBack(const char* command, const char* args);
    // Whether the entry stands in a slot of one of the group's fights.
    bool HoldsEntry(std::uint16_t entryId) const;
    int GetFightCount() const { return m_nFightCount; }
    int IsParty() const { return m_bParty; }
    gui::CFlash* GetFlash() const { return m_pFlash; }
    // The first round's names, one box a slot, laid over the movie.
    void SetEntryBoxes(std::vector<gui::CStaticBox*> boxes) { m_vecEntryBox = std::move(boxes); }
    // Our movies draw the bracket without buttons of their own: one over each
    // first-round fight presses it as the movie's "InfoButtonPress" would.
    void MakeFightButtons();
    void OnFightButton(gui::CComponent*, int movieNumber);

protected:
    int MovieDepth(std::uint8_t depth) const { return depth + (m_bParty ? 1 : 0); }
    int MovieNumber(std::uint8_t depth, std::uint8_t number) const;
    void DrawLine(CQVTTournamentFightInfo& fight);
    const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* FindEntryInfo(std::uint16_t entryId) const;
    void ShowWinner(std::uint16_t entryId, gui::CStaticBox* name, gui::CStaticBox* subText) const;

    std::vector<std::unique_ptr<CQVTTournamentFightInfo>> m_ppFightInfo;
    int m_nFightCount;
    int m_nEntryCount;
    std::uint8_t m_byFirstEntry;
    std::uint8_t m_byBottomDepth;
    std::uint8_t m_byTopDepth;
    int m_bParty;
    gui::CFlash* m_pFlash;
    gui::CStaticBox* m_pstbName;
    gui::CStaticBox* m_pstbSubText;
    std::vector<gui::CStaticBox*> m_vecEntryBox;
    std::vector<gui::CSlot> m_vecFightSlots;
    gui::CSlot m_slotFSCallBack;
};

class CQVTTournamentFinalInfoGroup : public CQVTTournamentInfoGroup
{
public:
    CQVTTournamentFinalInfoGroup(std::uint8_t firstEntry, int entryCount, std::uint8_t topDepth,
                                 std::uint8_t bottomDepth, int party, gui::CFlash* flash, gui::CStaticBox* name,
                                 gui::CStaticBox* subText);

    void CreateFightData(std::uint8_t index, CQVTTournamentFightInfo* parent, std::uint8_t depth,
                         std::uint8_t number) override;
    void SetEntryData(std::uint8_t, std::uint16_t) override {}
    int SetFightResultData(std::uint8_t depth, std::uint8_t number, std::uint16_t slot0Entry, std::uint16_t slot1Entry,
                           std::uint8_t result, std::uint16_t winner, std::uint8_t slot0Score,
                           std::uint8_t slot1Score) override;
    void OnFinalFSCallBack(const char* command, const char* args);
    gui::CStaticBox* GetNameBox(int i) const { return m_apstbName[static_cast<std::size_t>(i)]; }

private:
    std::array<gui::CStaticBox*, 6> m_apstbName{};
    std::array<gui::CStaticBox*, 6> m_apstbSubText{};
    gui::CSlot m_slotFinalFSCallBack;
};

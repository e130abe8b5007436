// The tournament bracket board, dialog 81: the 32-entry individual bracket on
// three pages (each half, then the final four) and the 16-team party bracket
// on a fourth. It asks the chat server for the page's entries and results,
// keeps every entry it learnt of while it exists, and its fights open the
// match information dialog (82).
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentInfoGroup.h"
#include "VyrClient/Client/Main/ui/pvp/QVTTournamentData.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <map>
#include <memory>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

struct SVyrEventTournamentList;
struct SVyrEventTournamentInfo;

class CQVTTournamentGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum ePage { PAGE_INDIVIDUAL_A = 0, PAGE_INDIVIDUAL_B = 1, PAGE_FINAL = 2, PAGE_PARTY = 3 };
    static constexpr int kDialogId = DIALOG_QVT_TOURNAMENT;

    explicit CQVTTournamentGui(const char* name);
    ~CQVTTournamentGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void SetPage(ePage page);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClickClose(gui::CComponent*);
    void OnClickRightArrow(gui::CComponent*);
    void OnClickLeftArrow(gui::CComponent*);
    void OnClickPartyBtn(gui::CComponent*);
    void OnClickIndividualBtn(gui::CComponent*);

    // The four groups without their movies when there is no parent (tests).
    void CreateFightDataGroup(gui::CComponent* parent);
    void OnIndividualList(const SVyrEventTournamentList& list);
    void OnTeamList(const SVyrEventTournamentList& list);
    void OnIndividualInfo(const SVyrEventTournamentInfo& info);
    void OnTeamInfo(const SVyrEventTournamentInfo& info);

    CQVTTournamentInfoGroup* GetGroupA() const { return m_pGroupA.get(); }
    CQVTTournamentInfoGroup* GetGroupB() const { return m_pGroupB.get(); }
    CQVTTournamentFinalInfoGroup* GetFinalGroup() const { return m_pFinalGroup.get(); }
    CQVTTournamentInfoGroup* GetPartyGroup() const { return m_pPartyGroup.get(); }
    ePage GetPage() const { return m_ePage; }
    std::uint8_t GetIndividualResultCount() const { return m_byIndividualResultCount; }
    std::uint8_t GetPartyResultCount() const { return m_byPartyResultCount; }

    static const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* FindEntryInfo(bool party, std::uint16_t entryId);
    // The avatar's entry number in the party or the individual bracket, 0xFFFF for none.
    static std::uint16_t AvatarEntryNumber(bool party);
    static void SendIndividualInfoReq(std::uint16_t first, std::uint16_t second);
    static void SendTeamInfoReq(std::uint16_t first, std::uint16_t second);
    static void ClearCaches();

    static std::map<std::uint16_t, sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> m_mapIndividualEntryInfo;
    static std::map<std::uint16_t, sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> m_mapTeamEntryInfo;
    static std::map<std::uint16_t, sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA> m_mapIndividualEntryData;
    static std::map<std::uint16_t, sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA> m_mapTeamEntryData;

private:
    ePage EntryPage(ePage fallback) const;
    void Centre(int width, int height);

    std::unique_ptr<CQVTTournamentInfoGroup> m_pGroupA;
    std::unique_ptr<CQVTTournamentInfoGroup> m_pGroupB;
    std::unique_ptr<CQVTTournamentFinalInfoGroup> m_pFinalGroup;
    std::unique_ptr<CQVTTournamentInfoGroup> m_pPartyGroup;
    ePage m_ePage = PAGE_INDIVIDUAL_A;
    std::uint8_t m_byIndividualResultCount = 255;
    std::uint8_t m_byPartyResultCount = 255;
    bool m_bLinked = false;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CStaticBox* m_pstbInfo = nullptr;
    gui::CStaticBox* m_pstbType = nullptr;
    gui::CButton* m_pbtnLeft = nullptr;
    gui::CButton* m_pbtnRight = nullptr;
    gui::CButton* m_pbtnIndivisual = nullptr;
    gui::CButton* m_pbtnParty = nullptr;
    gui::CComponent* m_pbtnNextInfo = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};

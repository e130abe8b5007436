// The avatar's view of the periodic tournament: its state with the
// count-down, the two competitions' states and the avatar's entry, taken
// from the simulation globals when the avatar is made and counted down
// every second.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "core/RwsEventHandler.h"

// Keeps the avatar's copy of the tournament in step with the messages. Create links the events and
// takes the state already held in the globals; from then on HandleEvents changes the members, and
// the getters hand out read-only views of them. Destroy ends the linking but leaves the last
// values readable.
class CQelWorldConceptQVT;
struct sTOLVAR_SETTINGS;

class CQelTTolvar : public RWS::CEventHandler, public CQelSobAvatarPart
{
public:
    void CreatePart() override { Create(); }
    void DestroyPart() override { Destroy(); }
    CQelTTolvar();
    ~CQelTTolvar() override;
    // A copy would carry m_bLinked without having been linked itself.
    CQelTTolvar(const CQelTTolvar&) = delete;
    CQelTTolvar& operator=(const CQelTTolvar&) = delete;

    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint16_t GetStateTag() const { return m_wStateTag; }
    const sTOLVAR_UPDATE_STATE_INFO& GetStateInfo() const { return m_sStateInfo; }
    const sTOLVAR_UPDATE_MATCH_STATE_INFO& GetMatchStateInfo(int competition) const
    {
        // An index other than 1 gives the first competition, so the access stays inside the array.
        return m_asMatchStateInfo[competition == 1 ? 1 : 0];
    }
    const sTOLVAR_JOIN_INFO& GetJoinInfo() const { return m_sJoinInfo; }
    // Null before Create and when the table was not found, so callers must check it.
    const sTOLVAR_SETTINGS* GetTableData() const { return m_pTableData; }

private:
    void Reset();
    void TakeKeptState();
    void Tick(float elapsed);
    void KeepState(RWS::CMsg& msg);
    void UpdateState(const sTOLVAR_UPDATE_STATE_INFO& info);
    void UpdateMatchState(std::uint8_t competition, const sTOLVAR_UPDATE_MATCH_STATE_INFO& info);
    void JoinTeam(std::uint16_t number, const wchar_t* name, std::uint8_t count,
                  const sTOLVAR_TEAM_POINT_INFO* members);
    void LeaveTeam();
    void MemberLeft(const wchar_t* name);
    void SetJoinState(std::uint8_t kind, std::uint8_t state, std::uint8_t result);
    void PassToMatch(RWS::CMsg& msg, void (CQelWorldConceptQVT::*handler)(const void*), bool teamScore);

    // Held apart from m_sStateInfo so that it outlives the clearing in UpdateState.
    std::uint16_t m_wStateTag = 0xFFFF;
    sTOLVAR_UPDATE_STATE_INFO m_sStateInfo{};
    sTOLVAR_UPDATE_MATCH_STATE_INFO m_asMatchStateInfo[SQelTolvarStateBlock::kCompetitions]{};
    sTOLVAR_JOIN_INFO m_sJoinInfo{};
    const sTOLVAR_SETTINGS* m_pTableData = nullptr;
    // Time gathered since the last counted second; Tick carries the remainder over.
    float m_fSecond = 0.0f;
    // True between Create and Destroy; keeps linking and unlinking paired.
    bool m_bLinked = false;
};

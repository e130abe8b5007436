// What the knock-out's and the final's full-screen directions share: the
// form's pieces, the messages they follow, the score after each stage, the
// teams' panels and the cinematic's scroll commands. Each round keeps its own
// form, messages and the states that differ.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/direction/QVTDirectionPieces.h"

#include <array>
#include <cstdint>

class CQelWorldConceptQVT;

class QVTMatchDirection : public CQVTMainCommonDirectionGui
{
public:
    // The round's own three messages; the cinematic's commands and the resize
    // are followed after them.
    struct Messages {
        RWS::CEventId* stageFinish;
        RWS::CEventId* stateUpdate;
        RWS::CEventId* teamInfo;
    };

    // `noConcept` is logged when the match is missing on the teams' message,
    // `stageNoConcept` when it is missing at a stage's end.
    QVTMatchDirection(const char* name, const Messages& messages, const char* noConcept, const char* stageNoConcept);
    ~QVTMatchDirection() override;

    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

protected:
    static CQelWorldConceptQVT* Match();

    // Loads `script` and its pieces, follows the messages and shows itself.
    int CreateFrom(const char* script);
    // The states both rounds play alike (please wait, the round's start, the
    // score's end); false for the others.
    bool CommonState(std::uint8_t state, bool enter);
    // The depth's banner; `finalLayer` is its layer for the final's depth.
    void DepthBanner(bool enter, int finalLayer);
    virtual void MatchState(std::uint8_t state, std::uint8_t stage, bool enter) = 0;
    void TeamInfo();
    void CinematicCommand(const char* name, bool show);

private:
    std::array<RWS::CEventId*, 5> m_aMessages;
    const char* m_pcNoConcept;
    const char* m_pcStageNoConcept;
};

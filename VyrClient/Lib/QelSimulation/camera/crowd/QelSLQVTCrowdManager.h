// The tournament arena's crowd direction: the controllers of the direction
// file, the match states and combat events mapped to direction steps, and the
// controllers the direction script starts for each step.
#pragma once

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdControl.h"
#include "core/RwsEventHandler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CQelSerializer;
class CQelSob;
class CQelSLQVTCrowdController;

enum EQVTCrowdStepType : int {
    QVT_CROWD_STEP_BASIC = 0,
    QVT_CROWD_STEP_MATCH_READY,
    QVT_CROWD_STEP_STAGE_READY,
    QVT_CROWD_STEP_STAGE_RUN,
    QVT_CROWD_STEP_STAGE_FINISH,
    QVT_CROWD_STEP_MATCH_FINISH,
    QVT_CROWD_STEP_AWARD,
    QVT_CROWD_STEP_END_TIME,
    QVT_CROWD_STEP_QZB,
    QVT_CROWD_STEP_KNOCK_DOWN,
    QVT_CROWD_STEP_KO,
    QVT_CROWD_STEP_FINAL_DIRECTION,
    QVT_CROWD_STEP_COUNT
};

class CQelSLQVTCrowdManager : public RWS::CEventHandler, public CQelSLQVTCrowdControl
{
public:
    enum EMatch { MATCH_MINOR, MATCH_MAJOR, MATCH_FINAL };

    ~CQelSLQVTCrowdManager() override;

    // Made, with its events linked, on first use.
    static CQelSLQVTCrowdManager* GetInstance();
    static void DeleteInstance();

    // False when the file cannot be read or does not hold what it announces.
    bool Load(const char* file);
    bool Load(CQelSerializer& in);

    void AddPlayController(const std::string& name);
    void RemovePlayController(const std::string& name);

    void ChangeStep(EQVTCrowdStepType step);
    void AddStep(EQVTCrowdStepType step);
    // False (and an empty text) for a step outside the table.
    static bool GetLuaFuncName(EQVTCrowdStepType step, char* buffer, int size);
    static EQVTCrowdStepType MatchStateStep(EMatch match, unsigned char state);

    CQelSob* CreateSobRefree();
    CQelSob* GetRefreeActor() override;

    void HandleEvents(RWS::CMsg& msg) override;

    const CQelSLQVTCrowdController* FindController(const std::string& name) const;
    std::size_t GetControllerCount() const { return m_mapController.size(); }
    const std::vector<CQelSLQVTCrowdController*>& GetPlayControllers() const { return m_listPlay; }

    static CQelSLQVTCrowdManager* m_pInstance;

private:
    CQelSLQVTCrowdManager();
    void Destroy();
    void StopPlaying();
    void RunStep(EQVTCrowdStepType step);
    void HandleMatchState(EMatch match, const RWS::CMsg& msg);
    void HandleHit(const RWS::CMsg& msg);

    std::map<std::string, std::unique_ptr<CQelSLQVTCrowdController>> m_mapController;
    std::vector<CQelSLQVTCrowdController*> m_listPlay;
    CQelSob* m_pRefree = nullptr;
    bool m_bLinked = false;
};

// The direction script's calls back into the manager.
struct lua_State;
int LuaGlue_DTAddController(lua_State* L);
int LuaGlue_DTRemoveController(lua_State* L);

// A crowd direction controller: a named group of event nodes at one spot,
// played once for its duration or looping.
#pragma once

#include "engine/types/RwV3d.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CQelSerializer;
class CQelSLCENode;
namespace RWS {
class CMsg;
}

class CQelSLQVTCrowdController
{
public:
    enum class ELoad { OK, TRUNCATED, UNKNOWN_NODE };

    CQelSLQVTCrowdController();
    ~CQelSLQVTCrowdController();
    CQelSLQVTCrowdController(const CQelSLQVTCrowdController&) = delete;
    CQelSLQVTCrowdController& operator=(const CQelSLQVTCrowdController&) = delete;

    void Create();
    void Destroy();
    // False once a single play has run its duration.
    bool Update(float dt);
    void HandleEvents(RWS::CMsg& msg);
    ELoad Load(CQelSerializer& in);

    const std::string& GetName() const { return m_strName; }
    std::int32_t GetLoop() const { return m_iLoop; }
    float GetDuration() const { return m_fDuration; }
    const RwV3d& GetSpot() const { return m_vSpot; }
    const std::vector<std::unique_ptr<CQelSLCENode>>& GetNodes() const { return m_listNode; }

private:
    std::string m_strName;
    std::int32_t m_iLoop = 0;
    float m_fDuration = 0.0f;
    RwV3d m_vSpot{0.0f, 0.0f, 0.0f};
    std::vector<std::unique_ptr<CQelSLCENode>> m_listNode;
    float m_fElapsed = 0.0f;
};

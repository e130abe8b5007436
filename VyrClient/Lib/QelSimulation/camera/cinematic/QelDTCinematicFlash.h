// A flash movie in the cinematic dialog; it ends when the playback reports
// back, or 30 seconds after it was shown.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <string>

class CQelDTCinematicFlash : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicFlash, 10)
public:
    static constexpr float kMaxShowTime = 30.0f;

    void SetData(const char* file, int timeGiven, float time, float delay);
    void Enter() override;
    void Update(float time) override;

private:
    void Show();

    std::uint8_t m_byState = 0; // 0 waiting, 1 shown
    std::string m_strFile;
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    float m_fTime = 0.0f;
    std::int32_t m_bTimeGiven = 0;
};

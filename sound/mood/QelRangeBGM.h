// Music bound to places: while the avatar stands inside a registered circle,
// that circle's music plays (BGM type 3). Checked every 2 seconds.
#pragma once

#include "engine/types/RwV3d.h"
#include "sound/mood/QelSoundNode.h"

#include <map>
#include <string>

class CQelRangeBGM : public CQelSoundNode
{
public:
    struct sRANGE_BGM {
        unsigned int hHandle;
        std::string strFileName;
        float fRadius;
        RwV3d vPosition;
    };

    ~CQelRangeBGM() override;

    bool Create() override;
    void Update(float elapsedSeconds) override;
    void Destory() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void RangeBGM_Register(unsigned int key, const char* file, float radius, RwV3d* centre);
    void RangeBGM_Unregister(unsigned int key);
    void Update_PlayingRangeBGM(float elapsedSeconds);
    void Update_PlayableRangeBGM(float elapsedSeconds);

    unsigned int GetPlayingHandle() const { return m_hPlayingHandle; }

private:
    std::map<unsigned int, sRANGE_BGM*> m_mapRange;
    unsigned int m_hPlayingHandle = 0xFFFFFFFF;
    float m_fUpdateCountdown = 0.0f;
};

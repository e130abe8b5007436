// Steps the fade factor of sounds and channel groups about every 100 ms
// towards a target, and reports each finished sound fade.
#pragma once

#include "core/RwsEventHandler.h"

#include <cstdint>
#include <list>

class CQelSound;
class CQelChannelGroup;
namespace FMOD {
class Channel;
}

enum eFadeType : std::uint32_t {
    FADE_IN = 0,
    FADE_OUT = 1,
};

enum eFadeTarget : std::uint32_t {
    FADE_TARGET_SOUND = 0,
    FADE_TARGET_GROUP = 1,
};

struct sFadeInOut {
    std::uint32_t eFadeType = FADE_IN;
    std::uint32_t eTarget = FADE_TARGET_SOUND;
    bool bFinish = false;
    float fTargetVolume = 0.0f;
    float fStep = 0.0f;
    // Milliseconds of the platform clock; compared by unsigned difference.
    std::uint32_t uiLastTick = 0;
    CQelChannelGroup* pGroup = nullptr;
    unsigned int hHandle = 0xFFFFFFFF;
    CQelSound* pSound = nullptr;
    // Shorter than one tick: the first tick sets the target and finishes.
    bool bSingleTick = false;
};

class CQelFadeInOut : public RWS::CEventHandler
{
public:
    ~CQelFadeInOut() override;

    static bool CreateInstance();
    static void DestroyInstance();
    static CQelFadeInOut* GetInstance() { return m_pInstance; }

    void FadeIn(CQelSound* sound, float volume, unsigned long milliseconds);
    void FadeOut(CQelSound* sound, float volume, unsigned long milliseconds);
    void FadeIn(CQelChannelGroup* group, float volume, unsigned long milliseconds);
    void FadeOut(CQelChannelGroup* group, float volume, unsigned long milliseconds);
    void StopImmdiately(FMOD::Channel* channel, unsigned char silent);
    void StopImmdiately(CQelChannelGroup* group, unsigned char silent);

    void Update();
    void HandleEvents(RWS::CMsg& msg) override;

    static CQelFadeInOut* m_pInstance;

private:
    CQelFadeInOut() = default;
    void AddSoundFade(eFadeType type, CQelSound* sound, float volume, unsigned long milliseconds);
    void AddGroupFade(eFadeType type, CQelChannelGroup* group, float volume, unsigned long milliseconds);

    std::list<sFadeInOut*> m_listFade;
};

// QelPLPlayEventSound: the file is drawn among the alternatives up to the
// last one set; a looping sound already playing is not started twice.
#include "presentation/core/QelPLEventSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "presentation/core/QelTypeAnimData.h"
#include "sound/QelSoundManager.h"

namespace {

// Plays one sound described by an event: it turns away an unusable or already looping sound, draws
// a file and a pitch, and sends a request to the sound manager. The handle comes back in that
// request, and handles of loops go into the caller's list, which the next call searches for
// duplicates.
constexpr unsigned int kNoEventSound = 0xFFFFFFFFu;

float eventSoundRandomUnit()
{
    // A draw of 2147483647 rounds up to 2147483648 as a float, so the result can reach exactly
    // 1.0.
    return static_cast<float>(std::rand()) / 2147483648.0f;
}

} // namespace

float QelPLEventSoundPitch(const SEventSound& event)
{
    const float lo = std::min(event.fSoundPitchMin, event.fSoundPitchMax);
    if (event.fSoundPitchMin == event.fSoundPitchMax)
        return lo;
    // With 0.8 and 1.2, a draw of 0.5 gives 0.8 + 0.5 * 0.4 = 1.0.
    return lo + eventSoundRandomUnit() * std::abs(event.fSoundPitchMax - lo);
}

unsigned int QelPLPlayEventSound(const SEventSound& event, const RwV3d& vPos, std::vector<unsigned int>& vecLoopSound)
{
    CQelSoundManager* pSound = CQelSoundManager::GetInstance();
    // An empty or one-character first name counts as no sound, even if the alternatives are set.
    if (pSound == nullptr || std::strlen(event.chSoundName) < 2)
        return kNoEventSound;
    if (event.bLoop)
        for (unsigned int uiHandle : vecLoopSound)
            if (const char* pPlaying = pSound->GetSoundName(uiHandle);
                pPlaying != nullptr && strcasecmp(pPlaying, event.chSoundName) == 0)
                return kNoEventSound;
    const char* const names[4] = {event.chSoundName, event.chSoundName2, event.chSoundName3, event.chSoundName4};
    const int count = names[3][0] ? 4 : names[2][0] ? 3 : names[1][0] ? 2 : 1;
    // The last name set bounds the draw; a gap before it may be drawn and then plays nothing.
    const char* pFile = count == 1 ? names[0] : names[std::rand() % count];
    const float pitch = QelPLEventSoundPitch(event);
    sQelSoundPlayParameta request;
    request.hHandle = kNoEventSound;
    request.iChannelGroup = event.eSoundType;
    request.pcFileName = pFile;
    request.eBGM_Type = 1;
    request.byFlag = 0;
    request.bLoop = static_cast<std::uint8_t>(event.bLoop ? 1 : 0);
    // The event gives its volume in percent: 80 becomes 0.8.
    request.fVolume = event.fSoundVolume * 0.01f;
    request.fSecondFactor = pitch;
    request.fXPos = vPos.x;
    request.fYPos = vPos.y;
    request.fZPos = vPos.z;
    request.fMinDistance = event.fSoundDist;
    request.fMaxDistance = event.fSoundDecayDist;
    // The handle was preset to the no-sound value, so a Play that returns 0 without storing one
    // still counts as not started.
    if (pSound->Play(&request) != 0 || request.hHandle == kNoEventSound)
        return kNoEventSound;
    if (event.bLoop)
        vecLoopSound.push_back(request.hHandle);
    return request.hHandle;
}

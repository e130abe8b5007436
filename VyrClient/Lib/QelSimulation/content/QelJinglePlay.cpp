// The match jingles.
#include "VyrClient/Lib/QelSimulation/content/QelJinglePlay.h"

#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

void QelPlayMatchJingle(const char* file)
{
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    if (!sounds)
        return;
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE;
    request.pcFileName = file;
    request.byFlag = 1;
    sounds->Play(&request);
}

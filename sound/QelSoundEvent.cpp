// The sound layer's message ids: one table that registration iterates.
#include "sound/QelSoundEvent.h"

// Defines the sound message ids and the table that pairs each with its two registration strings.
// CQelSoundEventHandler::Create walks the table to register the ids and Destroy walks it again to
// unregister them, so a new id needs both a definition and a table row.
RWS::CEventId g_EventSoundReleaseSound;
RWS::CEventId g_EventSoundFinishFade;
RWS::CEventId g_EventSoundEventMusic;
RWS::CEventId g_EventSoundRestTime;
RWS::CEventId g_EventSoundKnockdown;
RWS::CEventId g_EventSoundMinMaxRate;
RWS::CEventId g_EventSoundAddListRangeBGM;
RWS::CEventId g_EventSoundDelListRangeBGM;
RWS::CEventId g_EventSoundChangeListRangeBGM;
RWS::CEventId g_EventSoundAddListShareBGM;
RWS::CEventId g_EventSoundDeleteAllListShareBGM;
RWS::CEventId g_EventSoundShareBGMPlayRate;
RWS::CEventId g_EventSoundReleaseObjectGroup;

// The size is written here and in the header, and both must change together; a missing row would
// leave a null pId, which Create dereferences. The strings can't be derived from the variable
// names: the first two rows end one string in Str, and the range BGM rows drop List from the
// second.
const sSoundEventEntry g_aSoundEvents[13] = {
    {&g_EventSoundReleaseSound, "g_EventSoundReleaseSoundStr", "g_EventSoundReleaseSound"},
    {&g_EventSoundFinishFade, "g_EventSoundFinishFadeStr", "g_EventSoundFinishFade"},
    {&g_EventSoundEventMusic, "g_EventSoundEventMusic", "g_EventSoundEventMusic"},
    {&g_EventSoundRestTime, "g_EventSoundRestTime", "g_EventSoundRestTime"},
    {&g_EventSoundKnockdown, "g_EventSoundKnockdown", "g_EventSoundKnockdown"},
    {&g_EventSoundMinMaxRate, "g_EventSoundMinMaxRate", "g_EventSoundMinMaxRate"},
    {&g_EventSoundAddListRangeBGM, "g_EventSoundAddListRangeBGM", "g_EventSoundAddRangeBGM"},
    {&g_EventSoundDelListRangeBGM, "g_EventSoundDelListRangeBGM", "g_EventSoundDelRangeBGM"},
    {&g_EventSoundChangeListRangeBGM, "g_EventSoundChangeListRangeBGM", "g_EventSoundChangeRangeBGM"},
    {&g_EventSoundAddListShareBGM, "g_EventSoundAddListShareBGM", "g_EventSoundAddListShareBGM"},
    {&g_EventSoundDeleteAllListShareBGM, "g_EventSoundDeleteAllListShareBGM", "g_EventSoundDeleteAllListShareBGM"},
    {&g_EventSoundShareBGMPlayRate, "g_EventSoundShareBGMPlayRate", "g_EventSoundShareBGMPlayRate"},
    {&g_EventSoundReleaseObjectGroup, "g_EventSoundReleaseObjectGroup", "g_EventSoundReleaseObjectGroup"},
};

// The avatar's parts that belong to the layers above the objects: the rank
// battle and tournament records (world concepts, tournament) and the three
// trigger agencies (client triggers). Those layers link their makers and
// drivers when the simulation starts (API_LinkSLAvatarParts); unlinked, the
// avatar has none of them.
#pragma once
#include "core/RwsMsg.h"

class CQelRankBattle;
class CQelSobAvatar;
class CQelTTolvar;

// A part the avatar owns but cannot see: made with the avatar, created and
// destroyed with its contents, deleted with it.
class CQelSobAvatarPart
{
public:
    virtual ~CQelSobAvatarPart() = default;
    virtual void CreatePart() = 0;
    virtual void DestroyPart() = 0;
};

struct SQelSobAvatarLink {
    // Each maker gives the part and, through `typed`, the same object for the avatar's users.
    CQelSobAvatarPart* (*pfnMakeRankBattle)(CQelRankBattle*& typed) = nullptr;
    CQelSobAvatarPart* (*pfnMakeTolvar)(CQelTTolvar*& typed) = nullptr;
    // The agencies, made while the trigger system stands (CQelSobAvatar::SetTSAgency).
    void (*pfnCreateAgencies)(CQelSobAvatar& avatar) = nullptr;
    void (*pfnDeleteAgencies)() = nullptr;
    // Deletes and remakes the trigger system; true when it stands again.
    bool (*pfnReloadTriggers)() = nullptr;
    bool (*pfnTriggersCreated)() = nullptr;
    void (*pfnUpdateAgencies)(CQelSobAvatar& avatar, unsigned int worldTableId) = nullptr;
    void (*pfnHandleAgencyEvents)(CQelSobAvatar& avatar, RWS::CMsg& msg) = nullptr;
    // The avatar's trigger agency runs the trigger, not yet at its end (its low two state bits clear).
    bool (*pfnTriggerRunning)(CQelSobAvatar& avatar, unsigned short triggerId) = nullptr;
    // The grade type of the avatar's quest in progress with that id; 0 when no client quest runs under it.
    unsigned int (*pfnQuestGradeType)(CQelSobAvatar& avatar, unsigned short questId) = nullptr;
};

void API_LinkSobAvatar(const SQelSobAvatarLink& link);
const SQelSobAvatarLink& API_GetSobAvatarLink();

// Payloads of the simulation's creation, deletion and state-query messages of the objects.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "engine/types/RwV3d.h"
#include "shared/rules/VyrCharState.h"

#include <cstddef>
#include <cstdint>

// Defines the records that accompany a request to create a simulation object. Each record extends
// one common base, which holds the serial, the class id and a slot for the result, with the data
// that one kind of object needs. A sender fills the record, delivers its address under the
// creation id, and then reads the new object back from the base of that same record. The pointers
// inside are plain and carry no ownership, so what they refer to has to stay alive throughout the
// delivery.
class CQelSob;
struct sCHARSTATE;

// The part common to every creation payload (all the event queue keeps).
struct SQelEventSobCreate {
    // Projectiles and vehicles are sent with INVALID_SERIAL_ID here, because their senders take no
    // serial.
    std::uint32_t hSerialId;
    std::uint32_t uiClassId;
    CQelSob* pSobObj; // written by the object manager during the delivery
};
// Two 4-byte ids followed by an 8-byte pointer make 16 bytes with the pointer at offset 8. With
// 4-byte pointers the size would be 12 and the build would stop.
static_assert(sizeof(SQelEventSobCreate) == 16);
static_assert(offsetof(SQelEventSobCreate, pSobObj) == 8);

struct SQelEventSobAvatarCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    std::int32_t bFlag;
};

// Players, monsters and NPCs share the form; the brief is the server's record.
struct SQelEventSobCharacterCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    RwV3d vLoc;
    RwV3d vDir;
    // Untyped because the player, monster and NPC senders each pass a different brief type; a
    // reader has to know which kind it has before casting.
    const void* pBrief;
    std::int32_t bFlag;
    // The player and monster senders fill this with 0.
    std::int32_t bFlag2; // NPCs only
};

using SQelEventSobPlayerCreate = SQelEventSobCharacterCreate;

using SQelEventSobMonsterCreate = SQelEventSobCharacterCreate;

using SQelEventSobNpcCreate = SQelEventSobCharacterCreate;

struct SQelEventSobPetCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    RwV3d vLoc;
    RwV3d vDir;
    std::int32_t bOwnerAvatar; // the avatar's own summon
    void* uPetData;            // one pointer-sized value
};

struct SQelEventSobWorldItemCreate : SQelEventSobCreate {
    RwV3d vLoc;
    std::int32_t iDropKind; // 5 money, 6 an item
    void* pBrief;
    void* pSecond;
    void* pThird;
};

struct SQelEventSobQuestItemCreate : SQelEventSobCreate {
    std::uint32_t uiTblidx;
    std::uint8_t byPos;
    std::uint8_t byCount;
};

struct SQelEventSobProjectileCreate : SQelEventSobCreate {
    static constexpr std::size_t kBoneNameRoom = 32;
    static constexpr std::size_t kSecondNameRoom = 40;
    std::uint32_t hShooterSerialId;
    std::uint32_t hTargetSerialId;
    std::uint32_t uiBehavior;
    std::uint8_t byStartKind;
    float fValue;
    std::int32_t iValue;
    std::int32_t bMultiUsesSecondName;
    // Holds at most 31 characters plus the terminator; the sender cuts longer names.
    char chBoneName[kBoneNameRoom];
    char chSecondName[kSecondNameRoom];
    float fTargetHeight;
    void* pExtraData;
    float fValue2;
};

struct SQelEventSobSkillCreate : SQelEventSobCreate {
    std::uint32_t hOwnerSerialId;
    std::uint32_t uiTblidx;
    std::uint8_t bySlot;
    std::uint8_t byRpBonusType; // 255 none
    std::int32_t bRpBonusAuto;
    std::int32_t iExp;
    std::uint32_t uiRemainCoolTime; // milliseconds, 0 ready
};

struct SQelEventSobQZBSkillCreate : SQelEventSobCreate {
    std::uint32_t hOwnerSerialId;
    std::uint32_t uiTblidx;
    std::uint8_t bySlot;
    std::uint32_t uiRemainCoolTime; // milliseconds
};

struct SQelEventSobActionSkillCreate : SQelEventSobCreate {
    std::uint32_t uiTblidx;
    std::uint8_t bySlot;
};

struct SQelEventSobBuffCreate : SQelEventSobCreate {
    std::uint8_t byBuffIndex;
    std::uint8_t bySourceType;
    std::uint32_t uiSourceTblidx;
    std::uint32_t uiRemainTime;
    std::uint32_t uiKeepTime;
    // Keeps its initial value when the sender is given no parameters.
    sVYR_BUFF_PARAMETER sParameter;
    std::uint8_t bFlag;
};

struct SQelEventSobTriggerObjectCreate : SQelEventSobCreate {
    std::uint32_t uiTblidx;
    RwV3d vLoc;
    void* pRecord;
};

struct SQelEventSobEventObjectCreate : SQelEventSobCreate {
    void* pData;
};

struct SQelEventSobVehicleCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    RwV3d vLoc;
    RwV3d vDir;
    std::uint32_t uiVehicleTblidx;
    std::int32_t bDriverChild;
    std::int32_t bFlag;
};

struct SQelEventSobDynamicObjectCreate : SQelEventSobCreate {
    std::uint8_t byType;
    std::uint32_t uiTblidx;
    RwV3d vLoc;
    std::uint8_t byState;
    std::uint32_t hOwnerSerialId;
};

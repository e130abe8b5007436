// Builders of the world-entry replies.
#include "tools/netpeer/WorldEntryPackets.h"

#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <cstring>

namespace vyr::netpeer {

namespace {

constexpr std::size_t kProfileAt = 7;
constexpr std::size_t kProfileSize = 417;
constexpr std::size_t kStateBase = 51;
constexpr std::size_t kAspectAt = 13;
constexpr std::uint8_t kNoAspect = 255;

} // namespace

Bytes AvatarCharInfo(const AvatarDescription& a)
{
    const std::size_t stateSize = kStateBase + a.stateDetailBytes;
    Bytes b = WithOpcode(5007, kProfileAt + kProfileSize + 2 + stateSize);
    PutU32(b, 2, a.handle);
    const std::size_t p = kProfileAt;
    PutU32(b, p + 0, a.pcTblidx);
    b[p + 4] = a.adult ? 1 : 0;
    for (std::size_t i = 0; i < a.name.size() && i < 16; ++i)
        PutU16(b, p + 5 + 2 * i, static_cast<std::uint16_t>(a.name[i]));
    PutU32(b, p + 39, a.charId);
    b[p + 48] = a.level;
    PutU32(b, p + 49, a.lp);
    PutU32(b, p + 53, a.maxLp);
    PutU32(b, p + 57, a.ep);
    PutU32(b, p + 61, a.maxEp);
    PutU32(b, p + 73, a.maxRp);
    PutU32(b, p + 77, a.exp);
    PutU32(b, p + 81, a.maxExp);
    PutU32(b, p + 85, a.money);
    PutU16(b, p + 121, a.attackSpeedRate);
    PutF32(b, p + 131, a.attackRange);
    PutF32(b, p + 159, a.walkSpeed);
    PutF32(b, p + 163, a.runSpeed);
    const std::size_t s = p + kProfileSize;
    PutU16(b, s, static_cast<std::uint16_t>(stateSize));
    b[s + 2 + kAspectAt] = kNoAspect;
    for (int i = 0; i < 3; ++i) {
        PutF32(b, s + 2 + 26 + 4 * i, a.position[i]);
        PutF32(b, s + 2 + 38 + 4 * i, a.direction[i]);
    }
    return b;
}

// Serials from 0x7000 + position; the count byte may claim more or fewer than come.
Bytes AvatarItemInfo(std::uint8_t start, std::uint8_t records, int claimedCount)
{
    std::vector<ItemRecord> items(records);
    for (std::size_t i = 0; i < records; ++i)
        items[i].handle = 0x7000 + static_cast<std::uint32_t>(start + i);
    Bytes b = ItemProfiles(start, items);
    if (claimedCount >= 0)
        b[3] = static_cast<unsigned char>(claimedCount);
    return b;
}

Bytes AvatarSkillInfo(std::uint8_t records, int claimedCount)
{
    Bytes b = WithOpcode(5009, 3 + std::size_t{records} * 15);
    b[2] = static_cast<unsigned char>(claimedCount < 0 ? records : claimedCount);
    return b;
}

Bytes AvatarSkillInfo(const std::vector<LearnedSkill>& skills)
{
    constexpr std::size_t kRecord = 15;
    Bytes b = WithOpcode(5009, 3 + skills.size() * kRecord);
    b[2] = static_cast<unsigned char>(skills.size());
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const std::size_t at = 3 + i * kRecord;
        PutU32(b, at, skills[i].tblidx);
        b[at + 12] = skills[i].slot;
        b[at + 13] = 255; // no RP bonus
    }
    return b;
}

Bytes AvatarQuestProgressInfo(const std::vector<QuestInProgress>& quests)
{
    constexpr std::size_t kRecord = 85;
    Bytes b = WithOpcode(5011, 3 + quests.size() * kRecord);
    b[2] = static_cast<unsigned char>(quests.size());
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const QuestInProgress& q = quests[i];
        const std::size_t at = 3 + i * kRecord;
        std::memset(&b[at], 0xFF, kRecord);
        b[at] = 0; // version
        PutU16(b, at + 1, q.questId);
        PutU16(b, at + 4, 0); // server state
        b[at + 6] = q.cont;
        b[at + 7] = 0;
        b[at + 8] = q.timerCont;
        b[at + 9] = q.timerAct;
        PutU32(b, at + 10, q.remainMs);
        std::memset(&b[at + 32], 0, 32); // the script's eight values
        b[at + 83] = q.regCont;
        b[at + 84] = q.regAct;
    }
    return b;
}

Bytes AvatarWorldInfo(std::uint32_t worldTblidx, std::uint8_t ruleType, std::uint32_t ruleIndex,
                      const std::vector<DojoRecord>& dojos, std::array<float, 3> position)
{
    constexpr std::size_t kRecord = 26;
    constexpr std::size_t kDojoCount = 50, kDojoRecord = 15;
    Bytes b = WithOpcode(5005, 51 + kDojoRecord * dojos.size());
    b[kDojoCount] = static_cast<std::uint8_t>(dojos.size());
    for (std::size_t i = 0; i < dojos.size(); ++i) {
        const std::size_t at = kDojoCount + 1 + kDojoRecord * i;
        PutU32(b, at + 4, dojos[i].id);
        b[at + 8] = dojos[i].level;
        // No guild holds it: every emblem part is none.
        for (std::size_t k = 9; k < kDojoRecord; ++k)
            b[at + k] = 255;
    }
    for (std::size_t i = 0; i < 3; ++i)
        PutF32(b, 2 + 4 * i, position[i]);
    PutF32(b, 14 + 8, 1.0f);
    // A world of its own record: the instance takes the record's number.
    PutU32(b, kRecord, worldTblidx);
    PutU32(b, kRecord + 4, worldTblidx);
    PutU32(b, kRecord + 8, kTriggerObjectBase);
    b[kRecord + 12] = ruleType;
    PutU32(b, kRecord + 13, ruleIndex);
    return b;
}

Bytes AvatarInfoEnd()
{
    return WithOpcode(5001, 2);
}

namespace {

constexpr std::size_t kPcBrief = 268, kMobBrief = 53, kNpcBrief = 52;

// The standing state's base: its id, no aspect at 13, its position at 26 and
// direction at 38.
void PutState(Bytes& b, std::size_t at, const ObjectPlacement& o)
{
    b[at] = o.state;
    b[at + kAspectAt] = kNoAspect;
    for (int i = 0; i < 3; ++i) {
        PutF32(b, at + 26 + 4 * i, o.position[i]);
        PutF32(b, at + 38 + 4 * i, o.direction[i]);
    }
}

Bytes ObjectCreate(const ObjectPlacement& o, std::uint8_t kind, std::size_t briefSize)
{
    Bytes b = WithOpcode(5016, 7 + briefSize + kStateBase);
    PutU32(b, 2, o.handle);
    b[6] = kind;
    PutState(b, 7 + briefSize, o);
    return b;
}

} // namespace

Bytes PlayerCreate(const ObjectPlacement& at, std::uint32_t pcTblidx, const std::u16string& name, float runSpeed)
{
    Bytes b = ObjectCreate(at, 0, kPcBrief);
    constexpr std::size_t brief = 7;
    PutU32(b, brief + 4, pcTblidx);
    b[brief + 8] = 1; // adult
    for (std::size_t i = 0; i < name.size() && i < 16; ++i)
        PutU16(b, brief + 9 + 2 * i, static_cast<std::uint16_t>(name[i]));
    PutU32(b, brief + 81, 100);
    PutU32(b, brief + 85, 100);
    b[brief + 93] = 1;
    PutF32(b, brief + 94, runSpeed);
    for (std::size_t slot = 0; slot < 17; ++slot)
        PutU32(b, brief + 110 + 7 * slot, 0xFFFFFFFF);
    return b;
}

Bytes MonsterCreate(const ObjectPlacement& at, std::uint32_t mobTblidx, float runSpeed)
{
    Bytes b = ObjectCreate(at, 2, kMobBrief);
    constexpr std::size_t brief = 7;
    PutU32(b, brief, mobTblidx);
    PutU32(b, brief + 4, 100);
    PutU32(b, brief + 10, 100);
    PutF32(b, brief + 16, runSpeed);
    PutF32(b, brief + 20, runSpeed);
    return b;
}

Bytes NpcCreate(const ObjectPlacement& at, std::uint32_t npcTblidx)
{
    Bytes b = ObjectCreate(at, 1, kNpcBrief);
    constexpr std::size_t brief = 7;
    PutU32(b, brief, npcTblidx);
    PutU32(b, brief + 4, 100);
    PutU32(b, brief + 10, 100);
    return b;
}

Bytes ObjectDestroy(std::uint32_t handle)
{
    Bytes b = WithOpcode(5017, 6);
    PutU32(b, 2, handle);
    return b;
}

Bytes TObjectUpdateState(std::uint32_t handle, std::uint32_t objectTblidx, std::uint8_t mainState,
                         std::uint8_t subState, std::uint32_t elapsedMs)
{
    Bytes b = WithOpcode(5244, 16);
    PutU32(b, 2, handle);
    PutU32(b, 6, objectTblidx);
    b[10] = mainState;
    b[11] = subState;
    PutU32(b, 12, elapsedMs);
    return b;
}

Bytes CharUpdateState(const ObjectPlacement& at, std::size_t detailBytes)
{
    Bytes b = WithOpcode(5134, 6 + kStateBase + detailBytes);
    PutU32(b, 2, at.handle);
    PutState(b, 6, at);
    return b;
}

Bytes CharDestMove(const ObjectPlacement& from, const float (&to)[3])
{
    constexpr std::size_t kDetail = 6 + kStateBase;
    ObjectPlacement moving = from;
    moving.state = 8;
    Bytes b = CharUpdateState(moving, 28);
    b[kDetail] = 1;
    b[kDetail + 15] = 1;
    for (int i = 0; i < 3; ++i)
        PutF32(b, kDetail + 16 + 4 * i, to[i]);
    return b;
}

Bytes CharActionAttack(const AttackBlow& blow)
{
    Bytes b = WithOpcode(5060, 53);
    PutU32(b, 2, blow.attacker);
    PutU32(b, 6, blow.target);
    PutU32(b, 10, blow.syncId);
    b[14] = static_cast<std::uint8_t>(blow.result << 1);
    PutU32(b, 15, blow.damage);
    b[19] = blow.sequence;
    b[24] = blow.guardKind;
    return b;
}

Bytes CharSkillRes(std::uint16_t result)
{
    Bytes b = WithOpcode(5049, 4);
    PutU16(b, 2, result);
    return b;
}

Bytes CharActionSkill(std::uint32_t caster, std::uint32_t skill, const std::vector<SkillHit>& hits)
{
    constexpr std::size_t kResult = 90;
    Bytes b = WithOpcode(5061, 35 + hits.size() * kResult);
    PutU32(b, 2, caster);
    PutU16(b, 6, 500);
    PutU32(b, 12, skill);
    b[16] = 255;
    PutU32(b, 17, hits.empty() ? 0xFFFFFFFF : hits[0].target);
    b[34] = static_cast<unsigned char>(hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const std::size_t at = 35 + i * kResult;
        PutU32(b, at, hits[i].target);
        PutU32(b, at + 5, hits[i].kind);
        PutF32(b, at + 9, hits[i].value);
        PutU32(b, at + 29, 0); // the second effect adds nothing
        b[at + 61] = 255;      // no guard
    }
    return b;
}

Bytes CharSkillTargetListReq(std::uint8_t value)
{
    Bytes b = WithOpcode(5070, 3);
    b[2] = value;
    return b;
}

Bytes CharUpdateLp(std::uint32_t handle, std::uint32_t syncId, std::uint32_t lp, std::uint32_t maxLp)
{
    Bytes b = WithOpcode(5126, 18);
    PutU32(b, 2, handle);
    PutU32(b, 6, syncId);
    PutU32(b, 10, lp);
    PutU32(b, 14, maxLp);
    return b;
}

Bytes CharDialog(std::uint32_t handle, const std::u16string& text)
{
    Bytes b = WithOpcode(5056, 14 + 2 * text.size());
    PutU32(b, 2, handle);
    b[6] = 0;
    PutU32(b, 7, 0xFFFFFFFF);
    b[11] = 0;
    PutU16(b, 12, static_cast<std::uint16_t>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i)
        PutU16(b, 14 + 2 * i, static_cast<std::uint16_t>(text[i]));
    return b;
}

Bytes CharUpdateExp(std::uint32_t handle, std::uint32_t exp, std::uint32_t gain, std::uint32_t base,
                    std::uint32_t bonus)
{
    Bytes b = WithOpcode(5129, 22);
    PutU32(b, 2, handle);
    PutU32(b, 6, exp);
    PutU32(b, 10, gain);
    PutU32(b, 14, base);
    PutU32(b, 18, bonus);
    return b;
}

Bytes CharUpdateLevel(std::uint32_t handle, std::uint8_t before, std::uint8_t after, std::uint32_t maxExp)
{
    Bytes b = WithOpcode(5132, 12);
    PutU32(b, 2, handle);
    b[6] = before;
    b[7] = after;
    PutU32(b, 8, maxExp);
    return b;
}

Bytes AvatarWorldZoneInfo(bool night)
{
    Bytes b = WithOpcode(5006, 7);
    b[6] = night ? 1 : 0;
    return b;
}

Bytes ZRXSchedule(bool season, std::int64_t start, std::int64_t end)
{
    Bytes b = WithOpcode(5277, 29);
    b[2] = season ? 1 : 0;
    std::memcpy(b.data() + 4, &start, sizeof start);
    std::memcpy(b.data() + 12, &end, sizeof end);
    return b;
}

Bytes ChangeClassAuthorityChangedNfy(bool allowed)
{
    Bytes b = WithOpcode(5416, 3);
    b[2] = allowed ? 1 : 0;
    return b;
}

} // namespace vyr::netpeer

// An NPC job names its display-string key; the gacha master has a fixed text.
#include "VyrClient/Client/Main/ui/framework/VyrDisplayNames.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "core/RwsDebugStream.h"

#include <iterator>

namespace vyrdisplaynames_detail {

// By job code; 45 has no name.
constexpr const char* kJobKeys[] = {
    "DST_JOB_WEAPON_MERCHANT",
    "DST_JOB_ARMOR_MERCHANT",
    "DST_JOB_GOODS_MERCHANT",
    "DST_JOB_GAUGEL_MERCHANT",
    "DST_JOB_GUARD",
    "DST_JOB_SKILL_TRAINER_HFI",
    "DST_JOB_SKILL_TRAINER_HMY",
    "DST_JOB_SKILL_TRAINER_HEN",
    "DST_JOB_SKILL_TRAINER_NFI",
    "DST_JOB_SKILL_TRAINER_NMY",
    "DST_JOB_SKILL_TRAINER_MMI",
    "DST_JOB_SKILL_TRAINER_MWO",
    "DST_JOB_BANKER",
    "DST_JOB_TALKER",
    "DST_JOB_GUILD_MANAGER",
    "DST_JOB_SUMMON_PET",
    "DST_JOB_DOGI_MERCHANT",
    "DST_JOB_SPECIAL_WEAPON_MERCHANT",
    "DST_JOB_SPECIAL_ARMOR_MERCHANT",
    "DST_JOB_SPECIAL_GOODS_MERCHANT",
    "DST_JOB_SPECIAL_FOODS_MERCHANT",
    "DST_JOB_SPECIAL_GAUGEL_MERCHANT",
    "DST_JOB_GRAND_SKILL_TRAINER_HFI",
    "DST_JOB_GRAND_SKILL_TRAINER_HMY",
    "DST_JOB_GRAND_SKILL_TRAINER_HEN",
    "DST_JOB_GRAND_SKILL_TRAINER_NFI",
    "DST_JOB_GRAND_SKILL_TRAINER_NMY",
    "DST_JOB_GRAND_SKILL_TRAINER_MMI",
    "DST_JOB_GRAND_SKILL_TRAINER_MWO",
    "DST_JOB_SUB_WEAPON_MERCHANT",
    "DST_JOB_GATE_KEEPER",
    "DST_JOB_VENDING_MACHINE",
    "DST_JOB_TIMEMACHINE_MERCHANT",
    "DST_JOB_POTALMAN",
    "DST_JOB_BUS",
    "DST_JOB_RECEPTION",
    "DST_JOB_LORVASHI_MERCHANT",
    "DST_JOB_REFEREE",
    "DST_JOB_GAMBLE_MERCHANT",
    "DST_JOB_CHAMPION_MERCHANT",
    "DST_JOB_DOJO_MANAGER",
    "DST_JOB_DOJO_MERCHANT",
    "DST_JOB_DOJO_SEAL",
    "DST_JOB_DOJO_BANKER",
    "DST_JOB_MIX_MASTER",
    nullptr,
    "DST_JOB_QUEST_MERCHANT",
    "DST_JOB_MASCOT_MERCHANT",
    "DST_JOB_EVENT_NPC",
    "DST_JOB_JXQ_NPC",
    "DST_JOB_MASCOT_GAMBLE_MERCHANT",
    "DST_JOB_BATTLE_DUNGEON_MANAGER",
    "DST_JOB_ITEMUPGREAD_MERCHANT",
    "DST_JOB_VEHICLE_MERCHANT",
    "DST_JOB_ALIEN_ENGINEER",
    "DST_JOB_MASCOTEX_MERCHANT",
    "DST_JOB_MASCOTEX_GAMBLE_MERCHANT",
    "DST_JOB_MIX_MASTER",
    "DST_JOB_GAUGEL_MERCHANT",
    "DST_JOB_SPECIAL_GAUGEL_MERCHANT",
    "DST_JOB_LORVASHI_MERCHANT",
    "DST_JOB_LORVASHI_MERCHANT",
    "DST_JOB_GAMBLE_MERCHANT",
};
// Lies far beyond the 63 entries of the key table, whose codes run from 0 to 62, so it is handled
// on its own instead of padding the table up to 200.
constexpr unsigned char kGachaMaster = 200;

} // namespace vyrdisplaynames_detail

// Tries the fixed text first, then the key table, and passes the key to the display string
// manager. That manager must exist before a job with a key is looked up.
const wchar_t* Logic_GetNPCJobName(unsigned char job)
{
    using namespace vyrdisplaynames_detail;
    // Has to come before the range check, which would take 200 for an unknown job, log a warning
    // and return null.
    if (job == kGachaMaster)
        return L"Maestro Gacha";
    // Codes from 63 up, apart from 200, end here. The cast makes the log show a number, since a
    // stream prints an unsigned char as a character.
    if (job >= std::size(kJobKeys)) {
        RWS_WARNING(false, "Not exist NPC job name of NPC job index : " << static_cast<unsigned>(job));
        return nullptr;
    }
    // The index is in range by now, but the entry may still be null: job 45 returns null without a
    // warning and without asking the string manager.
    const char* key = kJobKeys[job];
    return key ? CDisplayStringManager::GetInstance()->GetString(key, 0) : nullptr;
}

/*
 * Turns file names and small numeric codes into things the dialogs can draw. Textures go through
 * the global texture manager under a folder chosen by kind, and are handed back to that same
 * manager for deletion. Icon surfaces are looked up by name in a surface file: class, job and
 * attribute codes are range-checked, shifted into one shared name table, and fetched through a
 * common helper that adds no state of its own. Codes outside their range never index the tables.
 */
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"

#include <iterator>
#include <string>

#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTextureManager.h"
#include "gui/widgets/CPanel.h"

namespace vyrlogictextures_detail {

// Each prefix carries its own trailing backslash because the caller only appends the file name.
// The folder given for TEXTTYPE_FOLDER is used as it stands, so it must end with a separator too;
// a null one counts as empty.
const char* Folder(eTEXTURETYPE kind, const char* folder)
{
    switch (kind) {
    case TEXTTYPE_ICON: return "icon\\";
    case TEXTTYPE_ILLUST: return "illust\\";
    case TEXTTYPE_FOLDER: return folder ? folder : "";
    case TEXTTYPE_LANDMARK: return "landmark\\";
    case TEXTTYPE_WARFOG: return "warfog\\";
    case TEXTTYPE_EMBLEM: return "emblem\\";
    case TEXTTYPE_JXQ_CARD: return "JXQ_card\\";
    default: return "";
    }
}

// One table: the player classes, then the NPC jobs from 21, then the battle attributes from 84.
constexpr const char* kClassSurfaces[] = {
    "srfHuman_Fighter",
    "srfHuman_Mystic",
    "srfHuman_Engineer",
    "srfVurevo_Fighter",
    "srfVurevo_Mystic",
    "srfMighty_Gumeri",
    "srfWonder_Gumeri",
    "srfStreet_Fighter",
    "srfSword_Master",
    "srfFalcon_Olvro",
    "srfBear_Olvro",
    "srfGun_Mania",
    "srfMech_Mania",
    "srfDark_Warrior",
    "srfShadow_Knight",
    "srfPellupel_Healer",
    "srfMiru_Summoner",
    "srfUlti_Gumeri",
    "srfGrand_Gumeri",
    "srfPlas_Gumeri",
    "srfKar_Gumeri",
    // NPC jobs 0-62.
    "srfWeapon_Merchant",
    "srfArmor_Merchant",
    "srfGoods_Merchant",
    "srfGaugel_Merchant",
    "srfGuard",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfBanker",
    "srfTalker",
    "srfDojoNPC",
    "srfSummon_Pet",
    "srfDogi_Merchant",
    "srfWeapon_Merchant",
    "srfArmor_Merchant",
    "srfGoods_Merchant",
    "srfSpecial_Foods_Merchant",
    "srfGaugel_Merchant",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSkill_Trainer",
    "srfSub_Weapon_Merchant",
    "srfGate_Keeper",
    "srfVending_Machine",
    "srfTimeMachine_Merchant",
    "srfPortal_Man",
    "srfBus",
    "srfWeapon_Merchant",
    "srfTolvar_Merchant",
    "srfRefree",
    "srfGamble_Merchant",
    "srfChampion_Merchant",
    "srfDojoNPC",
    "srfDojoNPC",
    "srfDojoNPC",
    "srfDojoNPC",
    "srfQuiboNPC",
    "srfTalker",
    "srfRepeatQuestNPC",
    "srfMascot_Merchant",
    "srfEventNPC",
    "srfJXQ",
    "srfMascot_Merchant",
    "srfQWXJNPC",
    "srfItemUpgradeNPC",
    "srfVehicle_Merchant",
    "srfGoods_Merchant",
    "srfMascot_Merchant",
    "srfMascot_Merchant",
    "srfQuiboNPC",
    "srfGaugel_Merchant",
    "srfGaugel_Merchant",
    "srfTolvar_Merchant",
    "srfTolvar_Merchant",
    "srfGamble_Merchant",
    // Battle attributes 0-5.
    "srfNone",
    "srfHonest",
    "srfStrange",
    "srfWild",
    "srfElegance",
    "srfFunny",
};
// Offsets of the second and third run inside kClassSurfaces: 21 classes, then 63 jobs, so
// attributes start at 21 + 63 = 84. Adding a name to one run moves the runs behind it, and these
// offsets must move with it.
constexpr int kFirstJob = 21, kFirstAttribute = 84;
// Catches a name added or dropped, since 84 + 6 attributes must be 90. It does not notice two
// names swapped or a name moved from one run to another.
static_assert(std::size(kClassSurfaces) == 90);
// Job 35 has a name in the table, which keeps the later jobs at their index, yet it is refused on
// lookup. Job 200 lies outside the table and borrows the entry of job 38.
constexpr std::uint8_t kLastClass = 20, kLastJob = 62, kMissingJob = 35, kGambleJob = 200, kGambleJobAs = 38;
constexpr std::uint8_t kAttributes = 6;

// Without a surface manager the result is a default-constructed surface, so callers need no null
// test.
gui::CSurface Common(std::string name)
{
    gui::CSurfaceManager* surfaces = Vyr_SurfaceManager();
    return surfaces ? surfaces->GetSurface("GameCommon.srf", name) : gui::CSurface();
}

} // namespace vyrlogictextures_detail

gui::CTexture* Logic_CreateTexture(const char* fileName, eTEXTURETYPE kind, const char* folder)
{
    // A null file name counts as empty. The folder is made a std::string first because two
    // character pointers cannot be joined with +.
    const std::string path = std::string(vyrlogictextures_detail::Folder(kind, folder)) + (fileName ? fileName : "");
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture(path.c_str());
    // Only icons get a second try. That try may fail as well, so even an icon request can return
    // null.
    if (!texture && kind == TEXTTYPE_ICON)
        texture = gui::g_TextureMgr.CreateTexture("icon\\DEF_QEL_ICO.png");
    return texture;
}

void Logic_DeleteTexture(gui::CTexture* texture)
{
    if (texture)
        gui::g_TextureMgr.DeleteTexture(texture);
}

gui::CSurface Logic_GetPCClassIconSurface(std::uint8_t classId, bool outline)
{
    using namespace vyrlogictextures_detail;
    std::string name;
    // Player classes start the table, so the id is the index itself, with no offset. The bound
    // matters because index 21 already holds a job's name.
    if (classId <= kLastClass)
        name = kClassSurfaces[classId];
    else
        RWS_ASSERT(false, "Not exist class");
    return Common(outline ? name + "_Out" : name);
}

gui::CSurface Logic_GetNPCClassIconSurface(std::uint8_t job, bool outline)
{
    using namespace vyrlogictextures_detail;
    // The replacement has to come before the range test, which would refuse 200. As 38 it reads
    // index 21 + 38 = 59, srfGamble_Merchant.
    if (job == kGambleJob)
        job = kGambleJobAs;
    std::string name;
    if (job <= kLastJob && job != kMissingJob)
        name = kClassSurfaces[kFirstJob + job];
    else
        RWS_ASSERT(false, "Not exist class: " << static_cast<int>(job));
    return Common(outline ? name + "_Out" : name);
}

gui::CSurface Logic_GetSmallRPTypeMark(int type)
{
    static constexpr const char* kMarks[] = {"srfRPKnockDown", "srfRPPower",    "srfRPEP",      "srfRPKeepTime",
                                             "srfRPCastTime",  "srfRPCoolTime", "srfGuardCrash"};
    // Types 0 to 6 pick a mark, for example 5 gives srfRPCoolTime. Negative or larger types get
    // the srfRPNoUse mark, so unlike the class icons an unknown type still asks for a real name.
    const char* name = type >= 0 && type < static_cast<int>(std::size(kMarks)) ? kMarks[type] : "srfRPNoUse";
    gui::CSurfaceManager* surfaces = Vyr_SurfaceManager();
    return surfaces ? surfaces->GetSurface("gui\\SkillCustomize.srf", name) : gui::CSurface();
}

gui::CSurface Logic_GetBattleAttributeIconSurface(std::uint8_t attribute, bool large)
{
    using namespace vyrlogictextures_detail;
    // Attribute 2 reads index 84 + 2 = 86, srfStrange. Here the plain name is the large icon and
    // the suffix makes the small one.
    const std::string name = attribute < kAttributes ? kClassSurfaces[kFirstAttribute + attribute] : "";
    return Common(large ? name : name + "Small");
}

void Logic_SetBattleAttributeMark(gui::CPanel* panel, std::uint8_t attribute, bool large)
{
    if (!panel)
        return;
    // AddSurface adds to what the panel holds, so the old mark has to be cleared first.
    panel->ClearSurface();
    panel->AddSurface(Logic_GetBattleAttributeIconSurface(attribute, large));
}

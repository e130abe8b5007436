// The server's other characters: players, NPCs, monsters and pets.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"

#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/state/QelPetBuffer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobInfluence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/CharTitleTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/QelStringConvert.h"
#include "presentation/core/QelPLEvent.h"

#include <cstring>
#include <cwchar>
#include <algorithm>
#include <memory>

QEL_DEFINE_FREELIST(CQelSobPlayer)
QEL_DEFINE_FREELIST(CQelSobNpc)
QEL_DEFINE_FREELIST(CQelSobMonster)
QEL_DEFINE_FREELIST(CQelSobPet)

namespace characters_detail {

// A character's presentation: 1 for a character that wears equipment.
void MakeCharProxy(CQelSob& owner, unsigned int flags)
{
    // The proxy learns its owner before Create runs and is handed over only once built; this
    // function keeps no pointer to it.
    auto* proxy = new CQelSobCharProxy;
    proxy->SetSobObj(&owner);
    proxy->Create(flags);
    owner.AdoptSobProxy(proxy);
}

} // namespace characters_detail

namespace characters_detail {
// Every character may use skills, reaches the script and tells its targeters
// of changes. Players also keep their bodies, stand in water, keep their
// heading when hurt, fall off ledges and may be followed; monsters and pets
// hover; NPCs are talked to. 0x80 is on every character, read by nothing here.
constexpr std::uint32_t kCharacterFlags =
    SLFLAG_ADD_UPDATE | SLFLAG_SKILL_USE | SLFLAG_LUA_INTERLOCKING | 0x80 | SLFLAG_TARGET_NOTIFY;
constexpr std::uint32_t kPlayerFlags = kCharacterFlags | SLFLAG_KEEP_BODY | SLFLAG_CHAR_COLLISION | SLFLAG_WATER_TEST |
                                       SLFLAG_KEEP_HEADING | SLFLAG_FALL_FROM_LEDGE | SLFLAG_FOLLOW_TARGET;
constexpr std::uint32_t kCreatureFlags = kCharacterFlags | SLFLAG_GROUND_FLY;
constexpr std::uint32_t kNpcFlags = kCharacterFlags | SLFLAG_COMMUNITY;
// Pins the combined values, so a changed SLFLAG constant stops the build. The shared part is
// 0x80D1; creatures add 0x400 to reach 0x84D1 and NPCs add 0x10000 to reach 0x180D1.
static_assert(kPlayerFlags == 0xF088F1 && kCreatureFlags == 0x84D1 && kNpcFlags == 0x180D1);
} // namespace characters_detail

CQelSobPlayer::CQelSobPlayer()
{
    // Set in the constructor so that the kinds and flags stand before Create runs.
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE | SLATTR_PLAYER;
    m_uiFlags = characters_detail::kPlayerFlags;
}

// Takes the messages a player answers itself and leaves the rest to the base. The cases tested
// against kPlayerClass are skipped by a derived object with another class id. Ids are pointers,
// and the null test keeps a message without an id from matching any event.
void CQelSobPlayer::HandleEvents(RWS::CMsg& msg)
{
    constexpr std::uint32_t kPlayerClass = 2;
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && m_uiClassId == kPlayerClass) {
        TakeBrief(msg);
        return;
    }
    // The attribute takes the new form before the presentation shows it.
    if (msg.Id != nullptr && (msg.Id == g_EventSobConvertClass || msg.Id == g_EventSobChangeAdult) &&
        m_uiClassId == kPlayerClass && m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    if (msg.Id != nullptr && msg.Id == g_EventChangeGuildName && msg.pData) {
        const auto& renamed = *static_cast<const SQelEventChangeGuildName*>(msg.pData);
        // A guild name meant for another serial is not consumed; it runs on to the base. The
        // character name and title cases below end here even when they concern someone else.
        if (renamed.hSerialId == m_hSerialId) {
            SetGuildName(renamed.pwszGuildName);
            Logic_SetHeadNameColor(this);
            return;
        }
    }
    if (msg.Id != nullptr && msg.Id == g_EventChangeCharName && msg.pData && m_uiClassId == kPlayerClass) {
        const auto& renamed = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        // Matched by the server's character id, not by the serial. GetCharID is virtual, so a
        // derived class compares the id it keeps itself.
        if (renamed.uiCharID != GetCharID())
            return;
        // The length is bounded by the array, so a name that fills it completely needs no
        // terminator.
        if (auto* attr = dynamic_cast<CQelSobPlayerAttr*>(m_pSobAttr))
            attr->m_wstrName = std::wstring(renamed.awchNewName, wcsnlen(renamed.awchNewName, std::size(renamed.awchNewName)));
        Logic_SetHeadNameColor(this);
        return;
    }
    if (msg.Id != nullptr && msg.Id == g_EventCharTitleSelectNfy && msg.pData) {
        const auto& chosen = *static_cast<const SVyrEventCharTitleSelectNfy*>(msg.pData);
        if (chosen.hSerialId != m_hSerialId)
            return;
        const auto* attr = dynamic_cast<const CQelSobPlayerAttr*>(m_pSobAttr);
        // The hidden state is read back from the attribute and passed in unchanged, since
        // SetCharTitle writes both. Without an attribute the title counts as visible.
        SetCharTitle(attr && attr->m_byTitleHidden != 0, chosen.uiTitleTblidx);
        Logic_SetHeadNameColor(this);
        return;
    }
    CQelSobFeelingActor::HandleEvents(msg);
}

// Handles the creation in a fixed order: id and guild name first, then the equipment, then the
// base, and the title last. A message without a brief still reaches the equipment and the base;
// only the brief's own values are left out.
void CQelSobPlayer::TakeBrief(RWS::CMsg& msg)
{
    const sPC_BRIEF* brief =
        msg.pData ? static_cast<const sPC_BRIEF*>(static_cast<SQelEventSobCharacterCreate*>(msg.pData)->pBrief)
                  : nullptr;
    if (brief) {
        m_uiCharId = brief->charId;
        std::wstring guild;
        // Stops at the first zero or at the end of the field, so a full field needs no terminator.
        // SetGuildName then cuts the result to 16 characters.
        for (char16_t unit : brief->wszGuildName) {
            if (unit == 0)
                break;
            guild.push_back(static_cast<wchar_t>(unit));
        }
        SetGuildName(guild.c_str());
    }
    m_EquipList.HandleEvents(msg);
    CQelSobFeelingActor::HandleEvents(msg);
    // Comes after the base because SetCharTitle writes into the attribute and sends an event under
    // this object's serial, both of which belong to a player whose creation has been handled.
    if (brief)
        SetCharTitle(brief->bInvisibleTitle != 0, brief->charTitle);
}

CQelSobActionLayer* CQelSobPlayer::CreateFSM()
{
    const SQelSobActionLink& actions = API_GetSobActions();
    // Gives null while no maker for the layer is linked, so a caller must expect a player without
    // one.
    return actions.pfnCreateCharLayer ? actions.pfnCreateCharLayer(this, FSMCONTROLLER_PLAYER_SYNC) : nullptr;
}

int CQelSobPlayer::Create()
{
    // The presentation is made only on top of a created base; on failure 0 goes back and no proxy
    // exists.
    if (!CQelSobFeelingActor::Create())
        return 0;
    characters_detail::MakeCharProxy(*this, 1);
    SetClassName("Sob_Player");
    return 1;
}

namespace characters_detail {
constexpr int kCharTitleTexts = 27;

// A name of the title table as the presentation takes it.
using Utf8 = std::unique_ptr<char[], void (*)(char*)>;
// The buffer has to go back through Qel_CleanUpHeapString, so that function travels with the
// pointer as its deleter in place of delete[].
Utf8 ToUtf8(const char16_t* text)
{
    return Utf8(Qel_WC2MB(text), Qel_CleanUpHeapString);
}
} // namespace characters_detail

// Clears the old name first, then looks up the new title and tells the presentation to turn an
// effect on (1) or off (0). Without a player attribute the name and hidden flag are skipped, but
// the effect is still handled.
void CQelSobPlayer::SetCharTitle(bool hidden, std::uint32_t titleId)
{
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(m_pSobAttr);
    if (attr) {
        attr->SetTitleName(nullptr);
        attr->m_byTitleHidden = hidden ? 1 : 0;
    }
    // Both "no title" values skip the lookup and reach the last line, which turns the effect off.
    if (titleId != 0 && titleId != 0xFFFFFFFF) {
        const auto* record = SLFindTableRecord<sCHARTITLE_TBLDAT>(CTableContainer::TABLE_CHAR_TITLE, titleId);
        if (!record) {
            RWS_WARNING(false, "chartitle: " << titleId << " could not be found");
            return;
        }
        CTableContainer* tables = API_GetTableContainer();
        CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
        CTextTable* names = texts ? texts->GetTextTable(characters_detail::kCharTitleTexts) : nullptr;
        std::wstring name;
        // If the table or the text is missing, the name stays cleared from above and the effect is
        // still looked at.
        if (attr && names && names->GetText(record->dwName, &name))
            attr->SetTitleName(name.c_str());
        // An effect needs both a bone to hang on and its own name. A record lacking either one is
        // a title by name only and goes on to the line that turns the effect off.
        if (record->wszBone_Name[0] != 0 && record->wszEffect_Name[0] != 0) {
            if (hidden)
                return;
            // Both buffers live until the return below, so they outlast the call that borrows
            // their pointers.
            const characters_detail::Utf8 bone = characters_detail::ToUtf8(record->wszBone_Name);
            const characters_detail::Utf8 effect = characters_detail::ToUtf8(record->wszEffect_Name);
            CQelSLEventGenerator::SobEventTitleEffect(m_hSerialId, 1, bone.get(), effect.get());
            return;
        }
    }
    CQelSLEventGenerator::SobEventTitleEffect(m_hSerialId, 0, nullptr, nullptr);
}

void CQelSobPlayer::Destroy()
{
    CQelSobFeelingActor::Destroy();
}

CQelSobNpc::CQelSobNpc()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = characters_detail::kNpcFlags;
}

int CQelSobNpc::Create()
{
    if (!CQelSobFeelingActor::Create())
        return 0;
    // Passes 0 where a player passes 1: an NPC's presentation wears no equipment.
    characters_detail::MakeCharProxy(*this, 0);
    SetClassName("Sob_Npc");
    return 1;
}

CQelSobMonster::CQelSobMonster()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    // Monsters and pets share this one set, so a flag added to kCreatureFlags changes both.
    m_uiFlags = characters_detail::kCreatureFlags;
}

int CQelSobMonster::Create()
{
    if (!CQelSobFeelingActor::Create())
        return 0;
    characters_detail::MakeCharProxy(*this, 0);
    SetClassName("Sob_Monster");
    return 1;
}

// The container is made with the pet, so Create, Destroy and HandleEvents can use it without a
// null test.
CQelSobPet::CQelSobPet() : m_pSkillContainer(std::make_unique<CQelPetSkillContainer>())
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = characters_detail::kCreatureFlags;
}

// Defined here because the header only declares CQelPetSkillContainer, and unique_ptr needs the
// complete type to delete it.
CQelSobPet::~CQelSobPet() = default;

int CQelSobPet::Create()
{
    // The container is created only after the base has succeeded; if either fails, no proxy is
    // made.
    if (!CQelSobFeelingActor::Create() || !m_pSkillContainer->Create())
        return 0;
    characters_detail::MakeCharProxy(*this, 0);
    SetClassName("Sob_Pet");
    return 1;
}

namespace characters_detail {

// Finds the list of pets kept by the owner with this serial. Null means that the owner is not
// there or is no feeling actor, and callers then leave the list alone.
CQelPetBuffer* OwnersPets(std::uint32_t owner)
{
    auto* actor = dynamic_cast<CQelSobFeelingActor*>(Sob_Find(owner));
    return actor ? actor->GetPetBuffer() : nullptr;
}
} // namespace characters_detail

void CQelSobPet::Destroy()
{
    // Leaves the owner's list before the base is torn down, while this pet's serial and its
    // owner's are still at hand. If the owner has gone first there is no list to leave.
    if (CQelPetBuffer* pets = characters_detail::OwnersPets(m_hOwnerSerialId))
        pets->RemovePet(m_hSerialId);
    m_pSkillContainer->Destroy();
    CQelSobFeelingActor::Destroy();
}

void CQelSobPet::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobCreate && msg.pData) {
        const auto& create = *static_cast<const SQelEventSobPetCreate*>(msg.pData);
        if (create.uPetData) {
            const std::uint32_t owner = PetDataOwner(create.uPetData, create.bOwnerAvatar != 0);
            // Kept for Destroy, which uses it to find the same owner's list again. Without pet
            // data neither the owner, the layer nor the list is touched.
            m_hOwnerSerialId = owner;
            // The avatar's own pet is steered here and its moves told to the
            // server; everyone else's follows the server.
            if (create.bOwnerAvatar)
                ReplaceCharLayer(FSMCONTROLLER_SUMMON_PET);
            if (CQelPetBuffer* pets = characters_detail::OwnersPets(owner))
                pets->AddPet(m_hSerialId);
        }
    }
    // The container sees just these two messages, and sees them before the base does. Nothing is
    // consumed here: the base gets each message as well.
    if (msg.Id == g_EventSobCreate || msg.Id == g_EventSobSkillAction)
        m_pSkillContainer->HandleEvents(msg);
    CQelSobFeelingActor::HandleEvents(msg);
}

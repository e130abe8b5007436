// The lobby stage's display avatar: the simulation's avatar information filled
// from the creation choices or from a character's summary, then created.
#include "VyrClient/Client/Main/shell/stage/CLobbyStage.h"

#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace clobbystage_avatar {

// Fills the avatar information record of the simulation's global object and has the lobby avatar
// created from it. Creation choices and character summaries take the same path: the old avatar
// goes, the common part is filled, the equipment is appended, then CreateLobbyAvatar makes the
// avatar, places it and tells the character stage's state machine. The common part has to come
// before the items because it resets the item count that AddItem appends at. Uniform colours come
// last, as they are set on the created player object.
constexpr std::uint8_t kPlaceEquipment = 6;
constexpr std::uint8_t kNoPosition = 255;
constexpr std::uint8_t kNoItemType = 255;
// Inclusive limit for items from a summary: type 6 is still worn, type 7 is left out.
constexpr std::uint8_t kLastEquipmentType = 6;
constexpr std::uint8_t kNoDogiColor = 255;
constexpr std::size_t kSummaryItems = 17;
constexpr std::size_t kNewbieItems = 10;

// Copies bytes instead of writing through a cast pointer, so the offset needs no alignment. The
// caller must keep offset plus the size of T inside the object.
template <typename T>
void Put(void* base, std::size_t offset, T value)
{
    std::memcpy(static_cast<std::uint8_t*>(base) + offset, &value, sizeof value);
}

// The profile's display-only values lie in its first kept block, which
// starts at profile byte 179; `Offset` is the profile's.
template <std::size_t Offset, typename T>
void PutProfileKept(sPC_PROFILE& profile, T value)
{
    constexpr std::size_t kAt = 179;
    // Checked at compile time, so a value that would start before the block or run past its end
    // does not build. Offset 334, for example, lands at byte 334 - 179 = 155 of the block.
    static_assert(Offset >= kAt && Offset - kAt + sizeof(T) <= sizeof(sPC_PROFILE::abyKept179));
    Put(profile.abyKept179, Offset - kAt, value);
}

// Null when there is no table container or when the table found is not a CItemTable; FindItem
// passes that on as "no record".
CItemTable* Items()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? dynamic_cast<CItemTable*>(tables->GetTable(CTableContainer::TABLE_ITEM)) : nullptr;
}

sITEM_TBLDAT* FindItem(std::uint32_t id)
{
    CItemTable* items = Items();
    return items ? static_cast<sITEM_TBLDAT*>(items->FindData(id)) : nullptr;
}

// Filled by position from braces, and every field has the same type, so the compiler cannot notice
// two swapped values. Hair colour stands before skin colour here, while CreateDummyAvatar takes
// them the other way round.
struct SLooks {
    std::uint8_t race, cls, gender, adult, face, hair, hairColor, skinColor;
};

// What both avatars share: the PC record, the looks, the display-only values
// and a standing character state; the item list starts empty.
void FillCommon(_SAvatarInfo& info, const SLooks& looks)
{
    // The record is reused from one avatar to the next, so it is cleared first; the display-only
    // values below must follow this or they would be wiped.
    info.sCharPf = sPC_PROFILE{};
    CTableContainer* tables = API_GetTableContainer();
    CPCTable* pcs = tables ? tables->GetPcTable() : nullptr;
    const sPC_TBLDAT* pc = pcs ? pcs->GetPcTbldat(looks.race, looks.cls, looks.gender) : nullptr;
    // A race, class and gender without a table row give an invalid index, and filling still goes
    // on.
    info.sCharPf.tblidx = pc ? pc->tblidx : INVALID_TBLIDX;
    info.sCharPf.bIsAdult = looks.adult;
    info.sCharPf.byFace = looks.face;
    info.sCharPf.byHair = looks.hair;
    info.sCharPf.byHairColor = looks.hairColor;
    info.sCharPf.bySkinColor = looks.skinColor;
    // The type of each value decides how many bytes are written. The 4 bytes at 334 end where 338
    // begins, and the 2 bytes there end where 340 begins, so a wider type would overwrite its
    // neighbour.
    PutProfileKept<334>(info.sCharPf, std::uint32_t{100});
    PutProfileKept<338>(info.sCharPf, std::uint16_t{100});
    PutProfileKept<340>(info.sCharPf, std::uint16_t{100});
    PutProfileKept<347>(info.sCharPf, std::uint8_t{1});
    PutProfileKept<348>(info.sCharPf, std::uint32_t{1});
    info.sCharState = sCHARSTATE{};
    info.sCharState.sCharStateBase.byStateID = 2;
    Put<float>(&info.sCharState, 46, 1.0f);
    info.bySkillCount = 0;
    info.byBuffCount = 0;
    // Old item bytes stay in the array but lie beyond the count; the next AddItem writes slot 0
    // again.
    info.wItemCount = 0;
}

void AddItem(_SAvatarInfo& info, std::uint32_t serial, std::uint32_t id, std::uint8_t position, std::uint8_t rank,
             std::uint8_t durability, std::uint8_t grade)
{
    // When the list is full, further items are dropped without a message.
    if (info.wItemCount >= VYR_MAX_COUNT_AVATAR_ITEM)
        return;
    sITEM_PROFILE item{};
    item.handle = serial;
    item.tblidx = id;
    item.byPlace = kPlaceEquipment;
    item.byPos = position;
    item.byStackcount = 1;
    item.byRank = rank;
    item.byCurDur = durability;
    item.byGrade = grade;
    std::fill(std::begin(item.abyOptionSet), std::end(item.abyOptionSet), std::uint8_t{0xFF});
    // The list keeps items as packed bytes, one row each; equal sizes make the copy below fill
    // exactly one row.
    static_assert(kQelItemProfileBytes == VYR_ITEM_PROFILE_SIZE);
    const auto bytes = QelItemProfileBytes(item);
    std::copy(bytes.begin(), bytes.end(), info.abyItemPf[info.wItemCount++]);
}

void FillNewbieItems(_SAvatarInfo& info, std::uint8_t race, std::uint8_t cls)
{
    CTableContainer* tables = API_GetTableContainer();
    CNewbieTable* newbies = tables ? tables->GetNewbieTable() : nullptr;
    const sNEWBIE_TBLDAT* newbie = newbies ? newbies->GetNewbieTbldat(race, cls) : nullptr;
    // Without a row for this race and class the avatar is still created, only without equipment.
    if (!newbie) {
        RWS_ASSERT(false, "CLobbyStage::CreateDummyAvatar, Not exist Newbie table data of race : "
                              << int(race) << " and class : " << int(cls));
        return;
    }
    // Serial 1 belongs to the avatar itself. Only entries that are added use up a number: if
    // entries 0 and 2 are valid and 1 is empty, they get 2 and 3.
    std::uint32_t serial = 2;
    for (std::size_t i = 0; i < kNewbieItems; ++i) {
        const std::uint32_t id = newbie->aitem_Tblidx[i];
        // An entry counts as empty when either its item or its position is missing.
        if (id == INVALID_TBLIDX || newbie->abyPos[i] == kNoPosition)
            continue;
        const sITEM_TBLDAT* record = FindItem(id);
        if (!record) {
            RWS_ASSERT(false, "CLobbyStage::CreateDummyAvatar, item tblidx : " << id << " does not exist");
            continue;
        }
        if (record->byItem_Type == kNoItemType)
            continue;
        AddItem(info, serial++, id, newbie->abyPos[i], record->byRank, record->byDurability, 0);
    }
}

void FillSummaryItems(_SAvatarInfo& info, const sPC_SUMMARY& summary)
{
    // Item serials follow the character's own: character 500 has its items numbered from 501.
    std::uint32_t serial = summary.charId + 1;
    for (std::size_t i = 0; i < kSummaryItems; ++i) {
        const sPC_SUMMARY_ITEM& entry = summary.sItem[i];
        if (entry.tblidx == INVALID_TBLIDX)
            continue;
        const sITEM_TBLDAT* record = FindItem(entry.tblidx);
        // Unknown items and types above the equipment range are passed over without an assert, and
        // take no serial.
        if (!record || record->byItem_Type > kLastEquipmentType)
            continue;
        // The index in the summary is the equipment position, so entry 3 is worn at position 3.
        // Rank and grade are the character's own, while durability is a fixed 100.
        AddItem(info, serial++, entry.tblidx, static_cast<std::uint8_t>(i), entry.byRank, 100, entry.byGrade);
    }
}

_SAvatarInfo* AvatarInfo()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo() : nullptr;
}

} // namespace clobbystage_avatar

void CLobbyStage::CreateDummyAvatar(std::uint8_t race, std::uint8_t cls, std::uint8_t gender, std::uint8_t face,
                                    std::uint8_t hair, std::uint8_t skinColor, std::uint8_t hairColor)
{
    using namespace clobbystage_avatar;
    DestroyAvatar();
    _SAvatarInfo* info = AvatarInfo();
    if (info) {
        info->uiSerialID = 1;
        FillCommon(*info, {race, cls, gender, 0, face, hair, hairColor, skinColor});
        // Has to follow FillCommon, which clears the profile. Its 4 bytes cover 343 to 346 and
        // stop just before the value FillCommon wrote at 347.
        PutProfileKept<343>(info->sCharPf, std::uint32_t{450000});
        FillNewbieItems(*info, race, cls);
    }
    CreateLobbyAvatar();
    if (m_pAvatar && m_pAvatar->GetSobProxy())
        m_pAvatar->GetSobProxy()->AddWorld();
}

void CLobbyStage::CreateDownLoadAvatar(const sPC_SUMMARY& summary)
{
    using namespace clobbystage_avatar;
    DestroyAvatar();
    _SAvatarInfo* info = AvatarInfo();
    if (info) {
        info->uiSerialID = summary.charId;
        FillCommon(*info, {summary.byRace, summary.byClass, summary.byGender, summary.bIsAdult, summary.byFace,
                           summary.byHair, summary.byHairColor, summary.bySkinColor});
        FillSummaryItems(*info, summary);
    }
    CreateLobbyAvatar();
    // The cast also gives null when no avatar was created, so both cases end here without colours.
    auto* player = dynamic_cast<CQelSobPlayer*>(m_pAvatar);
    if (!player)
        return;
    player->SetDogiColorIndex(summary.byDogiColor);
    player->SetGuildDogiColorIndex(summary.byGuildDogiColor);
    // The guild colour wins when there is one: own colour 7 with guild colour 12 shows 12, and
    // with guild colour 255 shows 7.
    const std::uint8_t shown =
        summary.byGuildDogiColor == kNoDogiColor ? summary.byDogiColor : summary.byGuildDogiColor;
    Logic_SetDogiItemColor(player, shown, false, true);
}

// Reads the serial and character state from the information record, so the caller must have filled
// it. Stage position and default yaw must be set by then too, as the new avatar is placed with
// them.
void CLobbyStage::CreateLobbyAvatar()
{
    _SAvatarInfo* info = clobbystage_avatar::AvatarInfo();
    if (info)
        m_pAvatar = CQelSLEventGenerator::SobAvatarCreate(1, info->uiSerialID, &info->sCharState, 0);
    // A look-up before the avatar existed (a tick) may have cached none.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->ResetSobAvatar();
    if (m_pAvatar) {
        m_pAvatar->SetPosition(&m_vStagePos);
        if (CQelSobProxy* proxy = m_pAvatar->GetSobProxy())
            proxy->SetAngleY(m_fDefaultYaw);
    }
    // Also after a failure: the machine does not wait for an avatar that will not come.
    if (CCharStageState* machine = CCharStageState::GetInstance())
        machine->SetAvatarReady(true);
}

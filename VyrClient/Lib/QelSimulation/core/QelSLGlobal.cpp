// The simulation globals and the checked copies of the avatar information.
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/RwsDebugStream.h"
#include "VyrShared/VyrWire/records/VyrCharStateRecords.h"
#include "VyrShared/VyrWire/records/VyrPetProfileRecord.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"
#include "VyrShared/VyrWire/records/VyrWorldInfoRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Fills and hands out the session state declared in the header, reached through one static
// instance pointer. Packet bytes arrive as spans; the setters compare the claimed counts with the
// bytes present and the room, then copy into the avatar information block or into members of the
// global itself. SetAvatarCharInfo supplies the serial that GetSobAvatar looks the avatar up by,
// and drops the cached pointer so that the next call searches again.
CQelSLGlobal* CQelSLGlobal::m_pInstance = nullptr;
// Static, so a finder linked once stays in place when the global is destroyed and made again for
// another session.
CQelSLGlobal::AvatarFinder CQelSLGlobal::m_pfnFindAvatar = nullptr;
bool CQelSLGlobal::m_bSelectSkillMode = false;
std::uint32_t CQelSLGlobal::m_hSelectSkillModeHandle = 0xFFFFFFFF;

CQelSLGlobal::CQelSLGlobal() : m_pAvatarInfo(std::make_unique<_SAvatarInfo>())
{
    RWS_ASSERT(m_pInstance == nullptr, "Failed PRE-condition: m_pInstance == 0");
    m_pInstance = this;
    // Zeroed as raw bytes, so _SAvatarInfo has to stay plain data. The serial reads 0, not
    // 0xFFFFFFFF, until SetAvatarCharInfo stores one.
    std::memset(m_pAvatarInfo.get(), 0, sizeof(_SAvatarInfo));
    // No entry until the server says otherwise.
    m_sTolvarState.sJoinInfo.byJoinKind = 0xFF;
    m_sTolvarState.sJoinInfo.byJoinState = 0xFF;
    m_sTolvarState.sJoinInfo.byJoinResult = 0xFF;
    std::memset(m_abyRecipe, 0xFF, sizeof m_abyRecipe);
}

// Unlike CopyCounted, a short record buffer is not refused: the whole records present are kept.
// With a count of 5 and 20 bytes, 20 / 8 gives 2, so two records are stored and the count becomes
// 2.
void CQelSLGlobal::SetRecipeStore(std::uint32_t count, std::span<const std::uint8_t> records)
{
    const std::size_t kept = std::min<std::size_t>({count, kRecipeStoreRoom, records.size() / kRecipeRecordSize});
    if (kept != 0)
        std::memcpy(m_abyRecipe, records.data(), kept * kRecipeRecordSize);
    // Records beyond the new count keep their old bytes, so readers must stop at the count. The
    // cast cannot lose anything because kept is at most 200.
    m_wRecipeCount = static_cast<std::uint16_t>(kept);
}

bool CQelSLGlobal::SetTolvarStateInfo(std::span<const std::uint8_t> body)
{
    sGU_TOLVAR_STATE_INFO_NFY notice;
    STolvarStateBlockRecord block;
    // The block is decoded from the notice's own bytes, so the notice must be read first. Both
    // reads finish before m_sTolvarState is touched, which leaves the earlier state whole on
    // failure.
    if (!notice.Read(body.data(), static_cast<int>(body.size())) || !Vyr_ReadRecord(block, notice.abyState.View()))
        return false;
    SQelTolvarStateBlock& kept = m_sTolvarState;
    kept.sStateInfo.byState = block.sStateInfo.byState;
    std::copy(block.sStateInfo.abyReserved.bytes.begin(), block.sStateInfo.abyReserved.bytes.end(),
              kept.sStateInfo.abyReserved);
    kept.sStateInfo.nCountDown = block.sStateInfo.nCountDown;
    kept.sStateInfo.wStateTag = block.sStateInfo.wStateTag;
    // The loop runs to the record's count but also indexes the kept array, so the two counts must
    // be equal.
    static_assert(SQelTolvarStateBlock::kCompetitions == STolvarStateBlockRecord::kCompetitions);
    for (std::size_t i = 0; i < STolvarStateBlockRecord::kCompetitions; ++i) {
        const STolvarMatchStateRecord& match = block.asMatchStateInfo[i];
        kept.asMatchStateInfo[i].byMatchState = match.byMatchState;
        std::copy(match.abyReserved.bytes.begin(), match.abyReserved.bytes.end(), kept.asMatchStateInfo[i].abyReserved);
        kept.asMatchStateInfo[i].nCountDown = match.nCountDown;
    }
    kept.sJoinInfo.byJoinKind = block.sJoinInfo.byJoinKind;
    kept.sJoinInfo.byJoinState = block.sJoinInfo.byJoinState;
    kept.sJoinInfo.byJoinResult = block.sJoinInfo.byJoinResult;
    static_assert(sizeof kept.sJoinInfo.abyRegistration == sizeof block.sJoinInfo.abyRegistration.bytes);
    std::copy(block.sJoinInfo.abyRegistration.bytes.begin(), block.sJoinInfo.abyRegistration.bytes.end(),
              kept.sJoinInfo.abyRegistration);
    return true;
}

CQelSLGlobal::~CQelSLGlobal()
{
    // Another instance may have taken the pointer over since; only the one it still names may
    // clear it.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Looks the avatar up once and remembers the answer, even a null one. If the first call comes
// before the avatar can be found, later calls keep returning null until ResetSobAvatar clears the
// flag.
CQelSobAvatar* CQelSLGlobal::GetSobAvatar()
{
    if (m_pSobAvatar || m_bAvatarLooked)
        return m_pSobAvatar;
    m_pSobAvatar = m_pfnFindAvatar ? m_pfnFindAvatar(m_pAvatarInfo->uiSerialID) : nullptr;
    m_bAvatarLooked = true;
    return m_pSobAvatar;
}

bool CQelSLGlobal::SetAvatarCharInfo(std::uint32_t serial, const sPC_PROFILE& profile,
                                     std::span<const std::uint8_t> charState)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    // Checked before anything is written, so a refused call leaves the old information in place.
    // It also keeps the subtraction for the extension below from wrapping.
    if (charState.size() < kCharStateCommonBytes) {
        RWS_ASSERT(false, "CQelSLGlobal::SetAvatarCharInfo : state " << charState.size() << " bytes");
        return false;
    }
    info.uiSerialID = serial;
    info.sCharPf = profile;
    SetMixInfo(info.sCharPf.byMixLevel, info.sCharPf.dwMixExp);
    SCharStateBaseRecord base;
    Vyr_ReadRecord(base, charState.first(kCharStateCommonBytes));
    info.sCharState.sCharStateBase = Vyr_CharStateBase(base);
    std::size_t extension = charState.size() - kCharStateCommonBytes;
    if (extension > sCHARSTATE::kDetailRoom) {
        RWS_ASSERT(false, "CQelSLGlobal::SetAvatarCharInfo : state detail of " << extension << " bytes cut to "
                                                                               << sCHARSTATE::kDetailRoom);
        extension = sCHARSTATE::kDetailRoom;
    }
    std::memcpy(info.sCharState.abyCharStateDetail, charState.data() + kCharStateCommonBytes, extension);
    // The cached pointer may belong to the previous serial, or be a remembered null.
    ResetSobAvatar();
    return true;
}

bool CQelSLGlobal::SetAvatarItemInfo(std::uint32_t start, std::uint32_t count, std::span<const std::uint8_t> records)
{
    // The count is widened before multiplying so that a large value does not wrap in 32 bits. The
    // bytes must cover the full claimed count, even if it is cut to the room afterwards.
    if (records.size() < std::size_t{count} * VYR_ITEM_PROFILE_SIZE) {
        RWS_ASSERT(false, "CQelSLGlobal::SetAvatarItemInfo : " << count << " items in " << records.size() << " bytes");
        return false;
    }
    // Must precede the subtraction below, which is unsigned and would wrap for a start beyond the
    // room.
    if (start >= VYR_MAX_COUNT_AVATAR_ITEM) {
        RWS_ASSERT(false, "CQelSLGlobal::SetAvatarItemInfo : start " << start << " beyond the room");
        return false;
    }
    const std::uint32_t room = static_cast<std::uint32_t>(VYR_MAX_COUNT_AVATAR_ITEM) - start;
    if (count > room) {
        RWS_ASSERT(false, "CQelSLGlobal::SetAvatarItemInfo : " << count << " items cut to " << room);
        count = room;
    }
    _SAvatarInfo& info = *m_pAvatarInfo;
    std::memcpy(info.abyItemPf[start], records.data(), std::size_t{count} * VYR_ITEM_PROFILE_SIZE);
    // The count becomes the end of this part, so parts have to come in ascending order: start 0
    // with 10 items, then start 10 with 5, gives 15. Repeating the first part would set it back to
    // 10.
    info.wItemCount = static_cast<std::uint16_t>(start + count);
    return true;
}

// Room and Size are deduced from the array passed. For the pet skills (7 rows of 5 bytes), a count
// of 9 with 45 bytes copies 35 bytes and stores 7; the same count with 40 bytes returns false and
// changes nothing.
template <std::size_t Room, std::size_t Size>
bool CQelSLGlobal::CopyCounted(const char* what, std::uint32_t count, std::span<const std::uint8_t> records,
                               std::uint8_t& countField, std::uint8_t (&array)[Room][Size])
{
    static_assert(Room <= 255, "the count is one byte");
    if (records.size() < std::size_t{count} * Size) {
        RWS_ASSERT(false, "CQelSLGlobal::" << what << " : " << count << " records in " << records.size() << " bytes");
        return false;
    }
    if (count > Room) {
        RWS_ASSERT(false, "CQelSLGlobal::" << what << " : " << count << " records cut to " << Room);
        count = Room;
    }
    // A count of zero is valid: nothing is copied, and the list is emptied by its count alone.
    if (count)
        std::memcpy(array, records.data(), std::size_t{count} * Size);
    countField = static_cast<std::uint8_t>(count);
    return true;
}

bool CQelSLGlobal::SetAvatarSkillInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    return CopyCounted("SetAvatarSkillInfo", count, records, info.bySkillCount, info.abySkillInfo);
}

bool CQelSLGlobal::SetAvatarQuickSlotInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    if (!CopyCounted("SetAvatarQuickSlotInfo", count, records, info.byQuickSlotInfoCount, info.abyQuickSlotInfo))
        return false;
    // Reached only after a successful copy, but an empty list also marks the slots as received.
    info.bSetQuickSlotInfo = 1;
    return true;
}

bool CQelSLGlobal::SetPetSkillInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    return CopyCounted("SetPetSkillInfo", count, records, m_byPetSkillCount, m_abyPetSkillInfo);
}

bool CQelSLGlobal::SetAvatarQZBSkillInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    return CopyCounted("SetAvatarQZBSkillInfo", count, records, info.byQZBSkillCount, info.abyQZBSkillInfo);
}

bool CQelSLGlobal::SetAvatarBuffInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    return CopyCounted("SetAvatarBuffInfo", count, records, info.byBuffCount, info.abyBuffInfo);
}

bool CQelSLGlobal::SetAvatarQuestProgressInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    return CopyCounted("SetAvatarQuestProgressInfo", count, records, info.byQuestProgressCount, info.abyQuestProgress);
}

bool CQelSLGlobal::SetAvatarQuestInventoryInfo(std::uint32_t count, std::span<const std::uint8_t> records)
{
    _SAvatarInfo& info = *m_pAvatarInfo;
    return CopyCounted("SetAvatarQuestInventoryInfo", count, records, info.byQuestInventoryCount,
                       info.abyQuestInventory);
}

bool CQelSLGlobal::SetAvatarWorldInfo(std::span<const std::uint8_t> record)
{
    // The index, trigger offset and rule type are required; the rule index
    // follows when sent whole, and is kept as it was otherwise.
    SWorldInfoRecord head;
    if (!Vyr_ReadRecord(head, record)) {
        RWS_ASSERT(false, "CQelSLGlobal::SetAvatarWorldInfo : " << record.size() << " bytes");
        return false;
    }
    sWORLD_INFO& world = m_pAvatarInfo->sWorldInfo;
    world.worldID = head.worldID;
    world.tblidx = head.tblidx;
    world.hTriggerObjectOffset = head.hTriggerObjectOffset;
    world.byRuleType = head.byRuleType;
    // Taking the subspan needs at least kBytes in the record, so it must follow the successful
    // read of the head.
    if (SWorldRuleIndexRecord rule; Vyr_ReadRecord(rule, record.subspan(SWorldInfoRecord::kBytes)))
        world.dwRuleIndex = rule.dwRuleIndex;
    return true;
}

// The amount is stored before the update is sent, so a handler reading it back sees the new value.
// Without a global or an avatar it is still stored, and no event goes out.
void SAdjustKoldaInfo::SetAdjustKolda(int index, int amount)
{
    if (index < 0 || index >= kSlots) {
        RWS_ASSERT(false, "SAdjustKolda::SetAdjustKolda : Invalid Adjust Type");
        return;
    }
    aiAdjustKolda[index] = amount;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (global && global->GetSobAvatar())
        CQelSLEventGenerator::SobUpdate(global->GetAvatarInfo()->uiSerialID, 0x1000, 0);
}

// An invalid index gives 0, which a caller cannot tell from an unset slot.
int SAdjustKoldaInfo::GetAdjustKolda(int index) const
{
    if (index < 0 || index >= kSlots) {
        RWS_ASSERT(false, "SAdjustKolda::GetAdjustKolda : Invalid Adjust Type");
        return 0;
    }
    return aiAdjustKolda[index];
}

void CQelSLGlobal::SetPetProfile(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second,
                                 std::span<const std::uint8_t> tail)
{
    std::size_t at = 0;
    for (std::span<const std::uint8_t> part : {first, second, tail}) {
        // The offset never exceeds the room, so the subtraction cannot wrap. Parts of 600, 500 and
        // 10 bytes are kept as 600, 424 and 0.
        const std::size_t n = std::min(part.size(), kPetProfileRoom - at);
        std::memcpy(m_abyPetProfile + at, part.data(), n);
        at += n;
    }
    m_uiPetProfileSize = at;
}

std::uint32_t CQelSLGlobal::GetPetProfileOwner() const
{
    SPetProfileHead head;
    // The size is tested separately because the array is always full length: reading it alone
    // could return zeros or bytes left by a longer, earlier profile.
    if (m_uiPetProfileSize < SPetProfileHead::kBytes || !Vyr_ReadRecord(head, m_abyPetProfile, SPetProfileHead::kBytes))
        return 0xFFFFFFFF;
    return head.hOwner;
}

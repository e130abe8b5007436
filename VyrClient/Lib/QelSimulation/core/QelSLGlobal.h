// The simulation layer's shared session state: the avatar information of the
// world entry, the held-back money, the passive effects, the server time
// offset, the NPC the avatar faces and a cached avatar pointer. Re-made for
// every game session. The Set... copies take bytes from packets: each checks
// its counts against the bytes present and against the room in the block.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>

class CQelSobAvatar;

struct SAdjustKoldaInfo {
    static constexpr int kSlots = 4;
    void SetAdjustKolda(int index, int amount);
    int GetAdjustKolda(int index) const;
    std::int32_t aiAdjustKolda[kSlots] = {};
};

struct SPassiveEffect {
    std::uint32_t uiSkillIndex;
    std::uint8_t byValue;
    std::uint8_t abyEffect[16];
    std::uint8_t byValue2;
};

class CQelSLGlobal
{
public:
    CQelSLGlobal();
    ~CQelSLGlobal();
    CQelSLGlobal(const CQelSLGlobal&) = delete;
    CQelSLGlobal& operator=(const CQelSLGlobal&) = delete;

    static CQelSLGlobal* GetInstance() { return m_pInstance; }

    int Create(int) { return 1; }
    void Destroy() {}

    _SAvatarInfo* GetAvatarInfo() { return m_pAvatarInfo.get(); }
    SAdjustKoldaInfo* GetAdjustKoldaInfo() { return &m_sAdjustKolda; }
    const SQelTolvarStateBlock* GetTolvarStateBlock() const { return &m_sTolvarState; }
    // The tournament state notice, opcode first: false, and nothing kept,
    // when it is shorter than the records it carries.
    bool SetTolvarStateInfo(std::span<const std::uint8_t> body);
    std::list<SPassiveEffect>& GetPassiveEffects() { return m_listPassiveEffect; }

    CQelSobAvatar* GetSobAvatar();
    // The object layer says how an avatar is found by its serial: it sits
    // above these globals, which only hold the pointer it gives.
    using AvatarFinder = CQelSobAvatar* (*)(std::uint32_t serial);
    static void LinkAvatarFinder(AvatarFinder finder) { m_pfnFindAvatar = finder; }
    // The avatar of the running simulation, or null before it stands.
    static CQelSobAvatar* FindAvatar()
    {
        CQelSLGlobal* global = GetInstance();
        return global ? global->GetSobAvatar() : nullptr;
    }
    // The avatar's serial from its information (known before its object is made); none without the globals.
    static std::uint32_t FindAvatarSerial()
    {
        CQelSLGlobal* global = GetInstance();
        return global && global->GetAvatarInfo() ? global->GetAvatarInfo()->uiSerialID : 0xFFFFFFFF;
    }
    void ResetSobAvatar()
    {
        m_pSobAvatar = nullptr;
        m_bAvatarLooked = false;
    }

    std::int64_t GetServerTimeOffset() const { return m_iServerTimeOffset; }
    void SetServerTimeOffset(std::int64_t offset) { m_iServerTimeOffset = offset; }
    std::uint32_t GetNpcFacingHandle() const { return m_hNpcFacing; }
    void SetNpcFacingHandle(std::uint32_t serial) { m_hNpcFacing = serial; }
    std::int32_t IsWorldPosFromAvatar() const { return m_bWorldPosFromAvatar; }
    void SetWorldPosFromAvatar(std::int32_t flag) { m_bWorldPosFromAvatar = flag; }

    // Copies of the world-entry packets. False when the bytes cannot hold what
    // they claim; nothing is then copied. Counts beyond the room are cut to it.
    // The profile comes filled from its record.
    bool SetAvatarCharInfo(std::uint32_t serial, const sPC_PROFILE& profile, std::span<const std::uint8_t> charState);
    bool SetAvatarItemInfo(std::uint32_t start, std::uint32_t count, std::span<const std::uint8_t> records);
    bool SetAvatarSkillInfo(std::uint32_t count, std::span<const std::uint8_t> records);
    bool SetAvatarWorldInfo(std::span<const std::uint8_t> record);
    // Also marks the quick slots as received.
    bool SetAvatarQuickSlotInfo(std::uint32_t count, std::span<const std::uint8_t> records);
    bool SetAvatarQZBSkillInfo(std::uint32_t count, std::span<const std::uint8_t> records);
    bool SetAvatarBuffInfo(std::uint32_t count, std::span<const std::uint8_t> records);
    bool SetAvatarQuestProgressInfo(std::uint32_t count, std::span<const std::uint8_t> records);
    bool SetAvatarQuestInventoryInfo(std::uint32_t count, std::span<const std::uint8_t> records);

    // The avatar's rage points and stock, whichever actor asks.
    std::uint16_t GetCurRp() const { return m_wCurRp; }
    void SetCurRp(std::uint16_t rp) { m_wCurRp = rp; }
    std::uint8_t GetRpStock() const { return m_byRpStock; }
    void SetRpStock(std::uint8_t stock) { m_byRpStock = stock; }
    // The server's word that the avatar is in battle (bit 0).
    std::uint8_t GetCombatMode() const { return m_byCombatMode; }
    void SetCombatMode(std::uint8_t mode) { m_byCombatMode = mode; }

    // The avatar's own summoned pet, as its information notice keeps it: the
    // profile's three parts back to back, cut to the room.
    static constexpr std::size_t kPetProfileRoom = 1024;
    std::uint32_t GetPetSerial() const { return m_hPetSerial; }
    void SetPetSerial(std::uint32_t serial) { m_hPetSerial = serial; }
    // The pet's index among the avatar's pets, by which its requests name it.
    std::uint8_t GetPetIndex() const { return m_byPetIndex; }
    void SetPetIndex(std::uint8_t index) { m_byPetIndex = index; }
    void SetPetProfile(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second,
                       std::span<const std::uint8_t> tail);
    std::uint8_t* GetPetProfile() { return m_abyPetProfile; }
    std::size_t GetPetProfileSize() const { return m_uiPetProfileSize; }
    // The owner's handle, at offset 9 of the profile.
    std::uint32_t GetPetProfileOwner() const;
    // The pet's skills: u32 table id and u8 slot each, at most seven.
    static constexpr std::size_t kPetSkills = 7;
    static constexpr std::size_t kPetSkillInfoSize = 5;
    std::uint8_t GetPetSkillCount() const { return m_byPetSkillCount; }
    void ClearPetSkills() { m_byPetSkillCount = 0; }
    bool SetPetSkillInfo(std::uint32_t count, std::span<const std::uint8_t> records);
    const std::uint8_t* GetPetSkillInfo(std::size_t index) const { return m_abyPetSkillInfo[index]; }

    // The avatar's rank-battle score record as world entry sends it, kept
    // for the windows while no avatar object holds one.
    static constexpr std::size_t kRankBattleScoreBytes = 24;
    std::span<const std::uint8_t, kRankBattleScoreBytes> GetRankBattleScore() const { return m_abyRankBattleScore; }
    void SetRankBattleScore(std::span<const std::uint8_t, kRankBattleScoreBytes> record)
    {
        std::copy(record.begin(), record.end(), m_abyRankBattleScore.begin());
    }
    // The mixing recipes a notice listed before the avatar existed (u16 count,
    // 8-byte records), and the mix level and experience of the avatar's
    // information: the avatar's mixing component takes them over.
    static constexpr std::size_t kRecipeStoreRoom = 200;
    static constexpr std::size_t kRecipeRecordSize = 8;
    std::uint16_t GetRecipeStoreCount() const { return m_wRecipeCount; }
    const std::uint8_t* GetRecipeStoreData() const { return &m_abyRecipe[0][0]; }
    // Keeps at most the room's records; the rest are dropped.
    void SetRecipeStore(std::uint32_t count, std::span<const std::uint8_t> records);
    std::uint8_t GetMixLevel() const { return m_byMixLevel; }
    std::uint32_t GetMixExp() const { return m_dwMixExp; }
    void SetMixInfo(std::uint8_t level, std::uint32_t exp)
    {
        m_byMixLevel = level;
        m_dwMixExp = exp;
    }

    static bool IsSkillSelectMode() { return m_bSelectSkillMode; }
    static std::uint32_t GetSkillSelectModeHandle() { return m_hSelectSkillModeHandle; }
    static bool m_bSelectSkillMode;
    static std::uint32_t m_hSelectSkillModeHandle;

private:
    // Copies `count` records of the array's record size into the array and
    // sets its count: false when the bytes hold fewer; cut to the array's room.
    template <std::size_t Room, std::size_t Size>
    static bool CopyCounted(const char* what, std::uint32_t count, std::span<const std::uint8_t> records,
                            std::uint8_t& countField, std::uint8_t (&array)[Room][Size]);

    static CQelSLGlobal* m_pInstance;
    static AvatarFinder m_pfnFindAvatar;

    std::unique_ptr<_SAvatarInfo> m_pAvatarInfo;
    SQelTolvarStateBlock m_sTolvarState{};
    std::array<std::uint8_t, kRankBattleScoreBytes> m_abyRankBattleScore{};
    SAdjustKoldaInfo m_sAdjustKolda;
    std::list<SPassiveEffect> m_listPassiveEffect;
    CQelSobAvatar* m_pSobAvatar = nullptr;
    bool m_bAvatarLooked = false;
    std::int32_t m_bWorldPosFromAvatar = 1;
    std::int64_t m_iServerTimeOffset = 0;
    std::uint32_t m_hNpcFacing = 0xFFFFFFFF;
    std::uint16_t m_wCurRp = 0;
    std::uint8_t m_byRpStock = 0;
    std::uint8_t m_byCombatMode = 0;
    std::uint32_t m_hPetSerial = 0xFFFFFFFF;
    std::uint8_t m_byPetIndex = 0;
    std::uint8_t m_abyPetProfile[kPetProfileRoom] = {};
    std::size_t m_uiPetProfileSize = 0;
    std::uint8_t m_byPetSkillCount = 0;
    std::uint8_t m_abyPetSkillInfo[kPetSkills][kPetSkillInfoSize] = {};
    std::uint16_t m_wRecipeCount = 0;
    std::uint8_t m_abyRecipe[kRecipeStoreRoom][kRecipeRecordSize];
    std::uint8_t m_byMixLevel = 0;
    std::uint32_t m_dwMixExp = 0;
};

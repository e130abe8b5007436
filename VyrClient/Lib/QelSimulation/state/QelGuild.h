// The avatar's view of its guild; the avatar passes it the guild messages.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <string>

struct SQelEventSLGuild;

// One member, keyed by character id.
struct sGuildMember : sCommunityMember {
    std::uint32_t charID = 0xFFFFFFFF;
    std::uint32_t uiPosition = 0xFFFFFFFF; // map name index of where the member is
    std::uint8_t byRecordByte38 = 0;       // the member record's byte 38, carried as it came
    std::uint8_t byLevel = 0;
    std::uint8_t byClass = 0;
    std::uint32_t bOnline = 0;
    std::uint32_t uiReputation = 0;
    std::wstring wstrAreaName; // display name of the position
};

struct sGuildNotice {
    wchar_t awchCharName[17] = {};
    wchar_t awchNotice[257] = {};
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_GUILD_MESSAGES(X)                                                                                          \
    X(g_EventSLGuild, Linked, RecordOnly, NoUpdate)                                                                    \
    X(NPEI_IS_MAPNAME_CHANGE, Linked, RecordOnly, NoUpdate)                                                            \
    X(g_EventChangeGuildName, Passed, ActorAfter, NoUpdate)                                                            \
    X(g_EventChangeCharName, Passed, ActorAfter, NoUpdate)

class CQelGuild : public CQelSLCommunityGroup, public RWS::CEventHandler
{
public:
    static constexpr int kSecondMasters = 4;
    static constexpr std::uint32_t kNoOne = 0xFFFFFFFF;

    // What the guild asks of the world's objects, which sit above it: the
    // object layer links it when the avatar makes its contents. Unlinked,
    // each does nothing.
    struct SWorld {
        // The avatar's emblem layers; false when the avatar, its proxy or its decoration is missing.
        bool (*pfnAvatarEmblemTypes)(std::uint8_t (&types)[3]) = nullptr;
        // The six emblem bytes in the packets' order.
        void (*pfnSetAvatarEmblem)(const std::uint8_t* emblem) = nullptr;
        void (*pfnRefreshAvatarHeadName)() = nullptr;
        void (*pfnColorAvatar)(std::uint8_t guildColor, std::uint8_t dojoColor, std::uint8_t shown) = nullptr;
        void (*pfnColorPlayer)(std::uint32_t charId, std::uint8_t guildColor, std::uint8_t dojoColor,
                               std::uint8_t shown) = nullptr;
    };
    static void LinkWorld(const SWorld& world);

    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;

    void SetGuildName(const wchar_t* name) { m_wstrGuildName = name ? name : L""; }
    const wchar_t* GetGuildName() const { return m_wstrGuildName.c_str(); }
    bool IsHaveGroup() const override { return !m_wstrGuildName.empty(); }
    // Kind 1 orders by level, 2 by area name, 0 by name.
    void Sort(std::uint8_t kind, int ascending) override;

    std::uint32_t GetGuildID() const { return m_uiGuildID; }
    std::uint32_t GetReputation() const { return m_uiReputation; }
    std::uint32_t GetReputationEver() const { return m_uiReputationEver; }
    std::int64_t GetTimeToDisband() const { return m_nTimeToDisband; }
    bool IsBeingDisband() const { return m_nTimeToDisband > 0; }
    std::uint32_t GetOnlineMemberCount() const { return m_uiOnlineMembers; }
    std::uint64_t GetFunctionMask() const { return m_uiFunctions; }
    // Palette indexes of the uniform colours; 255 for none.
    std::uint8_t GetGuildDogiColorIndex() const { return m_byGuildDogiColor; }
    std::uint8_t GetDojoDogiColorIndex() const { return m_byDojoDogiColor; }
    // Whether the avatar's name plate shows an emblem.
    static bool IsHaveEmblem();
    // Stores both colours and puts the shown one on the avatar's and every member's uniform.
    void ChangeAllMemberDogiColor(std::uint8_t guildColor, std::uint8_t dojoColor);
    // The member's player in the world, when it is there, takes both colours.
    static void ChangeMemberDogiColor(std::uint32_t charId, std::uint8_t guildColor, std::uint8_t dojoColor);
    // Whether the guild owns the function; and whether a guild or dojo manager may offer it next.
    bool IsExistFunction(unsigned char function) const;
    bool EnableUIGuildFunction(unsigned char function) const;
    bool EnableUIDojoFunction(unsigned char function) const;
    // Every value back to its default and no members: the avatar has no guild.
    void Leave() override;

    void SetMasterID(std::uint32_t charId) { m_uiMasterID = charId; }
    std::uint32_t GetMasterID() const { return m_uiMasterID; }
    bool IsGuildMaster(std::uint32_t charId) const { return charId == m_uiMasterID; }
    bool IsSecondGuildMaster(std::uint32_t charId) const;
    void AppointSecondMaster(std::uint32_t charId);

    // The author and text are cut to the record's sizes.
    void SetNotice(const wchar_t* author, const wchar_t* text);
    const sGuildNotice* GetNotice() const { return &m_tNotice; }

    // A copy of the record under the character id.
    bool AddMember(std::uint32_t key, const sGuildMember& member);
    const sGuildMember* GetMemberbyKey(std::uint32_t key) const
    {
        return static_cast<const sGuildMember*>(CQelSLCommunityGroup::GetMemberbyKey(key));
    }

private:
    void ApplyGuildEvent(const SQelEventSLGuild& event);
    void AddMemberRecord(const unsigned char* record);
    void RemoveMember(std::uint32_t charId);
    sGuildMember* Member(std::uint32_t charId, const char* what);
    void FreeSecondMaster(std::uint32_t charId);
    void RenameGuild(std::uint32_t handle, const wchar_t* name);
    void RenameMember(std::uint32_t charId, const wchar_t* name);
    void ChangeAvatarPosition(std::uint32_t mapNameIndex);

    std::wstring m_wstrGuildName;
    std::uint32_t m_uiGuildID = kNoOne;
    std::uint32_t m_uiReputation = 0;
    std::uint32_t m_uiReputationEver = 0;
    std::int64_t m_nTimeToDisband = 0;
    std::uint32_t m_uiOnlineMembers = 0;
    std::uint64_t m_uiFunctions = 0xFF;
    std::uint32_t m_uiMasterID = kNoOne;
    std::uint32_t m_auiSecondMasterID[kSecondMasters] = {kNoOne, kNoOne, kNoOne, kNoOne};
    sGuildNotice m_tNotice;
    std::uint8_t m_byGuildDogiColor = 255;
    std::uint8_t m_byDojoDogiColor = 255;
};

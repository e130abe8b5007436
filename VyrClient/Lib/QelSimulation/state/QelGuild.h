// The avatar's view of its guild; the avatar passes it the guild messages.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <map>
#include <string>

// One member, keyed by character id.
struct sGuildMember {
    std::uint32_t charID = 0xFFFFFFFF;
    std::wstring wstrMemberName;
};

class CQelGuild : public RWS::CEventHandler
{
public:
    static constexpr int kSecondMasters = 4;
    static constexpr std::uint32_t kNoOne = 0xFFFFFFFF;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    // Empty while the avatar is in no guild; null stands for none.
    void SetGuildName(const wchar_t* name) { m_wstrGuildName = name ? name : L""; }
    const wchar_t* GetGuildName() const { return m_wstrGuildName.c_str(); }
    bool IsHaveGroup() const { return !m_wstrGuildName.empty(); }

    // The guild information names the master.
    void SetMasterID(std::uint32_t charId) { m_uiMasterID = charId; }
    std::uint32_t GetMasterID() const { return m_uiMasterID; }
    bool IsGuildMaster(std::uint32_t charId) const { return charId == m_uiMasterID; }
    bool IsSecondGuildMaster(std::uint32_t charId) const;
    void AppointSecondMaster(std::uint32_t charId);

    // False, changing nothing, when the key is already a member.
    bool AddMember(std::uint32_t key, const sGuildMember& member);
    const sGuildMember* GetMemberbyKey(std::uint32_t key) const;

private:
    std::wstring m_wstrGuildName;
    std::uint32_t m_uiMasterID = kNoOne;
    std::uint32_t m_auiSecondMasterID[kSecondMasters] = {kNoOne, kNoOne, kNoOne, kNoOne};
    std::map<std::uint32_t, sGuildMember> m_mapMember;
};

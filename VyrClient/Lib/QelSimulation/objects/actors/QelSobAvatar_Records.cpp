/*
 * Gives callers the avatar's records without their having to fetch the avatar themselves. The
 * record accessors look the avatar up through CQelSLGlobal::FindAvatar on every call and pass on
 * its getter's pointer, so nothing is cached here, and null comes back both without an avatar and
 * when the avatar holds no such record. The party questions at the end go through Avatar_Party and
 * turn a missing party into false or zero. The records stay the avatar's: a caller must neither
 * delete one nor keep it beyond the avatar.
 */
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

CQelInventory* Avatar_Inventory()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetInventory() : nullptr;
}

CQelWarehouse* Avatar_Warehouse()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetWarehouse() : nullptr;
}

CQelQuestInventory* Avatar_QuestInventory()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetQuestInventory() : nullptr;
}

CQelAvatarSkillContainer* Avatar_SkillContainer()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

CQelParty* Avatar_Party()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetParty() : nullptr;
}

CQelGuild* Avatar_Guild()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetGuild() : nullptr;
}

CQelOtherParam* Avatar_OtherParam()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetOtherParam() : nullptr;
}

CQelPrivateShop* Avatar_PrivateShop()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetPrivateShop() : nullptr;
}

CQelVUR* Avatar_VUR()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetVUR() : nullptr;
}

CQelQWXJ* Avatar_QWXJ()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetQWXJ() : nullptr;
}

CQelMailSystem* Avatar_MailSystem()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetMailSystem() : nullptr;
}

// Null is possible even with an avatar present: this record is made by a layer above, and the
// avatar has none while no maker is linked.
CQelRankBattle* Avatar_RankBattle()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetRankBattle() : nullptr;
}

CQelSLFriendList* Avatar_FriendList()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetFriendList() : nullptr;
}

CQelSLBlackList* Avatar_BlackList()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetBlackList() : nullptr;
}

CQelGuildWarehouse* Avatar_GuildWarehouse()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetGuildWarehouse() : nullptr;
}

CQelSLQuiboMix* Avatar_QuiboMix()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetQuiboMix() : nullptr;
}

CQelDojo* Avatar_Dojo()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetDojo() : nullptr;
}

CQelTTolvar* Avatar_Tolvar()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetTolvar() : nullptr;
}

std::uint32_t Avatar_Serial()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // No avatar gives all bits set, not 0, so a caller must test for 0xFFFFFFFF before using the
    // serial.
    return avatar ? avatar->GetSerialID() : 0xFFFFFFFF;
}

bool Avatar_IsPartyMember(std::uint32_t handle)
{
    const CQelParty* party = Avatar_Party();
    return party && party->IsMember(handle);
}

bool Avatar_HasParty()
{
    const CQelParty* party = Avatar_Party();
    // The party record can exist while the player is in no group, so a non-null pointer alone does
    // not answer the question.
    return party && party->IsHaveGroup();
}

std::uint32_t Avatar_PartyMemberCount()
{
    const CQelParty* party = Avatar_Party();
    return party ? party->GetMemberCount() : 0;
}

const CQelSLCommunityGroup* Avatar_PartyMembers()
{
    // The conversion to the group base needs the full CQelParty definition, hence the QelParty.h
    // include; a null party stays null.
    return Avatar_Party();
}

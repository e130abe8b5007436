// The avatar's records for those that read or change one of them and have no
// use for the avatar as an actor: each is none while there is no avatar.
// Declared below every sub-folder; defined beside the avatar, in
// actors/QelSobAvatar_Records.cpp.
#pragma once
#include <cstdint>

class CQelAvatarSkillContainer;
class CQelDojo;
class CQelGuild;
class CQelGuildWarehouse;
class CQelInventory;
class CQelMailSystem;
class CQelOtherParam;
class CQelParty;
class CQelPrivateShop;
class CQelQWXJ;
class CQelQuestInventory;
class CQelRankBattle;
class CQelSLCommunityGroup;
class CQelSLBlackList;
class CQelSLFriendList;
class CQelSLQuiboMix;
class CQelTTolvar;
class CQelVUR;
class CQelWarehouse;

CQelInventory* Avatar_Inventory();
CQelWarehouse* Avatar_Warehouse();
CQelQuestInventory* Avatar_QuestInventory();
CQelAvatarSkillContainer* Avatar_SkillContainer();
CQelParty* Avatar_Party();
CQelGuild* Avatar_Guild();
CQelOtherParam* Avatar_OtherParam();
CQelPrivateShop* Avatar_PrivateShop();
CQelVUR* Avatar_VUR();
CQelQWXJ* Avatar_QWXJ();
CQelMailSystem* Avatar_MailSystem();
CQelRankBattle* Avatar_RankBattle();
CQelSLFriendList* Avatar_FriendList();
CQelSLBlackList* Avatar_BlackList();
CQelGuildWarehouse* Avatar_GuildWarehouse();
CQelSLQuiboMix* Avatar_QuiboMix();
CQelDojo* Avatar_Dojo();
CQelTTolvar* Avatar_Tolvar();

// The avatar object's serial; 0xFFFFFFFF without an avatar.
std::uint32_t Avatar_Serial();
// Whether the avatar's party holds the handle; false without an avatar.
bool Avatar_IsPartyMember(std::uint32_t handle);
// Whether the avatar is in a party (a party has a name); false without an avatar.
bool Avatar_HasParty();
// How many the avatar's party holds; none without an avatar.
std::uint32_t Avatar_PartyMemberCount();
// The avatar's party as its list of members, for those that only read the members.
const CQelSLCommunityGroup* Avatar_PartyMembers();

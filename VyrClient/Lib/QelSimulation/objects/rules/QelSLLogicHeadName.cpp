// What floats above a character's head and in which colours.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

namespace {

constexpr unsigned int kPlayerNameColor = 0x53B9FF;
constexpr unsigned int kPartyNameColor = 0xBEE751;
constexpr unsigned int kFreeBattleNameColor = 0x0000FF;
constexpr unsigned int kObjectNameColor = 0xFFFFFF;
constexpr unsigned int kStrongerMonsterColor = 0x0000FF;
constexpr unsigned int kWeakerMonsterColor = 0x00FF00;
constexpr unsigned int kEvenMonsterColor = 0x00FFFF;
constexpr unsigned int kGuildNameColor = 0x7AF4FF;
constexpr unsigned int kTitleColor = 0x05FF9D;
// Applies on both sides of the avatar's level, with the margin itself still counting as even.
constexpr int kMonsterLevelMargin = 3;
constexpr int kPowerReaderEquipSlot = 5;

// Null stands for no title, either because bit 0 hides it or because it is empty. The pointer
// refers to the attribute's own string, so it must be used before that string changes.
const wchar_t* ShownTitle(const CQelSobPlayerAttr& attr)
{
    if ((attr.m_byTitleHidden & 1) || attr.m_wstrTitleName.empty())
        return nullptr;
    return attr.m_wstrTitleName.c_str();
}

void ShowCharacterName(CQelSobProxy& proxy, const CQelSobLifeAttr& attr, unsigned int color, const wchar_t* guild,
                       const wchar_t* title)
{
    proxy.SetNameColor(attr.m_wstrName.c_str(), color, guild, kGuildNameColor, title, kTitleColor);
}

void ShowAvatarName(CQelSobAvatar& avatar, CQelSobProxy& proxy)
{
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(avatar.GetSobAttr());
    if (!attr)
        return;
    // Any group gives the avatar the party colour; for other players membership in the avatar's
    // party is tested instead.
    const unsigned int color = avatar.GetParty()->IsHaveGroup() ? kPartyNameColor : kPlayerNameColor;
    ShowCharacterName(proxy, *attr, color, avatar.GetGuild()->GetGuildName(), ShownTitle(*attr));
}

void ShowPlayerName(CQelSobPlayer& player, CQelSobProxy& proxy)
{
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(player.GetSobAttr());
    if (!attr)
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    unsigned int color = kPlayerNameColor;
    // Party membership is tested first, so a party member inside a free battle zone keeps the
    // party colour. Without an avatar the zone alone decides.
    if (avatar && avatar->GetParty()->IsMember(player.GetSerialID()))
        color = kPartyNameColor;
    else if (attr->m_byFreePvpZone != 0)
        color = kFreeBattleNameColor;
    ShowCharacterName(proxy, *attr, color, player.GetGuildName(), ShownTitle(*attr));
}

// The device must sit in its equipment slot and have durability left; with no item attribute found
// the answer is no.
bool AvatarReadsPower(CQelSobAvatar& avatar)
{
    const std::uint32_t device = avatar.GetInventory()->GetEquipItem(kPowerReaderEquipSlot);
    const CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(device);
    return attr && attr->m_byDurability != 0;
}

// For an avatar of level 20, monsters from 24 up count as stronger, up to 16 as weaker, and 17 to
// 23 as even.
unsigned int MonsterLevelColor(int monsterLevel, int avatarLevel)
{
    if (monsterLevel > avatarLevel + kMonsterLevelMargin)
        return kStrongerMonsterColor;
    if (monsterLevel < avatarLevel - kMonsterLevelMargin)
        return kWeakerMonsterColor;
    return kEvenMonsterColor;
}

void ShowMonsterName(CQelSob& monster, CQelSobProxy& proxy)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    auto* attr = dynamic_cast<CQelSobMonsterAttr*>(monster.GetSobAttr());
    // The colour depends on the avatar's level, so without an avatar the head name is left as it
    // was.
    if (!avatar || !attr)
        return;
    // The placeholder uses the even colour whatever the levels are, so the colour gives no hint of
    // a hidden monster's strength.
    if (!attr->IsNameShown() && !AvatarReadsPower(*avatar)) {
        proxy.SetNameColor(L"???", kEvenMonsterColor, nullptr, kGuildNameColor, nullptr, kTitleColor);
        return;
    }
    const unsigned int color = MonsterLevelColor(Logic_GetLevel(&monster), Logic_GetLevel(avatar));
    ShowCharacterName(proxy, *attr, color, nullptr, nullptr);
}

} // namespace

// Picks the display by class ID and then confirms the type with a cast. A missing proxy, a failed
// cast or an unlisted class leaves the present name untouched.
void Logic_SetHeadNameColor(CQelSob* sob)
{
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    if (!proxy)
        return;
    switch (sob->GetClassID()) {
    case 1:
        if (auto* avatar = dynamic_cast<CQelSobAvatar*>(sob))
            ShowAvatarName(*avatar, *proxy);
        break;
    case 2:
        if (auto* player = dynamic_cast<CQelSobPlayer*>(sob))
            ShowPlayerName(*player, *proxy);
        break;
    case 3:
        if (auto* attr = dynamic_cast<CQelSobLifeAttr*>(sob->GetSobAttr()))
            ShowCharacterName(*proxy, *attr, kObjectNameColor, nullptr, nullptr);
        break;
    case 4: ShowMonsterName(*sob, *proxy); break;
    // These objects use the short form of SetNameColor, which takes no guild or title.
    case 23:
    case 26:
        if (auto* attr = dynamic_cast<CQelSobLifeAttr*>(sob->GetSobAttr()))
            proxy->SetNameColor(attr->m_wstrName.c_str(), kObjectNameColor);
        break;
    default: break;
    }
}

// Handles class 3 alone. Unlike the head names, the colour comes from the attribute and not from
// the constants above.
void Logic_SetNickNameColor(CQelSob* sob)
{
    if (!sob || sob->GetClassID() != 3 || !sob->GetSobProxy())
        return;
    if (auto* attr = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()))
        sob->GetSobProxy()->SetNickNameColor(attr->m_wstrNickName.c_str(), attr->m_uiNickNameColor);
}

// The links the guild object uses to reach the avatar and the players.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLEmblemFactor.h"

namespace qelguildworld_detail {

// The world model's uniform and the one the interface shows.
void Color(CQelSobPlayer* player, std::uint8_t guildColor, std::uint8_t dojoColor, std::uint8_t shown)
{
    // The guild and dojo colours are both stored on the player, but only the shown one is put on
    // the uniform.
    player->SetGuildDogiColorIndex(guildColor);
    player->SetDogiColorIndex(dojoColor);
    Logic_SetDogiItemColor(player, shown, false, false);
    Logic_SetDogiItemColor(player, shown, true, false);
}

// True means the avatar's decoration was reached, not that an emblem exists. Without a factor the
// array is left untouched, so the caller should fill it with defaults first.
bool AvatarEmblemTypes(std::uint8_t (&types)[3])
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_WARNING(false, "Not exist avatar instance");
        return false;
    }
    CQelSobProxy* proxy = avatar->GetSobProxy();
    if (!proxy) {
        RWS_WARNING(false, "Not exist avatar proxy");
        return false;
    }
    CQelSobCharDecorationProxy* decoration = proxy->GetDecorationProxy();
    if (!decoration) {
        RWS_WARNING(false, "Not exist avatar decoration proxy");
        return false;
    }
    if (const sEmblemFactor* factor = decoration->GetEmblemFactor()) {
        types[0] = factor->byTypeA;
        types[1] = factor->byTypeB;
        types[2] = factor->byTypeC;
    }
    return true;
}

// Reads six consecutive bytes, so the array must hold at least that many. Without an avatar or its
// proxy the emblem is dropped.
void SetAvatarEmblem(const std::uint8_t* e)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (avatar && avatar->GetSobProxy())
        avatar->GetSobProxy()->SetEmblemFactor(e[0], e[1], e[2], e[3], e[4], e[5]);
}

void RefreshAvatarHeadName()
{
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar())
        Logic_SetHeadNameColor(avatar);
}

void ColorAvatar(std::uint8_t guildColor, std::uint8_t dojoColor, std::uint8_t shown)
{
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar())
        Color(avatar, guildColor, dojoColor, shown);
}

// Colours the player with this character id, or does nothing when no such player is present.
void ColorPlayer(std::uint32_t charId, std::uint8_t guildColor, std::uint8_t dojoColor, std::uint8_t shown)
{
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    CQelSobGroup* players = sobs ? sobs->GetSobGroup(2) : nullptr;
    if (!players)
        return;
    // The group is keyed by serial id, not character id, so it is walked until the first match.
    // The cast below is unchecked and relies on group 2 holding only players.
    for (auto& [serial, sob] : players->GetObjects()) {
        auto* player = static_cast<CQelSobPlayer*>(sob);
        if (player->GetCharID() == charId) {
            Color(player, guildColor, dojoColor, shown);
            return;
        }
    }
}

} // namespace qelguildworld_detail

// Hands the guild a table of functions, so the guild object can act on the avatar and players
// through them. Each function looks up its target when called, so linking can be done before an
// avatar exists and stays valid when the avatar is replaced.
void QelGuild_LinkWorld()
{
    using namespace qelguildworld_detail;
    CQelGuild::SWorld world;
    world.pfnAvatarEmblemTypes = &AvatarEmblemTypes;
    world.pfnSetAvatarEmblem = &SetAvatarEmblem;
    world.pfnRefreshAvatarHeadName = &RefreshAvatarHeadName;
    world.pfnColorAvatar = &ColorAvatar;
    world.pfnColorPlayer = &ColorPlayer;
    CQelGuild::LinkWorld(world);
}

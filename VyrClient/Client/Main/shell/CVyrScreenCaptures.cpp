// The screens by stage and state.
#include "VyrClient/Client/Main/shell/CVyrScreenCaptures.h"

#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "core/QelStage.h"
#include "core/QelStageManager.h"
#include "port/basics/VyrCapturePath.h"

#include <string_view>

namespace cvyrscreencaptures_detail {

// States not listed, such as those between two screens, give an empty name, which ScreenPath drops
// without forgetting the last screen.
const char* LoginScreen(int state)
{
    switch (state) {
    case LOGIN_STATE_IDLE: return "login";
    case LOGIN_STATE_CONTRACT: return "contract";
    default: return "";
    }
}

const char* CharacterScreen(int state)
{
    switch (state) {
    case CHAR_STAGE_STATE_SERVER_IDLE: return "servers";
    case CHAR_STAGE_STATE_SELECT_IDLE: return "characters";
    case CHAR_STAGE_STATE_MAKE_IDLE: return "creation";
    default: return "";
    }
}

// The loading scene is tested before the mode, so while one exists the answer is "loading" even if
// the mode is already LOADING_PLAY.
const char* GameScreen(const CGameStage* game)
{
    if (!game)
        return "";
    if (game->GetLoadingScene())
        return "loading";
    return game->GetLoadingMode() == CGameStage::LOADING_PLAY ? "game" : "";
}

} // namespace cvyrscreencaptures_detail

using namespace cvyrscreencaptures_detail;

// Decided once, from whether a trial name yields a path; later changes to the setting go unnoticed
// by this object.
CVyrScreenCaptures::CVyrScreenCaptures() : m_bActive(!VyrCapturePath("probe").empty()) {}

std::string CVyrScreenCaptures::CurrentScreen(const CQelStageManager* stages)
{
    CQelStage* stage = stages ? stages->GetActiveStage() : nullptr;
    if (!stage)
        return {};
    const std::string_view name = stage->GetName();
    if (name == "LogIn")
        return LoginScreen(Vyr_LogInStageCurrentState());
    if (name == "Character")
        return CharacterScreen(Vyr_CharStageCurrentState());
    // A stage of another type casts to null, which GameScreen turns into an empty name.
    if (name == "Game")
        return GameScreen(dynamic_cast<const CGameStage*>(stage));
    return {};
}

std::string CVyrScreenCaptures::PathIfChanged(const CQelStageManager* stages)
{
    if (!m_bActive)
        return {};
    return ScreenPath(CurrentScreen(stages));
}

std::string CVyrScreenCaptures::ScreenPath(const std::string& screen)
{
    if (!m_bActive || screen.empty() || screen == m_strLast)
        return {};
    m_strLast = screen;
    // Recorded before the picture exists, so the caller gets each path once and must use it then:
    // "servers", "characters", "servers" yields two paths, then an empty string.
    if (!m_captured.insert(screen).second)
        return {};
    return VyrCapturePath(screen);
}

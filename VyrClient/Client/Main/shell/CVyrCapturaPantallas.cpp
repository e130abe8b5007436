// The screens by stage and state.
#include "VyrClient/Client/Main/shell/CVyrCapturaPantallas.h"

#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "core/QelStage.h"
#include "core/QelStageManager.h"
#include "port/basics/VyrCapturas.h"

#include <string_view>

namespace cvyrcapturapantallas_detail {

// Only the two idle and contract states have a name; the empty string for the others makes
// RutaDePantalla return early.
const char* PantallaDeLogin(int state)
{
    switch (state) {
    case LOGIN_STATE_IDLE: return "login";
    case LOGIN_STATE_CONTRACT: return "contrato";
    default: return "";
    }
}

const char* PantallaDePersonajes(int state)
{
    switch (state) {
    case CHAR_STAGE_STATE_SERVER_IDLE: return "servidores";
    case CHAR_STAGE_STATE_SELECT_IDLE: return "personajes";
    case CHAR_STAGE_STATE_MAKE_IDLE: return "creacion";
    default: return "";
    }
}

const char* PantallaDeJuego(const CGameStage* game)
{
    if (!game)
        return "";
    // Tested before the mode, so a loading scene gives "carga" even when the mode is already
    // LOADING_PLAY.
    if (game->GetLoadingScene())
        return "carga";
    return game->GetLoadingMode() == CGameStage::LOADING_PLAY ? "juego" : "";
}

} // namespace cvyrcapturapantallas_detail

using namespace cvyrcapturapantallas_detail;

// Asks once for the path of a sample name: an empty answer turns captures off for this object's
// whole life.
CVyrCapturaPantallas::CVyrCapturaPantallas() : m_bActiva(!VyrRutaCaptura("prueba").empty()) {}

std::string CVyrCapturaPantallas::PantallaActual(const CQelStageManager* stages)
{
    CQelStage* stage = stages ? stages->GetActiveStage() : nullptr;
    if (!stage)
        return {};
    const std::string_view name = stage->GetName();
    if (name == "LogIn")
        return PantallaDeLogin(Vyr_LogInStageCurrentState());
    if (name == "Character")
        return PantallaDePersonajes(Vyr_CharStageCurrentState());
    // A stage of another type becomes null in the cast, and PantallaDeJuego answers null with an
    // empty name.
    if (name == "Game")
        return PantallaDeJuego(dynamic_cast<const CGameStage*>(stage));
    return {};
}

std::string CVyrCapturaPantallas::RutaSiCambio(const CQelStageManager* stages)
{
    if (!m_bActiva)
        return {};
    return RutaDePantalla(PantallaActual(stages));
}

std::string CVyrCapturaPantallas::RutaDePantalla(const std::string& pantalla)
{
    // An empty name leaves m_strUltima alone, so "login", "", "login" yields one path, not two.
    if (!m_bActiva || pantalla.empty() || pantalla == m_strUltima)
        return {};
    m_strUltima = pantalla;
    // insert reports false for a name already in the set: with "servidores", "personajes",
    // "servidores" the third call passes the test above but returns empty here.
    if (!m_capturadas.insert(pantalla).second)
        return {};
    return VyrRutaCaptura(pantalla);
}

// Which screen the client shows, read from the active stage and its state
// machine, and the PNG of the frame where that changes (VYR_SHOTS), so a
// headless run leaves one picture per screen it went through.
#pragma once

#include <set>
#include <string>

class CQelStageManager;

class CVyrScreenCaptures
{
public:
    CVyrScreenCaptures();

    // "login", "contrato", "servidores", "personajes", "creacion", "carga" or
    // "juego"; empty between screens (connecting, fading, waiting for a reply).
    static std::string CurrentScreen(const CQelStageManager* stages);
    // The PNG for the screen shown now when it differs from the last one
    // captured; empty otherwise and without VYR_SHOTS.
    std::string PathIfChanged(const CQelStageManager* stages);
    // The same for a screen by its name. A screen met again later in the run
    // (the server list on the way back to the characters) keeps the picture of
    // its first entry.
    std::string ScreenPath(const std::string& screen);

private:
    bool m_bActive = false;
    std::string m_strLast;
    std::set<std::string> m_captured;
};

// Which screen the client shows, read from the active stage and its state
// machine, and the PNG of the frame where that changes (VYR_CAPTURAS), so a
// headless run leaves one picture per screen it went through.
#pragma once

#include <set>
#include <string>

class CQelStageManager;

class CVyrCapturaPantallas
{
public:
    CVyrCapturaPantallas();

    // "login", "contrato", "servidores", "personajes", "creacion", "carga" or
    // "juego"; empty between screens (connecting, fading, waiting for a reply).
    static std::string PantallaActual(const CQelStageManager* stages);
    // The PNG for the screen shown now when it differs from the last one
    // captured; empty otherwise and without VYR_CAPTURAS.
    std::string RutaSiCambio(const CQelStageManager* stages);
    // The same for a screen by its name. A screen met again later in the run
    // (the server list on the way back to the characters) keeps the picture of
    // its first entry.
    std::string RutaDePantalla(const std::string& pantalla);

private:
    bool m_bActiva = false;
    std::string m_strUltima;
    std::set<std::string> m_capturadas;
};

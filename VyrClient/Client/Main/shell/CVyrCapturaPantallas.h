// Which screen the client shows, read from the active stage and its state
// machine, and the PNG of the frame where that changes (VYR_CAPTURAS), so a
// headless run leaves one picture per screen it went through.
#pragma once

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

private:
    bool m_bActiva = false;
    std::string m_strUltima;
};

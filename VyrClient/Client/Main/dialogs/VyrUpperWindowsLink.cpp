// Unlinked, the dialog manager works alone: no mobile window takes a request.
#include "VyrClient/Client/Main/dialogs/VyrUpperWindowsLink.h"

namespace {
SVyrUpperWindows g_upper;
} // namespace

void Vyr_LinkUpperWindows(const SVyrUpperWindows& windows)
{
    g_upper = windows;
}

bool Vyr_MovilAlternar(int iDialog)
{
    return g_upper.pfnMovilAlternar && g_upper.pfnMovilAlternar(iDialog);
}

bool Vyr_MovilInventario(bool bOpen)
{
    if (!g_upper.pfnMovilInventario)
        return false;
    g_upper.pfnMovilInventario(bOpen);
    return true;
}

bool Vyr_MinimapNextStyle(CQelPLGui* pMinimap)
{
    if (!g_upper.pfnMinimapNextStyle || !pMinimap)
        return false;
    g_upper.pfnMinimapNextStyle(pMinimap);
    return true;
}

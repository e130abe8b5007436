// The windows above the dialog framework that the dialog manager asks: the
// mobile windows, which take dialog requests before the manager, and the
// minimap's style cycle. The application links them.
#pragma once

class CQelPLGui;

struct SVyrUpperWindows {
    bool (*pfnMovilAlternar)(int iDialog) = nullptr;
    void (*pfnMovilInventario)(bool bOpen) = nullptr;
    void (*pfnMinimapNextStyle)(CQelPLGui* pMinimap) = nullptr;
};

void Vyr_LinkUpperWindows(const SVyrUpperWindows& windows);
// True when the mobile layer took the request.
bool Vyr_MovilAlternar(int iDialog);
// False when no mobile inventory is linked.
bool Vyr_MovilInventario(bool bOpen);
// False when no minimap is linked.
bool Vyr_MinimapNextStyle(CQelPLGui* pMinimap);

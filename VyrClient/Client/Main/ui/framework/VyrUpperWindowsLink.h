// The windows above the dialog framework that the dialog manager asks: the
// mobile windows, which take dialog requests before the manager, the
// minimap's style cycle, and the in-game dialogs the manager's rules name
// (the game GUI group fills those). The application links them.
#pragma once

class CQelPLGui;

struct SVyrUpperWindows {
    bool (*pfnMovilAlternar)(int iDialog) = nullptr;
    void (*pfnMovilInventario)(bool bOpen) = nullptr;
    void (*pfnMinimapNextStyle)(CQelPLGui* pMinimap) = nullptr;
    bool (*pfnPetStatusBarHasPet)() = nullptr;
    bool (*pfnPetSkillSlotShown)() = nullptr;
    void (*pfnDiceCancelAll)() = nullptr;
    void (*pfnChatFixedPosition)(CQelPLGui* pChat) = nullptr;
    // True: only what the server makes characters say; false: every kind.
    void (*pfnBalloonsNarration)(bool bNarration) = nullptr;
    // False when the community window already shows its guild page.
    bool (*pfnCommunityTurnToGuildPage)(CQelPLGui* pCommunity) = nullptr;
    // A banner notice of the touch interface; action 1 opens the skill window when tapped.
    void (*pfnMovilAviso)(const wchar_t* pwszTitle, const wchar_t* pwszText, int iAction) = nullptr;
};

void Vyr_LinkUpperWindows(const SVyrUpperWindows& windows);
// True when the mobile layer took the request.
bool Vyr_MovilAlternar(int iDialog);
// False when no mobile inventory is linked.
bool Vyr_MovilInventario(bool bOpen);
// False when no minimap is linked.
bool Vyr_MinimapNextStyle(CQelPLGui* pMinimap);
bool Vyr_PetStatusBarHasPet();
bool Vyr_PetSkillSlotShown();
void Vyr_DiceCancelAll();
void Vyr_ChatFixedPosition(CQelPLGui* pChat);
void Vyr_BalloonsNarration(bool bNarration);
bool Vyr_CommunityTurnToGuildPage(CQelPLGui* pCommunity);
void Vyr_MovilAviso(const wchar_t* pwszTitle, const wchar_t* pwszText, int iAction);

// Unlinked, the dialog manager works alone: no mobile window takes a request.
#include "VyrClient/Client/Main/ui/framework/VyrUpperWindowsLink.h"

namespace {
// Keeps one table of function pointers and forwards requests from the dialog manager through it.
// Every pointer starts null, and a null one makes its request answer false or do nothing, so no
// caller has to check whether a window is linked.
SVyrUpperWindows g_upper;
} // namespace

void Vyr_LinkUpperWindows(const SVyrUpperWindows& windows)
{
    // Replaces the whole table: a pointer left null in the new one unlinks what an earlier call
    // had set.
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
    // True tells only that the request was forwarded, since the linked function returns nothing.
    return true;
}

bool Vyr_MinimapNextStyle(CQelPLGui* pMinimap)
{
    if (!g_upper.pfnMinimapNextStyle || !pMinimap)
        return false;
    g_upper.pfnMinimapNextStyle(pMinimap);
    return true;
}

bool Vyr_PetStatusBarHasPet()
{
    return g_upper.pfnPetStatusBarHasPet && g_upper.pfnPetStatusBarHasPet();
}

bool Vyr_PetSkillSlotShown()
{
    return g_upper.pfnPetSkillSlotShown && g_upper.pfnPetSkillSlotShown();
}

void Vyr_DiceCancelAll()
{
    if (g_upper.pfnDiceCancelAll)
        g_upper.pfnDiceCancelAll();
}

void Vyr_ChatFixedPosition(CQelPLGui* pChat)
{
    if (g_upper.pfnChatFixedPosition && pChat)
        g_upper.pfnChatFixedPosition(pChat);
}

void Vyr_BalloonsNarration(bool bNarration)
{
    if (g_upper.pfnBalloonsNarration)
        g_upper.pfnBalloonsNarration(bNarration);
}

bool Vyr_CommunityTurnToGuildPage(CQelPLGui* pCommunity)
{
    // False can also mean nothing is linked or the window is null, not just that the guild page
    // already shows.
    return g_upper.pfnCommunityTurnToGuildPage && pCommunity && g_upper.pfnCommunityTurnToGuildPage(pCommunity);
}

void Vyr_MovilAviso(const wchar_t* pwszTitle, const wchar_t* pwszText, int iAction)
{
    if (g_upper.pfnMovilAviso)
        g_upper.pfnMovilAviso(pwszTitle, pwszText, iAction);
}

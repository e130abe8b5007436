// One row of the in-game dialog set: the step that makes it, its name, how it
// is registered, and the three operations the group needs of its class.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"

enum EGameGuiRegist : unsigned char {
    GAMEGUI_REGIST_ID,        // the dialog manager, under the row's id
    GAMEGUI_REGIST_SIDE,      // the side dialog manager, under the row's id
    GAMEGUI_REGIST_NONE,      // the GUI manager only
    GAMEGUI_REGIST_NOT_ADDED, // neither: a sub-group or the cinematic layer
};

struct SGameGuiRow {
    int iStep = 0;
    const char* szName = nullptr;
    EGameGuiRegist eRegist = GAMEGUI_REGIST_NONE;
    int iId = -1;
    CQelPLGui* (*pfnMake)(const char* name) = nullptr;
    bool (*pfnCreate)(CQelPLGui* dialog) = nullptr;
    void (*pfnRegist)(EGameGuiRegist regist, int id, CQelPLGui* dialog) = nullptr;
};

// Two dialogs of the set that move together, made once the later step exists.
struct SGameGuiLink {
    int iAfterStep = 0;
    int iFromStep = 0;
    int iToStep = 0;
};

namespace gamegui_row_detail {

template <class T>
CQelPLGui* Make(const char* name)
{
    return new T(name);
}

template <class T>
bool Create(CQelPLGui* dialog)
{
    return static_cast<T*>(dialog)->Create() != 0;
}

template <class T>
void Regist(EGameGuiRegist regist, int id, CQelPLGui* dialog)
{
    if (regist == GAMEGUI_REGIST_ID) {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->RegistDialog(id, dialog, &T::SwitchDialog);
    } else if (regist == GAMEGUI_REGIST_SIDE) {
        if (CSideDialogManager* side = CSideDialogManager::GetInstance())
            side->RegistDialog(id, dialog, &T::SwitchDialog);
    }
}

template <class T>
void NoRegist(EGameGuiRegist, int, CQelPLGui*)
{}

} // namespace gamegui_row_detail

// A row whose class opens and closes through its SwitchDialog.
template <class T>
constexpr SGameGuiRow GameGuiRow(int step, const char* name, EGameGuiRegist regist, int id = -1)
{
    return {step,
            name,
            regist,
            id,
            &gamegui_row_detail::Make<T>,
            &gamegui_row_detail::Create<T>,
            &gamegui_row_detail::Regist<T>};
}

// A row that is never registered (its class has no SwitchDialog).
template <class T>
constexpr SGameGuiRow GameGuiRowUnregistered(int step, const char* name, EGameGuiRegist regist)
{
    return {step,
            name,
            regist,
            -1,
            &gamegui_row_detail::Make<T>,
            &gamegui_row_detail::Create<T>,
            &gamegui_row_detail::NoRegist<T>};
}

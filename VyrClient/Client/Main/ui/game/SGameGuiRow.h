// One row of the in-game dialog set, as the window list makes it: the step
// that makes it, its name, how it is registered, its touch replacement, when it
// is made, and the three operations the group needs of its class.
#pragma once
#include "VyrClient/Client/Main/ui/game/GameWindowList.h"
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
    EGameWindowWhen eWhen = EGameWindowWhen::Always;
    EGameTouchWindow eTouch = EGameTouchWindow::None;
    const char* szLibrary = "";
};

// A dialog id whose requests a touch window takes, though no row registers it.
struct SGameTouchRoute {
    int iId = -1;
    EGameTouchWindow eTouch = EGameTouchWindow::None;
};

constexpr EGameGuiRegist GameGuiRegist(EGameWindowRegist regist)
{
    switch (regist) {
    case EGameWindowRegist::Id: return GAMEGUI_REGIST_ID;
    case EGameWindowRegist::Side: return GAMEGUI_REGIST_SIDE;
    case EGameWindowRegist::None: return GAMEGUI_REGIST_NONE;
    case EGameWindowRegist::NotAdded: return GAMEGUI_REGIST_NOT_ADDED;
    }
    return GAMEGUI_REGIST_NONE;
}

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
constexpr SGameGuiRow GameGuiRow(int step, const char* name, EGameGuiRegist regist, int id = -1,
                                 EGameWindowWhen when = EGameWindowWhen::Always,
                                 EGameTouchWindow touch = EGameTouchWindow::None, const char* library = "")
{
    return {step,
            name,
            regist,
            id,
            &gamegui_row_detail::Make<T>,
            &gamegui_row_detail::Create<T>,
            &gamegui_row_detail::Regist<T>,
            when,
            touch,
            library};
}

// A row that is never registered (its class has no SwitchDialog).
template <class T>
constexpr SGameGuiRow GameGuiRowUnregistered(int step, const char* name, EGameGuiRegist regist,
                                             EGameWindowWhen when = EGameWindowWhen::Always,
                                             const char* library = "")
{
    return {step,
            name,
            regist,
            -1,
            &gamegui_row_detail::Make<T>,
            &gamegui_row_detail::Create<T>,
            &gamegui_row_detail::NoRegist<T>,
            when,
            EGameTouchWindow::None,
            library};
}

// A row of the window list: registered unless the list says it is not.
template <class T, EGameWindowRegist Regist>
constexpr SGameGuiRow GameWindowRow(int step, int id, const char* name, const char* library, EGameTouchWindow touch,
                                    EGameWindowWhen when)
{
    constexpr EGameGuiRegist kind = GameGuiRegist(Regist);
    if constexpr (kind == GAMEGUI_REGIST_ID || kind == GAMEGUI_REGIST_SIDE)
        return GameGuiRow<T>(step, name, kind, id, when, touch, library);
    else {
        SGameGuiRow row = GameGuiRowUnregistered<T>(step, name, kind, when, library);
        row.eTouch = touch;
        return row;
    }
}

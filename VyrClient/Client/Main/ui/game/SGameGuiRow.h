// One line of the in-game dialog set's window list: its kind and key (a row's
// step), its name, how it is registered, its touch replacement, when it is
// made, and the operations the group needs of its class for its kind.
#pragma once
#include "VyrClient/Client/Main/ui/game/GameWindowList.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"

enum EGameGuiRegist : unsigned char {
    GAMEGUI_REGIST_ID,        // the dialog manager, under the row's id
    GAMEGUI_REGIST_SIDE,      // the side dialog manager, under the row's id
    GAMEGUI_REGIST_NONE,      // the GUI manager only
    GAMEGUI_REGIST_NOT_ADDED, // neither: a sub-group or the cinematic layer
};

class CSideIconBase;
class CSideViewBase;

struct SGameGuiRow {
    // A row's step, an event's EGameGuiEventDialog, a side icon's or view's
    // type, a concept window's EGameGuiConceptWindow.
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
    EGameWindowKind eKind = EGameWindowKind::Row;
    // A side icon or view: made under the name the side icon column gives.
    CSideIconBase* (*pfnMakeIcon)(const char* name, bool* failed) = nullptr;
    CSideViewBase* (*pfnMakeView)(const char* name, bool* failed) = nullptr;
    // A concept window: its class's one instance, made, ended and asked for;
    // a class that makes its instance on first use makes it when asked.
    void (*pfnCreateInstance)() = nullptr;
    void (*pfnDestroyInstance)() = nullptr;
    CQelPLGui* (*pfnInstance)() = nullptr;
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

template <class Side>
Side* MakeSide(const char* name, bool* failed)
{
    Side* side = Vyr_MakeDialog<Side>(name);
    *failed = side == nullptr;
    return side;
}

template <class T>
CSideIconBase* MakeIcon(const char* name, bool* failed)
{
    return MakeSide<T>(name, failed);
}

template <class T>
CSideViewBase* MakeView(const char* name, bool* failed)
{
    return MakeSide<T>(name, failed);
}

template <class T>
void CreateInstance()
{
    if constexpr (requires { T::CreateInstance(); })
        T::CreateInstance();
    else
        T::GetInstance();
}

template <class T>
void DestroyInstance()
{
    if constexpr (requires { T::DestroyInstance(); })
        T::DestroyInstance();
    else
        T::DeleteInstance();
}

template <class T>
CQelPLGui* Instance()
{
    return T::GetInstance();
}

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
                                             EGameWindowWhen when = EGameWindowWhen::Always, const char* library = "")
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

// A line of the window list of any kind, with what its kind needs of its class.
template <class T, EGameWindowKind Kind, EGameWindowRegist Regist>
constexpr SGameGuiRow GameWindowLine(int key, int id, const char* name, const char* library, EGameTouchWindow touch,
                                     EGameWindowWhen when)
{
    SGameGuiRow line;
    if constexpr (Kind == EGameWindowKind::Row || Kind == EGameWindowKind::Event)
        line = GameWindowRow<T, Regist>(key, id, name, library, touch, when);
    else {
        line.iStep = key;
        line.szName = name;
        line.eRegist = GameGuiRegist(Regist);
        line.iId = id;
        line.eWhen = when;
        line.eTouch = touch;
        line.szLibrary = library;
        if constexpr (Kind == EGameWindowKind::SideIcon)
            line.pfnMakeIcon = &gamegui_row_detail::MakeIcon<T>;
        else if constexpr (Kind == EGameWindowKind::SideView)
            line.pfnMakeView = &gamegui_row_detail::MakeView<T>;
        else {
            line.pfnCreateInstance = &gamegui_row_detail::CreateInstance<T>;
            line.pfnDestroyInstance = &gamegui_row_detail::DestroyInstance<T>;
            line.pfnInstance = &gamegui_row_detail::Instance<T>;
            if constexpr (Regist == EGameWindowRegist::Id || Regist == EGameWindowRegist::Side)
                line.pfnRegist = &gamegui_row_detail::Regist<T>;
            else
                line.pfnRegist = &gamegui_row_detail::NoRegist<T>;
        }
    }
    line.eKind = Kind;
    return line;
}

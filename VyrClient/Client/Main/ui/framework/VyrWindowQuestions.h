// What the dialog manager asks of windows that lie above it. A window answers
// by deriving from one of these and is found under its dialog id with
// dynamic_cast; the touch windows and the balloons register with the manager.
// The framework never names the class that answers.
#pragma once

#include "VyrClient/Client/Main/ui/framework/EGameTouchWindow.h"

// Stands for desktop dialogs on this platform: asked before the manager's own steps.
class IVyrTouchTaker
{
public:
    virtual ~IVyrTouchTaker() = default;
    // True when the touch layer took the request, whether or not a window opened.
    virtual bool TakeDialog(int iDialog) = 0;
    // Told, as a dialog is registered with it, what the touch layer does for that dialog.
    virtual void StandFor(int iDialog, EGameTouchWindow eTouch) {}
    // The bag switch: the touch inventory stands for the six bags.
    virtual void SwitchInventory(bool bOpen) = 0;
    // Whether the touch inventory shows, which the bag key then closes.
    virtual bool IsInventoryShown() const { return false; }
    // Escape: the dialog id the touch window in front stands for (255 for one
    // that stands for none), or -1 when no touch window shows.
    virtual int FrontWindowDialog() { return -1; }
    // Closes the window in front as its own close button does.
    virtual void CloseFrontWindow() {}
    // A banner notice; action 1 opens the skill window when tapped.
    virtual void ShowToast(const wchar_t* pwszTitle, const wchar_t* pwszText, int iAction) = 0;
};

// A dialog the default opening shows only while it has something to show (the pet bars).
class IVyrDefaultShownWindow
{
public:
    virtual ~IVyrDefaultShownWindow() = default;
    virtual bool ShowsByDefault() const = 0;
};

// The chat, put back where the user cannot move it.
class IVyrFixedPlaceWindow
{
public:
    virtual ~IVyrFixedPlaceWindow() = default;
    virtual void FixToDefaultPlace() = 0;
};

// The community window and its guild page.
class IVyrGuildPageWindow
{
public:
    virtual ~IVyrGuildPageWindow() = default;
    // False when it already shows its guild page.
    virtual bool TurnToGuildPage() = 0;
};

// The minimap's normal, minimised and closed styles.
class IVyrStyleCycleWindow
{
public:
    virtual ~IVyrStyleCycleWindow() = default;
    virtual void NextStyle() = 0;
};

// The dice rolls, cancelled with the dialogs they belong to.
class IVyrCancelAllWindow
{
public:
    virtual ~IVyrCancelAllWindow() = default;
    virtual void CancelAll() = 0;
};

// Told when a story begins and ends (the speech balloons).
class IVyrNarrationListener
{
public:
    virtual ~IVyrNarrationListener() = default;
    virtual void OnNarration(bool bNarration) = 0;
};

// The battle dungeon's full-screen notice, dialog 49: a movie when a stage is
// cleared (the last stage, a boss stage or an ordinary one) or failed; a
// failure also starts a ten-second countdown. It takes no input and closes
// when its movie ends.
#pragma once

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CCounterGui;
namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

class CQWXJNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QWXJ_NOTIFY;
    static constexpr int kMovieCount = 6;

    explicit CQWXJNotifyGui(const char* name);
    ~CQWXJNotifyGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool LoadFlash(gui::CFlash* flash, const char* file);
    void FinishFlash();
    void LocateComponent();
    void OnMovieEnd_Notify(gui::CComponent* component);

    // The clear movie of that stage.
    static const char* ClearMovie(unsigned char stage);

    const std::string& GetFlashFile() const { return m_strFlashFile; }
    CCounterGui* GetCounter() const { return m_pCounterGui; }
    gui::CFlash* GetNotifyMovie() const { return m_apFlash[kNotify]; }

private:
    enum { kNumber, kNumber2, kNumber3, kNotify, kNotify2, kOrdinal };
    void StageClear();
    void Fail();
    void DestroyCounter();

    gui::CFlash* m_apFlash[kMovieCount] = {};
    gui::CStaticBox* m_psttAim = nullptr;
    std::string m_strFlashFile;
    CCounterGui* m_pCounterGui = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

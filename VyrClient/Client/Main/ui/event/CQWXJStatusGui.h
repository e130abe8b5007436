// The battle dungeon's status beside the screen (side dialog 508): the stage
// being fought, its two aims, its time left when it has a limit, and three
// icons naming what the dungeon forbids. It sends nothing to the server.
#pragma once

#include <vector>

#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CQWXJStatusGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSideDialogId = 508;

    explicit CQWXJStatusGui(const char* name);
    ~CQWXJStatusGui() override;

    static void CreateInstance();
    static void DestroyInstance();
    // Does not create the dialog: the result is null before CreateInstance, after DestroyInstance,
    // and when creation failed.
    static CQWXJStatusGui* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // Registered as the side dialog manager's callback, so its signature has to fit RegistDialog.
    int SwitchDialog(bool open);

    void OnMove(int x, int y);
    void OnPaint();
    void OnClickedBtnMinimize(gui::CComponent* component);

    float GetLeftTime() const { return m_fLeftTime; }
    bool IsCountDown() const { return m_bCountDown != 0; }
    bool IsShowTime() const { return m_bShowTime != 0; }
    CNumberGui& GetMinutes() { return m_numMinute; }
    CNumberGui& GetSeconds() { return m_numSecond; }
    gui::CStaticBox* GetFloor() const { return m_pstbFloor; }
    // 0 gives the box with the first aim, and any other number gives the second. Despite its name,
    // m_pstbAimStatic is rewritten by each stage update that is shown.
    gui::CStaticBox* GetAim(int which) const { return which == 0 ? m_pstbAimStatic : m_pstbAim; }
    gui::CStaticBox* GetLeftTimeLabel() const { return m_pstbLeftTimeStatic; }

private:
    void StageUpdate(unsigned char stage, unsigned int firstAim, unsigned int secondAim, unsigned int seconds);
    void LimitTime(unsigned int seconds, bool start);
    void ShowTime();

    // Owned by this class: DestroyInstance deletes it and sets it back to null.
    static CQWXJStatusGui* m_pInstance;

    CNumberGui m_numMinute;
    CNumberGui m_numSecond;
    CSurfaceGui m_srfColon;
    // Both flags hold 0 or 1. A stage update with a limit sets show without countdown; a started
    // limit sets both.
    unsigned char m_bCountDown = 0;
    unsigned char m_bShowTime = 0;
    // Seconds left, kept as a float so that short frames add up; it is never negative.
    float m_fLeftTime = 0.0f;

    gui::CStaticBox* m_pstbDialogName = nullptr;
    gui::CButton* m_pbtnMinimize = nullptr;
    gui::CStaticBox* m_pstbFloor = nullptr;
    gui::CStaticBox* m_pstbAimStatic = nullptr;
    gui::CStaticBox* m_pstbAim = nullptr;
    gui::CStaticBox* m_pstbLeftTimeStatic = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    // These two record what Create registered, so that Destroy undoes exactly that and a second
    // call skips it.
    bool m_bLinked = false;
    bool m_bUpdating = false;
};

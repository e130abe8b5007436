// Raw input fan-out: link order, the records each kind fills, the enabled
// flag, unlinking twice and listeners that unlink from inside a dispatch.
#include "VyrClient/Client/Main/logic/CInputHandler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Serves as both key and mouse listener. Key events go into a log that listeners share, so the
// order across listeners shows; the latest mouse record is kept whole, so a field that an event
// leaves at zero overwrites the older value.
struct InputListener {
    InputListener(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    int OnKey(unsigned long record)
    {
        const auto* key = reinterpret_cast<const SKeyData*>(record);
        log.push_back(name + ":" + std::to_string(key->uiChar) + "/" + std::to_string(key->uiRepCount));
        // The log entry is written before the unlink, so the event that triggers a removal is
        // still recorded. Despite its name, the pointer may lead to another listener's handle.
        if (unlinkSelf)
            CInputHandler::GetInstance()->UnLinkKeyDown(*unlinkSelf);
        return 1;
    }
    int OnMouse(unsigned long record)
    {
        mouse = *reinterpret_cast<const SMouseData*>(record);
        return 1;
    }
    std::string name;
    std::vector<std::string>& log;
    SMouseData mouse{};
    void** unlinkSelf = nullptr;
};

TEST(CInputHandler, EveryListenerSeesEveryEventInLinkOrder)
{
    // One handler instance is shared by the tests, so each must leave it enabled and without links
    // to its own local listeners.
    CInputHandler& h = *CInputHandler::GetInstance();
    std::vector<std::string> log;
    InputListener first("a", log), second("b", log);
    void* ha = h.LinkKeyDown(&first, &InputListener::OnKey);
    void* hb = h.LinkKeyDown(&second, &InputListener::OnKey);
    h.KeyDownHandler(87, 1);
    h.KeyDownHandler(87, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:87/1", "b:87/1", "a:87/2", "b:87/2"}));

    log.clear();
    h.m_bEnabled = 0;
    h.KeyDownHandler(65, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(h.m_bEnabled, 0);
    h.m_bEnabled = 1;

    h.UnLinkKeyDown(ha);
    h.UnLinkKeyDown(ha); // already gone: nothing happens
    h.UnLinkKeyUp(hb);   // not in that list
    h.KeyDownHandler(66, 1);
    // Neither the repeated unlink nor the one against the key-up list took b's key-down link away.
    EXPECT_EQ(log, (std::vector<std::string>{"b:66/1"}));
    h.UnLinkKeyDown(hb);
}

TEST(CInputHandler, TheEnabledFlagStandsAfterTheSixLists)
{
    const CInputHandler& h = *CInputHandler::GetInstance();
    // The distance is in bytes and need only be at least six lists, so further members ahead of
    // the flag are allowed.
    const auto offset = reinterpret_cast<const char*>(&h.m_bEnabled) - reinterpret_cast<const char*>(&h);
    EXPECT_GE(offset, static_cast<std::ptrdiff_t>(6 * sizeof(CInputHandler::Listeners)));
    EXPECT_EQ(h.m_bEnabled, 1) << "enabled from construction";
}

TEST(CInputHandler, MouseRecordsFillOnlyTheirKindsFields)
{
    CInputHandler& h = *CInputHandler::GetInstance();
    std::vector<std::string> log;
    InputListener l("m", log);
    void* down = h.LinkMouseDown(&l, &InputListener::OnMouse);
    void* up = h.LinkMouseUp(&l, &InputListener::OnMouse);
    void* wheel = h.LinkMouseWheel(&l, &InputListener::OnMouse);
    void* move = h.LinkMouseMove(&l, &InputListener::OnMouse);
    h.MouseDownHandler(3, 10, 20, 1, true);
    EXPECT_EQ(l.mouse.iPosX, 10);
    EXPECT_EQ(l.mouse.chBtnType, 1);
    EXPECT_EQ(l.mouse.bDblClick, 1);
    EXPECT_EQ(l.mouse.uiExtra, 0u);
    h.MouseUpHandler(3, 11, 21, 2, 99);
    EXPECT_EQ(l.mouse.uiExtra, 99u);
    EXPECT_EQ(l.mouse.bDblClick, 0);
    h.MouseWheelHandler(0, -120, 5, 6);
    EXPECT_EQ(l.mouse.zDelta, -120);
    EXPECT_EQ(l.mouse.chBtnType, 0);
    h.MouseMoveHandler(7, 8, 9);
    EXPECT_EQ(l.mouse.uiFlags, 7u);
    EXPECT_EQ(l.mouse.zDelta, 0);
    // Each handle is tried on all four lists; the lists that do not hold it are expected to ignore
    // it.
    for (void* handle : {down, up, wheel, move}) {
        h.UnLinkMouseDown(handle);
        h.UnLinkMouseUp(handle);
        h.UnLinkMouseWheel(handle);
        h.UnLinkMouseMove(handle);
    }
}

TEST(CInputHandler, AListenerMayUnlinkItselfOrTheNextDuringADispatch)
{
    CInputHandler& h = *CInputHandler::GetInstance();
    std::vector<std::string> log;
    InputListener first("a", log), second("b", log);
    void* ha = h.LinkKeyDown(&first, &InputListener::OnKey);
    void* hb = h.LinkKeyDown(&second, &InputListener::OnKey);
    first.unlinkSelf = &hb; // the first listener removes the second
    h.KeyDownHandler(1, 1);
    // b was linked when the dispatch began, yet a removed it first, so b is not called even for
    // the event in progress.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1/1"}));
    first.unlinkSelf = &ha;
    h.KeyDownHandler(2, 1);
    h.KeyDownHandler(3, 1);
    // Event 2 is logged before a unlinks itself; event 3 finds no listener.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1/1", "a:2/1"}));
}

} // namespace

// Input routing of the GUI manager: the UI and window scales, popups, focus,
// hover, drag and drop, blocking, and components deleted by their handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CMouse.h"

namespace {

using gui::CComponent;

// Logs presses and focus gains in the order they arrive. The connected handlers point back at this
// object, so it must not be moved or copied after Attach, and it holds the slots for its whole
// life.
struct Recorder {
    std::vector<std::string> log;
    std::vector<gui::CSlot> slots;
    CKey lastDown;

    void Attach(CComponent& c, const std::string& name)
    {
        names.push_back(name);
        const std::string* tag = &names.back();
        (void)tag;
        slots.push_back(c.SigMouseDown().Connect(this, &Recorder::Down));
        slots.push_back(c.SigGotFocus().Connect(this, &Recorder::Got));
        owners.push_back(&c);
    }
    void Down(const CKey& key)
    {
        lastDown = key;
        // The casts cut off fractions, so the log shows whole client coordinates. They can be
        // negative when the press lies left of or above the component.
        log.push_back("down " + std::to_string(int(key.m_fX)) + "," + std::to_string(int(key.m_fY)));
    }
    void Got() { log.push_back("focus"); }
    std::vector<std::string> names;
    std::vector<CComponent*> owners;
};

class GuiManager : public ::testing::Test
{
protected:
    gui::CGUIManager m_manager{CRectangle(0, 0, 1024, 768)};
};

} // namespace

// The press at 400 is first divided by the UI scale 2, giving 200. The dialog's scale of 1.5 about
// its corner at 100 is then undone: 100 + 100 / 1.5 is 166.67, cut to 166. The target starts at
// 100 + 60 = 160, which leaves 6 as its client coordinate.
TEST_F(GuiManager, UiScaleAndWindowScaleMapThePress)
{
    ScopedUiScale scale("2");
    auto* dialog = new CComponent(CRectangle(100, 100, 400, 400), &m_manager, nullptr);
    dialog->m_fEscala = 1.5f;
    auto* target = new CComponent(CRectangle(60, 60, 70, 70), dialog, nullptr);
    Recorder rec;
    rec.Attach(*target, "target");
    struct Screen {
        CKey key;
        void Down(const CKey& k) { key = k; }
    } screen;
    gui::CSlot s = m_manager.SigCaptureMouseDown().Connect(&screen, &Screen::Down);
    m_manager.OnMouseDown(0, 400, 400, 0, false);
    EXPECT_EQ(screen.key.m_fX, 166.0f);
    EXPECT_EQ(screen.key.m_fY, 166.0f);
    // The focus arrives before the press, so the press is the second entry.
    ASSERT_EQ(rec.log.size(), 2u);
    EXPECT_EQ(rec.log[1], "down 6,6") << "client coordinates of the target";
    EXPECT_EQ(m_manager.GetFocus(), target);
    // The shared mouse position holds the mapped point and not the raw screen point.
    EXPECT_EQ(CMouse::m_nX, 166);
}

// While a popup is open it receives the presses that fall outside it, and the window under the
// pointer hears nothing.
TEST_F(GuiManager, APopupSwallowsOutsideClicks)
{
    auto* window = new CComponent(CRectangle(0, 0, 500, 500), &m_manager, nullptr);
    auto* list = new CComponent(CRectangle(600, 600, 700, 700), &m_manager, nullptr);
    auto* item = new CComponent(CRectangle(0, 0, 100, 20), list, nullptr);
    Recorder onWindow, onList, onItem;
    onWindow.Attach(*window, "window");
    onList.Attach(*list, "list");
    onItem.Attach(*item, "item");
    list->Popup(true);
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    m_manager.OnMouseUp(0, 10, 10, 0);
    EXPECT_TRUE(onWindow.log.empty());
    // The point is given in the popup's own coordinates, 10 - 600 = -590, so a popup can tell an
    // outside press by its range.
    EXPECT_EQ(onList.log, (std::vector<std::string>{"focus", "down -590,-590"}));
    // Inside the popup the normal search for a child still works: (610, 605) less the list's
    // corner at 600 is (10, 5) in the item.
    m_manager.OnMouseDown(0, 610, 605, 0, false);
    EXPECT_EQ(onItem.log.back(), "down 10,5");
    list->Popup(false);
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    EXPECT_EQ(onWindow.log.back(), "down 10,10");
}

TEST_F(GuiManager, ClickWithoutMovingAsksForADropAndReportsNobodyTookIt)
{
    struct Drag {
        std::vector<std::string> log;
        // The handler leaves the bool as it came, so no one claims the drop and the source is told
        // through NotProc.
        void Revote(CComponent* source, const CKey&, int data, bool&)
        {
            log.push_back("revote " + std::to_string(data));
        }
        void NotProc(int data) { log.push_back("notproc " + std::to_string(data)); }
        void Query(const CKey& key, int& data)
        {
            // The value set here travels with the drag and returns in the final "notproc 42". A
            // click that never became a drag carries 0 instead.
            data = 42;
            log.push_back("query " + std::to_string(int(key.m_fX)));
        }
    } drag;
    auto* source = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
    gui::CSlot a = source->SigDragDropRevote().Connect(&drag, &Drag::Revote);
    gui::CSlot b = source->SigDragDropNotProc().Connect(&drag, &Drag::NotProc);
    gui::CSlot c = source->SigDragDropQuery().Connect(&drag, &Drag::Query);
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    m_manager.OnMouseUp(0, 10, 10, 0);
    EXPECT_EQ(drag.log, (std::vector<std::string>{"revote 0", "notproc 0"}));
    drag.log.clear();
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    m_manager.OnMouseMove(1, 23, 12);
    EXPECT_TRUE(drag.log.empty()) << "13 right and 2 down is not far enough";
    // One more pixel to the right starts the drag. The query is sent once, so the later move to
    // (60, 60) adds no entry, and it carries the point of the press, 10, and not the 24 reached by
    // now.
    m_manager.OnMouseMove(1, 24, 12);
    m_manager.OnMouseMove(1, 60, 60);
    EXPECT_EQ(drag.log, (std::vector<std::string>{"query 10"}));
    m_manager.OnMouseUp(0, 60, 60, 0);
    EXPECT_EQ(drag.log.back(), "notproc 42");
}

TEST_F(GuiManager, DisabledInputNestsPerOwner)
{
    auto* window = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
    Recorder rec;
    rec.Attach(*window, "window");
    // Only the addresses matter: each variable stands for a separate owner of a block.
    int owner1 = 0, owner2 = 0;
    m_manager.DisableInput(&owner1);
    m_manager.DisableInput(&owner1);
    m_manager.EnableInput(&owner1);
    // owner1 has blocked twice and released once, so one block is left. The release by owner2,
    // which holds none, must not use it up.
    m_manager.EnableInput(&owner2);
    m_manager.OnMouseDown(0, 5, 5, 0, false);
    EXPECT_TRUE(rec.log.empty());
    // The second release by owner1 brings its count to 0, and input flows again.
    m_manager.EnableInput(&owner1);
    m_manager.OnMouseDown(0, 5, 5, 0, false);
    EXPECT_FALSE(rec.log.empty());
}

TEST_F(GuiManager, KeysGoToAnEnabledFocusThenToTheCaptureSignal)
{
    struct Keys {
        std::vector<std::string> log;
        void Focus(CComponent*, CInputDevice* d, const CKey& k) { log.push_back("focus " + std::to_string(k.m_nCode)); }
        void Capture(CComponent*, CInputDevice* d, const CKey& k)
        {
            log.push_back("capture " + std::to_string(k.m_nCode) + " " + std::to_string(d->m_nKind));
        }
    } keys;
    auto* box = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
    gui::CSlot a = box->SigKeyDown().Connect(&keys, &Keys::Focus);
    gui::CSlot b = m_manager.SigCaptureKeyDown().Connect(&keys, &Keys::Capture);
    m_manager.SetFocus(box);
    m_manager.OnKeyPress(65, 1);
    // Disabling the component that has the focus silences its own key signal, but the capture
    // signal on the manager still reports key 66.
    box->Enable(false);
    m_manager.OnKeyPress(66, 1);
    EXPECT_EQ(keys.log, (std::vector<std::string>{"focus 65", "capture 65 2", "capture 66 2"}));
}

TEST_F(GuiManager, HoverFollowsThePointAndLeavesOutsideTheCapture)
{
    auto* a = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
    m_manager.OnMouseMove(0, 10, 10);
    EXPECT_EQ(m_manager.GetMouseOver(), a);
    // With the mouse captured, a point outside the component gives no hover at all, not the root
    // beneath it. The capture itself lasts until it is released.
    a->CaptureMouse();
    m_manager.OnMouseMove(1, 300, 300);
    EXPECT_EQ(m_manager.GetMouseOver(), nullptr);
    EXPECT_EQ(m_manager.GetCapturedMouse(), a);
    a->ReleaseMouse();
    EXPECT_EQ(m_manager.GetCapturedMouse(), nullptr);
}

TEST_F(GuiManager, DeletingTheFocusedDialogGivesTheFocusToTheRoot)
{
    struct Lost {
        int count = 0;
        void On() { ++count; }
    } lost;
    auto* dialog = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
    auto* field = new CComponent(CRectangle(0, 0, 50, 50), dialog, nullptr);
    gui::CSlot s = field->SigLostFocus().Connect(&lost, &Lost::On);
    m_manager.SetFocus(field);
    field->CaptureMouse();
    // The dialog takes its child field with it, and that field holds both the focus and the mouse
    // capture. It must report the lost focus exactly once while it goes, and the manager must drop
    // both pointers to it. The field must not be used after this line.
    delete dialog;
    EXPECT_EQ(lost.count, 1);
    EXPECT_EQ(m_manager.GetFocus(), &m_manager);
    EXPECT_EQ(m_manager.GetCapturedMouse(), nullptr);
}

// A close button whose handler deletes its dialog during the click.
TEST_F(GuiManager, HandlerDeletingItsDialogDuringTheClick)
{
    struct Closer {
        CComponent* dialog = nullptr;
        gui::CSlot down, up;
        void Close(const CKey&)
        {
            delete dialog;
            // Clearing the pointer lets the test see that the handler ran.
            dialog = nullptr;
        }
    };
    // The first pass deletes the dialog on the press, the second on the release. In the first, the
    // release arrives when the button is already gone, so the manager must not keep a pointer to
    // it between the two events or use it after the handler returns.
    for (int onUp = 0; onUp < 2; ++onUp) {
        Closer closer;
        closer.dialog = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
        auto* button = new CComponent(CRectangle(10, 10, 30, 30), closer.dialog, nullptr);
        if (onUp)
            closer.up = button->SigMouseUp().Connect(&closer, &Closer::Close);
        else
            closer.down = button->SigMouseDown().Connect(&closer, &Closer::Close);
        m_manager.OnMouseDown(0, 15, 15, 0, false);
        m_manager.OnMouseUp(0, 15, 15, 0);
        EXPECT_EQ(closer.dialog, nullptr);
        // The deleted dialog must also have left the root's child list, or the next search for a
        // component would visit freed memory.
        EXPECT_TRUE(m_manager.GetChildren().empty());
        EXPECT_EQ(m_manager.GetFocus(), &m_manager);
    }
}

// The wheel acts on the component under the pointer and gives it the focus first. The handler gets
// client coordinates: (60, 70) less the corner at (50, 50) is (10, 20).
TEST_F(GuiManager, WheelMovesTheFocus)
{
    struct Wheel {
        short delta = 0;
        CPos pos;
        void On(int, short d, CPos& p) { delta = d, pos = p; }
    } wheel;
    auto* list = new CComponent(CRectangle(50, 50, 150, 150), &m_manager, nullptr);
    gui::CSlot s = list->SigMouseWheel().Connect(&wheel, &Wheel::On);
    m_manager.OnMouseWheel(0, -120, 60, 70);
    EXPECT_EQ(m_manager.GetFocus(), list);
    EXPECT_EQ(wheel.delta, -120);
    EXPECT_EQ(wheel.pos, CPos(10, 20));
}

TEST_F(GuiManager, EventOrderButtonsAndTheRootsTransform)
{
    struct Order {
        std::vector<std::string> log;
        void CaptureDown(const CKey& k)
        {
            log.push_back("capture " + std::to_string(k.m_nID) + " " + std::to_string(k.m_nState));
        }
        void Down(const CKey& k) { log.push_back("down " + std::to_string(int(k.m_fX))); }
        void EndDown(const CKey& k) { log.push_back("end " + std::to_string(int(k.m_fX))); }
        // The target is only 100 wide, so a press at 150 can reach it only if this shift to 50 is
        // applied before the search.
        void Shift(int& x, int& y) { x -= 100; }
    } order;
    auto* target = new CComponent(CRectangle(0, 0, 100, 100), &m_manager, nullptr);
    std::vector<gui::CSlot> slots;
    slots.push_back(m_manager.SigCaptureMouseDown().Connect(&order, &Order::CaptureDown));
    slots.push_back(m_manager.SigCaptureEndMouseDown().Connect(&order, &Order::EndDown));
    slots.push_back(target->SigMouseDown().Connect(&order, &Order::Down));
    slots.push_back(m_manager.SigTransformCoords().Connect(&order, &Order::Shift));
    // The expected text is the button followed by the state, which is 1 for a single press and 2
    // for a double one. A button number that is not known, such as 7, is reported as button 0.
    const struct {
        int button;
        bool doubleClick;
        const char* capture;
    } cases[] = {
        {0, false, "capture 0 1"}, {1, true, "capture 1 2"}, {2, false, "capture 2 1"}, {7, false, "capture 0 1"}};
    for (const auto& c : cases) {
        order.log.clear();
        m_manager.OnMouseDown(c.button, 150, 10, 0, c.doubleClick);
        // The capture signals see the screen point before the root's
        // transform; the target is found and told after it.
        EXPECT_EQ(order.log, (std::vector<std::string>{c.capture, "down 50", "end 150"}));
        // Each press is released before the next case. Whatever the release logs is cleared at the
        // top of the loop.
        m_manager.OnMouseUp(c.button, 150, 10, 0);
    }
}

// Signals call their connections in connection order; releasing a handle
// disconnects; a handler may delete the object that owns the signal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/core/CSignal.h"

namespace {

// Exercises gui::CSignal_v0 and gui::CSignal_v1 with handlers that log, disconnect, connect or
// destroy things while a call is running. Connect returns a gui::CSlot that has to be kept, so
// tests store handles they never read again. Handlers reach the signal or its handles through
// pointers in their own object, which lets a call change the list it is walking. The log string or
// a counter then shows which handlers ran, and in what order.
struct Receiver {
    std::string* log = nullptr;
    char tag = '?';
    void OnZero() { *log += tag; }
    // Adding a char to a std::string joins text, so tag 'B' with 7 gives "B7".
    void OnOne(int value) { *log += tag + std::to_string(value); }
};

// One template serves both signal kinds because Connect is called alike on them; the method must
// take the arguments that the signal passes.
template <typename Signal, typename Method>
void ConnectThree(Signal& signal, Receiver (&r)[3], gui::CSlot (&slots)[3], Method method)
{
    for (int i = 0; i < 3; ++i)
        slots[i] = signal.Connect(&r[i], method);
}

} // namespace

TEST(GuiSignal, BothKindsCallInConnectionOrder)
{
    std::string log;
    Receiver r[3] = {{&log, 'A'}, {&log, 'B'}, {&log, 'C'}};
    gui::CSignal_v0 zero;
    gui::CSignal_v1<int> one;
    gui::CSlot zs[3], os[3];
    ConnectThree(zero, r, zs, &Receiver::OnZero);
    ConnectThree(one, r, os, &Receiver::OnOne);
    zero.Call();
    one.Call(7);
    // The same receivers hang on both signals, yet each call reaches its own signal's connections:
    // "ABC" from the first, "A7B7C7" from the second.
    EXPECT_EQ(log, "ABCA7B7C7");
}

TEST(GuiSignal, ReleasingAHandleDuringACallSkipsAndRemovesIt)
{
    struct Releaser {
        gui::CSlot* victim;
        // Assigning an empty handle drops the victim's connection while the signal is still in the
        // middle of its call.
        void Release(int) { *victim = gui::CSlot(); }
    };
    std::string log;
    Receiver b{&log, 'B'};
    gui::CSignal_v1<int> signal;
    gui::CSlot slotB;
    Releaser a{&slotB};
    // The releaser is connected first so that it runs before B's turn; the other way round B would
    // already have logged.
    gui::CSlot slotA = signal.Connect(&a, &Releaser::Release);
    slotB = signal.Connect(&b, &Receiver::OnOne);
    signal.Call(1);
    EXPECT_EQ(log, "");
    // B's connection is gone from the list by the end of the call, not merely skipped; the
    // releaser's own remains.
    EXPECT_EQ(signal.GetCount(), 1u);
}

TEST(GuiSignal, ConnectionMadeDuringACall)
{
    struct Adder {
        gui::CSignal_v1<int>* one = nullptr;
        gui::CSignal_v0* zero = nullptr;
        Receiver* d = nullptr;
        gui::CSlot added;
        void AddOne(int)
        {
            // The guard makes the handler connect D once however often it runs; without it a later
            // call would replace the connection.
            if (!added.IsConnected())
                added = one->Connect(d, &Receiver::OnOne);
        }
        void AddZero()
        {
            if (!added.IsConnected())
                added = zero->Connect(d, &Receiver::OnZero);
        }
    };
    std::string log;
    Receiver d{&log, 'D'};
    gui::CSignal_v1<int> one;
    Adder a1;
    a1.one = &one;
    a1.d = &d;
    gui::CSlot s1 = one.Connect(&a1, &Adder::AddOne);
    one.Call(2);
    EXPECT_EQ(log, "D2") << "a one-argument signal calls it in the same call";

    log.clear();
    gui::CSignal_v0 zero;
    Adder a0;
    a0.zero = &zero;
    a0.d = &d;
    gui::CSlot s0 = zero.Connect(&a0, &Adder::AddZero);
    zero.Call();
    EXPECT_EQ(log, "") << "a no-argument signal calls it from the next call on";
    // The handler finds its connection made and adds nothing, so D is logged once.
    zero.Call();
    EXPECT_EQ(log, "D");
}

TEST(GuiSignal, HandleOutlivesItsSignal)
{
    std::string log;
    Receiver r{&log, 'R'};
    gui::CSlot slot;
    {
        gui::CSignal_v1<int> signal;
        slot = signal.Connect(&r, &Receiver::OnOne);
    }
    // IsConnected stays true after the signal is destroyed, so it cannot be used to ask whether
    // the signal still exists.
    EXPECT_TRUE(slot.IsConnected());
    EXPECT_EQ(slot.Get()->m_nLinks, 0);
    slot = gui::CSlot(); // frees the orphan (checked by the sanitizer builds)
}

// A dialog whose close handler deletes the dialog that owns the signal.
TEST(GuiSignal, HandlerDeletingTheSignalOwnerStopsTheCallSafely)
{
    struct Dialog {
        gui::CSignal_v1<int> sigClicked;
        gui::CSignal_v0 sigClosed;
    };
    struct Owner {
        std::unique_ptr<Dialog> dialog;
        // The handles live outside the dialog and so survive it. Assigning them again for the
        // second dialog releases the connections left over from the first.
        gui::CSlot first, second, third;
        int after = 0;
        // This destroys the signal whose Call is still on the stack, so Call must not read the
        // signal's members once the handler returns.
        void Close(int) { dialog.reset(); }
        void CloseZero() { dialog.reset(); }
        void After(int) { ++after; }
        void AfterZero() { ++after; }
    };
    Owner owner;
    owner.dialog = std::make_unique<Dialog>();
    owner.first = owner.dialog->sigClicked.Connect(&owner, &Owner::Close);
    // Connected after Close, so it is still waiting its turn when the dialog goes.
    owner.second = owner.dialog->sigClicked.Connect(&owner, &Owner::After);
    owner.dialog->sigClicked.Call(1);
    EXPECT_EQ(owner.dialog, nullptr);
    EXPECT_EQ(owner.after, 0) << "no handler runs on a destroyed signal";

    owner.dialog = std::make_unique<Dialog>();
    owner.first = owner.dialog->sigClosed.Connect(&owner, &Owner::CloseZero);
    owner.second = owner.dialog->sigClosed.Connect(&owner, &Owner::AfterZero);
    owner.dialog->sigClosed.Call();
    EXPECT_EQ(owner.dialog, nullptr);
    EXPECT_EQ(owner.after, 0);
}

TEST(GuiSignal, NestedCallsDeletingTheOwnerUnwindBoth)
{
    struct Node {
        gui::CSignal_v1<int> signal;
    };
    struct Driver {
        std::unique_ptr<Node> node;
        gui::CSlot a, b;
        int deepest = 0;
        // Call(0) leads to Call(1), Call(2) and Call(3), and the innermost handler destroys the
        // node with four calls of the one signal on the stack. Each of them has to notice this as
        // it unwinds.
        void Recurse(int depth)
        {
            if (depth < 3)
                node->signal.Call(depth + 1);
            else
                node.reset();
        }
        void Count(int depth) { deepest = std::max(deepest, depth); }
    };
    Driver d;
    d.node = std::make_unique<Node>();
    d.a = d.node->signal.Connect(&d, &Driver::Recurse);
    // Count stands behind Recurse, so its turn would come only after the node is gone; an inner
    // call that carried on would raise deepest above 0.
    d.b = d.node->signal.Connect(&d, &Driver::Count);
    d.node->signal.Call(0);
    EXPECT_EQ(d.node, nullptr);
    EXPECT_EQ(d.deepest, 0);
}

TEST(GuiSignal, UserDataConnectionPassesItsValue)
{
    struct Bar {
        int total = 0;
        // The first argument comes from Call, the second is the value given at Connect. Call
        // passes 0, so the total 1 - 1 + 1 = 1 comes from the stored values alone.
        void Step(int, int direction) { total += direction; }
    };
    Bar bar;
    gui::CSignal_v1<int> pressed;
    gui::CSlot up = pressed.Connect(&bar, &Bar::Step, 1);
    gui::CSlot down = pressed.Connect(&bar, &Bar::Step, -1);
    gui::CSlot up2 = pressed.Connect(&bar, &Bar::Step, 1);
    pressed.Call(0);
    EXPECT_EQ(bar.total, 1);
}

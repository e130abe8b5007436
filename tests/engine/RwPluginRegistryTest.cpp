// Plug-in registries on a registry of their own: offsets, duplicates, and
// the constructor/destructor/copy order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwPlugin.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// Points at the running test's log. The registry calls plain functions that have no parameter for
// it, so the way there is a global, set in SetUp and null between tests.
std::vector<std::string>* calls = nullptr;

// Logs before it decides the result, so a failing constructor shows up in the log too. Returning
// null is how a constructor reports failure.
template <int Id, bool Fail = false>
void* construct(void* object, int32_t, int32_t)
{
    calls->push_back("ctor" + std::to_string(Id));
    return Fail ? nullptr : object;
}
template <int Id>
void* destruct(void* object, int32_t, int32_t)
{
    calls->push_back("dtor" + std::to_string(Id));
    return object;
}
template <int Id>
void* copy(void* dst, const void*, int32_t, int32_t)
{
    calls->push_back("copy" + std::to_string(Id));
    return dst;
}

// Initialises the engine but never opens it, since plug-ins can be registered only before the
// open. The device entry is cleared first, so nothing left by another test is used.
class PluginRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _rwDeviceSetEntry(nullptr);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0), 0);
        calls = &log;
        clearEngineError();
    }
    void TearDown() override
    {
        RwEngineTerm();
        calls = nullptr;
    }
    std::vector<std::string> log;
    // A base object of 200 bytes, so the first plug-in's data starts at offset 200.
    RwPluginRegistry reg = rwPluginRegistryMake(200);
};

TEST_F(PluginRegistry, OffsetsRoundToEightBytes)
{
    // Sizes are rounded up to a multiple of 8: 5 bytes take 8, so the next plug-in starts at 208,
    // and its 12 bytes take 16, which ends the object at 224. A plug-in of size 0 still gets an
    // offset, the current end, but adds nothing.
    EXPECT_EQ(_rwPluginRegistryAddPlugin(&reg, 5, 0x9001, nullptr, nullptr, nullptr), 200);
    EXPECT_EQ(_rwPluginRegistryAddPlugin(&reg, 12, 0x9002, nullptr, nullptr, nullptr), 208);
    EXPECT_EQ(reg.sizeOfObject, 224);
    EXPECT_EQ(_rwPluginRegistryAddPlugin(&reg, 0, 0x9003, nullptr, nullptr, nullptr), 224);
    EXPECT_EQ(reg.sizeOfObject, 224);
}

TEST_F(PluginRegistry, DuplicateIdReturnsFirstOffsetAndRecordsError)
{
    const int32_t first = _rwPluginRegistryAddPlugin(&reg, 8, 0x9001, nullptr, nullptr, nullptr);
    // The repeated id yields a valid-looking offset, so only the recorded error tells the caller
    // that nothing was added. The size stays at 200 + 8, without the 32 bytes of the second
    // request.
    EXPECT_EQ(_rwPluginRegistryAddPlugin(&reg, 32, 0x9001, nullptr, nullptr, nullptr), first);
    EXPECT_EQ(takeEngineError(), E_RW_PLUGININIT);
    EXPECT_EQ(reg.sizeOfObject, 208);
}

TEST_F(PluginRegistry, StreamCallbacksNeedARegisteredId)
{
    EXPECT_EQ(_rwPluginRegistryAddPluginStream(&reg, 0x9001, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(_rwPluginRegistryAddPlgnStrmlwysCB(&reg, 0x9001, nullptr), -1);
    const int32_t offset = _rwPluginRegistryAddPlugin(&reg, 4, 0x9001, nullptr, nullptr, nullptr);
    EXPECT_EQ(_rwPluginRegistryAddPluginStream(&reg, 0x9001, nullptr, nullptr, nullptr), offset);
    // The id is known here but has no rights callback, and the call then returns null.
    EXPECT_EQ(_rwPluginRegistryInvokeRights(&reg, 0x9001, nullptr, 0), nullptr);
}

TEST_F(PluginRegistry, ConstructionOrderAndUndoOnFailure)
{
    _rwPluginRegistryAddPlugin(&reg, 4, 1, construct<1>, destruct<1>, copy<1>);
    _rwPluginRegistryAddPlugin(&reg, 4, 2, construct<2>, destruct<2>, copy<2>);
    _rwPluginRegistryAddPlugin(&reg, 4, 3, construct<3, true>, destruct<3>, copy<3>);
    std::vector<char> object(static_cast<size_t>(reg.sizeOfObject));
    EXPECT_EQ(_rwPluginRegistryInitObject(&reg, object.data()), nullptr);
    // The third constructor ran and failed, so its own destructor is not called. The two that
    // succeeded are undone, last one first.
    EXPECT_EQ(log, (std::vector<std::string>{"ctor1", "ctor2", "ctor3", "dtor2", "dtor1"}));
}

TEST_F(PluginRegistry, DestructionReverseCopyForward)
{
    _rwPluginRegistryAddPlugin(&reg, 4, 1, construct<1>, destruct<1>, copy<1>);
    _rwPluginRegistryAddPlugin(&reg, 4, 2, construct<2>, destruct<2>, copy<2>);
    // The second buffer is never constructed or destroyed, so its only traces in the log are the
    // two copy calls. Those run in order of registration, like the constructors.
    std::vector<char> a(static_cast<size_t>(reg.sizeOfObject)), b(a.size());
    ASSERT_EQ(_rwPluginRegistryInitObject(&reg, a.data()), &reg);
    _rwPluginRegistryCopyObject(&reg, b.data(), a.data());
    _rwPluginRegistryDeInitObject(&reg, a.data());
    EXPECT_EQ(log, (std::vector<std::string>{"ctor1", "ctor2", "copy1", "copy2", "dtor2", "dtor1"}));
}

TEST_F(PluginRegistry, TermResetsEveryRegistryToItsBaseSize)
{
    _rwPluginRegistryAddPlugin(&reg, 40, 0x9001, nullptr, nullptr, nullptr);
    EXPECT_EQ(reg.sizeOfObject, 240);
    // The registry belongs to the test, yet terminating the engine still resets it: the list is
    // emptied and the size falls from 240 back to 200.
    RwEngineTerm();
    EXPECT_EQ(reg.sizeOfObject, 200);
    EXPECT_EQ(reg.firstEntry, nullptr);
    // Starts the engine again so that the RwEngineTerm in TearDown has something to end.
    ASSERT_NE(RwEngineInit(nullptr, 1, 0), 0);
}

} // namespace

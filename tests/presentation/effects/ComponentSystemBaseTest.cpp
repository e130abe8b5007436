// What every effect part shares: the pools it comes from, their reports when
// one cannot be made or a kind has none, the texture sequence's report for a
// record that names no textures, and the file index's destructor.
#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/RwMatrixOps.h"
#include "engine/memory/RwMemory.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/QelResourceFileManager.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"
#include "presentation/effects/records/QelResourceComponentSystem.h"

namespace {

// A minimal part that can be created without drawing anything, so the test sees the texture
// handling of the base class alone.
class PlainPart : public CQelInstanceComponentSystem
{
public:
    void Reset() override { Delete(); }
    int Render() override { return 1; }
};

// The line a debug-stream assertion writes: the function, its line, then the text.
bool Reports(const std::string& out, const std::string& function, const std::string& text)
{
    // The line number between head and tail is not compared, so moving code in the reporting
    // function does not break the tests.
    const std::string head = function + " (";
    const std::string tail = ") : [ASSERT] " + text;
    std::size_t at = 0;
    // Only lines closed by a newline are searched; text after the last newline is ignored.
    for (std::size_t end = out.find('\n'); end != std::string::npos; at = end + 1, end = out.find('\n', at)) {
        const std::string line = out.substr(at, end - at);
        // A search with rfind at position 0 asks whether the line starts with the head. The length
        // check must come before the subtraction, which would wrap round for a line shorter than
        // the tail.
        if (line.rfind(head, 0) == 0 && line.size() >= tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return true;
    }
    return false;
}

void* NoMemory(std::size_t, RwUInt32)
{
    return nullptr;
}
void* NoEntry(RwFreeList*, RwUInt32)
{
    return nullptr;
}

TEST(EffectSystemFreeList, EachPoolThatCannotBeMadeSaysWhichInItsOwnWords)
{
    // Pools left by an earlier test are removed first, so that the null pointers checked below
    // come from this failed creation.
    CQelEffectSystemFreeList::Destroy();
    // The whole function table is kept and put back right after Create, before any check runs, so
    // the failing functions serve that one call only.
    const RwMemoryEntries kept = RwMemoryInstance;
    RwMemoryInstance.memoryFunctions.allocate = NoMemory;
    RwMemoryInstance.freeListAlloc = NoEntry;
    testing::internal::CaptureStdout();
    const int made = CQelEffectSystemFreeList::Create();
    RwMemoryInstance = kept;
    const std::string out = testing::internal::GetCapturedStdout();
    // The result is 1 even though no allocation succeeded, so it does not tell a caller whether a
    // given pool exists; the pool pointers do.
    EXPECT_EQ(made, 1) << "the pools are made as far as they can be";
    const char* const kTexts[] = {
        "particle system failed to allocate free list",   "mesh system failed to allocate free list",
        "beam system failed to allocate free list",       "hurricane system failed to allocate free list",
        "Lightning system failed to allocate free list",  "Decal system failed to allocate free list",
        "PostEffect system failed to allocate free list", "Trace System failed to allocate free list",
        "Line System failed to allocate free list",       "Trail System Failed to allocate free list",
    };
    for (const char* text : kTexts)
        EXPECT_TRUE(Reports(out, "Create", text)) << text << " in:\n" << out;
    // Exactly ten lines means one for each text above. The vertex pools fail as well, as the null
    // pointer below shows, but without a line of their own.
    EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), std::size(kTexts))
        << "the vertex pools say nothing:\n"
        << out;
    EXPECT_EQ(CQelEffectSystemFreeList::m_pParticleSystemFreeList, nullptr);
    EXPECT_EQ(CQelEffectSystemFreeList::m_pVertex5120, nullptr);
    // Destroy must also cope with pools that were never made.
    CQelEffectSystemFreeList::Destroy();
}

TEST(EffectSystemFreeList, AKindWithoutAPoolIsRefusedWithTheDefaultAssertion)
{
    ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    struct Case {
        const char* what;
        int type;
    };
    // Type 10 is refused by all three calls, while 0 is tried only with CreateSystem and 14 only
    // with Alloc.
    const Case cases[] = {{"CreateSystem", 0}, {"CreateSystem", 10}, {"Alloc", 10}, {"Alloc", 14}, {"Free", 10}};
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const std::string function = c.what;
        // Free is given the address of this null pointer, so for that case the check below only
        // shows that it was left alone.
        void* result = nullptr;
        if (function == "CreateSystem")
            result = CQelEffectSystemFreeList::CreateSystem(c.type);
        else if (function == "Alloc")
            result = CQelEffectSystemFreeList::Alloc(c.type);
        else
            CQelEffectSystemFreeList::Free(c.type, &result);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, nullptr) << c.what << " " << c.type;
        EXPECT_TRUE(Reports(out, function, "!\"default\" Failed")) << c.what << " " << c.type << ": " << out;
    }
    testing::internal::CaptureStdout();
    CQelEffectSystemFreeList::DeleteSystem(nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Reports(out, "DeleteSystem", "Failed PRE-condition: pSystem")) << out;
    CQelEffectSystemFreeList::Destroy();
}

TEST(InstanceComponentSystem, ARecordWhoseSequenceNamesNoTextureIsReportedOnceAndMakesNoSlot)
{
    CQelResourceComponentSystem record(kQelEffectSystemParticle, "part");
    // The flag announces a texture sequence, but no texture is added to the record.
    record.m_uiDataFlags = kQelEffectFlagMultiTexture;
    PlainPart part;
    RwMatrix at;
    rwMatrixSetIdentity(&at);
    testing::internal::CaptureStdout();
    const int made = part.Create(nullptr, &record, at);
    const std::string out = testing::internal::GetCapturedStdout();
    // The empty sequence is reported yet does not stop the part from being created.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(part.m_ppMultiTexture.empty());
    EXPECT_TRUE(Reports(out, "CreateMultiTextures", "pEmitterMultiTextures->numTextures Failed")) << out;
    // The first and the last prefix stand at the same place, so there is just one. Had there been
    // none, both searches would agree too, but the check above rules that out.
    EXPECT_EQ(out.find("[ASSERT]"), out.rfind("[ASSERT]")) << "one prefix, one line: " << out;
    EXPECT_EQ(part.UpdateMultiTexture(1.0f), 0) << "no slot, no texture";
}

TEST(ResourceFileManager, ItsDestructorIsVirtual)
{
    // Deleting a derived manager through a pointer to this class is defined only with a virtual
    // destructor.
    EXPECT_TRUE(std::has_virtual_destructor_v<CQelResourceFileManager>);
}

} // namespace

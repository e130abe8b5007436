/*
 * Checks that chained keys give values interpolated between neighbours, and that the keys come
 * from a pool per key class. DistChain builds and frees a list, and the tests query it through its
 * head: GetData gives the value at one time, GetDeltaData the change between two. GetDeltaData
 * also leaves results in static members, which have to be read before the next call. The pool test
 * starts by asserting that no pool exists, so the tests that run before it must delete the keys
 * they make.
 */
#include "VyrClient/Lib/QelSimulation/core/Qel2DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/Qel3DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "engine/memory/RwFreeList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Builds the chain of (time, distance) keys and deletes it when done.
struct DistChain {
    explicit DistChain(std::initializer_list<std::pair<float, float>> keys) : DistChain(std::vector(keys)) {}
    // Links the keys in the order given, each behind the one before it. An empty list leaves head
    // null, which the destructor accepts but At and Between do not, as they dereference it.
    explicit DistChain(const std::vector<std::pair<float, float>>& keys)
    {
        CQelDistTimeSequence* tail = nullptr;
        for (auto [time, distance] : keys) {
            auto* key = new CQelDistTimeSequence;
            key->SetTime(time);
            key->SetDistance(distance);
            if (tail)
                tail->Add(key);
            else
                head = key;
            tail = key;
        }
    }
    ~DistChain()
    {
        while (head) {
            // The next pointer is read before the delete, because the deleted key can no longer be
            // asked for it.
            auto* next = static_cast<CQelDistTimeSequence*>(head->GetNext());
            delete head;
            head = next;
        }
    }
    float At(float time) { return *static_cast<float*>(head->GetData(time)); }
    float Between(float from, float to) { return *static_cast<float*>(head->GetDeltaData(from, to)); }

    CQelDistTimeSequence* head = nullptr;
};

TEST(DistTimeSequence, ADistanceRisesFromZeroThroughItsKeysAndHoldsTheLast)
{
    DistChain chain{{0.1f, 0.8f}, {0.2f, 0.9f}, {0.3f, 1.0f}};
    const struct {
        float time, distance;
    } cases[] = {{0.05f, 0.4f}, {0.15f, 0.85f}, {0.3f, 1.0f}, {0.5f, 1.0f}};
    for (auto c : cases)
        EXPECT_NEAR(chain.At(c.time), c.distance, 1e-5f) << "at " << c.time;

    // One key is enough for a ramp: from 0 at time 0 to 4 at time 1, so 0.5 gives 2 and later
    // times hold 4.
    DistChain single{{1.0f, 4.0f}};
    EXPECT_NEAR(single.At(0.5f), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(single.At(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(single.At(7.0f), 4.0f);
}

TEST(DistTimeSequence, TheDistanceBetweenTwoTimesStopsAtTheLastKey)
{
    DistChain chain{{0.1f, 0.8f}, {0.2f, 0.9f}, {0.3f, 1.0f}};
    // Each delta is the difference of two interpolated distances: 0.05 gives 0.4 and 0.15 gives
    // 0.85, hence 0.45. In the second case 0.25 gives 0.95 and 0.4 is held at 1.0, hence 0.05.
    const struct {
        float from, to, delta;
        int keysPassed;
    } cases[] = {
        {0.05f, 0.15f, 0.45f, 1}, // across the first key
        {0.25f, 0.4f, 0.05f, 0},  // the end past the last key
        {0.35f, 0.5f, 0.0f, 0},   // wholly after it
    };
    for (auto c : cases) {
        EXPECT_NEAR(chain.Between(c.from, c.to), c.delta, 1e-5f) << c.from << " to " << c.to;
        EXPECT_EQ(CQelDistTimeSequence::m_iOldTimeNode, c.keysPassed) << c.from << " to " << c.to;
        EXPECT_EQ(CQelDistTimeSequence::m_bCalcOld, 1);
    }
    chain.Between(0.15f, 0.2f);
    EXPECT_NEAR(CQelDistTimeSequence::m_fOldDist, 0.05f, 1e-5f) << "0.85 is 0.05 past the first key's 0.8";
}

// A first key at time 0 has no time span before it: asked there it answers
// its own value, never 0 / 0.
TEST(DistTimeSequence, AKeyWithoutASpanAnswersItsOwnValue)
{
    // The third case does have a span, from 0 to 0.5, so at time 0 it gives 0 / 0.5 of 2.0, which
    // is 0.
    const struct {
        const char* name;
        std::vector<std::pair<float, float>> keys;
        float time, distance;
    } cases[] = {
        {"a first key at 0", {{0.0f, 5.0f}, {1.0f, 6.0f}}, 0.0f, 5.0f},
        {"a first key at 0, asked before it", {{0.0f, 5.0f}, {1.0f, 6.0f}}, -0.1f, 5.0f},
        {"a first key later, asked at 0", {{0.5f, 2.0f}, {1.0f, 4.0f}}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        DistChain chain{c.keys};
        EXPECT_FLOAT_EQ(chain.At(c.time), c.distance) << c.name;
    }

    auto* first = new CQel3DTimeSequence;
    first->SetTime(0.0f);
    first->SetData({1.0f, 2.0f, 3.0f});
    // The second key swaps x and z, so an answer taken from it would be 3 and 1 instead of 1 and
    // 3.
    auto* second = new CQel3DTimeSequence;
    second->SetTime(1.0f);
    second->SetData({3.0f, 2.0f, 1.0f});
    first->Add(second);
    const RwV3d at = *static_cast<RwV3d*>(first->GetData(0.0f));
    EXPECT_FLOAT_EQ(at.x, 1.0f) << "a camera key at 0";
    EXPECT_FLOAT_EQ(at.z, 3.0f) << "a camera key at 0";
    delete second;
    delete first;
}

TEST(DistTimeSequence, DestroyingAMiddleKeyJoinsItsNeighbours)
{
    DistChain chain{{0.1f, 0.8f}, {0.2f, 0.9f}, {0.3f, 1.0f}};
    auto* middle = chain.head->GetNext();
    auto* last = middle->GetNext();
    // The chain's destructor walks from the head, so it reaches the last key only if this delete
    // has joined the two neighbours.
    delete middle;
    EXPECT_EQ(chain.head->GetNext(), last);
    EXPECT_EQ(last->GetPrev(), chain.head);
    EXPECT_NEAR(chain.At(0.2f), 0.9f, 1e-5f) << "now halfway from 0.8 at 0.1 to 1.0 at 0.3";
}

} // namespace

namespace {

// Each key kind takes its keys from a free list of its own, fifty a block,
// made with the first key and gone with the last.
template <class Key>
void ExpectKeysFromTheirPool(const char* kind)
{
    ASSERT_EQ(Key::m_pFreeList, nullptr) << kind;
    auto* first = new Key;
    ASSERT_NE(Key::m_pFreeList, nullptr) << kind;
    RwFreeList* pool = Key::m_pFreeList;
    EXPECT_EQ(pool->entriesPerBlock, 50u) << kind;
    EXPECT_EQ(pool->alignment, 16u) << kind;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 16, 0u) << kind;
    auto* second = new Key;
    first->Add(second);
    EXPECT_EQ(Key::m_pFreeList, pool) << kind;
    EXPECT_EQ(Key::m_iAddRef, 2) << kind;
    // Deleting the head first leaves one key alive: the pool must stay, and the survivor must drop
    // its link to the deleted key.
    delete first;
    EXPECT_EQ(Key::m_iAddRef, 1) << kind;
    EXPECT_EQ(second->GetPrev(), nullptr) << kind;
    delete second;
    // The last delete takes the pool with it, so the local pool pointer is not to be used from
    // here on.
    EXPECT_EQ(Key::m_pFreeList, nullptr) << kind;
    EXPECT_EQ(Key::m_iAddRef, 0) << kind;
}

TEST(TimeSequencePools, EachKeyKindTakesItsKeysFromItsOwnPool)
{
    ExpectKeysFromTheirPool<CQelDistTimeSequence>("distance");
    ExpectKeysFromTheirPool<CQel2DTimeSequence>("two values");
    ExpectKeysFromTheirPool<CQel3DTimeSequence>("point");
}

} // namespace

// The entity base's virtual operations keep their binding order: every
// entity class is laid out by it, and the operations the base adds of its
// own (the prefetch steps) come after them.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelPLEntity.h"

namespace {

// The table index a pointer to a virtual member holds: its first word is the byte offset in the table plus one.
template <class Member>
std::ptrdiff_t slotOf(Member member)
{
    static_assert(sizeof(Member) >= sizeof(std::ptrdiff_t));
    std::ptrdiff_t word = 0;
    std::memcpy(&word, &member, sizeof word);
    return (word - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

struct Slot {
    const char* name;
    std::ptrdiff_t index;
};

TEST(EntitySlotOrder, TheOperationsFollowOneAnotherInTheirBindingOrder)
{
    using E = CQelPLEntity;
    const std::vector<Slot> slots = {
        {"Create", slotOf(&E::Create)},
        {"PostCreate", slotOf(&E::PostCreate)},
        {"Destroy", slotOf(&E::Destroy)},
        {"Update", slotOf(&E::Update)},
        {"CullingTest", slotOf(&E::CullingTest)},
        {"Finish", slotOf(&E::Finish)},
        {"Render", slotOf(&E::Render)},
        {"RenderToTexture", slotOf(&E::RenderToTexture)},
        {"SetProperty", slotOf(&E::SetProperty)},
        {"AddWorld", slotOf(&E::AddWorld)},
        {"RemoveWorld", slotOf(&E::RemoveWorld)},
        {"CallPreSchedulingResource", slotOf(&E::CallPreSchedulingResource)},
        {"CallSchedulingResource", slotOf(&E::CallSchedulingResource)},
        {"CallSchedulingResourceOnly", slotOf(&E::CallSchedulingResourceOnly)},
        {"IsSchedulingLoadingComplete", slotOf(&E::IsSchedulingLoadingComplete)},
        {"SetPosition", slotOf(&E::SetPosition)},
        {"IsAutoDelete", slotOf(&E::IsAutoDelete)},
        {"OnDjinnSkyAppearence", slotOf(&E::OnDjinnSkyAppearence)},
        {"OnClicked", slotOf(&E::OnClicked)},
        {"OnDbClicked", slotOf(&E::OnDbClicked)},
        {"OnGotFocus", slotOf(&E::OnGotFocus)},
        {"OnLostFocus", slotOf(&E::OnLostFocus)},
        {"GetTriggerAABBInfo()", slotOf(static_cast<RwBBox (E::*)()>(&E::GetTriggerAABBInfo))},
        {"GetTriggerAABBInfo(pos, rot, scale)",
         slotOf(static_cast<RwBBox (E::*)(const RwV3d&, const RwV3d&, const RwV3d&)>(&E::GetTriggerAABBInfo))},
    };
    // The two destructors come first.
    EXPECT_EQ(slots.front().index, 2);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        // Between SetPosition and IsAutoDelete lie the many accessors; only the ends are checked there.
        if (std::string(slots[i].name) == "IsAutoDelete")
            continue;
        EXPECT_EQ(slots[i].index, slots[i - 1].index + 1) << slots[i].name << " after " << slots[i - 1].name;
    }
    const std::ptrdiff_t last = slots.back().index;
    for (const Slot& own : {Slot{"PrefetchUpdate", slotOf(&E::PrefetchUpdate)},
                            Slot{"PrefetchUpdateStage", slotOf(&E::PrefetchUpdateStage)},
                            Slot{"PrefetchRenderStage", slotOf(&E::PrefetchRenderStage)}})
        EXPECT_GT(own.index, last) << own.name << " comes after the binding operations";
}

} // namespace

// Device restore registry: unlinking removes and deletes exactly one entry.
#include "core/QelDeviceRestoreHandler.h"

#include <gtest/gtest.h>

namespace {
int g_deleted = 0;

struct Target {
    int Restore() { return 7; }
};

// Counts its own destruction, which is how the test sees that the handler deleted a callback.
class CountedCallback : public CQelCallbackWidget0<Target>
{
public:
    using CQelCallbackWidget0<Target>::CQelCallbackWidget0;
    ~CountedCallback() override { ++g_deleted; }
};

TEST(QelDeviceRestoreHandler, UnlinkDeletesTheMatchingCallbackOnly)
{
    CQelDeviceRestoreHandler* handler = CQelDeviceRestoreHandler::GetInstance();
    ASSERT_EQ(handler, CQelDeviceRestoreHandler::GetInstance());
    Target target;
    // All three wrap the same target and method, so only their addresses tell them apart. Once
    // linked they belong to the handler, which is why the test has no delete of its own.
    auto* a = new CountedCallback(&target, &Target::Restore);
    auto* b = new CountedCallback(&target, &Target::Restore);
    auto* r = new CountedCallback(&target, &Target::Restore);
    EXPECT_EQ(a->Call(), 7);
    // The handler is one shared object, so the counts are compared with these starting values.
    const std::size_t restores = handler->GetRestoreCount();
    const std::size_t releases = handler->GetReleaseCount();
    handler->LinkDeviceRestore(a);
    handler->LinkDeviceRestore(b);
    handler->LinkDeviceRelease(r);
    g_deleted = 0;

    handler->UnLinkDeviceRelease(a); // not in that list
    EXPECT_EQ(g_deleted, 0);
    // Deletes a, which must not be used after this; b stays linked although it wraps the same
    // call.
    handler->UnLinkDeviceRestore(a);
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(handler->GetRestoreCount(), restores + 1);
    handler->UnLinkDeviceRestore(&target); // unknown pointer
    EXPECT_EQ(g_deleted, 1);
    handler->UnLinkDeviceRestore(b);
    handler->UnLinkDeviceRelease(r);
    // One deletion from before plus b and r.
    EXPECT_EQ(g_deleted, 3);
    EXPECT_EQ(handler->GetRestoreCount(), restores);
    EXPECT_EQ(handler->GetReleaseCount(), releases);
}
} // namespace

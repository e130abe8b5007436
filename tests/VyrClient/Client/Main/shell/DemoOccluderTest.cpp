// The demo world's occluder quad, as its writer places it, asked as the world asks it: from the start it
// hides the crate it stands before, and it hides none of the people where the roads' jumps land the avatar,
// its pet and the monsters, seen from the camera behind the avatar. Nothing draws the quad, so a character
// it hid would stand there as a name plate and a shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/types/RwSphere.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "tools/demo/ObjectsDemo.h"
#include "tools/terrain/SectorRecordWriter.h"

namespace {

// The camera a few steps behind and above a character, looking the way it faces (x, z).
struct SView {
    RwV3d eye, at;
};
SView Behind(const RwV3d& who, float dx, float dz)
{
    const float length = std::sqrt(dx * dx + dz * dz);
    const RwV3d at{dx / length, -0.3f, dz / length};
    return SView{RwV3d{who.x - at.x * 6.0f, 3.5f, who.z - at.z * 6.0f}, at};
}

} // namespace

TEST(DemoOccluder, TheQuadHidesTheCrateAndNoneOfThePeopleTheRoadsBringAround)
{
    const std::vector<vyr::tools::SectorOccluder> occluders = vyr_demo::SectorOccluders(-512.0f, -512.0f, 1024.0f);
    ASSERT_EQ(occluders.size(), 1u);
    const vyr::tools::SectorOccluder& record = occluders.front();
    ASSERT_TRUE(record.corners.has_value());
    CQelPLOccluder_Quad quad;
    for (int i = 0; i < 4; ++i) {
        const vyr::tools::Vec3& c = (*record.corners)[static_cast<std::size_t>(i)];
        quad.SetVertexOriginal(i, RwV3d{c[0], c[1], c[2]});
    }
    quad.SetOccluderPlaneType(static_cast<unsigned int>(record.planeType));
    const RwV3d at{record.position[0], record.position[1], record.position[2]};
    quad.SetPosition(&at);

    // The spheres the characters and the crate ask with (their centre half their height up).
    const RwSphere crate{{9.90f, 0.68f, 39.92f}, 1.87f};
    const RwV3d start{0.0f, 0.0f, 0.0f};
    const SView fromStart = Behind(start, 0.0f, 1.0f);
    quad.UpdatePlanes(fromStart.eye, fromStart.at);
    EXPECT_EQ(quad.OccluderTestSphere(&crate), 1) << "the crate behind the quad, from the start";

    // Where the target, pet and status roads stand the avatar (facing the monster its jump brought) and
    // the monster.
    const struct {
        const char* name;
        RwV3d avatar;
        float dx, dz;
        RwSphere asker;
    } cases[] = {
        {"the avatar, landed", {11.67f, 0.0f, 30.42f}, 0.37f, 0.93f, {{11.67f, 0.88f, 30.42f}, 0.88f}},
        {"the avatar, at the monster", {12.83f, 0.0f, 33.31f}, 0.37f, 0.93f, {{12.83f, 0.88f, 33.31f}, 0.88f}},
        {"the monster, from the avatar", {12.83f, 0.0f, 33.31f}, 0.37f, 0.93f, {{13.67f, 0.88f, 35.42f}, 0.88f}},
        {"the avatar, walked on", {14.58f, 0.0f, 37.71f}, 0.37f, 0.93f, {{14.58f, 0.88f, 37.71f}, 0.88f}},
        {"the pet's monster", {12.59f, 0.0f, 32.71f}, -0.37f, 0.93f, {{10.58f, 0.88f, 37.71f}, 0.88f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SView view = Behind(c.avatar, c.dx, c.dz);
        quad.UpdatePlanes(view.eye, view.at);
        EXPECT_EQ(quad.OccluderTestSphere(&c.asker), 0);
    }
}

// Placed-object models for fixtures and the demo: named boxes, each its own
// atomic with prelit colour, material colours, the game's atomic flags and, for
// some, a repeating texture over its faces;
// a door hangs its boxes on a hinge bone that a swing animation turns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/engine/EngineStreamWriter.h"

namespace vyr::tools {

struct PropBox {
    std::string name = "box";
    std::array<float, 3> centre{0, 0.5f, 0};
    std::array<float, 3> half{0.5f, 0.5f, 0.5f};
    std::array<uint8_t, 4> colour{200, 200, 200, 255};
    // The game's per-atomic flags (collision-only 0x2000, emblem 0x100000, ...).
    uint32_t atomicFlags = 0;
    // Material list entries; the faces use the first.
    int materials = 1;
    // On the hinge bone of a door, else on the clump's frame.
    bool onHinge = false;
    // Part of an item's model (a thing lying on the ground) rather than of a placed object.
    bool item = false;
    // A texture (its name, without extension) over each face, modulated by the prelit colour and repeating
    // every `tile` units along the face; none when empty.
    std::string texture;
    float tile = 1.0f;
};

struct PropModel {
    std::vector<PropBox> boxes;
    // A hinge bone at this point carries the boxes marked onHinge.
    bool door = false;
    std::array<float, 3> hinge{0, 0, 0};
};

class PropModelWriter
{
public:
    static Bytes Clump(const PropModel& model);
    // The hinge (at `hinge` in the model) turning about y from 0 to `degrees` over `duration` seconds.
    // The leaf turns from `fromDegrees` to `degrees` about the hinge; equal angles hold a pose.
    static Bytes DoorSwing(float duration, float degrees, std::array<float, 3> hinge, float fromDegrees = 0.0f);
};

} // namespace vyr::tools

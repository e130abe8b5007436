// PropModelWriter: one geometry and atomic a box; a door's frames are the
// clump's root and one hinge bone with its hierarchy.
#include "tools/engine/PropModelWriter.h"

#include <cmath>

namespace vyr::tools {

namespace {

// Its name, and for an item a type after it: the game lists an item's atomics only with both.
StreamExtension propName(const std::string& name, bool item = false)
{
    StreamUserDataArray n;
    n.name = "name";
    n.format = 3;
    n.strings = {name};
    std::vector<StreamUserDataArray> arrays{n};
    if (item) {
        StreamUserDataArray type;
        type.name = "type";
        type.format = 1;
        type.ints = {0};
        arrays.push_back(type);
    }
    return StreamExtensions::UserData(arrays);
}

StreamGeometry propBox(const PropBox& box)
{
    StreamGeometry g;
    g.flags = 0x02 | 0x08 | 0x40; // positions, prelit, modulated by the material colour
    StreamMorphTarget mt;
    for (int v = 0; v < 8; ++v) {
        mt.positions.push_back({box.centre[0] + (v & 1 ? box.half[0] : -box.half[0]),
                                box.centre[1] + (v & 2 ? box.half[1] : -box.half[1]),
                                box.centre[2] + (v & 4 ? box.half[2] : -box.half[2])});
        g.prelit.push_back(box.colour);
    }
    AppendBoxTriangles(g, 0, 0);
    g.numVertices = 8;
    const float radius = std::sqrt(box.half[0] * box.half[0] + box.half[1] * box.half[1] + box.half[2] * box.half[2]);
    mt.sphere = {box.centre[0], box.centre[1], box.centre[2], radius};
    g.morphTargets = {mt};
    for (int i = 0; i < box.materials; ++i) {
        StreamMaterial m;
        m.colour = {255, 255, 255, 255};
        g.materials.push_back(m);
        g.materialEntries.push_back(-1);
    }
    g.extensions = {propName(box.name, box.item)};
    return g;
}

} // namespace

Bytes PropModelWriter::Clump(const PropModel& model)
{
    StreamClump c;
    c.frames.resize(model.door ? 2 : 1);
    if (model.door) {
        StreamFrame& hinge = c.frames[1];
        hinge.parent = 0;
        hinge.matrix[9] = model.hinge[0];
        hinge.matrix[10] = model.hinge[1];
        hinge.matrix[11] = model.hinge[2];
        hinge.extensions.push_back(StreamExtensions::HAnim(0, {{0, 0, 1}}, 0));
        hinge.extensions.push_back(propName("door_hinge"));
    }
    for (const PropBox& box : model.boxes) {
        PropBox placed = box;
        // A hinged box is modelled around its bone.
        if (box.onHinge && model.door)
            for (int k = 0; k < 3; ++k)
                placed.centre[k] -= model.hinge[k];
        c.geometries.push_back(propBox(placed));
        StreamAtomic atom;
        atom.frameIndex = box.onHinge && model.door ? 1 : 0;
        atom.geometryIndex = static_cast<int32_t>(c.geometries.size() - 1);
        if (box.atomicFlags != 0)
            atom.extensions.push_back(StreamExtensions::QelAtomic(box.atomicFlags, 0, 0.0f, 0));
        c.atomics.push_back(atom);
    }
    return EngineStreamWriter().Clump(c);
}

Bytes PropModelWriter::DoorSwing(float duration, float degrees, std::array<float, 3> hinge, float fromDegrees)
{
    StreamAnimation a;
    a.duration = duration;
    constexpr int kKeys = 5;
    for (int k = 0; k < kKeys; ++k) {
        const float phase = static_cast<float>(k) / (kKeys - 1);
        const float half = (fromDegrees + (degrees - fromDegrees) * phase) * 3.14159265f / 360.0f;
        StreamBoneKeyFrame f;
        f.time = duration * phase;
        f.rotation = {0, std::sin(half), 0, std::cos(half)};
        f.translation = hinge;
        f.previous = k == 0 ? -1 : k - 1;
        a.keyFrames.push_back(f);
    }
    return EngineStreamWriter().Animation(a);
}

} // namespace vyr::tools

// Hierarchical animation: bone key frames (slerp of rotations, lerp of
// translations), hierarchies updated into matrix arrays with a push/pop stack
// of parent matrices, and the frame extension with its stream chunk.
#include "engine/RpHAnim.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

namespace rphanim_detail {
// Links an animation's bone key frames to the frames of a scene through a small extension on every
// RwFrame, found at frameOffset, which holds a bone ID and possibly a hierarchy.
// RpHAnimPluginAttach must run first: it registers the key-frame scheme, reserves the extension
// and hooks up its stream chunk. A hierarchy is then created, read or cloned, given a parent
// frame, and bound by RpHAnimHierarchyAttach, which matches frame IDs to node IDs.
// RpHAnimHierarchyUpdateMatrices turns the interpolator's current frames into one matrix per node
// and passes results on to bound frames. The RpHAnimKeyFrame functions are the callbacks the
// interpolator uses for this key type.
RwPluginOffset frameOffset;

// Frame memory plus frameOffset. The const is cast away so that the const stream and copy
// callbacks can share this helper with those that write.
RpHAnimFrameExtension* extensionOf(const void* frame)
{
    return reinterpret_cast<RpHAnimFrameExtension*>(const_cast<char*>(static_cast<const char*>(frame)) + frameOffset);
}

RwV3d lerp(const RwV3d& a, const RwV3d& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

void* noModule(void* instance, int32_t, int32_t)
{
    return instance;
}

// Returning nullptr instead of the instance reports that the scheme could not be registered.
// Hierarchies ask for these callbacks by the same type ID when they are created.
void* openModule(void* instance, int32_t, int32_t)
{
    RtAnimInterpolatorInfo info{};
    info.typeID = rpHANIMSTDKEYFRAMETYPEID;
    info.interpKeyFrameSize = sizeof(RpHAnimInterpFrame);
    info.animKeyFrameSize = sizeof(RpHAnimKeyFrame);
    info.keyFrameApplyCB = RpHAnimKeyFrameApply;
    info.keyFrameBlendCB = RpHAnimKeyFrameBlend;
    info.keyFrameInterpolateCB = RpHAnimKeyFrameInterpolate;
    info.keyFrameAddCB = RpHAnimKeyFrameAdd;
    info.keyFrameMulRecipCB = RpHAnimKeyFrameMulRecip;
    info.keyFrameStreamReadCB = RpHAnimKeyFrameStreamRead;
    info.keyFrameStreamWriteCB = RpHAnimKeyFrameStreamWrite;
    info.keyFrameStreamGetSizeCB = RpHAnimKeyFrameStreamGetSize;
    info.customDataSize = 0;
    return RtAnimRegisterInterpolationScheme(&info) ? instance : nullptr;
}

// A frame may point at a hierarchy whose parentFrame has since moved to another frame through
// RpHAnimFrameSetHierarchy. Checking both directions makes only the current parent destroy or
// clone it.
bool owns(const void* frame)
{
    const RpHAnimFrameExtension* ext = extensionOf(frame);
    return ext->hierarchy != nullptr && ext->hierarchy->parentFrame == frame;
}

// An ID of -1 means the frame is no bone; bindFrame skips such frames.
void* construct(void* frame, int32_t, int32_t)
{
    *extensionOf(frame) = {-1, nullptr};
    return frame;
}

void* destruct(void* frame, int32_t, int32_t)
{
    if (owns(frame))
        RpHAnimHierarchyDestroy(extensionOf(frame)->hierarchy);
    *extensionOf(frame) = {-1, nullptr};
    return frame;
}

// The ID is always copied, but the hierarchy pointer never is, since two frames must not own one
// hierarchy. An owning source gets its hierarchy cloned instead. The clone's nodes start with no
// frames bound, so it needs its own RpHAnimHierarchyAttach. If cloning fails, the copy just keeps
// its ID.
void* copy(void* dst, const void* src, int32_t, int32_t)
{
    const RpHAnimFrameExtension* from = extensionOf(src);
    RpHAnimFrameExtension* to = extensionOf(dst);
    to->id = from->id;
    to->hierarchy = nullptr;
    if (owns(src) && (from->hierarchy->flags & rpHANIMHIERARCHYSUBHIERARCHY) == 0) {
        RpHAnimHierarchy* source = from->hierarchy;
        RpHAnimHierarchy* clone = RpHAnimHierarchyCreateFromHierarchy(
            source, source->flags, source->currentAnim != nullptr ? source->currentAnim->maxInterpKeyFrameSize : 0);
        if (clone != nullptr) {
            clone->parentFrame = static_cast<RwFrame*>(dst);
            to->hierarchy = clone;
        }
    }
    return dst;
}

// Chunk layout is three ints (version, ID, node count), then, only when the count is positive, two
// settings and three ints per node. Any nullptr return means a failed read or a chunk that does
// not fit this layout.
RwStream* streamRead(RwStream* stream, int32_t length, void* frame, int32_t, int32_t)
{
    int32_t head[3];
    if (length < 12 || RwStreamReadInt32(stream, head, sizeof(head)) == nullptr)
        return nullptr;
    if (head[0] != rpHANIMSTREAMCURRENTVERSION)
        return nullptr;
    RpHAnimFrameExtension* ext = extensionOf(frame);
    ext->id = head[1];
    const int32_t numNodes = head[2];
    int32_t consumed = 12;
    if (numNodes > 0) {
        // Checks the node count against the chunk length before allocating by it. A length of 56
        // leaves 36 bytes after the 20-byte header, room for exactly 3 nodes; a count of 4 is
        // refused.
        if ((length - 20) / 12 < numNodes)
            return nullptr;
        int32_t settings[2];
        if (RwStreamReadInt32(stream, settings, sizeof(settings)) == nullptr)
            return nullptr;
        std::vector<int32_t> records(size_t(numNodes) * 3);
        if (RwStreamReadInt32(stream, records.data(), uint32_t(records.size() * 4)) == nullptr)
            return nullptr;
        std::vector<int32_t> ids(static_cast<size_t>(numNodes));
        std::vector<int32_t> flags(static_cast<size_t>(numNodes));
        for (int32_t i = 0; i < numNodes; ++i) {
            // The middle int of each record, the stored node index, is not used:
            // RpHAnimHierarchyCreate numbers the nodes by position.
            ids[size_t(i)] = records[size_t(i) * 3];
            flags[size_t(i)] = records[size_t(i) * 3 + 2];
        }
        // A hierarchy the frame already owns is released before being replaced; one that belongs
        // to another frame is merely unlinked by the next line.
        if (owns(frame))
            RpHAnimHierarchyDestroy(ext->hierarchy);
        ext->hierarchy = nullptr;
        RpHAnimHierarchy* hierarchy =
            RpHAnimHierarchyCreate(numNodes, flags.data(), ids.data(), settings[0], settings[1]);
        if (hierarchy == nullptr)
            return nullptr;
        hierarchy->parentFrame = static_cast<RwFrame*>(frame);
        ext->hierarchy = hierarchy;
        consumed = 20 + 12 * numNodes;
    }
    // Skips surplus bytes so that the stream ends up at the end of the chunk.
    return length > consumed ? RwStreamSkip(stream, uint32_t(length - consumed)) : stream;
}

// Must agree with what streamWrite puts out: 12 bytes of head, 8 of settings and 12 per node, so 3
// nodes take 56. A frame with neither hierarchy nor ID has nothing to store and gives 0.
int32_t streamSize(const void* frame, int32_t, int32_t)
{
    const RpHAnimFrameExtension* ext = extensionOf(frame);
    if (ext->hierarchy != nullptr)
        return 20 + 12 * ext->hierarchy->numNodes;
    return ext->id != -1 ? 12 : 0;
}

RwStream* streamWrite(RwStream* stream, int32_t, const void* frame, int32_t, int32_t)
{
    const RpHAnimFrameExtension* ext = extensionOf(frame);
    const RpHAnimHierarchy* hierarchy = ext->hierarchy;
    const int32_t head[3] = {rpHANIMSTREAMCURRENTVERSION, ext->id, hierarchy != nullptr ? hierarchy->numNodes : 0};
    if (RwStreamWriteInt32(stream, head, sizeof(head)) == nullptr)
        return nullptr;
    if (hierarchy == nullptr)
        return stream;
    // The second setting comes back in streamRead as the maximum interpolated frame size, which
    // RpHAnimHierarchyCreate raises if it is too small.
    const int32_t settings[2] = {hierarchy->flags, rpHANIMKEYFRAMESTREAMSIZE};
    if (RwStreamWriteInt32(stream, settings, sizeof(settings)) == nullptr)
        return nullptr;
    for (int32_t i = 0; i < hierarchy->numNodes; ++i) {
        const RpHAnimNodeInfo& node = hierarchy->pNodeInfo[i];
        const int32_t record[3] = {node.nodeID, node.nodeIndex, node.flags};
        if (RwStreamWriteInt32(stream, record, sizeof(record)) == nullptr)
            return nullptr;
    }
    return stream;
}

// Copes with a partly built hierarchy, because RpHAnimHierarchyCreate zeroes the structure first
// and calls this on failure. It does not touch the frame extension; RpHAnimHierarchyDestroy does
// that beforehand.
void freeHierarchy(RpHAnimHierarchy* hierarchy)
{
    if (hierarchy->currentAnim != nullptr)
        RtAnimInterpolatorDestroy(hierarchy->currentAnim);
    // A sub-hierarchy does not own its node and matrix arrays, so they are left alone. For the
    // others it is the unaligned pointer that must be freed, as pMatrixArray may point some bytes
    // into the block.
    if ((hierarchy->flags & rpHANIMHIERARCHYSUBHIERARCHY) == 0) {
        if (hierarchy->pNodeInfo != nullptr)
            RwFree(hierarchy->pNodeInfo);
        if (hierarchy->pMatrixArrayUnaligned != nullptr)
            RwFree(hierarchy->pMatrixArrayUnaligned);
    }
    RwFree(hierarchy);
}

// Skipping nodes that already have a frame lets duplicate IDs work. With node IDs 5, 7, 5, the
// first frame with ID 5 takes node 0 and the second takes node 2; a third finds none and stays
// unbound.
RpHAnimNodeInfo* firstFreeNode(RpHAnimHierarchy* hierarchy, int32_t id)
{
    for (int32_t i = 0; i < hierarchy->numNodes; ++i)
        if (hierarchy->pNodeInfo[i].nodeID == id && hierarchy->pNodeInfo[i].pFrame == nullptr)
            return &hierarchy->pNodeInfo[i];
    return nullptr;
}

void bindFrame(RpHAnimHierarchy* hierarchy, RwFrame* frame)
{
    const int32_t id = extensionOf(frame)->id;
    if (id == -1)
        return;
    if (RpHAnimNodeInfo* node = firstFreeNode(hierarchy, id))
        node->pFrame = frame;
}

// Depth first, each child before its own children, which decides who gets which node when IDs
// repeat. It starts at frame->child, so siblings of the starting frame are never bound.
void bindDescendants(RpHAnimHierarchy* hierarchy, RwFrame* frame)
{
    for (RwFrame* child = frame->child; child != nullptr; child = child->next) {
        bindFrame(hierarchy, child);
        bindDescendants(hierarchy, child);
    }
}
} // namespace rphanim_detail

int32_t _rpHAnimFrameExtensionOffset()
{
    return rphanim_detail::frameOffset;
}

// Returns 0 as soon as one registration fails. The stream callbacks come last because they belong
// to the extension registered just before them.
int32_t RpHAnimPluginAttach()
{
    using namespace rphanim_detail;
    if (RwEngineRegisterPlugin(4, rwID_HANIMPLUGIN, openModule, noModule) < 0)
        return 0;
    frameOffset = RwFrameRegisterPlugin(sizeof(RpHAnimFrameExtension), rwID_HANIMPLUGIN, construct, destruct, copy);
    if (frameOffset < 0)
        return 0;
    if (RwFrameRegisterPluginStream(rwID_HANIMPLUGIN, streamRead, streamWrite, streamSize) < 0)
        return 0;
    return 1;
}

// Node IDs and flags may be null, in which case they become 0. Returns nullptr for fewer than one
// node or when any allocation fails, with everything already obtained freed.
RpHAnimHierarchy* RpHAnimHierarchyCreate(int32_t numNodes, const int32_t* nodeFlags, const int32_t* nodeIDs,
                                         int32_t flags, int32_t maxInterpKeyFrameSize)
{
    using namespace rphanim_detail;
    if (numNodes < 1)
        return nullptr;
    auto* hierarchy = static_cast<RpHAnimHierarchy*>(RwMalloc(sizeof(RpHAnimHierarchy), rtANIMMEMORYHINT));
    if (hierarchy == nullptr)
        return nullptr;
    std::memset(hierarchy, 0, sizeof(RpHAnimHierarchy));
    hierarchy->flags = flags;
    hierarchy->numNodes = numNodes;
    // A new hierarchy is its own parent hierarchy.
    hierarchy->parentHierarchy = hierarchy;
    hierarchy->pNodeInfo =
        static_cast<RpHAnimNodeInfo*>(RwMalloc(sizeof(RpHAnimNodeInfo) * size_t(numNodes), rtANIMMEMORYHINT));
    // The interpolator's frames must hold at least an RpHAnimInterpFrame, since the callbacks here
    // write one; a larger request is kept.
    const int32_t frameSize = maxInterpKeyFrameSize > int32_t(sizeof(RpHAnimInterpFrame))
                                  ? maxInterpKeyFrameSize
                                  : int32_t(sizeof(RpHAnimInterpFrame));
    hierarchy->currentAnim = RtAnimInterpolatorCreate(numNodes, frameSize);
    bool matricesMissing = false;
    // Without matrices pMatrixArray stays null, and RpHAnimHierarchyUpdateMatrices works in a
    // temporary buffer.
    if ((flags & rpHANIMHIERARCHYNOMATRICES) == 0) {
        hierarchy->pMatrixArrayUnaligned = RwMalloc(sizeof(RwMatrix) * size_t(numNodes) + 15, rtANIMMEMORYHINT);
        matricesMissing = hierarchy->pMatrixArrayUnaligned == nullptr;
        if (!matricesMissing) {
            // Rounds up to a 16-byte boundary, which the 15 extra bytes allow for: 0x1004 becomes
            // 0x1010, while 0x1010 stays as it is.
            const auto address = (reinterpret_cast<uintptr_t>(hierarchy->pMatrixArrayUnaligned) + 15u) & ~uintptr_t{15};
            hierarchy->pMatrixArray = reinterpret_cast<RwMatrix*>(address);
            for (int32_t i = 0; i < numNodes; ++i)
                rwMatrixSetIdentity(&hierarchy->pMatrixArray[i]);
        }
    }
    if (hierarchy->pNodeInfo == nullptr || hierarchy->currentAnim == nullptr || matricesMissing) {
        // With the sub-hierarchy flag still set, freeHierarchy would leave behind the arrays
        // allocated above.
        hierarchy->flags &= ~rpHANIMHIERARCHYSUBHIERARCHY;
        freeHierarchy(hierarchy);
        return nullptr;
    }
    for (int32_t i = 0; i < numNodes; ++i)
        hierarchy->pNodeInfo[i] = {nodeIDs ? nodeIDs[i] : 0, i, nodeFlags ? nodeFlags[i] : 0, nullptr};
    RtAnimInterpolatorSetKeyFrameCallBacks(hierarchy->currentAnim, rpHANIMSTDKEYFRAMETYPEID);
    return hierarchy;
}

// Duplicates the node layout, not the pose or the frame bindings: the copy has a fresh
// interpolator, no parent frame and no bound frames. A null source gives nullptr.
RpHAnimHierarchy* RpHAnimHierarchyCreateFromHierarchy(RpHAnimHierarchy* hierarchy, int32_t flags,
                                                      int32_t maxInterpKeyFrameSize)
{
    if (hierarchy == nullptr)
        return nullptr;
    const int32_t n = hierarchy->numNodes;
    std::vector<int32_t> ids(static_cast<size_t>(n));
    std::vector<int32_t> nodeFlags(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        ids[size_t(i)] = hierarchy->pNodeInfo[i].nodeID;
        nodeFlags[size_t(i)] = hierarchy->pNodeInfo[i].flags;
    }
    RpHAnimHierarchy* copy = RpHAnimHierarchyCreate(n, nodeFlags.data(), ids.data(),
                                                    flags & ~rpHANIMHIERARCHYSUBHIERARCHY, maxInterpKeyFrameSize);
    if (copy == nullptr)
        return nullptr;
    copy->flags = flags;
    // RpHAnimHierarchyCreate numbered the nodes 0, 1, 2 and so on, so the source's own indices are
    // put back here.
    for (int32_t i = 0; i < n; ++i)
        copy->pNodeInfo[i].nodeIndex = hierarchy->pNodeInfo[i].nodeIndex;
    return copy;
}

// Always returns nullptr, so a caller can assign the result to its pointer.
RpHAnimHierarchy* RpHAnimHierarchyDestroy(RpHAnimHierarchy* hierarchy)
{
    using namespace rphanim_detail;
    if (hierarchy == nullptr)
        return nullptr;
    // Clears the parent frame's link only if it still names this hierarchy; the frame may have
    // been given another one meanwhile. The offset is tested first because extensionOf needs a
    // registered extension.
    if (hierarchy->parentFrame != nullptr && frameOffset >= 0 &&
        extensionOf(hierarchy->parentFrame)->hierarchy == hierarchy)
        extensionOf(hierarchy->parentFrame)->hierarchy = nullptr;
    freeHierarchy(hierarchy);
    return nullptr;
}

// Needs a parent frame, and returns nullptr without one. Call it again after changing IDs or the
// frame tree, as bindings are not refreshed otherwise.
RpHAnimHierarchy* RpHAnimHierarchyAttach(RpHAnimHierarchy* hierarchy)
{
    using namespace rphanim_detail;
    if (hierarchy == nullptr || hierarchy->parentFrame == nullptr)
        return nullptr;
    // Old bindings must go first: firstFreeNode passes over bound nodes, so a second attach would
    // otherwise find no free ones.
    RpHAnimHierarchyDetach(hierarchy);
    bindFrame(hierarchy, hierarchy->parentFrame);
    bindDescendants(hierarchy, hierarchy->parentFrame);
    return hierarchy;
}

RpHAnimHierarchy* RpHAnimHierarchyDetach(RpHAnimHierarchy* hierarchy)
{
    if (hierarchy == nullptr)
        return nullptr;
    for (int32_t i = 0; i < hierarchy->numNodes; ++i)
        hierarchy->pNodeInfo[i].pFrame = nullptr;
    return hierarchy;
}

RpHAnimHierarchy* RpHAnimFrameGetHierarchy(RwFrame* frame)
{
    return frame == nullptr ? nullptr : rphanim_detail::extensionOf(frame)->hierarchy;
}

// Makes the frame the hierarchy's parent, and so its owner. The hierarchy previously set on the
// frame is neither destroyed nor told; null just clears the link.
RwFrame* RpHAnimFrameSetHierarchy(RwFrame* frame, RpHAnimHierarchy* hierarchy)
{
    rphanim_detail::extensionOf(frame)->hierarchy = hierarchy;
    if (hierarchy != nullptr)
        hierarchy->parentFrame = frame;
    return frame;
}

int32_t RpHAnimFrameGetID(RwFrame* frame)
{
    return rphanim_detail::extensionOf(frame)->id;
}

// Affects later binding only; a node already bound to this frame keeps it until the next attach or
// detach.
RwFrame* RpHAnimFrameSetID(RwFrame* frame, int32_t id)
{
    rphanim_detail::extensionOf(frame)->id = id;
    return frame;
}

// Null for a hierarchy created without matrices. The entries are identity until the first
// RpHAnimHierarchyUpdateMatrices.
RwMatrix* RpHAnimHierarchyGetMatrixArray(RpHAnimHierarchy* hierarchy)
{
    return hierarchy->pMatrixArray;
}

// Walks the nodes once in array order, so a parent must be stored before its children. Returns 0
// if there is no usable interpolator or the temporary buffer cannot be allocated, and then changes
// no frame.
int32_t RpHAnimHierarchyUpdateMatrices(RpHAnimHierarchy* hierarchy)
{
    if (hierarchy == nullptr || hierarchy->currentAnim == nullptr || hierarchy->currentAnim->keyFrameApplyCB == nullptr)
        return 0;
    RtAnimInterpolator* anim = hierarchy->currentAnim;
    RwMatrix* output = hierarchy->pMatrixArray;
    void* temporary = nullptr;
    if (output == nullptr) {
        temporary = RwMalloc(sizeof(RwMatrix) * size_t(hierarchy->numNodes), 0x10000);
        if (temporary == nullptr)
            return 0;
        output = static_cast<RwMatrix*>(temporary);
    }
    RwMatrix parent;
    rwMatrixSetIdentity(&parent);
    RwFrame* top = hierarchy->parentFrame;
    // Starts from the LTM of the frame above the parent frame, not of the parent frame itself:
    // that one can be bound to a node, and its own transform would be applied twice. Local-space
    // hierarchies, and parent frames at the top of a tree, start from identity.
    if (top != nullptr && RwFrameGetParent(top) != nullptr &&
        (hierarchy->flags & rpHANIMHIERARCHYLOCALSPACEMATRICES) == 0)
        parent = *RwFrameGetLTM(RwFrameGetParent(top));

    RwMatrix saved[rpHANIMMAXSAVEDMATRICES];
    int32_t savedCount = 0;
    // Local-space results are relative to the hierarchy rather than the world, so they must not be
    // stored as frame LTMs.
    const bool writeLtms = (hierarchy->flags & rpHANIMHIERARCHYUPDATELTMS) != 0 &&
                           (hierarchy->flags & rpHANIMHIERARCHYLOCALSPACEMATRICES) == 0;
    for (int32_t i = 0; i < hierarchy->numNodes; ++i) {
        RwMatrix local;
        anim->keyFrameApplyCB(&local, rtANIMGETINTERPFRAME(anim, i));
        // The bone's local transform applies first, then its parent's.
        RwMatrixMultiply(&output[i], &local, &parent);
        const RpHAnimNodeInfo& node = hierarchy->pNodeInfo[i];
        if (node.pFrame != nullptr) {
            if (hierarchy->flags & rpHANIMHIERARCHYUPDATEMODELLINGMATRICES) {
                node.pFrame->modelling = local;
                RwFrameUpdateObjects(node.pFrame);
            }
            if (writeLtms)
                node.pFrame->ltm = output[i];
        }
        // Push saves this node's parent matrix for a later sibling; pop brings it back after the
        // last node of a branch. Take root, A (push), A's child (pop), B: A saves root's matrix,
        // the child is built on A and then restores root's, and B is built on root. A node with
        // both flags leaves the parent unchanged, as a childless node with a sibling after it
        // needs. The count checks keep savedCount within the array whatever the flags say.
        if ((node.flags & rpHANIMPUSHPARENTMATRIX) && savedCount < rpHANIMMAXSAVEDMATRICES)
            saved[savedCount++] = parent;
        if ((node.flags & rpHANIMPOPPARENTMATRIX) && savedCount > 0)
            parent = saved[--savedCount];
        else
            parent = output[i];
    }
    if (temporary != nullptr)
        RwFree(temporary);
    return 1;
}

// Marking the matrix orthonormal relies on the frame's quaternion having unit length.
void RpHAnimKeyFrameApply(void* matrix, void* voidIFrame)
{
    auto* m = static_cast<RwMatrix*>(matrix);
    const auto* frame = static_cast<const RpHAnimInterpFrame*>(voidIFrame);
    RtQuatConvertToMatrix(&frame->q, m);
    m->pos = frame->t;
    m->flags = rwMATRIXTYPEORTHONORMAL;
    m->pad1 = m->pad2 = 0;
    m->pad3 = 0x3F800000u;
}

// Takes two stored key frames and writes an interpolated frame, a different structure without key
// time or link.
void RpHAnimKeyFrameInterpolate(void* voidOut, void* voidIn1, void* voidIn2, float time, void*)
{
    using namespace rphanim_detail;
    auto* out = static_cast<RpHAnimInterpFrame*>(voidOut);
    const auto* k1 = static_cast<const RpHAnimKeyFrame*>(voidIn1);
    const auto* k2 = static_cast<const RpHAnimKeyFrame*>(voidIn2);
    const float span = k2->time - k1->time;
    // Keys at 1.0 and 3.0 with time 1.5 give t = 0.25; time 4.0 gives 1.5, clamped to 1, so the
    // pose holds outside the two keys. Keys with equal times give 0, which avoids a division by
    // zero and selects the first key.
    float t = span > 0.0f ? (time - k1->time) / span : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    out->q = t == 0.0f ? k1->q : RtQuatSlerp(k1->q, k2->q, t);
    out->t = lerp(k1->t, k2->t, t);
}

// Unlike RpHAnimKeyFrameInterpolate, both inputs are already interpolated frames. Results are held
// in locals before being stored, so the output may be the same frame as either input.
void RpHAnimKeyFrameBlend(void* voidOut, void* voidIn1, void* voidIn2, float alpha)
{
    using namespace rphanim_detail;
    auto* out = static_cast<RpHAnimInterpFrame*>(voidOut);
    const auto* a = static_cast<const RpHAnimInterpFrame*>(voidIn1);
    const auto* b = static_cast<const RpHAnimInterpFrame*>(voidIn2);
    const RtQuat q = RtQuatSlerp(a->q, b->q, alpha);
    const RwV3d t = lerp(a->t, b->t, alpha);
    out->q = q;
    out->t = t;
}

// Combines rotations by the quaternion product f1 * f2, in that order, and sums the translations
// without rotating them. Two quarter turns about z, each (0, 0, 0.707) with real part 0.707, give
// z = 1 and real 0: a half turn. Output may alias an input here too.
void RpHAnimKeyFrameAdd(void* voidOut, void* voidIn1, void* voidIn2)
{
    auto* out = static_cast<RpHAnimInterpFrame*>(voidOut);
    const auto* f1 = static_cast<const RpHAnimInterpFrame*>(voidIn1);
    const auto* f2 = static_cast<const RpHAnimInterpFrame*>(voidIn2);
    const RwV3d a = f1->q.imag, b = f2->q.imag;
    const float w1 = f1->q.real, w2 = f2->q.real;
    const RtQuat q{{w1 * b.x + w2 * a.x + (a.y * b.z - a.z * b.y), w1 * b.y + w2 * a.y + (a.z * b.x - a.x * b.z),
                    w1 * b.z + w2 * a.z + (a.x * b.y - a.y * b.x)},
                   w1 * w2 - (a.x * b.x + a.y * b.y + a.z * b.z)};
    const RwV3d t{f1->t.x + f2->t.x, f1->t.y + f2->t.y, f1->t.z + f2->t.z};
    out->q = q;
    out->t = t;
}

// Turns a key into its difference from a start frame, in place: rotation becomes inverse(start) *
// key and translation key - start. RpHAnimKeyFrameAdd with the start frame first and the result
// second gives the key back. Time and prevFrame are untouched.
void RpHAnimKeyFrameMulRecip(void* voidFrame, void* voidStart)
{
    auto* key = static_cast<RpHAnimKeyFrame*>(voidFrame);
    const auto* start = static_cast<const RpHAnimInterpFrame*>(voidStart);
    const RtQuat& s = start->q;
    const float length2 = s.imag.x * s.imag.x + s.imag.y * s.imag.y + s.imag.z * s.imag.z + s.real * s.real;
    // A zero quaternion has no inverse, so the whole key, translation included, is left as it was.
    // Written as a negation, the test also catches NaN.
    if (!(length2 > 0.0f))
        return;
    // Conjugate divided by the squared length, which is the inverse even when the start quaternion
    // is not of unit length. For a real part of 2 alone, length2 is 4 and w1 becomes 0.5.
    const RwV3d a{-s.imag.x / length2, -s.imag.y / length2, -s.imag.z / length2};
    const float w1 = s.real / length2;
    const RwV3d b = key->q.imag;
    const float w2 = key->q.real;
    key->q = {{w1 * b.x + w2 * a.x + (a.y * b.z - a.z * b.y), w1 * b.y + w2 * a.y + (a.z * b.x - a.x * b.z),
               w1 * b.z + w2 * a.z + (a.x * b.y - a.y * b.x)},
              w1 * w2 - (a.x * b.x + a.y * b.y + a.z * b.z)};
    key->t = {key->t.x - start->t.x, key->t.y - start->t.y, key->t.z - start->t.z};
}

// Fills animation->pFrames, which must already have room for numFrames keys. A failed read returns
// nullptr, with the keys read so far left in place.
RtAnimAnimation* RpHAnimKeyFrameStreamRead(RwStream* stream, RtAnimAnimation* animation)
{
    auto* frames = static_cast<RpHAnimKeyFrame*>(animation->pFrames);
    for (int32_t i = 0; i < animation->numFrames; ++i) {
        float reals[8];
        int32_t previous = -1;
        if (RwStreamReadReal(stream, reals, sizeof(reals)) == nullptr ||
            RwStreamReadInt32(stream, &previous, sizeof(previous)) == nullptr)
            return nullptr;
        RpHAnimKeyFrame& frame = frames[i];
        frame.time = reals[0];
        frame.q = {{reals[1], reals[2], reals[3]}, reals[4]};
        frame.t = {reals[5], reals[6], reals[7]};
        // The link to the previous key is stored as a byte offset into the key data. It is
        // accepted only if it falls on a key boundary and names an earlier key, so links always
        // run backwards and cannot form a loop. For key 5, an offset of 2 *
        // rpHANIMKEYFRAMESTREAMSIZE gives key 2; -1 or an unfit value gives no link.
        const bool named =
            previous >= 0 && previous % rpHANIMKEYFRAMESTREAMSIZE == 0 && previous / rpHANIMKEYFRAMESTREAMSIZE < i;
        frame.prevFrame = named ? &frames[previous / rpHANIMKEYFRAMESTREAMSIZE] : nullptr;
    }
    return animation;
}

int32_t RpHAnimKeyFrameStreamWrite(const RtAnimAnimation* animation, RwStream* stream)
{
    const auto* frames = static_cast<const RpHAnimKeyFrame*>(animation->pFrames);
    for (int32_t i = 0; i < animation->numFrames; ++i) {
        const RpHAnimKeyFrame& frame = frames[i];
        const float reals[8] = {frame.time,   frame.q.imag.x, frame.q.imag.y, frame.q.imag.z,
                                frame.q.real, frame.t.x,      frame.t.y,      frame.t.z};
        // The pointer difference counts whole keys, so prevFrame must point into this same array.
        // Scaling by the stream size, not the size in memory, keeps the offset independent of the
        // structure's layout.
        const int32_t previous =
            frame.prevFrame != nullptr ? int32_t(frame.prevFrame - frames) * rpHANIMKEYFRAMESTREAMSIZE : -1;
        if (RwStreamWriteReal(stream, reals, sizeof(reals)) == nullptr ||
            RwStreamWriteInt32(stream, &previous, sizeof(previous)) == nullptr)
            return 0;
    }
    return 1;
}

int32_t RpHAnimKeyFrameStreamGetSize(const RtAnimAnimation* animation)
{
    return animation->numFrames * rpHANIMKEYFRAMESTREAMSIZE;
}

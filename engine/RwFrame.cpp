// Frame hierarchies. A change marks the root dirty; _rwFrameSyncDirty then
// recomputes LTMs only below changed frames and runs the attached objects'
// sync callbacks, once per camera update however many changes were made.
#include "engine/RwFrame.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwStream.h"

// The base size is rounded up to a multiple of 8 (100 would become 104) before plug-ins add to it.
// _rwFrameOpen takes the free list's entry size from sizeOfObject, so a plug-in has to be
// registered before that call for its data to fit in a frame.
RwPluginRegistry frameTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RwFrame) + 7) & ~size_t{7}));
// Read by _rwFrameListStreamRead in two ways: non-zero links frames with RwFrameAddChild, which
// marks them dirty, and exactly 1 also marks the parentless frames once their plug-in data is
// read.
int32_t _rwFrameListDirtyListUpdate = 1;

namespace rwframe_detail {
// Lives inside the engine instance at moduleOffset; its one pointer is the size that
// rwFrameModuleDataSize declares.
struct FrameModule {
    RwFreeList* frameFreeList;
};
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
RwFreeList frameListRecord;

// Usable only once _rwFrameOpen has stored the module offset and made the list.
RwFreeList* freeList()
{
    return rwEngineModuleData<FrameModule>(moduleOffset)->frameFreeList;
}

RwLinkList* dirtyList()
{
    return &RwEngineInstance->dirtyFrames;
}

// The link and the two hierarchy bits go together: markDirty decides by the bits alone whether a
// root is listed, so a bit left set would keep the root from being added again. The frame's
// subtree bits stay.
void removeFromDirtyList(RwFrame* frame)
{
    if (rwLLLinkAttached(&frame->dirtyLink))
        rwLinkListRemoveLLLink(&frame->dirtyLink);
    frame->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATEHIERARCHYSYNC);
}

// The root is linked only when both its hierarchy bits are clear, so repeated changes list it
// once. The changed frame gets the subtree bits that tell the walk where to start recomputing.
// With clean flags, changing a child leaves the root at 0x03 and the child at 0x0C; changing the
// root itself leaves it at 0x0F.
void markDirty(RwFrame* frame)
{
    RwFrame* root = frame->root;
    if (!(root->object.syncFlags & rwFRAMEPRIVATEHIERARCHYSYNC)) {
        rwLinkListAddLLLink(dirtyList(), &root->dirtyLink);
    }
    root->object.syncFlags |= rwFRAMEPRIVATEHIERARCHYSYNC;
    frame->object.syncFlags |= rwFRAMEPRIVATESUBTREESYNC;
}

// Covers the frame and all its descendants but not its siblings. It recurses by depth, so the
// hierarchy must be free of cycles.
void setRootThroughout(RwFrame* frame, RwFrame* root)
{
    frame->root = root;
    for (RwFrame* c = frame->child; c != nullptr; c = c->next)
        setRootThroughout(c, root);
}

// Siblings are singly linked, so the one before the frame has to be searched for. The root
// pointers of the detached subtree are left alone; callers that keep the frame must follow with
// setRootThroughout.
void unlinkFromParent(RwFrame* frame)
{
    RwFrame* parent = RwFrameGetParent(frame);
    if (parent == nullptr)
        return;
    if (parent->child == frame) {
        parent->child = frame->next;
    } else {
        RwFrame* c = parent->child;
        while (c != nullptr && c->next != frame)
            c = c->next;
        if (c != nullptr)
            c->next = frame->next;
    }
    frame->object.parent = nullptr;
    frame->next = nullptr;
}

void syncObjects(RwFrame* frame)
{
    RwLinkList* list = &frame->objects;
    RwLLLink* link = rwLinkListGetFirstLLLink(list);
    while (link != rwLinkListGetTerminator(list)) {
        // Read before the callback runs, so a callback may unlink its own object without breaking
        // the walk.
        RwLLLink* next = link->next;
        auto* object = rwLLLinkGetData<RwObjectHasFrame>(link, offsetof(RwObjectHasFrame, frameLink));
        if (object->sync)
            object->sync(object);
        link = next;
    }
}

// Handles a row of siblings and recurses into their children; parentLTM must already be final. The
// 0x04 bit is passed down through inherited: if A is marked and its child B has flags 0, B still
// sees 0x04 and is recomputed, while A's clean sibling is not. With callObjects false only 0x04 is
// cleared, and 0x08 stays for the later object pass.
void walkWithLTM(RwFrame* first, const RwMatrix* parentLTM, uint8_t inherited, bool callObjects)
{
    for (RwFrame* f = first; f != nullptr; f = f->next) {
        const uint8_t flags = f->object.syncFlags | inherited;
        if (flags & rwFRAMEPRIVATESUBTREESYNCLTM)
            RwMatrixMultiply(&f->ltm, &f->modelling, parentLTM);
        if (callObjects) {
            // Runs after this frame's LTM is final and before its children's are recomputed, so a
            // callback can read its own frame's matrix.
            syncObjects(f);
            f->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATESUBTREESYNC);
        } else {
            f->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATESUBTREESYNCLTM);
        }
        walkWithLTM(f->child, &f->ltm, flags & rwFRAMEPRIVATESUBTREESYNCLTM, callObjects);
    }
}

// For a hierarchy whose LTMs RwFrameGetLTM has already brought up to date: the matrices are
// current, but the attached objects have not yet been told.
void walkObjectsOnly(RwFrame* first)
{
    for (RwFrame* f = first; f != nullptr; f = f->next) {
        syncObjects(f);
        f->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATESUBTREESYNCOBJ);
        walkObjectsOnly(f->child);
    }
}

RwFrame* allocateFrame()
{
    auto* frame = static_cast<RwFrame*>(RwFreeListAlloc(freeList(), 0x3000E));
    if (frame == nullptr)
        return nullptr;
    // Clears only the RwFrame part; plug-in data behind it is left to the plug-in constructors.
    // The zeroed links mean the frame starts outside the dirty list.
    std::memset(frame, 0, sizeof(RwFrame));
    rwLinkListInitialize(&frame->objects);
    rwMatrixSetIdentity(&frame->modelling);
    rwMatrixSetIdentity(&frame->ltm);
    frame->root = frame;
    return frame;
}

void releaseFrame(RwFrame* frame)
{
    RwFreeListFree(freeList(), frame);
}

// Destroys children before their frame, reading each next pointer before that child is released.
// It does not unlink the top frame from a parent, which RwFrameDestroyHierarchy does first.
void destroyHierarchyBelow(RwFrame* frame)
{
    RwFrame* c = frame->child;
    while (c != nullptr) {
        RwFrame* next = c->next;
        destroyHierarchyBelow(c);
        c = next;
    }
    // Plug-in destructors run while the frame is still whole; its memory goes back to the free
    // list last.
    _rwPluginRegistryDeInitObject(&frameTKList, frame);
    removeFromDirtyList(frame);
    releaseFrame(frame);
}

void releaseClones(RwFrame* clone);

// The frames of a clone are all taken before any plug-in copies its data, so that a figure's bones sit side by side
// in memory rather than between the records their plug-ins allocate: a crowd's skeletons then span a few pages each.
RwFrame* allocateClones(RwFrame* source, RwFrame* cloneRoot)
{
    RwFrame* clone = allocateFrame();
    if (clone == nullptr)
        return nullptr;
    // Brings over the type and flag bytes, subtree marks included. The copied parent would point
    // into the source hierarchy, so it is cleared, and the caller's loop sets the real one.
    // Attached objects are not copied.
    clone->object = source->object;
    clone->object.parent = nullptr;
    // Departure [clone-not-marked-listed]: every clone starts without the marks of a
    // listed root, where a copied header would leave a child's clone marked as in
    // the dirty list without being in it, so once made a root it never entered the
    // list again and was never synchronised.
    clone->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATEHIERARCHYSYNC);
    clone->modelling = source->modelling;
    clone->root = cloneRoot ? cloneRoot : clone;
    // The source's root field is borrowed as a map from source frame to clone. constructClones and
    // destructClones read it, and it stays that way until _rwFramePurgeClone rebuilds it; until
    // then a source frame's root is not its own hierarchy's root.
    source->root = clone;
    for (RwFrame* c = source->child; c != nullptr; c = c->next) {
        RwFrame* childClone = allocateClones(c, clone->root);
        if (childClone == nullptr) {
            // Frees this clone and the children linked so far. Returning null makes each level
            // above do the same, so no part of the clone tree is left.
            releaseClones(clone);
            return nullptr;
        }
        childClone->object.parent = clone;
        // Each child goes to the front, so source children A, B, C become C, B, A in the clone.
        // Pairing the two trees by position would therefore fail; the later passes walk the source
        // and follow its root pointers.
        childClone->next = clone->child;
        clone->child = childClone;
    }
    return clone;
}

// Frames of a clone whose plug-in data was never made.
void releaseClones(RwFrame* clone)
{
    RwFrame* c = clone->child;
    while (c != nullptr) {
        RwFrame* next = c->next;
        releaseClones(c);
        c = next;
    }
    releaseFrame(clone);
}

// Plug-in constructors then copies, frame by frame in the order the clones were made (each source frame's root
// names its clone); counts the frames whose constructors ran.
bool constructClones(RwFrame* source, int& constructed)
{
    RwFrame* clone = source->root;
    if (_rwPluginRegistryInitObject(&frameTKList, clone) == nullptr)
        return false;
    // Counted only after the constructors succeed, so a frame whose constructors fail is not given
    // to the destructors by destructClones.
    ++constructed;
    _rwPluginRegistryCopyObject(&frameTKList, clone, source);
    for (RwFrame* c = source->child; c != nullptr; c = c->next)
        if (!constructClones(c, constructed))
            return false;
    return true;
}

// Children before their frame, as a hierarchy is destroyed.
void destructClones(RwFrame* source, int& index, int constructed)
{
    // Numbers frames in the same order constructClones visits them, so an index below constructed
    // means the frame was built. For root R with children A and B and a failure at B, constructed
    // is 2: R is 0, A is 1, B is 2, so A and then R are destructed and B is skipped.
    const int own = index++;
    for (RwFrame* c = source->child; c != nullptr; c = c->next)
        destructClones(c, index, constructed);
    if (own < constructed)
        _rwPluginRegistryDeInitObject(&frameTKList, source->root);
}

RwFrame* cloneHierarchy(RwFrame* source)
{
    RwFrame* clone = allocateClones(source, nullptr);
    if (clone == nullptr)
        return nullptr;
    int constructed = 0;
    if (!constructClones(source, constructed)) {
        int index = 0;
        // The destructors need the clones' memory, so they run before releaseClones gives it back.
        destructClones(source, index, constructed);
        releaseClones(clone);
        return nullptr;
    }
    return clone;
}

// Newest first. In a frame list a parent precedes its children, so each child is unlinked from a
// parent that still exists.
void destroyFrames(std::vector<RwFrame*>& frames)
{
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        RwFrameDestroy(*it);
    frames.clear();
}
} // namespace rwframe_detail

RwFrame* RwFrameCreate()
{
    RwFrame* frame = rwframe_detail::allocateFrame();
    if (frame == nullptr)
        return nullptr;
    if (_rwPluginRegistryInitObject(&frameTKList, frame) == nullptr) {
        rwframe_detail::releaseFrame(frame);
        return nullptr;
    }
    return frame;
}

// Destroys this frame alone. Its children each become the root of their own hierarchy, keep their
// modelling matrices and are not marked dirty here.
int32_t RwFrameDestroy(RwFrame* frame)
{
    using namespace rwframe_detail;
    _rwPluginRegistryDeInitObject(&frameTKList, frame);
    if (RwFrameGetParent(frame) != nullptr) {
        unlinkFromParent(frame);
        setRootThroughout(frame, frame);
    }
    removeFromDirtyList(frame);
    RwFrame* c = frame->child;
    while (c != nullptr) {
        // Saved first because the child's next pointer is cleared below.
        RwFrame* next = c->next;
        c->object.parent = nullptr;
        c->next = nullptr;
        setRootThroughout(c, c);
        c = next;
    }
    releaseFrame(frame);
    return 1;
}

int32_t RwFrameDestroyHierarchy(RwFrame* frame)
{
    // Must come first, or the parent's child chain would lead to released memory. A frame without
    // a parent passes through unchanged.
    rwframe_detail::unlinkFromParent(frame);
    rwframe_detail::destroyHierarchyBelow(frame);
    return 1;
}

// Moves a child that already has a parent. The new child goes first, so adding A and then B gives
// the order B, A. The parent must not lie within the child's own subtree: that would make a cycle,
// and setRootThroughout would never end.
RwFrame* RwFrameAddChildNoUpdate(RwFrame* parent, RwFrame* child)
{
    using namespace rwframe_detail;
    if (RwFrameGetParent(child) != nullptr) {
        unlinkFromParent(child);
        setRootThroughout(child, child);
        markDirty(child);
    }
    child->next = parent->child;
    parent->child = child;
    child->object.parent = parent;
    setRootThroughout(child, parent->root);
    return parent;
}

RwFrame* RwFrameAddChild(RwFrame* parent, RwFrame* child)
{
    using namespace rwframe_detail;
    RwFrameAddChildNoUpdate(parent, child);
    // A child that was a root may still be listed, but only roots belong in the dirty list, so it
    // leaves before the new root is marked.
    if (child->object.syncFlags & rwFRAMEPRIVATEHIERARCHYSYNC)
        removeFromDirtyList(child);
    // Comes after the attachment so that child->root already names the new root. The child's
    // subtree mark makes it and everything below it be recomputed against the new parent.
    markDirty(child);
    return parent;
}

// Visits direct children only. The next sibling is read before the callback, so the callback may
// detach or destroy the child it is given; a null return ends the loop early, and the frame is
// returned either way.
RwFrame* RwFrameForAllChildren(RwFrame* frame, RwFrameCallBack callBack, void* data)
{
    RwFrame* c = frame->child;
    while (c != nullptr) {
        RwFrame* next = c->next;
        if (callBack(c, data) == nullptr)
            break;
        c = next;
    }
    return frame;
}

// Only marks; no matrix is computed here. Code that writes to the modelling matrix through
// RwFrameGetMatrix must call this itself, or the LTMs keep their old values.
RwFrame* RwFrameUpdateObjects(RwFrame* frame)
{
    rwframe_detail::markDirty(frame);
    return frame;
}

// A failed matrix step returns null and leaves the frame unmarked; RwFrameScale, RwFrameRotate and
// RwFrameTransform follow the same pattern.
RwFrame* RwFrameTranslate(RwFrame* frame, const RwV3d* v, int32_t combine)
{
    if (RwMatrixTranslate(&frame->modelling, v, combine) == nullptr)
        return nullptr;
    return RwFrameUpdateObjects(frame);
}

RwFrame* RwFrameScale(RwFrame* frame, const RwV3d* v, int32_t combine)
{
    if (RwMatrixScale(&frame->modelling, v, combine) == nullptr)
        return nullptr;
    return RwFrameUpdateObjects(frame);
}

RwFrame* RwFrameRotate(RwFrame* frame, const RwV3d* axis, float angleDegrees, int32_t combine)
{
    if (RwMatrixRotate(&frame->modelling, axis, angleDegrees, combine) == nullptr)
        return nullptr;
    return RwFrameUpdateObjects(frame);
}

RwFrame* RwFrameTransform(RwFrame* frame, const RwMatrix* m, int32_t combine)
{
    if (RwMatrixTransform(&frame->modelling, m, combine) == nullptr)
        return nullptr;
    return RwFrameUpdateObjects(frame);
}

RwFrame* RwFrameSetIdentity(RwFrame* frame)
{
    rwMatrixSetIdentity(&frame->modelling);
    return RwFrameUpdateObjects(frame);
}

RwFrame* RwFrameGetRoot(const RwFrame* frame)
{
    return frame->root;
}

// Answers for the whole hierarchy, so a change in a sibling counts too. The result may be 1, 2 or
// 3, so test it against zero; after RwFrameGetLTM it can still be 2, as the objects wait for their
// sync.
uint8_t RwFrameDirty(const RwFrame* frame)
{
    return frame->root->object.syncFlags & rwFRAMEPRIVATEHIERARCHYSYNC;
}

// Updates the matrices without running callbacks. The object bits survive and the root stays
// listed, so _rwFrameSyncDirty still runs the callbacks later: a root at 0x0F ends at 0x0A.
void _rwFrameSyncHierarchyLTM(RwFrame* root)
{
    if (root->object.syncFlags & rwFRAMEPRIVATESUBTREESYNCLTM)
        root->ltm = root->modelling;
    rwframe_detail::walkWithLTM(root->child, &root->ltm, root->object.syncFlags & rwFRAMEPRIVATESUBTREESYNCLTM, false);
    root->object.syncFlags &= static_cast<uint8_t>(~(rwFRAMEPRIVATEHIERARCHYSYNCLTM | rwFRAMEPRIVATESUBTREESYNCLTM));
}

// An LTM depends on every ancestor, so the whole hierarchy is updated from its root if needed. The
// pointer leads into the frame itself, and a later change shows there only after another call or a
// sync.
RwMatrix* RwFrameGetLTM(RwFrame* frame)
{
    RwFrame* root = frame->root;
    if (root->object.syncFlags & rwFRAMEPRIVATEHIERARCHYSYNCLTM)
        _rwFrameSyncHierarchyLTM(root);
    return &frame->ltm;
}

int32_t _rwFrameSyncDirty()
{
    using namespace rwframe_detail;
    RwLinkList* list = dirtyList();
    RwLLLink* link = rwLinkListGetFirstLLLink(list);
    while (link != rwLinkListGetTerminator(list)) {
        RwLLLink* next = link->next;
        auto* root = rwLLLinkGetData<RwFrame>(link, offsetof(RwFrame, dirtyLink));
        // Kept from before the LTM bit is cleared, since the choice between the two walks below
        // depends on it.
        const uint8_t flags = root->object.syncFlags;
        // Callbacks may ask for an LTM: this walk computes them, so no nested resync.
        root->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATEHIERARCHYSYNCLTM);
        if (flags & rwFRAMEPRIVATEHIERARCHYSYNCLTM) {
            // A root has no parent, so its LTM is simply its modelling matrix; it is copied only
            // if the root itself changed.
            if (flags & rwFRAMEPRIVATESUBTREESYNCLTM)
                root->ltm = root->modelling;
            syncObjects(root);
            walkWithLTM(root->child, &root->ltm, flags & rwFRAMEPRIVATESUBTREESYNCLTM, true);
        } else {
            syncObjects(root);
            walkObjectsOnly(root->child);
        }
        // Drops all four sync bits. Until here 0x02 stays set, so a callback that marks this
        // hierarchy again does not link its root a second time.
        root->object.syncFlags &= static_cast<uint8_t>(~0x0F);
        // Null links put the root back in the unlisted state of a new frame. The list head is
        // reset once after the loop instead of unlinking each root in turn.
        link->next = nullptr;
        link->prev = nullptr;
        link = next;
    }
    rwLinkListInitialize(list);
    return 1;
}

// The object must begin with the RwObjectHasFrame fields, because the pointer is simply cast. It
// leaves its former frame's list first, as its single link can sit in only one list. Attaching
// marks the frame dirty, so the sync callback runs at the next sync even if the frame has not
// moved; a null frame leaves the object detached.
RwObjectHasFrame* _rwObjectHasFrameSetFrame(void* object, RwFrame* frame)
{
    auto* o = static_cast<RwObjectHasFrame*>(object);
    if (o->object.parent != nullptr && rwLLLinkAttached(&o->frameLink))
        rwLinkListRemoveLLLink(&o->frameLink);
    o->object.parent = frame;
    if (frame != nullptr) {
        rwLinkListAddLLLink(&frame->objects, &o->frameLink);
        RwFrameUpdateObjects(frame);
    }
    return o;
}

// Only unlinks: the parent pointer keeps its value and the frame is not marked. That is why a
// non-null parent alone does not prove an object is listed, and the link is tested as well.
RwObjectHasFrame* _rwObjectHasFrameReleaseFrame(void* object)
{
    auto* o = static_cast<RwObjectHasFrame*>(object);
    if (o->object.parent != nullptr && rwLLLinkAttached(&o->frameLink))
        rwLinkListRemoveLLLink(&o->frameLink);
    return o;
}

// On success each source frame's root names its clone, which lets a caller match frames with their
// copies; afterwards it must pass the source to _rwFramePurgeClone. Marking the clone's top frame
// makes the next sync compute all its LTMs, which start as identity.
RwFrame* _rwFrameCloneAndLinkClones(RwFrame* root)
{
    RwFrame* clone = rwframe_detail::cloneHierarchy(root);
    if (clone == nullptr)
        return nullptr;
    clone->object.syncFlags &= static_cast<uint8_t>(~rwFRAMEPRIVATEHIERARCHYSYNC);
    rwframe_detail::markDirty(clone);
    return clone;
}

// Frees nothing: it gives the frame and its descendants their proper root again, taken from the
// parent if there is one.
RwFrame* _rwFramePurgeClone(RwFrame* frame)
{
    RwFrame* parent = RwFrameGetParent(frame);
    rwframe_detail::setRootThroughout(frame, parent ? parent->root : frame);
    return frame;
}

// On success the caller owns the pointer array and frees it with _rwFrameListDeinitialize, which
// leaves the frames alive.
rwFrameList* _rwFrameListStreamRead(RwStream* stream, rwFrameList* frameList)
{
    using namespace rwframe_detail;
    // Twelve floats, a parent index and an unused integer: 48 + 4 + 4 bytes.
    constexpr uint32_t kRecord = 56;
    uint32_t length = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, nullptr))
        return nullptr;
    int32_t count = 0;
    if (length < 4 || RwStreamReadInt32(stream, &count, 4) == nullptr)
        return nullptr;
    frameList->frames = nullptr;
    frameList->numFrames = 0;
    // A zero or negative count is an empty list, not a failure.
    if (count <= 0)
        return frameList;
    // Departure [frame-list-bounded]: a count the struct cannot hold, or a parent that
    // is not an earlier frame, fails the read before anything is sized by it, and any
    // failure destroys every frame made so far (not only frame 0's hierarchy), so a
    // damaged clump file neither allocates what it claims nor leaks frames.
    if (static_cast<uint64_t>(count) * kRecord > length - 4) {
        _rwErrorReport(E_RW_READFAIL);
        return nullptr;
    }
    auto** frames = static_cast<RwFrame**>(RwMalloc(sizeof(RwFrame*) * static_cast<size_t>(count), 0x3000E));
    if (frames == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    std::vector<RwFrame*> made;
    auto fail = [&]() -> rwFrameList* {
        destroyFrames(made);
        RwFree(frames);
        return nullptr;
    };
    for (int32_t i = 0; i < count; ++i) {
        float m[12];
        int32_t parentIndex = 0;
        int32_t unused = 0;
        if (RwStreamReadReal(stream, m, sizeof(m)) == nullptr ||
            RwStreamReadInt32(stream, &parentIndex, 4) == nullptr || RwStreamReadInt32(stream, &unused, 4) == nullptr) {
            return fail();
        }
        // Frame 0 must therefore carry a negative index, which makes a frame parentless; frame 2
        // may name 0, 1 or a negative.
        if (parentIndex >= i) {
            _rwErrorReport(E_RW_READFAIL);
            return fail();
        }
        RwFrame* frame = RwFrameCreate();
        if (frame == nullptr)
            return fail();
        made.push_back(frame);
        RwMatrix& mod = frame->modelling;
        mod.right = {m[0], m[1], m[2]};
        mod.up = {m[3], m[4], m[5]};
        mod.at = {m[6], m[7], m[8]};
        mod.pos = {m[9], m[10], m[11]};
        // Unit, perpendicular axes can still be mirrored, which gives a determinant near -1; the
        // last test keeps those from being flagged orthonormal.
        const bool orthonormal = _rwMatrixNormalError(&mod) <= 0.01f && _rwMatrixOrthogonalError(&mod) <= 0.01f &&
                                 _rwMatrixDeterminant(&mod) >= 0.99f;
        mod.flags = (mod.flags & ~rwMATRIXTYPEMASK) | (orthonormal ? rwMATRIXTYPEORTHONORMAL : 0u);
        frames[i] = frame;
        if (parentIndex >= 0) {
            if (_rwFrameListDirtyListUpdate) {
                RwFrameAddChild(frames[parentIndex], frame);
            } else {
                RwFrameAddChildNoUpdate(frames[parentIndex], frame);
            }
        }
    }
    // Cannot go below zero after the size check above. A length of 180 with 3 frames leaves 8
    // bytes to skip, so that the plug-in chunks are read from their start.
    const uint32_t rest = length - 4 - static_cast<uint32_t>(count) * kRecord;
    if (rest && RwStreamSkip(stream, rest) == nullptr)
        return fail();
    // A second pass, because the plug-in data follows the whole struct; by now every frame is
    // linked to its parent.
    for (int32_t i = 0; i < count; ++i) {
        if (_rwPluginRegistryReadDataChunks(&frameTKList, stream, frames[i]) == nullptr)
            return fail();
        if (RwFrameGetParent(frames[i]) == nullptr && _rwFrameListDirtyListUpdate == 1)
            RwFrameUpdateObjects(frames[i]);
    }
    frameList->frames = frames;
    frameList->numFrames = count;
    return frameList;
}

// Frees the array, not the frames. The reset fields make a second call harmless.
rwFrameList* _rwFrameListDeinitialize(rwFrameList* frameList)
{
    if (frameList->numFrames != 0 && frameList->frames != nullptr)
        RwFree(frameList->frames);
    frameList->frames = nullptr;
    frameList->numFrames = 0;
    return frameList;
}

void RwFrameListSetAutoUpdate(int32_t flag)
{
    _rwFrameListDirtyListUpdate = flag;
}

int32_t RwFrameRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&frameTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RwFrameRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                    RwPluginDataChunkWriteCallBack writeCallback,
                                    RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&frameTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

void* _rwFrameOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwframe_detail;
    // Stored first because freeList() finds the module through it.
    moduleOffset = offset;
    auto* module = reinterpret_cast<FrameModule*>(static_cast<char*>(instance) + offset);
    module->frameFreeList =
        RwFreeListCreateAndPreallocateSpace(frameTKList.sizeOfObject, 50, 4, 1, &frameListRecord, 0x4000E);
    if (module->frameFreeList == nullptr)
        return nullptr;
    // The list head must be valid before markDirty can link a root into it.
    rwLinkListInitialize(&static_cast<RwGlobals*>(instance)->dirtyFrames);
    ++moduleOpens;
    return instance;
}

// Frames come from this free list, so none may be used once it is destroyed.
void* _rwFrameClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwframe_detail;
    auto* module = reinterpret_cast<FrameModule*>(static_cast<char*>(instance) + offset);
    if (module->frameFreeList)
        RwFreeListDestroy(module->frameFreeList);
    module->frameFreeList = nullptr;
    --moduleOpens;
    return instance;
}

// Key-frame animation toolkit: the scheme registry, animation creation and
// streaming, and the interpolator's time advance, looping, callbacks, blend
// and copy.
#include "engine/RtAnim.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/RwFile.h"
#include "engine/RwStream.h"

namespace rtanim_detail {
// Plays key-frame animations through registered schemes, which supply key sizes and callbacks. An
// animation is one block of keys, and each key links to the previous key of its node. An
// interpolator is a header followed by one slot per node, and each slot points at the two keys
// around the current time. Time moves forward by feeding further keys into the slots; going back
// means rewinding and replaying from zero. Setting an animation must come before moving time.
// Animations keep pointers into this table, so entries stay where they are once registered.
RtAnimInterpolatorInfo schemes[rtANIMMAXSCHEMES];
int32_t schemeCount = 0;

// Rounds the header up to 16 bytes so the slots start on that boundary: a size of 120 would give
// 128.
constexpr size_t interpolatorHeaderSize()
{
    return (sizeof(RtAnimInterpolator) + 15u) & ~size_t{15};
}

// The index is widened before the multiplication, so a long animation can't overflow 32 bits. An
// index equal to the frame count gives the end pointer.
char* keyFrameAt(const RtAnimAnimation* animation, int32_t index, int32_t stride)
{
    return static_cast<char*>(animation->pFrames) + static_cast<ptrdiff_t>(index) * stride;
}

// Relies on every scheme starting its key frame with this header, whatever follows it.
RtAnimKeyFrameHeader* header(void* keyFrame)
{
    return static_cast<RtAnimKeyFrameHeader*>(keyFrame);
}

// Puts the slots back on the opening keys. The first n frames are the nodes' first keys and the
// next n their second, so with three nodes slot 0 gets frames 0 and 3, slot 2 gets 2 and 5, and
// reading goes on at frame 6. At least 2n frames must exist, and the caller sets currentTime
// itself.
void rewind(RtAnimInterpolator* anim)
{
    const RtAnimAnimation* animation = anim->pCurrentAnim;
    const int32_t n = anim->numNodes;
    const int32_t stride = anim->currentAnimKeyFrameSize;
    for (int32_t i = 0; i < n; ++i) {
        auto* slot = static_cast<RtAnimInterpFrameHeader*>(rtANIMGETINTERPFRAME(anim, i));
        slot->keyFrame1 = keyFrameAt(animation, i, stride);
        slot->keyFrame2 = keyFrameAt(animation, n + i, stride);
    }
    anim->pNextFrame = keyFrameAt(animation, 2 * n, stride);
}

void interpolateAll(RtAnimInterpolator* anim)
{
    // Without an interpolation callback the slots keep their old contents.
    if (anim->keyFrameInterpolateCB == nullptr)
        return;
    for (int32_t i = 0; i < anim->numNodes; ++i) {
        auto* slot = static_cast<RtAnimInterpFrameHeader*>(rtANIMGETINTERPFRAME(anim, i));
        anim->keyFrameInterpolateCB(slot, slot->keyFrame1, slot->keyFrame2, anim->currentTime,
                                    anim->pCurrentAnim->customData);
    }
}

// Leaves currentAnimKeyFrameSize alone, because blend and copy fill slots without giving the
// target another animation to step through.
void adoptFunctions(RtAnimInterpolator* out, const RtAnimInterpolator* in)
{
    out->currentInterpKeyFrameSize = in->currentInterpKeyFrameSize;
    out->keyFrameApplyCB = in->keyFrameApplyCB;
    out->keyFrameBlendCB = in->keyFrameBlendCB;
    out->keyFrameInterpolateCB = in->keyFrameInterpolateCB;
    out->keyFrameAddCB = in->keyFrameAddCB;
}

void adoptScheme(RtAnimInterpolator* anim, const RtAnimInterpolatorInfo* info)
{
    anim->currentInterpKeyFrameSize = info->interpKeyFrameSize;
    anim->currentAnimKeyFrameSize = info->animKeyFrameSize;
    anim->keyFrameApplyCB = info->keyFrameApplyCB;
    anim->keyFrameBlendCB = info->keyFrameBlendCB;
    anim->keyFrameInterpolateCB = info->keyFrameInterpolateCB;
    anim->keyFrameAddCB = info->keyFrameAddCB;
}

// Moves the slots forward to currentTime. Frames must be ordered by the time at which their
// predecessor is passed, since the loop stops at the first one not yet due. Say node 0 has keys at
// 0, 1 and 3, and node 1 at 0, 2 and 4: at time 1.5 node 0 moves on to the pair 1 and 3, while
// node 1 stays on 0 and 2.
void consumeKeyFrames(RtAnimInterpolator* anim)
{
    const RtAnimAnimation* animation = anim->pCurrentAnim;
    const int32_t stride = anim->currentAnimKeyFrameSize;
    char* end = keyFrameAt(animation, animation->numFrames, stride);
    char* next = static_cast<char*>(anim->pNextFrame);
    while (next < end) {
        void* previous = header(next)->prevFrame;
        // The strict test keeps a key that falls exactly on currentTime as the end of its
        // interval. The negated form also stops on a time that is not a number.
        if (previous == nullptr || !(header(previous)->time < anim->currentTime))
            break;
        for (int32_t i = 0; i < anim->numNodes; ++i) {
            auto* slot = static_cast<RtAnimInterpFrameHeader*>(rtANIMGETINTERPFRAME(anim, i));
            // The slot that ends on the predecessor is the node this frame belongs to, so frames
            // need no node number.
            if (slot->keyFrame2 == previous) {
                slot->keyFrame1 = slot->keyFrame2;
                slot->keyFrame2 = next;
                break;
            }
        }
        next += stride;
    }
    anim->pNextFrame = next;
}

// Bytes a stream still holds, or -1 where its kind cannot tell.
int64_t bytesLeft(RwStream* stream)
{
    if (stream->type == rwSTREAMMEMORY) {
        const RwStreamMemory& memory = stream->Type.memory;
        // A position past the end counts as nothing left, so the unsigned subtraction can't wrap.
        return memory.position > memory.nSize ? 0 : int64_t{memory.nSize} - memory.position;
    }
    if ((stream->type == rwSTREAMFILE || stream->type == rwSTREAMFILENAME) && stream->Type.file != nullptr) {
        RtFile* file = stream->Type.file;
        const int32_t here = RwFtell(file);
        if (here < 0 || RwFseek(file, 0, SEEK_END) != 0)
            return -1;
        const int32_t end = RwFtell(file);
        // Puts the position back so the key frames are read from where the header ended.
        RwFseek(file, here, SEEK_SET);
        return end < here ? 0 : int64_t{end} - here;
    }
    return -1;
}

// Refuses a frame count the stream can't hold before memory is allocated for it. With 1000 bytes
// left and 36 per frame, 27 frames pass and 28 don't. Where the size can't be told, the count is
// let through.
bool countFitsStream(RwStream* stream, RtAnimInterpolatorInfo* info, int32_t count)
{
    if (info->keyFrameStreamGetSizeCB == nullptr)
        return true;
    const int64_t left = bytesLeft(stream);
    if (left < 0)
        return true;
    // The probe has no key frames, so a scheme's size callback has to work from the count and the
    // scheme alone.
    RtAnimAnimation probe{};
    probe.interpInfo = info;
    probe.numFrames = 1;
    const int32_t perFrame = info->keyFrameStreamGetSizeCB(&probe);
    // Also keeps the division below from dividing by zero.
    if (perFrame < 1)
        return true;
    return count <= left / perFrame;
}
} // namespace rtanim_detail

// Slots are packed by the current slot size, not the maximum. Changing the scheme therefore moves
// every slot after the first, and old contents must be rewritten before use. The index is not
// checked.
void* rtANIMGETINTERPFRAME(RtAnimInterpolator* anim, int32_t nodeIndex)
{
    return reinterpret_cast<char*>(anim) + rtanim_detail::interpolatorHeaderSize() +
           static_cast<ptrdiff_t>(nodeIndex) * anim->currentInterpKeyFrameSize;
}

int32_t RtAnimInitialize()
{
    rtanim_detail::schemeCount = 0;
    // Clears the entries that animations point to, so this belongs before any animation is
    // created.
    std::memset(rtanim_detail::schemes, 0, sizeof(rtanim_detail::schemes));
    return 1;
}

RtAnimInterpolatorInfo* RtAnimGetInterpolatorInfo(int32_t typeID)
{
    for (int32_t i = 0; i < rtanim_detail::schemeCount; ++i)
        if (rtanim_detail::schemes[i].typeID == typeID)
            return &rtanim_detail::schemes[i];
    return nullptr;
}

int32_t RtAnimRegisterInterpolationScheme(const RtAnimInterpolatorInfo* interpolatorInfo)
{
    using namespace rtanim_detail;
    if (interpolatorInfo == nullptr)
        return 0;
    // A known type is overwritten in place and takes no new entry, so animations that already
    // point to it pick up the new callbacks.
    if (RtAnimInterpolatorInfo* existing = RtAnimGetInterpolatorInfo(interpolatorInfo->typeID)) {
        *existing = *interpolatorInfo;
        return 1;
    }
    if (schemeCount >= rtANIMMAXSCHEMES)
        return 0;
    schemes[schemeCount++] = *interpolatorInfo;
    return 1;
}

RtAnimAnimation* RtAnimAnimationCreate(int32_t typeID, int32_t numFrames, int32_t flags, float duration)
{
    RtAnimInterpolatorInfo* info = RtAnimGetInterpolatorInfo(typeID);
    if (info == nullptr || numFrames < 0 || info->animKeyFrameSize < 1 || info->customDataSize < 0)
        return nullptr;
    // The sign checks above make the casts to unsigned harmless, and two 31-bit factors can't
    // overflow 64 bits, so the total is exact before it is compared with the 32-bit limit.
    const uint64_t total = uint64_t{sizeof(RtAnimAnimation)} +
                           uint64_t(uint32_t(numFrames)) * uint32_t(info->animKeyFrameSize) +
                           uint32_t(info->customDataSize);
    if (total > std::numeric_limits<uint32_t>::max())
        return nullptr;
    auto* animation = static_cast<RtAnimAnimation*>(RwMalloc(size_t(total), rtANIMMEMORYHINT));
    if (animation == nullptr)
        return nullptr;
    std::memset(animation, 0, size_t(total));
    animation->interpInfo = info;
    animation->numFrames = numFrames;
    animation->flags = flags;
    animation->duration = duration;
    // The keys follow the header directly and custom data follows the keys, all in the one block.
    animation->pFrames = animation + 1;
    animation->customData = info->customDataSize == 0 ? nullptr
                                                      : static_cast<char*>(animation->pFrames) +
                                                            static_cast<size_t>(numFrames) * info->animKeyFrameSize;
    return animation;
}

int32_t RtAnimAnimationDestroy(RtAnimAnimation* animation)
{
    if (animation == nullptr)
        return 0;
    // Frees keys and custom data along with the header. Interpolators still set to this animation
    // hold pointers into it and need another one before they are used again.
    RwFree(animation);
    return 1;
}

// The first frame that links back to frame 0 is node 0's second key. As each node's first key
// comes before it, its index is the node count: with three nodes it is frame 3. Fewer than two
// frames, or no such link, gives 0.
int32_t RtAnimAnimationGetNumNodes(const RtAnimAnimation* animation)
{
    if (animation == nullptr || animation->numFrames < 2)
        return 0;
    const int32_t stride = animation->interpInfo->animKeyFrameSize;
    void* first = animation->pFrames;
    for (int32_t i = 1; i < animation->numFrames; ++i)
        if (rtanim_detail::header(rtanim_detail::keyFrameAt(animation, i, stride))->prevFrame == first)
            return i;
    return 0;
}

RtAnimAnimation* RtAnimAnimationStreamRead(RwStream* stream)
{
    using namespace rtanim_detail;
    int32_t ints[4];
    float duration = 0;
    // The fixed part is 20 bytes: version, type, frame count and flags as integers, then the
    // duration. The write function must keep the same order.
    if (RwStreamReadInt32(stream, ints, sizeof(ints)) == nullptr ||
        RwStreamReadReal(stream, &duration, sizeof(duration)) == nullptr)
        return nullptr;
    if (ints[0] != rtANIMSTREAMCURRENTVERSION)
        return nullptr;
    RtAnimInterpolatorInfo* info = RtAnimGetInterpolatorInfo(ints[1]);
    const int32_t count = ints[2];
    if (info == nullptr || info->keyFrameStreamReadCB == nullptr || count < 0)
        return nullptr;
    // Looping divides by the duration, so an animation with keys needs a finite, positive one. An
    // empty animation may carry any value.
    if (count != 0 && !(std::isfinite(duration) && duration > 0.0f))
        return nullptr;
    if (!countFitsStream(stream, info, count))
        return nullptr;
    RtAnimAnimation* animation = RtAnimAnimationCreate(ints[1], count, ints[3], duration);
    if (animation == nullptr)
        return nullptr;
    if (info->keyFrameStreamReadCB(stream, animation) == nullptr) {
        RtAnimAnimationDestroy(animation);
        return nullptr;
    }
    return animation;
}

int32_t RtAnimAnimationStreamGetSize(const RtAnimAnimation* animation)
{
    // Key frames, the 20 fixed bytes and the chunk header. The length written into that header
    // leaves out the header itself.
    return animation->interpInfo->keyFrameStreamGetSizeCB(animation) + 20 + int32_t(rwCHUNKHEADERSIZE);
}

int32_t RtAnimAnimationStreamWrite(const RtAnimAnimation* animation, RwStream* stream)
{
    const RtAnimInterpolatorInfo* info = animation->interpInfo;
    const int32_t length = info->keyFrameStreamGetSizeCB(animation) + 20;
    if (_rwStreamWriteVersionedChunkHeader(stream, rwID_ANIMANIMATION, uint32_t(length), 0x37002, 0x65) == nullptr)
        return 0;
    const int32_t ints[4] = {rtANIMSTREAMCURRENTVERSION, info->typeID, animation->numFrames, animation->flags};
    if (RwStreamWriteInt32(stream, ints, sizeof(ints)) == nullptr ||
        RwStreamWriteReal(stream, &animation->duration, sizeof(float)) == nullptr)
        return 0;
    return info->keyFrameStreamWriteCB(animation, stream);
}

// Reserves every slot at the largest size the interpolator may need, so later scheme changes need
// no new memory. Both factors are checked for sign first, and the total must fit 32 bits.
RtAnimInterpolator* RtAnimInterpolatorCreate(int32_t numNodes, int32_t maxInterpKeyFrameSize)
{
    if (numNodes < 0 || maxInterpKeyFrameSize < 0)
        return nullptr;
    const uint64_t total =
        rtanim_detail::interpolatorHeaderSize() + uint64_t(uint32_t(numNodes)) * uint32_t(maxInterpKeyFrameSize);
    if (total > std::numeric_limits<uint32_t>::max())
        return nullptr;
    auto* anim = static_cast<RtAnimInterpolator*>(RwMalloc(size_t(total), rtANIMMEMORYHINT));
    if (anim == nullptr)
        return nullptr;
    std::memset(anim, 0, size_t(total));
    anim->maxInterpKeyFrameSize = maxInterpKeyFrameSize;
    anim->currentInterpKeyFrameSize = maxInterpKeyFrameSize;
    // No scheme has been adopted yet, so there is no valid key stride.
    anim->currentAnimKeyFrameSize = -1;
    anim->numNodes = numNodes;
    // Lies before the starting time of 0, so the time callback can't fire until a real time is
    // set.
    anim->animCallBackTime = -1.0f;
    return anim;
}

void RtAnimInterpolatorDestroy(RtAnimInterpolator* anim)
{
    if (anim != nullptr)
        RwFree(anim);
}

int32_t RtAnimInterpolatorSetKeyFrameCallBacks(RtAnimInterpolator* anim, int32_t keyFrameTypeID)
{
    const RtAnimInterpolatorInfo* info = RtAnimGetInterpolatorInfo(keyFrameTypeID);
    // A scheme with larger slots than were reserved would write past the end of the block.
    if (anim == nullptr || info == nullptr || info->interpKeyFrameSize > anim->maxInterpKeyFrameSize)
        return 0;
    rtanim_detail::adoptScheme(anim, info);
    return 1;
}

int32_t RtAnimInterpolatorSetCurrentAnim(RtAnimInterpolator* animI, RtAnimAnimation* anim)
{
    using namespace rtanim_detail;
    // Each node needs two keys for its slot to be filled. The product is taken in 64 bits so a
    // large node count can't wrap.
    if (animI == nullptr || anim == nullptr || anim->interpInfo->interpKeyFrameSize > animI->maxInterpKeyFrameSize ||
        int64_t{anim->numFrames} < 2 * int64_t{animI->numNodes})
        return 0;
    animI->pCurrentAnim = anim;
    animI->currentTime = 0.0f;
    // Must precede the rewind, which steps by the key size set here, and the interpolation, which
    // uses the new callback and slot size.
    adoptScheme(animI, anim->interpInfo);
    rewind(animI);
    interpolateAll(animI);
    return 1;
}

int32_t RtAnimInterpolatorAddAnimTime(RtAnimInterpolator* anim, float deltaTime)
{
    using namespace rtanim_detail;
    if (anim == nullptr || !std::isfinite(deltaTime) || anim->pCurrentAnim == nullptr ||
        !std::isfinite(anim->currentTime) || !std::isfinite(anim->currentTime + deltaTime))
        return 0;
    if (deltaTime == 0.0f)
        return 1;
    // Going back is handed over with the sign turned. The other function calls back here only with
    // a positive step, so the two can't call each other without end.
    if (deltaTime < 0.0f)
        return RtAnimInterpolatorSubAnimTime(anim, -deltaTime);

    const float oldTime = anim->currentTime;
    // Fires when the callback time lies after the old time and up to and including the new one.
    // Going from 1.0 to 1.5 fires a callback set at 1.5, and the next step from 1.5 doesn't fire
    // it again. It runs before currentTime moves, and a null result removes it.
    if (anim->pAnimCallBack != nullptr && oldTime < anim->animCallBackTime &&
        anim->animCallBackTime <= oldTime + deltaTime) {
        if (anim->pAnimCallBack(anim, anim->pAnimCallBackData) == nullptr)
            anim->pAnimCallBack = nullptr;
    }
    anim->currentTime += deltaTime;

    const float duration = anim->pCurrentAnim->duration;
    if (anim->currentTime > duration) {
        if (std::isfinite(duration) && duration > 0.0f) {
            // With a duration of 2, time 2.5 wraps to 0.5. An exact multiple such as 4 would wrap
            // to 0 and is set to 2 instead, which shows the end of the animation, not its start.
            anim->currentTime = std::fmod(anim->currentTime, duration);
            if (anim->currentTime <= 0.0f)
                anim->currentTime = duration;
        } else {
            anim->currentTime = 0.0f;
        }
        // After a wrap the slots point at late keys, so they go back to the opening ones and the
        // call below feeds them forward again.
        rewind(anim);
        if (anim->pAnimLoopCallBack != nullptr && anim->pAnimLoopCallBack(anim, anim->pAnimLoopCallBackData) == nullptr)
            anim->pAnimLoopCallBack = nullptr;
    }
    consumeKeyFrames(anim);
    interpolateAll(anim);
    return 1;
}

// Keys are only fed forwards, so stepping back works out the target time, rewinds and plays
// forward from 0. That replay can fire the time callback again if its time lies on the way.
int32_t RtAnimInterpolatorSubAnimTime(RtAnimInterpolator* anim, float time)
{
    using namespace rtanim_detail;
    if (anim == nullptr || !std::isfinite(time) || anim->pCurrentAnim == nullptr || !std::isfinite(anim->currentTime))
        return 0;
    float target = anim->currentTime - time;
    const float duration = anim->pCurrentAnim->duration;
    if (std::isfinite(duration) && duration > 0.0f) {
        if (target < 0.0f) {
            // Wraps a time before the start to the end of the animation: at 0.5 with a duration of
            // 2, going back 1 gives -0.5 and then 1.5.
            target = std::fmod(target, duration);
            if (target < 0.0f)
                target += duration;
        }
    } else {
        target = 0.0f;
    }
    anim->currentTime = 0.0f;
    rewind(anim);
    if (target > 0.0f)
        return RtAnimInterpolatorAddAnimTime(anim, target);
    interpolateAll(anim);
    return 1;
}

// Rewinds and plays forward to the given time, wrapping past the end as a normal step does. Zero,
// negative or not-a-number times give the opening pose.
int32_t RtAnimInterpolatorSetCurrentTime(RtAnimInterpolator* anim, float time)
{
    using namespace rtanim_detail;
    if (anim == nullptr || anim->pCurrentAnim == nullptr)
        return 0;
    anim->currentTime = 0.0f;
    rewind(anim);
    if (time > 0.0f)
        return RtAnimInterpolatorAddAnimTime(anim, time);
    interpolateAll(anim);
    return 1;
}

int32_t RtAnimInterpolatorBlend(RtAnimInterpolator* outAnim, RtAnimInterpolator* inAnim1, RtAnimInterpolator* inAnim2,
                                float alpha)
{
    // The output sets how many nodes are blended, so both inputs need at least that many. The
    // first input's callback handles every slot, so the second should hold slots of the same
    // scheme.
    if (outAnim == nullptr || inAnim1 == nullptr || inAnim2 == nullptr || inAnim1->keyFrameBlendCB == nullptr ||
        inAnim1->numNodes < outAnim->numNodes || inAnim2->numNodes < outAnim->numNodes ||
        inAnim1->currentInterpKeyFrameSize > outAnim->maxInterpKeyFrameSize)
        return 0;
    // Comes before the loop because the address of each output slot depends on the slot size
    // adopted here.
    rtanim_detail::adoptFunctions(outAnim, inAnim1);
    for (int32_t i = 0; i < outAnim->numNodes; ++i)
        inAnim1->keyFrameBlendCB(rtANIMGETINTERPFRAME(outAnim, i), rtANIMGETINTERPFRAME(inAnim1, i),
                                 rtANIMGETINTERPFRAME(inAnim2, i), alpha);
    return 1;
}

int32_t RtAnimInterpolatorCopy(RtAnimInterpolator* outAnim, RtAnimInterpolator* inAnim)
{
    if (outAnim == nullptr || inAnim == nullptr || inAnim->currentInterpKeyFrameSize > outAnim->maxInterpKeyFrameSize)
        return 0;
    rtanim_detail::adoptFunctions(outAnim, inAnim);
    // Copies the smaller node count: from 15 nodes into 20, the last five slots aren't written.
    const int32_t nodes = outAnim->numNodes < inAnim->numNodes ? outAnim->numNodes : inAnim->numNodes;
    // Slots are copied whole, including their pointers to key frames, which still lead into the
    // source's animation. The target's own animation and time stay as they were.
    for (int32_t i = 0; i < nodes; ++i)
        std::memcpy(rtANIMGETINTERPFRAME(outAnim, i), rtANIMGETINTERPFRAME(inAnim, i),
                    size_t(inAnim->currentInterpKeyFrameSize));
    return 1;
}

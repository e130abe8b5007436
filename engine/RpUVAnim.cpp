// UV animation schemes, their key-frame stream data, the UV dictionary
// schema and the material extension with its chunk of animation names.
#include "engine/RpUVAnim.h"

#include <cmath>
#include <cstring>

#include "engine/RpMatFX.h"
#include "engine/RpMaterial.h"
#include "engine/RwEngine.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

// Plays animated texture-coordinate transforms on materials. Attaching registers two key-frame
// schemes, a dictionary schema and a material extension that holds interpolators in slots and one
// matrix per driven UV channel. Reading a material resolves animation names through the current
// dictionary, so that dictionary must be current beforehand. In use, time is set or advanced on
// the interpolators, then a separate update step turns their frames into channel matrices and
// hands these to the material effects. Animations are shared by reference count between
// dictionaries and material slots, while interpolators and matrices belong to a single material.
const RwV3d rpUVAnimPivot{-0.5f, -0.5f, 0};
const RwV3d rpUVAnimInvPivot{0.5f, 0.5f, 0};

namespace rpuvanim_detail {
// Byte offset of the extension inside a material, set by RpUVAnimPluginAttach. extensionOf adds it
// without checking, so registration must have succeeded before a material is passed to it.
RwPluginOffset materialOffset;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr uint32_t kHint = 0x30135;

// Serves const and non-const callers alike by casting const away, so a caller holding a const
// material must itself avoid writing through the result.
RpUVAnimMaterialExtension* extensionOf(const void* material)
{
    return reinterpret_cast<RpUVAnimMaterialExtension*>(const_cast<char*>(static_cast<const char*>(material)) +
                                                        materialOffset);
}

// Brings an angle difference in radians into -pi to pi so that blending takes the shorter way
// round. For example, 4.0 becomes 4.0 - 6.2831855 = -2.2831855.
float wrapAngle(float difference)
{
    // Limits the loops to about fifty turns. Larger values, infinities and NaN fail this test and
    // come back unchanged; an infinity would otherwise never leave the loop.
    if (std::fabs(difference) < 314.15927f) {
        while (difference > kPi)
            difference -= kTwoPi;
        while (difference < -kPi)
            difference += kTwoPi;
    }
    return difference;
}

void lerpValues(float* out, const float* a, const float* b, float t, bool angleFirst)
{
    // Built in a local array so that out may be the same frame as a or b.
    float result[6];
    for (int i = 0; i < 6; ++i) {
        const float difference = (angleFirst && i == 0) ? wrapAngle(b[i] - a[i]) : b[i] - a[i];
        result[i] = a[i] + difference * t;
    }
    std::memcpy(out, result, sizeof(result));
}

// Position of time between two keys: keys at 2 and 4 with time 3 give 0.5. Nothing is clamped, so
// a time outside the pair extrapolates. Keys at equal times give 0, which selects the first key
// and avoids dividing by zero.
float fraction(const RpUVAnimKeyFrame* a, const RpUVAnimKeyFrame* b, float time)
{
    return a->time == b->time ? 0.0f : (time - a->time) / (b->time - a->time);
}

// Both schemes share frame sizes, custom data and stream callbacks because their keys have the
// same layout; only the meaning of the six values, and so the maths callbacks, differ. An id other
// than the linear one gets the parametric callbacks.
RtAnimInterpolatorInfo schemeInfo(int32_t id)
{
    const bool linear = id == rpUVANIMLINEARKEYFRAMETYPEID;
    RtAnimInterpolatorInfo info{};
    info.typeID = id;
    info.interpKeyFrameSize = sizeof(RpUVAnimInterpFrame);
    info.animKeyFrameSize = sizeof(RpUVAnimKeyFrame);
    info.keyFrameApplyCB = linear ? RpUVAnimLinearKeyFrameApply : RpUVAnimParamKeyFrameApply;
    info.keyFrameBlendCB = linear ? RpUVAnimLinearKeyFrameBlend : RpUVAnimParamKeyFrameBlend;
    info.keyFrameInterpolateCB = linear ? RpUVAnimLinearKeyFrameInterpolate : RpUVAnimParamKeyFrameInterpolate;
    info.keyFrameAddCB = linear ? RpUVAnimLinearKeyFrameAdd : RpUVAnimParamKeyFrameAdd;
    info.keyFrameMulRecipCB = linear ? RpUVAnimLinearKeyFrameMulRecip : RpUVAnimParamKeyFrameMulRecip;
    info.keyFrameStreamReadCB = RpUVAnimKeyFrameStreamRead;
    info.keyFrameStreamWriteCB = RpUVAnimKeyFrameStreamWrite;
    info.keyFrameStreamGetSizeCB = RpUVAnimKeyFrameStreamGetSize;
    info.customDataSize = sizeof(RpUVAnimCustomData);
    return info;
}

// A null return reports failure to the engine. Both schemes must be registered before an animation
// of either type can be created or read.
void* openModule(void* instance, int32_t, int32_t)
{
    if (RtDictSchemaInit(&_rpUVAnimDictSchema) == nullptr)
        return nullptr;
    const RtAnimInterpolatorInfo linear = schemeInfo(rpUVANIMLINEARKEYFRAMETYPEID);
    const RtAnimInterpolatorInfo param = schemeInfo(rpUVANIMPARAMKEYFRAMETYPEID);
    if (!RtAnimRegisterInterpolationScheme(&linear) || !RtAnimRegisterInterpolationScheme(&param))
        return nullptr;
    return instance;
}
void* closeModule(void* instance, int32_t, int32_t)
{
    RtDictSchemaDestruct(&_rpUVAnimDictSchema);
    return instance;
}

// Dictionary entries are the animations themselves, so a dictionary's references and those of
// material slots go through the same counter.
void* dictAddRef(void* entry)
{
    return RpUVAnimAddRef(static_cast<RtAnimAnimation*>(entry));
}
int32_t dictDestroy(void* entry)
{
    return RpUVAnimDestroy(static_cast<RtAnimAnimation*>(entry));
}
// Returns null for an animation that is not of a UV scheme, since it carries no UV custom data to
// take a name from.
const char* dictName(void* entry)
{
    RpUVAnimCustomData* data = RpUVAnimGetCustomData(static_cast<RtAnimAnimation*>(entry));
    return data != nullptr ? data->name : nullptr;
}
void* dictRead(RwStream* stream)
{
    // The type is known only once the animation has been read, so an unsuitable one is read in
    // full and then discarded.
    RtAnimAnimation* animation = RtAnimAnimationStreamRead(stream);
    if (animation != nullptr && RpUVAnimGetCustomData(animation) == nullptr) {
        RtAnimAnimationDestroy(animation); // a bone animation has no place in a UV dictionary
        return nullptr;
    }
    return animation;
}

// True when a node of an animation in some slot is mapped to this channel. Empty slots and
// animations without UV data count for nothing.
bool needsChannel(const RpUVAnimMaterialExtension* ext, uint32_t channel)
{
    for (RtAnimInterpolator* interp : ext->interp) {
        if (interp == nullptr || interp->pCurrentAnim == nullptr)
            continue;
        const RpUVAnimCustomData* data = RpUVAnimGetCustomData(interp->pCurrentAnim);
        if (data == nullptr)
            continue;
        // Keeps n within rpUVANIMMAXSLOT when indexing the channel map, even if an animation has
        // more nodes.
        const int32_t nodes = interp->numNodes < rpUVANIMMAXSLOT ? interp->numNodes : rpUVANIMMAXSLOT;
        for (int32_t n = 0; n < nodes; ++n)
            if (data->nodeToUVChannelMap[n] == channel)
                return true;
    }
    return false;
}

// Makes a matrix exist exactly for those channels that a node drives. Call it after changing
// slots, because clearSlot and interpolatorFor leave the matrices alone and
// RpMaterialUVAnimApplyUpdate skips channels without one. On failure, matrices already created
// stay in the extension, where destruct releases them.
bool makeMatricesConsistent(RpUVAnimMaterialExtension* ext)
{
    for (uint32_t c = 0; c < uint32_t(rpUVANIMNUMCHANNELS); ++c) {
        const bool needed = needsChannel(ext, c);
        if (needed && ext->uv[c] == nullptr) {
            ext->uv[c] = RwMatrixCreate();
            if (ext->uv[c] == nullptr)
                return false;
        } else if (!needed && ext->uv[c] != nullptr) {
            RwMatrixDestroy(ext->uv[c]);
            ext->uv[c] = nullptr;
        }
    }
    return true;
}

// Empties a slot and gives up its one animation reference; the animation survives if a dictionary
// or another slot still holds it.
void clearSlot(RpUVAnimMaterialExtension* ext, int32_t slot)
{
    RtAnimInterpolator*& interp = ext->interp[slot];
    if (interp == nullptr)
        return;
    // The animation pointer is reached through the interpolator, so the reference has to be
    // released before the interpolator is destroyed.
    if (interp->pCurrentAnim != nullptr)
        RpUVAnimDestroy(interp->pCurrentAnim);
    RtAnimInterpolatorDestroy(interp);
    interp = nullptr;
}

// Takes no reference on the animation. The caller must supply the one that the slot will own, and
// still has to deal with it when this returns null.
RtAnimInterpolator* interpolatorFor(RtAnimAnimation* animation)
{
    RtAnimInterpolator* interp =
        RtAnimInterpolatorCreate(RtAnimAnimationGetNumNodes(animation), animation->interpInfo->interpKeyFrameSize);
    if (interp == nullptr)
        return nullptr;
    if (!RtAnimInterpolatorSetCurrentAnim(interp, animation)) {
        RtAnimInterpolatorDestroy(interp);
        return nullptr;
    }
    return interp;
}

// An identity animation of the given name, standing in for one the current dictionary lacks.
RtAnimAnimation* placeholder(const char* name)
{
    RtAnimAnimation* animation = RtAnimAnimationCreate(rpUVANIMLINEARKEYFRAMETYPEID, 2, 0, 1.0f);
    if (animation == nullptr)
        return nullptr;
    RpUVAnimCustomData* data = RpUVAnimGetCustomData(animation);
    // Copies the full rpUVANIMNAMELENGTH bytes, so name must point to a buffer of that size, not
    // just a short string. Keeping the name means streamWrite puts the same name out again.
    std::memcpy(data->name, name, rpUVANIMNAMELENGTH);
    // This single reference passes to the caller, which is why streamRead does not add another for
    // a placeholder.
    data->refCount = 1;
    auto* keys = static_cast<RpUVAnimKeyFrame*>(animation->pFrames);
    // Two equal keys at times 0 and 1 give the animation a duration while every interpolated frame
    // stays the identity. The second links back to the first as its predecessor.
    keys[0] = {nullptr, 0.0f, {1, 0, 0, 1, 0, 0}};
    keys[1] = {&keys[0], 1.0f, {1, 0, 0, 1, 0, 0}};
    return animation;
}

// The zero fill matters because clearSlot, destruct and makeMatricesConsistent take a non-null
// pointer as something the material owns.
void* construct(void* material, int32_t, int32_t)
{
    std::memset(extensionOf(material), 0, sizeof(RpUVAnimMaterialExtension));
    return material;
}
void* destruct(void* material, int32_t, int32_t)
{
    RpUVAnimMaterialExtension* ext = extensionOf(material);
    for (RwMatrix*& m : ext->uv) {
        if (m != nullptr)
            RwMatrixDestroy(m);
        m = nullptr;
    }
    for (int32_t i = 0; i < rpUVANIMMAXSLOT; ++i)
        clearSlot(ext, i);
    return material;
}
// Gives the copy its own interpolators and matrices but shares the animations, adding a reference
// for each.
void* copy(void* dst, const void* src, int32_t, int32_t)
{
    const RpUVAnimMaterialExtension* from = extensionOf(src);
    RpUVAnimMaterialExtension* to = extensionOf(dst);
    // Overwrites the pointers without releasing them, so the destination must not own slots or
    // matrices at this point.
    std::memset(to, 0, sizeof(RpUVAnimMaterialExtension));
    for (int32_t i = 0; i < rpUVANIMMAXSLOT; ++i) {
        RtAnimInterpolator* source = from->interp[i];
        if (source == nullptr || source->pCurrentAnim == nullptr)
            continue;
        RtAnimInterpolator* interp = interpolatorFor(source->pCurrentAnim);
        if (interp == nullptr)
            return nullptr;
        // The copy plays the same animation, so the source's time and next-frame pointer are valid
        // for it as well, and it carries on from the same moment.
        RtAnimInterpolatorCopy(interp, source);
        interp->currentTime = source->currentTime;
        interp->pNextFrame = source->pNextFrame;
        // Added only once the interpolator exists, so the failure return above leaves the count
        // untouched.
        RpUVAnimAddRef(source->pCurrentAnim);
        to->interp[i] = interp;
    }
    return makeMatricesConsistent(to) ? dst : nullptr;
}

// Reads a struct chunk holding a 32-bit slot mask, then one fixed-length name for each set bit in
// rising slot order. A mask of 5, for instance, is followed by names for slots 0 and 2.
RwStream* streamRead(RwStream* stream, int32_t, void* material, int32_t, int32_t)
{
    uint32_t length = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, nullptr))
        return nullptr;
    uint32_t mask = 0;
    if (length < 4 || RwStreamReadInt32(stream, reinterpret_cast<int32_t*>(&mask), 4) == nullptr)
        return nullptr;
    uint32_t consumed = 4;
    RpUVAnimMaterialExtension* ext = extensionOf(material);
    for (int32_t i = 0; i < rpUVANIMMAXSLOT; ++i) {
        if ((mask & (1u << i)) == 0)
            continue;
        char name[rpUVANIMNAMELENGTH];
        // Checked against the chunk length first, so a mask with more bits than names fails here
        // instead of reading into the next chunk.
        if (consumed + rpUVANIMNAMELENGTH > length ||
            RwStreamRead(stream, name, rpUVANIMNAMELENGTH) != rpUVANIMNAMELENGTH)
            return nullptr;
        consumed += rpUVANIMNAMELENGTH;
        // The bytes come straight from the stream, so termination is forced before the name is
        // used as a string.
        name[rpUVANIMNAMELENGTH - 1] = '\0';
        auto* animation =
            static_cast<RtAnimAnimation*>(RtDictFindNamedEntry(RtDictSchemaGetCurrentDict(&_rpUVAnimDictSchema), name));
        // Either branch leaves exactly one reference for the slot: a dictionary hit gains one,
        // while a placeholder is created with one.
        if (animation != nullptr)
            RpUVAnimAddRef(animation);
        else
            animation = placeholder(name);
        if (animation == nullptr)
            return nullptr;
        // A slot that is already filled is released first, so its interpolator and reference are
        // not lost.
        clearSlot(ext, i);
        ext->interp[i] = interpolatorFor(animation);
        if (ext->interp[i] == nullptr) {
            // The slot never took over the reference, so it is given back here.
            RpUVAnimDestroy(animation);
            return nullptr;
        }
    }
    // Moves past trailing data so that the stream ends up at the end of the chunk, whatever its
    // length.
    if (consumed < length && RwStreamSkip(stream, length - consumed) == nullptr)
        return nullptr;
    return makeMatricesConsistent(ext) ? stream : nullptr;
}

// Slots 0 and 2 filled give a mask of 1 + 4 = 5 and a count of 2. streamSize and streamWrite both
// rely on this, which keeps the announced size in step with what is written.
int32_t filledSlots(const RpUVAnimMaterialExtension* ext, uint32_t* mask)
{
    int32_t count = 0;
    *mask = 0;
    for (int32_t i = 0; i < rpUVANIMMAXSLOT; ++i)
        if (ext->interp[i] != nullptr) {
            *mask |= 1u << i;
            ++count;
        }
    return count;
}

int32_t streamSize(const void* material, int32_t, int32_t)
{
    uint32_t mask;
    const int32_t n = filledSlots(extensionOf(material), &mask);
    // A 12-byte chunk header and the 4-byte mask make 16, plus 32 for each name; two slots give
    // 80. The 32 has to match rpUVANIMNAMELENGTH, which the write loop uses. With no filled slots
    // the size is 0.
    return n == 0 ? 0 : 16 + 32 * n;
}

RwStream* streamWrite(RwStream* stream, int32_t, const void* material, int32_t, int32_t)
{
    const RpUVAnimMaterialExtension* ext = extensionOf(material);
    uint32_t mask;
    const int32_t n = filledSlots(ext, &mask);
    // The length in the header leaves out the header itself, hence 4 here against 16 in
    // streamSize.
    if (RwStreamWriteChunkHeader(stream, rwID_STRUCT, uint32_t(4 + 32 * n)) == nullptr ||
        RwStreamWriteInt32(stream, reinterpret_cast<const int32_t*>(&mask), 4) == nullptr)
        return nullptr;
    for (int32_t i = 0; i < rpUVANIMMAXSLOT; ++i) {
        if (ext->interp[i] == nullptr)
            continue;
        // Zero-filled so that a slot without a usable animation still writes a full-length name,
        // as its mask bit promises one.
        char name[rpUVANIMNAMELENGTH] = {};
        const RtAnimAnimation* animation = ext->interp[i]->pCurrentAnim;
        if (const RpUVAnimCustomData* data = animation ? RpUVAnimGetCustomData(animation) : nullptr)
            std::memcpy(name, data->name, rpUVANIMNAMELENGTH);
        if (RwStreamWrite(stream, name, rpUVANIMNAMELENGTH) == nullptr)
            return nullptr;
    }
    return stream;
}

// Spreads six values over a matrix as two rows of a 2D transform and a translation: u' = u * uv[0]
// + v * uv[2] + uv[4], and v' likewise with uv[1], uv[3] and uv[5].
void setRows(RwMatrix* m, const float* uv)
{
    rwMatrixSetIdentity(m);
    m->right = {uv[0], uv[1], 0};
    m->up = {uv[2], uv[3], 0};
    m->at = {0, 0, 0};
    m->pos = {uv[4], uv[5], 0};
    // Clears the flags left by the identity setup, since the matrix no longer is an identity and
    // must not be treated as one in later multiplications.
    m->flags = 0;
}
} // namespace rpuvanim_detail

// Connects the generic dictionary code to UV animations: the callbacks receive entries as untyped
// pointers and cast them to RtAnimAnimation.
RtDictSchema _rpUVAnimDictSchema = {"UVAnim",
                                    0x2B,
                                    0x1B,
                                    0x36000,
                                    nullptr,
                                    nullptr,
                                    rpuvanim_detail::dictAddRef,
                                    rpuvanim_detail::dictDestroy,
                                    rpuvanim_detail::dictName,
                                    nullptr,
                                    rpuvanim_detail::dictRead,
                                    nullptr,
                                    nullptr};

// Returns 0 as soon as one registration fails. The stream callbacks come last because they belong
// to the material plugin registered just before them.
int32_t RpUVAnimPluginAttach()
{
    using namespace rpuvanim_detail;
    if (RwEngineRegisterPlugin(0, rwID_UVANIMPLUGIN, openModule, closeModule) < 0)
        return 0;
    materialOffset =
        RpMaterialRegisterPlugin(sizeof(RpUVAnimMaterialExtension), rwID_UVANIMPLUGIN, construct, destruct, copy);
    if (materialOffset < 0)
        return 0;
    return RpMaterialRegisterPluginStream(rwID_UVANIMPLUGIN, streamRead, streamWrite, streamSize) >= 0;
}

RpUVAnimMaterialExtension* _rpUVAnimMaterialExtension(const RpMaterial* material)
{
    return rpuvanim_detail::extensionOf(material);
}

// Checks the scheme before casting, because custom data of another animation type has a different
// meaning. Callers use the null result to recognise non-UV animations; the animation and its
// interpInfo must not be null.
RpUVAnimCustomData* RpUVAnimGetCustomData(const RtAnimAnimation* animation)
{
    if (animation->interpInfo->typeID != rpUVANIMLINEARKEYFRAMETYPEID &&
        animation->interpInfo->typeID != rpUVANIMPARAMKEYFRAMETYPEID)
        return nullptr;
    return static_cast<RpUVAnimCustomData*>(animation->customData);
}

RtAnimAnimation* RpUVAnimAddRef(RtAnimAnimation* animation)
{
    if (RpUVAnimCustomData* data = RpUVAnimGetCustomData(animation))
        ++data->refCount;
    return animation;
}

// Drops one reference and frees the animation with the last: a count of 2 needs two calls. An
// animation without UV data has no count and is destroyed at once. The result is 1 in either case.
int32_t RpUVAnimDestroy(RtAnimAnimation* animation)
{
    RpUVAnimCustomData* data = RpUVAnimGetCustomData(animation);
    if (data == nullptr || --data->refCount <= 0)
        RtAnimAnimationDestroy(animation);
    return 1;
}

// Tells whether a slot is filled, which includes slots playing a placeholder. A null material or a
// failed registration gives 0.
int32_t RpMaterialUVAnimExists(const RpMaterial* material)
{
    if (rpuvanim_detail::materialOffset < 0 || material == nullptr)
        return 0;
    for (RtAnimInterpolator* interp : rpuvanim_detail::extensionOf(material)->interp)
        if (interp != nullptr)
            return 1;
    return 0;
}

// Moves every slot to the same absolute time. The matrices do not change until
// RpMaterialUVAnimApplyUpdate is called.
RpMaterial* RpMaterialUVAnimSetCurrentTime(RpMaterial* material, float time)
{
    for (RtAnimInterpolator* interp : rpuvanim_detail::extensionOf(material)->interp)
        if (interp != nullptr)
            RtAnimInterpolatorSetCurrentTime(interp, time);
    return material;
}

// Advances each slot from its own current time, so slots that differ keep their difference.
// RpMaterialUVAnimApplyUpdate must follow here too.
RpMaterial* RpMaterialUVAnimAddAnimTime(RpMaterial* material, float deltaTime)
{
    for (RtAnimInterpolator* interp : rpuvanim_detail::extensionOf(material)->interp)
        if (interp != nullptr)
            RtAnimInterpolatorAddAnimTime(interp, deltaTime);
    return material;
}

RpMaterial* RpMaterialUVAnimApplyUpdate(RpMaterial* material)
{
    RpUVAnimMaterialExtension* ext = rpuvanim_detail::extensionOf(material);
    // Each update starts again from identity; without this the transforms would pile up from one
    // call to the next.
    for (RwMatrix* m : ext->uv)
        if (m != nullptr)
            rwMatrixSetIdentity(m);
    for (RtAnimInterpolator* interp : ext->interp) {
        if (interp == nullptr || interp->pCurrentAnim == nullptr || interp->keyFrameApplyCB == nullptr)
            continue;
        const RpUVAnimCustomData* data = RpUVAnimGetCustomData(interp->pCurrentAnim);
        if (data == nullptr)
            continue;
        const int32_t nodes = interp->numNodes < rpUVANIMMAXSLOT ? interp->numNodes : rpUVANIMMAXSLOT;
        for (int32_t n = 0; n < nodes; ++n) {
            const uint32_t channel = data->nodeToUVChannelMap[n];
            // Skips nodes mapped outside the channel range, and channels for which no matrix was
            // made.
            if (channel >= uint32_t(rpUVANIMNUMCHANNELS) || ext->uv[channel] == nullptr)
                continue;
            RwMatrix local;
            interp->keyFrameApplyCB(&local, rtANIMGETINTERPFRAME(interp, n));
            // Several nodes or slots may drive one channel, and their transforms are combined.
            // Pre-concatenation puts each new one in front, so the last one processed acts on the
            // coordinates first.
            RwMatrixTransform(ext->uv[channel], &local, CombinePreConcat);
        }
    }
    // A channel that no node drives is passed as null.
    RpMatFXMaterialSetUVTransformMatrices(material, ext->uv[0], ext->uv[1]);
    return material;
}

void RpUVAnimLinearKeyFrameApply(void* matrix, void* voidIFrame)
{
    rpuvanim_detail::setRows(static_cast<RwMatrix*>(matrix), static_cast<RpUVAnimInterpFrame*>(voidIFrame)->uv);
}

// Builds the matrix from an angle in radians, two scales, a skew and a translation. The rotation
// comes after the rest, so it turns the translation too.
void RpUVAnimParamKeyFrameApply(void* matrix, void* voidIFrame)
{
    auto* m = static_cast<RwMatrix*>(matrix);
    const float* p = static_cast<RpUVAnimInterpFrame*>(voidIFrame)->uv;
    // Reorders the values for setRows: p[1] and p[2] are the scales, p[3] the skew added to v in
    // proportion to u, and p[4] and p[5] the translation.
    const float rows[6] = {p[1], p[3], 0, p[2], p[4], p[5]};
    rpuvanim_detail::setRows(m, rows);
    const RwV3d zAxis{0, 0, 1};
    // Shifting by -0.5, rotating and shifting back turns the texture about its centre instead of
    // its corner. With half a turn and no other change, (0, 0) goes to (-0.5, -0.5), then (0.5,
    // 0.5), and ends at (1, 1).
    RwMatrixTranslate(m, &rpUVAnimPivot, CombinePostConcat);
    // RwMatrixRotate expects degrees, while the key stores radians.
    RwMatrixRotate(m, &zAxis, p[0] * 180.0f / rpuvanim_detail::kPi, CombinePostConcat);
    RwMatrixTranslate(m, &rpUVAnimInvPivot, CombinePostConcat);
}

// The inputs are key frames, which carry times, while the output is an interpolator frame. The six
// matrix elements are blended one by one, with no angle handling.
void RpUVAnimLinearKeyFrameInterpolate(void* voidOut, void* voidIn1, void* voidIn2, float time, void*)
{
    auto* a = static_cast<RpUVAnimKeyFrame*>(voidIn1);
    auto* b = static_cast<RpUVAnimKeyFrame*>(voidIn2);
    rpuvanim_detail::lerpValues(static_cast<RpUVAnimInterpFrame*>(voidOut)->uv, a->uv, b->uv,
                                rpuvanim_detail::fraction(a, b, time), false);
}

// Differs from the linear form in treating the first value as an angle, so the rotation takes the
// shorter way between keys.
void RpUVAnimParamKeyFrameInterpolate(void* voidOut, void* voidIn1, void* voidIn2, float time, void*)
{
    auto* a = static_cast<RpUVAnimKeyFrame*>(voidIn1);
    auto* b = static_cast<RpUVAnimKeyFrame*>(voidIn2);
    rpuvanim_detail::lerpValues(static_cast<RpUVAnimInterpFrame*>(voidOut)->uv, a->uv, b->uv,
                                rpuvanim_detail::fraction(a, b, time), true);
}

// Unlike interpolation, both inputs are interpolator frames and alpha is used as it stands: 0
// gives the first input and 1 the second.
void RpUVAnimLinearKeyFrameBlend(void* voidOut, void* voidIn1, void* voidIn2, float alpha)
{
    rpuvanim_detail::lerpValues(static_cast<RpUVAnimInterpFrame*>(voidOut)->uv,
                                static_cast<RpUVAnimInterpFrame*>(voidIn1)->uv,
                                static_cast<RpUVAnimInterpFrame*>(voidIn2)->uv, alpha, false);
}

void RpUVAnimParamKeyFrameBlend(void* voidOut, void* voidIn1, void* voidIn2, float alpha)
{
    rpuvanim_detail::lerpValues(static_cast<RpUVAnimInterpFrame*>(voidOut)->uv,
                                static_cast<RpUVAnimInterpFrame*>(voidIn1)->uv,
                                static_cast<RpUVAnimInterpFrame*>(voidIn2)->uv, alpha, true);
}

// Adding means composing here: the result applies a first and then b, so the order of inputs
// matters. If a moves u by 0.25 and b doubles it, the new offset is 0.25 * 2 = 0.5.
void RpUVAnimLinearKeyFrameAdd(void* voidOut, void* voidIn1, void* voidIn2)
{
    const float* a = static_cast<RpUVAnimInterpFrame*>(voidIn1)->uv;
    const float* b = static_cast<RpUVAnimInterpFrame*>(voidIn2)->uv;
    const float r[6] = {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],        a[2] * b[0] + a[3] * b[2],
                        a[2] * b[1] + a[3] * b[3], b[4] + a[4] * b[0] + a[5] * b[2], b[5] + a[4] * b[1] + a[5] * b[3]};
    // Written only after all six values are computed, so the output may be one of the inputs.
    std::memcpy(static_cast<RpUVAnimInterpFrame*>(voidOut)->uv, r, sizeof(r));
}

// Combines value by value: scales multiply, while angle, skew and translation add. This is not a
// matrix product; the neutral frame is 0, 1, 1, 0, 0, 0.
void RpUVAnimParamKeyFrameAdd(void* voidOut, void* voidIn1, void* voidIn2)
{
    const float* a = static_cast<RpUVAnimInterpFrame*>(voidIn1)->uv;
    const float* b = static_cast<RpUVAnimInterpFrame*>(voidIn2)->uv;
    const float r[6] = {a[0] + b[0], a[1] * b[1], a[2] * b[2], a[3] + b[3], a[4] + b[4], a[5] + b[5]};
    std::memcpy(static_cast<RpUVAnimInterpFrame*>(voidOut)->uv, r, sizeof(r));
}

// Makes a key relative to a start frame by multiplying it with the start's inverse, in place, so
// that RpUVAnimLinearKeyFrameAdd of the result and the start gives the key back. With scale 4 and
// offset 1.5 against a start of scale 2 and offset 0.5, it becomes scale 2 and offset (1.5 - 0.5)
// / 2 = 0.5.
void RpUVAnimLinearKeyFrameMulRecip(void* voidFrame, void* voidStart)
{
    float* k = static_cast<RpUVAnimKeyFrame*>(voidFrame)->uv;
    const float* s = static_cast<RpUVAnimInterpFrame*>(voidStart)->uv;
    const float det = s[0] * s[3] - s[1] * s[2];
    // A start frame that flattens the texture has no inverse, so the key is left as it was.
    if (det == 0.0f)
        return;
    // Inverse of the 2x2 part, rows as row vectors: v' = v x inverse.
    const float i00 = s[3] / det, i01 = -s[1] / det, i10 = -s[2] / det, i11 = s[0] / det;
    auto times = [&](float u, float v, float* out) {
        out[0] = u * i00 + v * i10;
        out[1] = u * i01 + v * i11;
    };
    float r[6];
    times(k[0], k[1], &r[0]);
    times(k[2], k[3], &r[2]);
    // The start's translation is removed before the inverse is applied, because it was added last
    // in the forward transform.
    times(k[4] - s[4], k[5] - s[5], &r[4]);
    std::memcpy(k, r, sizeof(r));
}

// Undoes RpUVAnimParamKeyFrameAdd value by value: an angle of 1.5 against 0.5 becomes 1.0, and a
// scale of 3 against 1.5 becomes 2. A zero start scale leaves that scale unchanged instead of
// dividing by it.
void RpUVAnimParamKeyFrameMulRecip(void* voidFrame, void* voidStart)
{
    float* k = static_cast<RpUVAnimKeyFrame*>(voidFrame)->uv;
    const float* s = static_cast<RpUVAnimInterpFrame*>(voidStart)->uv;
    k[0] -= s[0];
    if (s[1] != 0.0f)
        k[1] /= s[1];
    if (s[2] != 0.0f)
        k[2] /= s[2];
    k[3] -= s[3];
    k[4] -= s[4];
    k[5] -= s[5];
}

// Fills an animation whose frame array and custom data are already allocated, with numFrames set.
// The order of reads must mirror RpUVAnimKeyFrameStreamWrite. Null is returned if the stream runs
// short.
RtAnimAnimation* RpUVAnimKeyFrameStreamRead(RwStream* stream, RtAnimAnimation* animation)
{
    auto* data = static_cast<RpUVAnimCustomData*>(animation->customData);
    if (data != nullptr) {
        // Receives a leading word whose value is ignored; it is read only to move the stream on.
        int32_t zero = 0;
        if (RwStreamReadInt32(stream, &zero, 4) == nullptr ||
            RwStreamRead(stream, data->name, rpUVANIMNAMELENGTH) != rpUVANIMNAMELENGTH ||
            RwStreamReadInt32(stream, reinterpret_cast<int32_t*>(data->nodeToUVChannelMap),
                              sizeof(data->nodeToUVChannelMap)) == nullptr)
            return nullptr;
        data->name[rpUVANIMNAMELENGTH - 1] = '\0';
        // The count is not stored in the stream; whoever receives the animation owns this first
        // reference.
        data->refCount = 1;
    }
    auto* keys = static_cast<RpUVAnimKeyFrame*>(animation->pFrames);
    for (int32_t i = 0; i < animation->numFrames; ++i) {
        float values[7];
        int32_t previous = -1;
        if (RwStreamReadReal(stream, values, sizeof(values)) == nullptr ||
            RwStreamReadInt32(stream, &previous, 4) == nullptr)
            return nullptr;
        keys[i].time = values[0];
        std::memcpy(keys[i].uv, &values[1], sizeof(keys[i].uv));
        // Predecessors are stored as indices, and only an earlier key is accepted. For key 2,
        // index 0 links to the first key, while -1 or 5 gives null, so a bad index cannot point
        // outside the array.
        keys[i].prevFrame = previous >= 0 && previous < i ? &keys[previous] : nullptr;
    }
    return animation;
}

int32_t RpUVAnimKeyFrameStreamWrite(const RtAnimAnimation* animation, RwStream* stream)
{
    const auto* data = static_cast<const RpUVAnimCustomData*>(animation->customData);
    if (data != nullptr) {
        const int32_t zero = 0;
        if (RwStreamWriteInt32(stream, &zero, 4) == nullptr ||
            RwStreamWrite(stream, data->name, rpUVANIMNAMELENGTH) == nullptr ||
            RwStreamWriteInt32(stream, reinterpret_cast<const int32_t*>(data->nodeToUVChannelMap),
                               sizeof(data->nodeToUVChannelMap)) == nullptr)
            return 0;
    }
    const auto* keys = static_cast<const RpUVAnimKeyFrame*>(animation->pFrames);
    for (int32_t i = 0; i < animation->numFrames; ++i) {
        float values[7] = {keys[i].time};
        std::memcpy(&values[1], keys[i].uv, sizeof(keys[i].uv));
        // Pointer subtraction yields an index counted in keys, independent of where the array lies
        // in memory. The -1 for no predecessor is read back as null.
        const int32_t previous = keys[i].prevFrame != nullptr ? int32_t(keys[i].prevFrame - keys) : -1;
        if (RwStreamWriteReal(stream, values, sizeof(values)) == nullptr ||
            RwStreamWriteInt32(stream, &previous, 4) == nullptr)
            return 0;
    }
    return 1;
}

// Must agree with the writer: 68 bytes for the leading word, name and channel map, then 32 per key
// for seven floats and an index. Two keys give 68 + 64 = 132.
int32_t RpUVAnimKeyFrameStreamGetSize(const RtAnimAnimation* animation)
{
    return (animation->customData != nullptr ? 68 : 0) + 32 * animation->numFrames;
}

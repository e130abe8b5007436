// The per-atomic record: registration, accessors with their precondition
// reports, copy rules and the stream chunk (raw bytes, formats 0 to 2).
#include "engine/RpQelAtomic.h"

#include <cstring>
#include <mutex>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

namespace rpqelatomic_detail {
// Zero means not registered. RpQelAtomicPluginAttach sets this once a positive offset comes back,
// and the accessors add it to an atomic's address to reach its record. The plug-in callbacks use
// the offset passed to them instead, so they don't depend on it.
RwPluginOffset iPlugin_Offset{0};

// "<function> (<line>) : [ASSERT] <message>", then a flush.
void report(const char* function, int line, const char* message)
{
    RWS::debug_ostream& out = RWS::cdbg();
    // Held until after the flush, so that a report from another thread taking this mutex can't
    // land in the middle of the line.
    std::lock_guard<std::recursive_mutex> lock(out.GetBuffer().GetMutex());
    out << function << " (" << line << ") : "
        << "[ASSERT] " << message << "\n";
    out.flush();
}

// Plain address arithmetic with no checks: the object must be non-null and the offset the
// registered one, so callers test both first.
RpQelAtomicPlugin* record(void* object, int32_t offset)
{
    return reinterpret_cast<RpQelAtomicPlugin*>(static_cast<char*>(object) + offset);
}

bool registered(const char* function, int line)
{
    if (iPlugin_Offset != 0)
        return true;
    report(function, line, "Failed PRE-condition: iPlugin_Offset");
    return false;
}

bool present(const void* object, const char* function, int line, const char* message)
{
    if (object)
        return true;
    report(function, line, message);
    return false;
}
} // namespace rpqelatomic_detail

using rpqelatomic_detail::present;
using rpqelatomic_detail::registered;

// Fills the whole record with defaults, so the plug-in memory needs no earlier initialisation. A
// null object is reported and handed back.
void* Plugin_Constructor(void* object, int32_t offset, int32_t)
{
    if (!present(object, "Plugin_Constructor", 91, "Failed PRE-condition: pObject"))
        return object;
    *rpqelatomic_detail::record(object, offset) = RpQelAtomicPlugin{nullptr, 2, 0, nullptr, 0, 1.0f, 255, nullptr, 0};
    return object;
}

// Releases nothing: the data and user data pointers stay the property of whoever set them.
void* Plugin_Destructor(void* object, int32_t, int32_t)
{
    present(object, "Plugin_Destructor", 115, "Failed PRE-condition: pObject");
    return object;
}

// Copies only the fields listed here. The data and user data pointers, the alpha and the render
// callback keep the destination's own values, so a copied atomic doesn't share its source's
// pointers.
void* Plugin_Copy(void* dst, const void* src, int32_t offset, int32_t)
{
    if (!present(dst, "Plugin_Copy", 134, "Failed PRE-condition: pDestObject"))
        return dst;
    if (!present(src, "Plugin_Copy", 135, "Failed PRE-condition: pSrcObject"))
        return dst;
    RpQelAtomicPlugin* to = rpqelatomic_detail::record(dst, offset);
    const RpQelAtomicPlugin* from = rpqelatomic_detail::record(const_cast<void*>(src), offset);
    to->streamFormat = from->streamFormat;
    to->flags = from->flags;
    to->value1 = from->value1;
    to->value2 = from->value2;
    to->envTexIndex = from->envTexIndex;
    return dst;
}

// Reads the format first, since it decides how many bytes follow. Fields that an older format
// lacks keep the values already in the record.
RwStream* Plugin_StreamRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    RpQelAtomicPlugin* r = rpqelatomic_detail::record(object, offset);
    // Sizes include the two format bytes: format 0 adds four bytes of flags, format 1 six more for
    // the two values, format 2 two more for the texture index.
    static constexpr int32_t sizes[3] = {6, 12, 14};
    uint16_t format = 0;
    // The length is tested before the read, so a chunk too short for a format consumes nothing.
    // The format limit also keeps the index into sizes in range.
    if (length < 2 || RwStreamRead(stream, &format, 2) != 2 || format > 2)
        return nullptr;
    if (length < sizes[format])
        return nullptr;
    uint8_t body[12] = {};
    const auto rest = static_cast<uint32_t>(sizes[format] - 2);
    if (RwStreamRead(stream, body, rest) != rest)
        return nullptr;
    // The record is first touched here, after the body has arrived in full, so a short read leaves
    // it unchanged.
    r->streamFormat = format;
    std::memcpy(&r->flags, body, 4);
    if (format >= 1) {
        std::memcpy(&r->value1, body + 4, 2);
        std::memcpy(&r->value2, body + 6, 4);
    }
    if (format >= 2)
        std::memcpy(&r->envTexIndex, body + 10, 2);
    // Leaves the stream at the chunk's end when it is longer than its format needs. A format 1
    // chunk of length 20 uses 12 bytes and skips 8.
    if (length > sizes[format] && !RwStreamSkip(stream, static_cast<uint32_t>(length - sizes[format])))
        return nullptr;
    return stream;
}

// Always writes format 2, whatever format the record was read from. Fields are packed by hand at
// fixed offsets, so struct padding never reaches the stream, and these offsets must match those in
// Plugin_StreamRead.
RwStream* Plugin_StreamWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const RpQelAtomicPlugin* r = rpqelatomic_detail::record(const_cast<void*>(object), offset);
    uint8_t body[14];
    const uint16_t format = 2;
    std::memcpy(body, &format, 2);
    std::memcpy(body + 2, &r->flags, 4);
    std::memcpy(body + 6, &r->value1, 2);
    std::memcpy(body + 8, &r->value2, 4);
    std::memcpy(body + 12, &r->envTexIndex, 2);
    return RwStreamWrite(stream, body, sizeof body);
}

// Also marks the record as format 2, despite the const object. The 14 must equal the size of the
// body in Plugin_StreamWrite.
int32_t Plugin_StreamGetSize(const void* object, int32_t offset, int32_t)
{
    rpqelatomic_detail::record(const_cast<void*>(object), offset)->streamFormat = 2;
    return 14;
}

int32_t RpQelAtomicPluginAttach()
{
    using namespace rpqelatomic_detail;
    const int32_t offset = RpAtomicRegisterPlugin(sizeof(RpQelAtomicPlugin), rwID_QELATOMIC, Plugin_Constructor,
                                                  Plugin_Destructor, Plugin_Copy);
    const int32_t streamOffset =
        RpAtomicRegisterPluginStream(rwID_QELATOMIC, Plugin_StreamRead, Plugin_StreamWrite, Plugin_StreamGetSize);
    iPlugin_Offset = offset > 0 ? offset : 0;
    if (iPlugin_Offset == 0)
        report("RpQelAtomicPluginAttach", 289, "Failed POST-condition: iPlugin_Offset");
    // Succeeds only if the stream callbacks were attached at the same offset as the record. If
    // just that part fails, the accessors still work because the offset is already stored.
    return offset > 0 && streamOffset == offset;
}

// Checks registration only, so the atomic must be non-null.
RpQelAtomicPlugin* QelGetPluginData(RpAtomic* atomic)
{
    if (!registered("QelGetPluginData", 65))
        return nullptr;
    return rpqelatomic_detail::record(atomic, rpqelatomic_detail::iPlugin_Offset);
}

const RpQelAtomicPlugin* QelGetPluginData(const RpAtomic* atomic)
{
    if (!registered("QelGetPluginData", 78))
        return nullptr;
    return rpqelatomic_detail::record(const_cast<RpAtomic*>(atomic), rpqelatomic_detail::iPlugin_Offset);
}

RpAtomic* RpQelAtomicSetData(RpAtomic* atomic, void* data)
{
    // Once both tests pass, QelGetPluginData can't return null, so its result is used unchecked.
    if (!registered("RpQelAtomicSetData", 312) ||
        !present(atomic, "RpQelAtomicSetData", 314, "[ASSERT] pAtomic Failed"))
        return nullptr;
    QelGetPluginData(atomic)->data = data;
    return atomic;
}

void* RpQelAtomicGetData(const RpAtomic* atomic)
{
    if (!registered("RpQelAtomicGetData", 340) ||
        !present(atomic, "RpQelAtomicGetData", 341, "[ASSERT] pAtomic Failed"))
        return nullptr;
    return QelGetPluginData(atomic)->data;
}

RpClump* RpQelClumpSetData(RpClump* clump, void* data)
{
    if (!present(clump, "RpQelClumpSetData", 330, "[ASSERT] pClump Failed"))
        return nullptr;
    // The lambda returns the atomic on either outcome, because a null return would end the
    // iteration early. Every atomic gets the same pointer.
    RpClumpForAllAtomics(
        clump, [](RpAtomic* atomic, void* d) { return RpQelAtomicSetData(atomic, d) ? atomic : atomic; }, data);
    return clump;
}

// Replaces the whole word: setting 4 over 1 leaves 4, not 5. To add a bit, combine it with
// RpQelAtomicGetFlag first.
RpAtomic* RpQelAtomicSetFlag(RpAtomic* atomic, uint32_t flags)
{
    if (!registered("RpQelAtomicSetFlag", 349) ||
        !present(atomic, "RpQelAtomicSetFlag", 351, "[ASSERT] pAtomic Failed"))
        return nullptr;
    QelGetPluginData(atomic)->flags = flags;
    return atomic;
}

// A zero can mean no flags or a failed precondition.
uint32_t RpQelAtomicGetFlag(const RpAtomic* atomic)
{
    if (!registered("RpQelAtomicGetFlag", 361) ||
        !present(atomic, "RpQelAtomicGetFlag", 362, "[ASSERT] pAtomic Failed"))
        return 0;
    return QelGetPluginData(atomic)->flags;
}

// Returns the atomic even when the plug-in isn't registered and nothing was stored.
RpAtomic* RpQelAtomicSetUserDat(RpAtomic* atomic, void* userData)
{
    if (RpQelAtomicPlugin* r = QelGetPluginData(atomic))
        r->userData = userData;
    return atomic;
}

void* RpQelAtomicGetUserDat(const RpAtomic* atomic)
{
    const RpQelAtomicPlugin* r = QelGetPluginData(atomic);
    return r ? r->userData : nullptr;
}

// Uses the same slot as RpQelAtomicSetUserDat, so each overwrites the other's value. No texture
// reference is taken here.
RpAtomic* RpQelAtomicSetUserDat4RwTex(RpAtomic* atomic, RwTexture* texture)
{
    return RpQelAtomicSetUserDat(atomic, texture);
}

// The cast is valid only if the slot last received a texture.
RwTexture* RpQelAtomicGetUserDat4RwTex(const RpAtomic* atomic)
{
    return static_cast<RwTexture*>(RpQelAtomicGetUserDat(atomic));
}

RpAtomic* RpQelAtomicSetAlpha(RpAtomic* atomic, uint8_t alpha)
{
    if (!present(atomic, "RpQelAtomicSetAlpha", 432, "[ASSERT] pAtomic Failed"))
        return nullptr;
    if (RpQelAtomicPlugin* r = QelGetPluginData(atomic))
        r->alpha = alpha;
    return atomic;
}

// Zero is also the result when the atomic is null or the plug-in isn't registered.
uint8_t RpQelAtomicGetAlpha(const RpAtomic* atomic)
{
    if (!present(atomic, "RpQelAtomicGetAlpha", 439, "[ASSERT] pAtomic Failed"))
        return 0;
    const RpQelAtomicPlugin* r = QelGetPluginData(atomic);
    return r ? r->alpha : 0;
}

uint16_t RpQelAtomicGetEnvTexName(const RpAtomic* atomic)
{
    if (!present(atomic, "RpQelAtomicGetEnvTexName", 397, "[ASSERT] _pAtomic Failed"))
        return 0;
    const RpQelAtomicPlugin* r = QelGetPluginData(atomic);
    return r ? r->envTexIndex : 0;
}

RpAtomic* RpQelAtomicSetRenderCallBack(RpAtomic* atomic, RpQelAtomicRenderCallBack callback)
{
    if (!registered("RpQelAtomicSetRenderCallBack", 458) ||
        !present(atomic, "RpQelAtomicSetRenderCallBack", 459, "[ASSERT] pAtomic Failed"))
        return nullptr;
    QelGetPluginData(atomic)->renderCallBack = callback;
    return atomic;
}

// Null means either that no callback is set or that a precondition failed; only the latter is
// reported.
RpQelAtomicRenderCallBack RpQelAtomicGetRenderCallBack(const RpAtomic* atomic)
{
    if (!registered("RpQelAtomicGetRenderCallBack", 448) ||
        !present(atomic, "RpQelAtomicGetRenderCallBack", 449, "[ASSERT] pAtomic Failed"))
        return nullptr;
    return QelGetPluginData(atomic)->renderCallBack;
}

// User data arrays: the extension on each object kind, its stream chunk with
// every count and length checked against the chunk, and deep copies.
#include "engine/RpUserData.h"

#include <cstring>

#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorldSector.h"
#include "engine/RwBase.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"

namespace rpuserdata_detail {
// Byte offsets of the list inside each object kind, filled in by RpUserDataPluginAttach. The
// callbacks below get their offset as an argument, so one set serves all seven kinds, while the
// public getters read these variables. A negative value marks a failed registration.
RwPluginOffset geometryOffset, sectorOffset, frameOffset, cameraOffset, lightOffset, materialOffset, textureOffset;

// The list lies inside the object itself, at the plug-in's offset. Const is cast away here, so a
// caller with a const object has to keep the result const.
rpUserDataList* listOf(const void* object, int32_t offset)
{
    return reinterpret_cast<rpUserDataList*>(static_cast<char*>(const_cast<void*>(object)) + offset);
}

// Leaves the list empty but usable, so it can be filled again or freed again. It also releases
// lists that a failed read or copy left half filled.
void freeArrays(rpUserDataList* list)
{
    for (int32_t i = 0; list->userData && i < list->numElements; ++i) {
        RpUserDataArray& a = list->userData[i];
        RwFree(a.name);
        // The strings are separate allocations and must go before the pointer block that leads to
        // them.
        if (a.format == rpSTRINGUSERDATA && a.data) {
            auto** strings = static_cast<char**>(a.data);
            for (int32_t k = 0; k < a.numElements; ++k)
                RwFree(strings[k]);
        }
        RwFree(a.data);
    }
    RwFree(list->userData);
    list->userData = nullptr;
    list->numElements = 0;
}

// The caller owns the result, which is null when memory runs out. The text itself must not be
// null, since its length is taken first.
char* duplicate(const char* text)
{
    const size_t n = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(RwMalloc(n, 0x3011F));
    if (copy)
        std::memcpy(copy, text, n);
    return copy;
}

// Copying, reading and destruction all start by freeing the list, so it has to be valid from the
// moment the object exists.
void* construct(void* object, int32_t offset, int32_t)
{
    *listOf(object, offset) = rpUserDataList{0, nullptr};
    return object;
}

void* destruct(void* object, int32_t offset, int32_t)
{
    freeArrays(listOf(object, offset));
    return object;
}

// The destination must already be constructed, because its old arrays are freed first. Null
// reports a failed allocation; the arrays copied so far stay on the destination until its list is
// next freed.
void* copy(void* dst, const void* src, int32_t offset, int32_t)
{
    rpUserDataList* to = listOf(dst, offset);
    const rpUserDataList* from = listOf(src, offset);
    freeArrays(to);
    if (from->numElements <= 0)
        return dst;
    // Zeroed memory matters here: if the copy stops early, the arrays not yet reached hold null
    // pointers and zero counts.
    to->userData = static_cast<RpUserDataArray*>(
        RwCalloc(static_cast<size_t>(from->numElements), sizeof(RpUserDataArray), 0x3011F));
    if (to->userData == nullptr)
        return nullptr;
    to->numElements = from->numElements;
    for (int32_t i = 0; i < from->numElements; ++i) {
        const RpUserDataArray& s = from->userData[i];
        RpUserDataArray& d = to->userData[i];
        d.format = s.format;
        if (s.name && (d.name = duplicate(s.name)) == nullptr)
            return nullptr;
        // An array without elements keeps its name and format, with a zero count and null data.
        if (s.numElements <= 0 || s.data == nullptr)
            continue;
        // Strings need a pointer per element and the other formats four bytes: ten reals take 40
        // bytes, ten strings 80 where pointers are 8 bytes wide.
        d.data =
            RwCalloc(static_cast<size_t>(s.numElements), s.format == rpSTRINGUSERDATA ? sizeof(char*) : 4, 0x3011F);
        if (d.data == nullptr)
            return nullptr;
        // The count is set only once the zeroed block exists, so freeArrays never walks a missing
        // one.
        d.numElements = s.numElements;
        if (s.format == rpSTRINGUSERDATA) {
            for (int32_t k = 0; k < s.numElements; ++k) {
                const char* text = static_cast<char**>(s.data)[k];
                static_cast<char**>(d.data)[k] = text ? duplicate(text) : nullptr;
            }
        } else {
            std::memcpy(d.data, s.data, static_cast<size_t>(s.numElements) * 4);
        }
    }
    return dst;
}

// A length-prefixed text of at most `limit` bytes; null for length 0.
bool readText(RwStream* stream, int32_t limit, char** out)
{
    int32_t length = 0;
    if (!RwStreamReadInt32(stream, &length, 4))
        return false;
    if (length <= 0)
        return true;
    // Checked before allocating, so a corrupt length cannot ask for much more memory than the
    // chunk's own size.
    if (length > limit)
        return false;
    // The extra byte is for the terminator added below. Since writeText already stores one, "abc"
    // arrives with length 4 and takes 5 bytes.
    auto* text = static_cast<char*>(RwMalloc(static_cast<size_t>(length) + 1, 0x3011F));
    if (text == nullptr)
        return false;
    if (RwStreamRead(stream, text, static_cast<uint32_t>(length)) != static_cast<uint32_t>(length)) {
        RwFree(text);
        return false;
    }
    text[length] = '\0';
    *out = text;
    return true;
}

// Reads the array count, then for each array its name, its format and element count, and its
// elements. Null reports failure, and whatever was read by then stays in the list for freeArrays
// to release.
RwStream* streamRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    rpUserDataList* list = listOf(object, offset);
    int32_t count = 0;
    if (!RwStreamReadInt32(stream, &count, 4))
        return nullptr;
    // The smallest array takes 12 bytes: 4 for the name length and 8 for the header. A 40-byte
    // chunk therefore allows at most 3 arrays.
    if (count < 0 || count > length / 12)
        return nullptr;
    // The old arrays go only after the count has passed, so a bad count leaves them as they were.
    freeArrays(list);
    if (count == 0)
        return stream;
    list->userData =
        static_cast<RpUserDataArray*>(RwCalloc(static_cast<size_t>(count), sizeof(RpUserDataArray), 0x3011F));
    if (list->userData == nullptr)
        return nullptr;
    list->numElements = count;
    for (int32_t i = 0; i < count; ++i) {
        RpUserDataArray& a = list->userData[i];
        if (!readText(stream, length, &a.name))
            return nullptr;
        int32_t header[2];
        if (!RwStreamReadInt32(stream, header, 8))
            return nullptr;
        // Each element takes at least 4 bytes, either a number or a string's length, so a 40-byte
        // chunk allows at most 10. This bounds the allocation below, and formats outside 1 to 3
        // are refused.
        if (header[1] < 0 || header[1] > length / 4 || header[0] < 1 || header[0] > 3) {
            a.numElements = 0;
            return nullptr;
        }
        a.format = header[0];
        if (header[1] == 0)
            continue;
        const bool strings = a.format == rpSTRINGUSERDATA;
        a.data = RwCalloc(static_cast<size_t>(header[1]), strings ? sizeof(char*) : 4, 0x3011F);
        if (a.data == nullptr)
            return nullptr;
        // Set after the zeroed allocation, so if a string fails to read, the remaining entries are
        // null when the list is freed.
        a.numElements = header[1];
        if (strings) {
            for (int32_t k = 0; k < a.numElements; ++k)
                if (!readText(stream, length, &static_cast<char**>(a.data)[k]))
                    return nullptr;
        } else if (a.format == rpINTUSERDATA) {
            if (!RwStreamReadInt32(stream, static_cast<int32_t*>(a.data), 4 * static_cast<uint32_t>(a.numElements)))
                return nullptr;
        } else if (!RwStreamReadReal(stream, static_cast<float*>(a.data), 4 * static_cast<uint32_t>(a.numElements))) {
            return nullptr;
        }
    }
    return stream;
}

// Counts the terminator, so "abc" gives 4. Null gives 0, which keeps it distinct from a text with
// no characters, which gives 1.
int32_t textSize(const char* text)
{
    return text ? static_cast<int32_t>(std::strlen(text) + 1) : 0;
}

// A null text becomes a lone zero length, which readText turns back into null.
bool writeText(RwStream* stream, const char* text)
{
    const int32_t length = textSize(text);
    if (!RwStreamWriteInt32(stream, &length, 4))
        return false;
    return length == 0 || RwStreamWrite(stream, text, static_cast<uint32_t>(length));
}

// The order of fields must match streamRead, and the bytes written must match what streamSize adds
// up.
RwStream* streamWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const rpUserDataList* list = listOf(object, offset);
    if (!RwStreamWriteInt32(stream, &list->numElements, 4))
        return nullptr;
    for (int32_t i = 0; i < list->numElements; ++i) {
        const RpUserDataArray& a = list->userData[i];
        const bool numbers = a.format == rpINTUSERDATA || a.format == rpREALUSERDATA;
        // Any format other than integer or real goes out as strings, since the reader refuses
        // format 0.
        const int32_t header[2] = {numbers ? a.format : static_cast<int32_t>(rpSTRINGUSERDATA), a.numElements};
        if (!writeText(stream, a.name) || !RwStreamWriteInt32(stream, header, 8))
            return nullptr;
        if (a.numElements == 0)
            continue;
        if (a.format == rpINTUSERDATA) {
            if (!RwStreamWriteInt32(stream, static_cast<const int32_t*>(a.data),
                                    4 * static_cast<uint32_t>(a.numElements)))
                return nullptr;
        } else if (a.format == rpREALUSERDATA) {
            if (!RwStreamWriteReal(stream, static_cast<const float*>(a.data), 4 * static_cast<uint32_t>(a.numElements)))
                return nullptr;
        } else {
            // With null data, a zero length is still written for each element, so the stream
            // agrees with the count in the header.
            for (int32_t k = 0; k < a.numElements; ++k)
                if (!writeText(stream, a.data ? static_cast<char**>(a.data)[k] : nullptr))
                    return nullptr;
        }
    }
    return stream;
}

// For one array named "id" with three integers: 4 for the array count, 12 for name length and
// header, 3 for the name and 12 for the values, 31 in all.
int32_t streamSize(const void* object, int32_t offset, int32_t)
{
    const rpUserDataList* list = listOf(object, offset);
    if (list->numElements == 0)
        return 0;
    int32_t size = 4;
    for (int32_t i = 0; i < list->numElements; ++i) {
        const RpUserDataArray& a = list->userData[i];
        size += 12 + textSize(a.name);
        if (a.format == rpINTUSERDATA || a.format == rpREALUSERDATA) {
            size += 4 * a.numElements;
        } else {
            for (int32_t k = 0; k < a.numElements; ++k)
                size += 4 + textSize(a.data ? static_cast<char**>(a.data)[k] : nullptr);
        }
    }
    return size;
}

// The plug-in keeps no engine-wide data, so this one function serves as both open and close.
void* noModule(void* instance, int32_t, int32_t)
{
    return instance;
}

// Gives null for a failed registration or an index out of range. The pointer leads into the
// object's own list and dies when a copy, a read or destruction frees that list.
RpUserDataArray* arrayAt(const void* object, int32_t offset, int32_t index)
{
    if (offset < 0 || index < 0)
        return nullptr;
    const rpUserDataList* list = listOf(object, offset);
    return index < list->numElements ? &list->userData[index] : nullptr;
}
} // namespace rpuserdata_detail

// Must run before objects of these kinds are created, since the list occupies space inside each
// object. Returns 0 at the first registration that fails.
int32_t RpUserDataPluginAttach()
{
    using namespace rpuserdata_detail;
    if (RwEngineRegisterPlugin(0, rwID_USERDATAPLUGIN, noModule, noModule) < 0)
        return 0;
    const uint32_t id = rwID_USERDATAPLUGIN;
    const int32_t size = sizeof(rpUserDataList);
    // The data slot comes first, as the stream callbacks attach to a plug-in already registered
    // under the same ID; a negative offset skips the second call.
    if ((geometryOffset = RpGeometryRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RpGeometryRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    if ((sectorOffset = RpWorldSectorRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RpWorldSectorRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    if ((frameOffset = RwFrameRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RwFrameRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    if ((cameraOffset = RwCameraRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RwCameraRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    if ((lightOffset = RpLightRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RpLightRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    if ((materialOffset = RpMaterialRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RpMaterialRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    if ((textureOffset = RwTextureRegisterPlugin(size, id, construct, destruct, copy)) < 0 ||
        RwTextureRegisterPluginStream(id, streamRead, streamWrite, streamSize) < 0)
        return 0;
    return 1;
}

int32_t RpGeometryGetUserDataArrayCount(const RpGeometry* geometry)
{
    if (rpuserdata_detail::geometryOffset < 0)
        return 0;
    return rpuserdata_detail::listOf(geometry, rpuserdata_detail::geometryOffset)->numElements;
}

RpUserDataArray* RpGeometryGetUserDataArray(const RpGeometry* geometry, int32_t index)
{
    return rpuserdata_detail::arrayAt(geometry, rpuserdata_detail::geometryOffset, index);
}

RpUserDataArray* RwFrameGetUserDataArray(const RwFrame* frame, int32_t index)
{
    return rpuserdata_detail::arrayAt(frame, rpuserdata_detail::frameOffset, index);
}

RpUserDataArray* RpMaterialGetUserDataArray(const RpMaterial* material, int32_t index)
{
    return rpuserdata_detail::arrayAt(material, rpuserdata_detail::materialOffset, index);
}

// The text still belongs to the array. Null can also mean an entry that was itself stored as null.
char* RpUserDataArrayGetString(const RpUserDataArray* array, int32_t index)
{
    if (array == nullptr || array->format != rpSTRINGUSERDATA || index < 0 || index >= array->numElements ||
        array->data == nullptr)
        return nullptr;
    return static_cast<char**>(array->data)[index];
}

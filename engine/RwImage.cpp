// Image records and pixel memory, gamma, copy, mask and resample, the image
// path search and the format registry.
#include "engine/RwImage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwFile.h"
#include "engine/RwRaster.h"
#include "core/RwsDebugStream.h"

// Creates, fills, converts and finds images whose state lives in a globals block placed at an
// offset inside the engine instance. _rwImageOpen must succeed first: globals() gives null until
// then, and most entry points return null or 0 in that state. A read picks a registered format by
// extension, walks the search path trying full names, and hands each existing file to that
// format's reader. Pixel work goes row by row through each image's own stride, with 4-bit and
// 8-bit images holding one palette index per byte. The search path is kept per thread with a
// shared copy under a lock, while the gamma table and format list are shared by all threads.
RwPluginRegistry imageTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RwImage) + 7) & ~size_t{7}));

namespace rwimage_detail {
int32_t moduleOffset = -1;
// Why the reader of the current thread refused its last file.
thread_local const char* readProblem = nullptr;
// Raised only at the end of a successful open and lowered on close, so globals() stays null after
// a failed open even though moduleOffset has already been set.
int32_t moduleOpens = 0;
float gamma = 1.0f;
RwFreeList imageListRecord;
RwFreeList formatListRecord;

rwImageGlobals* globals()
{
    return moduleOpens > 0 ? rwEngineModuleData<rwImageGlobals>(moduleOffset) : nullptr;
}

void reportNoMemory(uint32_t size)
{
    (void)size;
    _rwErrorReport(E_RW_NOMEM);
}

// Palette entries are four bytes each: depth 4 gives 4 << 4 = 64 bytes for 16 entries, depth 8
// gives 4 << 8 = 1024 for 256. Other depths have no palette and give 0.
int32_t paletteBytes(int32_t depth)
{
    return (depth == 4 || depth == 8) ? 4 << depth : 0;
}

// Departure [image-path-per-thread]: the loading thread reads the world's textures along its path while the
// main thread sets its own for the interface; one engine-wide buffer let one thread free or overwrite the path
// the other was walking. Each thread walks the path it set last; a thread that set none takes a copy of the
// last one set anywhere.
struct ThreadPath {
    // Compared with openings, which only rises, and not with moduleOpens, which falls again on
    // close. A path set before a close and reopen therefore cannot be mistaken for a current one.
    int32_t opening = 0; // the module's opening the path was set in; a later one starts afresh
    bool own = false;
    std::string path;
};
thread_local ThreadPath threadPath;
// Counts the module's openings.
int32_t openings = 0;
// Guards the shared path in the globals.
std::mutex pathLock;

// A copy of the calling thread's path, leaving what RwImageGetPath handed out untouched.
std::string pathCopy(rwImageGlobals* g)
{
    const ThreadPath& mine = threadPath;
    // The lock covers the shared path and the openings counter. The thread's own record needs
    // none, as only its thread touches it.
    std::lock_guard<std::mutex> lock(pathLock);
    if (mine.own && mine.opening == openings)
        return mine.path;
    return g->imagePath ? g->imagePath : "";
}

// The calling thread's path, refreshed from the shared one when the thread set none.
std::string& currentPath(rwImageGlobals* g)
{
    ThreadPath& mine = threadPath;
    std::lock_guard<std::mutex> lock(pathLock);
    // A thread that has not set a path copies the shared one afresh on each call, so it follows
    // changes made by other threads. A thread with its own path skips this and keeps its string as
    // it is.
    if (mine.opening != openings || !mine.own) {
        mine.opening = openings;
        mine.own = false;
        mine.path = g->imagePath ? g->imagePath : "";
    }
    return mine.path;
}

// Calls `visit` with each full name the image path yields for `name`; a
// null result stops the walk, which returns the last result. Each full name is
// built in a buffer of the caller's own, `extra` bytes longer.
template <typename Visit>
void* searchPath(const char* name, size_t extra, Visit visit)
{
    rwImageGlobals* g = globals();
    if (g == nullptr)
        return nullptr;
    const size_t nameLength = std::strlen(name);
    // A copy: a read on the way may set the path again.
    const std::string walked = pathCopy(g);
    const char* path = walked.c_str();
    std::string fullName;
    // An absolute name, or an empty path, is tried once exactly as given.
    if (_rwpathisabsolute(name) || path[0] == '\0') {
        fullName.assign(nameLength + extra + 1, '\0');
        std::memcpy(fullName.data(), name, nameLength + 1);
        return visit(fullName.data());
    }
    void* result = nullptr;
    const char* element = path;
    // No separator is put between element and name, so each element must end with its own. Path
    // "a/;b/" with name "x.bmp" visits "a/x.bmp" and then "b/x.bmp". An empty element ends the
    // walk, as does the end of the string.
    while (*element != '\0' && *element != ';') {
        const char* end = std::strchr(element, ';');
        const size_t length = end ? static_cast<size_t>(end - element) : std::strlen(element);
        // Refilled for each element, because a visitor may have written into the spare bytes. The
        // fill also leaves those bytes zero, so the name is terminated whatever its length.
        fullName.assign(nameLength + extra + length + 1, '\0');
        std::memcpy(fullName.data(), element, length);
        std::memcpy(fullName.data() + length, name, nameLength + 1);
        result = visit(fullName.data());
        if (result == nullptr)
            return nullptr;
        if (end == nullptr)
            break;
        element = end + 1;
    }
    return result;
}

// The file name part: after the last ':', then '/', then '\\'.
const char* fileNamePart(const char* name)
{
    const char* part = name;
    // Each pass searches only what the previous one left, so mixed separators work:
    // "c:art/wall.bmp" becomes "art/wall.bmp" and then "wall.bmp".
    for (char separator : {':', '/', '\\'}) {
        if (const char* at = std::strrchr(part, separator))
            part = at + 1;
    }
    return part;
}

// The extension includes its dot and must match the all-lower or all-upper spelling exactly, so
// ".bmp" and ".BMP" match but ".Bmp" does not. Registration keeps one entry per lower-case
// extension, so skipping an entry without a writer and stopping at one without a reader both end
// in null.
rwImageFormat* findFormat(const char* extension, bool needReader, bool needWriter)
{
    rwImageGlobals* g = globals();
    if (g == nullptr)
        return nullptr;
    for (rwImageFormat* f = g->imageFormats; f; f = f->nextFormat) {
        if (std::strcmp(f->lowerCaseExtension, extension) != 0 && std::strcmp(f->upperCaseExtension, extension) != 0)
            continue;
        if (needWriter && f->imageWrite == nullptr)
            continue;
        if (needReader && f->imageRead == nullptr)
            return nullptr;
        return f;
    }
    return nullptr;
}

// The index is masked to the palette's size, so stray high bits in a 4-bit image's byte cannot
// read past its 16 entries: 0x1F selects entry 15. The depth must be 4 or 8 and the palette
// present.
const uint8_t* paletteEntry(const RwImage* image, uint8_t index)
{
    const int32_t entries = 1 << image->depth;
    return image->palette + 4 * (index & (entries - 1));
}

// One destination row from a palettised source row.
void expandRow(uint8_t* dst, const RwImage* src, const uint8_t* srcRow, int32_t width)
{
    for (int32_t x = 0; x < width; ++x)
        std::memcpy(dst + 4 * x, paletteEntry(src, srcRow[x]), 4);
}

} // namespace rwimage_detail

// Yields a record without pixels. The sizes are stored unchecked here; RwImageAllocatePixels
// checks them. If a plugin's set-up fails, the record goes back to the free list and the caller
// gets null.
RwImage* RwImageCreate(int32_t width, int32_t height, int32_t depth)
{
    rwImageGlobals* g = rwimage_detail::globals();
    if (g == nullptr)
        return nullptr;
    auto* image = static_cast<RwImage*>(RwFreeListAlloc(g->imageFreeList, 0x30018));
    if (image == nullptr)
        return nullptr;
    *image = RwImage{0, width, height, depth, 0, nullptr, nullptr};
    if (_rwPluginRegistryInitObject(&imageTKList, image) == nullptr) {
        RwFreeListFree(g->imageFreeList, image);
        return nullptr;
    }
    return image;
}

int32_t RwImageDestroy(RwImage* image)
{
    // Pixels are freed only when the flag says RwImageAllocatePixels made them. Pixels the caller
    // attached stay the caller's to free.
    if (image->flags & rwIMAGEALLOCATED)
        RwImageFreePixels(image);
    _rwPluginRegistryDeInitObject(&imageTKList, image);
    if (rwImageGlobals* g = rwimage_detail::globals())
        RwFreeListFree(g->imageFreeList, image);
    return 1;
}

// Gives the image one block holding the rows and then the palette, with contents left unset. Any
// earlier block must be freed or saved by the caller first, since the pointer is overwritten. On
// failure the image's fields are left as they were.
RwImage* RwImageAllocatePixels(RwImage* image)
{
    // Departure [image-size-checked]: a negative size or a depth outside 1..32
    // records 0x80000009, and a block past 2 GB records 0x80000013, before
    // anything is sized by them.
    if (image->width < 0 || image->height < 0 || image->depth <= 0 || image->depth > 32) {
        _rwErrorReport(E_RW_INVIMAGEDEPTH);
        return nullptr;
    }
    // Bits are rounded up to whole bytes per pixel, then the row to a multiple of four. Width 5 at
    // depth 24 needs 15 bytes and gets a stride of 16; at depth 4 it needs 5 and gets 8.
    const int64_t stride = ((static_cast<int64_t>(image->depth + 7) / 8) * image->width + 3) & ~int64_t{3};
    const int64_t size = stride * image->height + rwimage_detail::paletteBytes(image->depth);
    if (stride > INT32_MAX || size > INT32_MAX) {
        rwimage_detail::reportNoMemory(0xFFFFFFFFu);
        return nullptr;
    }
    // An image with no rows or columns and no palette still asks for one byte, so a null block
    // always means that the allocation failed.
    auto* block = static_cast<uint8_t*>(RwMalloc(static_cast<size_t>(size ? size : 1), 0x30018));
    if (block == nullptr) {
        rwimage_detail::reportNoMemory(static_cast<uint32_t>(size));
        return nullptr;
    }
    image->stride = static_cast<int32_t>(stride);
    image->cpPixels = block;
    // The palette points into the pixel block, so freeing cpPixels releases both and the palette
    // must never be freed by itself.
    image->palette = rwimage_detail::paletteBytes(image->depth) ? block + stride * image->height : nullptr;
    image->flags |= rwIMAGEALLOCATED;
    return image;
}

RwImage* RwImageFreePixels(RwImage* image)
{
    RwFree(image->cpPixels);
    image->cpPixels = nullptr;
    image->palette = nullptr;
    image->flags &= ~rwIMAGEALLOCATED;
    return image;
}

// Rebuilds the 256-entry table used by RwImageGammaCorrect. With the module closed only the number
// is kept, and the next open resets it to 1.0.
int32_t RwImageSetGamma(float gamma)
{
    rwimage_detail::gamma = gamma;
    rwImageGlobals* g = rwimage_detail::globals();
    if (g == nullptr)
        return 1;
    g->gammaTable[0] = 0;
    for (int i = 1; i < 256; ++i) {
        // Adding 0.5 rounds to nearest when the value is cut to a byte. With gamma 2.0, entry 64
        // is 255 * sqrt(64 / 255) + 0.5 = 128.25, stored as 128. Entry 255 comes to 255.5 and is
        // held at 255.
        const double value = 255.0 * std::pow(i / 255.0, 1.0 / gamma) + 0.5;
        g->gammaTable[i] = static_cast<uint8_t>(value > 255.0 ? 255.0 : value);
    }
    return 1;
}

float RwImageGetGamma()
{
    return rwimage_detail::gamma;
}

// Corrects the image in place, leaving alpha alone. The gamma flag is set at the end but not
// tested on entry, so a second call applies the table again.
RwImage* RwImageGammaCorrect(RwImage* image)
{
    rwImageGlobals* g = rwimage_detail::globals();
    if (g == nullptr)
        return nullptr;
    auto correct = [g](uint8_t* rgba) {
        for (int c = 0; c < 3; ++c)
            rgba[c] = g->gammaTable[rgba[c]];
    };
    if (image->depth == 4 || image->depth == 8) {
        if (image->palette == nullptr) {
            _rwErrorReport(E_RW_NULLP);
            return nullptr;
        }
        // A palettised image needs only its palette changed, 16 or 256 entries, since its pixels
        // are indices.
        for (int32_t i = 0; i < (1 << image->depth); ++i)
            correct(image->palette + 4 * i);
    } else if (image->depth == 32) {
        if (image->cpPixels == nullptr) {
            _rwErrorReport(E_RW_NULLP);
            return nullptr;
        }
        for (int32_t y = 0; y < image->height; ++y) {
            uint8_t* row = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
            for (int32_t x = 0; x < image->width; ++x)
                correct(row + 4 * x);
        }
    } else {
        _rwErrorReport(E_RW_INVIMAGEFORMAT);
        return nullptr;
    }
    image->flags |= rwIMAGEGAMMACORRECTED;
    return image;
}

// Copies the destination's width and height from the source's top-left corner, so a larger source
// is cropped. Both images need their pixels in place, and a palettised source going to 32 bits
// needs its palette too.
RwImage* RwImageCopy(RwImage* destImage, const RwImage* sourceImage)
{
    const int32_t width = destImage->width;
    const int32_t height = destImage->height;
    // Departure [image-copy-within-source]: a source smaller than the destination
    // records 0x8000000b and copies nothing, where walking the destination's size
    // would read past the source's rows.
    if (sourceImage->width < width || sourceImage->height < height) {
        _rwErrorReport(E_RW_INVIMAGESIZE);
        return nullptr;
    }
    const int32_t dd = destImage->depth;
    const int32_t sd = sourceImage->depth;
    // Equal depths copy straight across, 4 into 8 keeps the index bytes, and either palettised
    // depth can expand to 32. Nothing is reduced to fewer bits.
    const bool supported = dd == sd || (dd == 8 && sd == 4) || (dd == 32 && (sd == 4 || sd == 8));
    if (!supported) {
        _rwErrorReport(E_RW_INVIMAGEDEPTH);
        return nullptr;
    }
    if (dd == sd && dd <= 8 && destImage->palette && sourceImage->palette) {
        std::memcpy(destImage->palette, sourceImage->palette, static_cast<size_t>(4 << dd));
    }
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* dst = destImage->cpPixels + static_cast<ptrdiff_t>(y) * destImage->stride;
        const uint8_t* src = sourceImage->cpPixels + static_cast<ptrdiff_t>(y) * sourceImage->stride;
        if (dd == sd) {
            // Only the pixel bytes are copied, not the padding, because the two strides may
            // differ.
            std::memcpy(dst, src, static_cast<size_t>(width) * ((dd + 7) / 8));
        } else if (dd == 8) {
            std::memcpy(dst, src, static_cast<size_t>(width));
        } else {
            rwimage_detail::expandRow(dst, sourceImage, src, width);
        }
    }
    // The gamma state belongs to the pixels, so it is taken from the source, set or clear. The
    // destination's other flags, ownership among them, stay its own.
    destImage->flags = (destImage->flags & ~rwIMAGEGAMMACORRECTED) | (sourceImage->flags & rwIMAGEGAMMACORRECTED);
    return destImage;
}

// Replaces the image's alpha with the mask's alpha and returns the same image. A palettised image
// is first turned into a 32-bit one, as it has no alpha byte per pixel; pointers to its old pixels
// or palette must not be kept.
RwImage* RwImageApplyMask(RwImage* image, const RwImage* mask)
{
    if (image->width != mask->width || image->height != mask->height) {
        _rwErrorReport(E_RW_INVIMAGEMASK);
        return nullptr;
    }
    if (image->depth == 4 || image->depth == 8) {
        // This copy of the record holds the old pixels and palette while the image takes new ones.
        // It serves as the source of the conversion and restores the image if the allocation
        // fails.
        RwImage old = *image;
        image->depth = 32;
        image->flags &= ~rwIMAGEALLOCATED;
        if (RwImageAllocatePixels(image) == nullptr) {
            *image = old;
            return nullptr;
        }
        // Cannot be refused: both records have the same size, and 4 or 8 bits to 32 is a supported
        // pair.
        RwImageCopy(image, &old);
        // Tested on the saved flags, because the image's own flag now describes the new block.
        if (old.flags & rwIMAGEALLOCATED)
            RwFree(old.cpPixels);
    } else if (image->depth != 32) {
        _rwErrorReport(E_RW_INVIMAGEDEPTH);
        return nullptr;
    }
    const bool palettised = mask->depth == 4 || mask->depth == 8;
    // A mask of any other depth leaves alpha unchanged, but an image that was palettised has
    // already become 32-bit by this point.
    if (!palettised && mask->depth != 32)
        return image;
    for (int32_t y = 0; y < image->height; ++y) {
        uint8_t* row = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        const uint8_t* maskRow = mask->cpPixels + static_cast<ptrdiff_t>(y) * mask->stride;
        for (int32_t x = 0; x < image->width; ++x) {
            row[4 * x + 3] = palettised ? rwimage_detail::paletteEntry(mask, maskRow[x])[3] : maskRow[4 * x + 3];
        }
    }
    return image;
}

namespace rwimage_detail {

// Weights of the source pixels under one destination span [start, start+step-1]
// in 16.16 units.
struct SpanWeight {
    int32_t index;
    float weight;
};

// The first and last pixels count by how much of them the span covers, those between count fully.
// Three pixels shrunk to two give a step of 98304: the span from 0 weighs pixel 0 by 1.0 and pixel
// 1 by 32767 / 65536, just under a half. The weights add up to (step - 1) / 65536.
std::vector<SpanWeight> spanWeights(uint32_t start, uint32_t step, int32_t sourceSize)
{
    std::vector<SpanWeight> weights;
    const uint32_t end = start + step - 1;
    const int32_t first = static_cast<int32_t>(start >> 16);
    const int32_t last = static_cast<int32_t>(end >> 16);
    // Holds an index on the final source pixel if a span should reach beyond it.
    auto clamp = [sourceSize](int32_t i) { return i < sourceSize ? i : sourceSize - 1; };
    if (first == last) {
        weights.push_back({clamp(first), static_cast<float>(step - 1) / 65536.0f});
        return weights;
    }
    weights.push_back(
        {clamp(first), static_cast<float>(((static_cast<uint32_t>(first) + 1) << 16) - start) / 65536.0f});
    for (int32_t i = first + 1; i < last; ++i)
        weights.push_back({clamp(i), 1.0f});
    weights.push_back({clamp(last), static_cast<float>(end - (static_cast<uint32_t>(last) << 16)) / 65536.0f});
    return weights;
}

} // namespace rwimage_detail

// A box filter: each destination pixel is the weighted mean of the source area beneath it. Both
// images must be 32-bit with pixels allocated, as four bytes per pixel are read and written
// without a check. Empty sizes return the destination untouched.
RwImage* RwImageResample(RwImage* destImage, const RwImage* sourceImage)
{
    const int32_t dw = destImage->width;
    const int32_t dh = destImage->height;
    if (dw <= 0 || dh <= 0 || sourceImage->width <= 0 || sourceImage->height <= 0)
        return destImage;
    const auto stepX = static_cast<uint32_t>(static_cast<double>(sourceImage->width) / dw * 65536.0);
    const auto stepY = static_cast<uint32_t>(static_cast<double>(sourceImage->height) / dh * 65536.0);
    // A step of 1 would make the normaliser zero and a step of 0 would wrap in step - 1, so such
    // extreme enlargements are left undone.
    if (stepX < 2 || stepY < 2)
        return destImage;
    // Equals the sum of the row weights times the sum of the column weights, so dividing by it
    // keeps a flat colour at its own value.
    const float normaliser = (static_cast<float>(stepX - 1) / 65536.0f) * (static_cast<float>(stepY - 1) / 65536.0f);
    // Column spans are the same for every row, so they are worked out once; row spans are computed
    // as each row is reached.
    std::vector<std::vector<rwimage_detail::SpanWeight>> columns;
    columns.reserve(static_cast<size_t>(dw));
    for (int32_t x = 0; x < dw; ++x)
        columns.push_back(rwimage_detail::spanWeights(static_cast<uint32_t>(x) * stepX, stepX, sourceImage->width));
    for (int32_t y = 0; y < dh; ++y) {
        const auto rows = rwimage_detail::spanWeights(static_cast<uint32_t>(y) * stepY, stepY, sourceImage->height);
        uint8_t* out = destImage->cpPixels + static_cast<ptrdiff_t>(y) * destImage->stride;
        for (int32_t x = 0; x < dw; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const rwimage_detail::SpanWeight& r : rows) {
                const uint8_t* srcRow = sourceImage->cpPixels + static_cast<ptrdiff_t>(r.index) * sourceImage->stride;
                for (const rwimage_detail::SpanWeight& c : columns[static_cast<size_t>(x)]) {
                    const float w = r.weight * c.weight;
                    for (int k = 0; k < 4; ++k)
                        sum[k] += w * (srcRow[4 * c.index + k] / 255.0f);
                }
            }
            for (int k = 0; k < 4; ++k) {
                const float value = 255.0f * (sum[k] / normaliser) + 0.5f;
                out[4 * x + k] = static_cast<uint8_t>(value >= 255.0f ? 255.0f : value <= 0.0f ? 0.0f : value);
            }
        }
    }
    destImage->flags |= sourceImage->flags & rwIMAGEGAMMACORRECTED;
    return destImage;
}

// Returns a new 32-bit image that the caller must destroy, leaving the source unchanged. A source
// of another depth first goes through a 32-bit temporary, so the depths that RwImageCopy can
// expand are the ones accepted.
RwImage* RwImageCreateResample(const RwImage* srcImage, int32_t width, int32_t height)
{
    RwImage* temporary = nullptr;
    const RwImage* source = srcImage;
    if (srcImage->depth != 32) {
        temporary = RwImageCreate(srcImage->width, srcImage->height, 32);
        if (temporary == nullptr)
            return nullptr;
        if (RwImageAllocatePixels(temporary) == nullptr || RwImageCopy(temporary, srcImage) == nullptr) {
            RwImageDestroy(temporary);
            return nullptr;
        }
        source = temporary;
    }
    RwImage* result = RwImageCreate(width, height, 32);
    if (result != nullptr && RwImageAllocatePixels(result) == nullptr) {
        RwImageDestroy(result);
        result = nullptr;
    }
    if (result != nullptr)
        RwImageResample(result, source);
    if (temporary != nullptr)
        RwImageDestroy(temporary);
    return result;
}

// Sets the path for the calling thread and also replaces the shared copy that threads without
// their own path read. Threads that already set one are unaffected.
const char* RwImageSetPath(const char* path)
{
    rwImageGlobals* g = rwimage_detail::globals();
    if (g == nullptr || path == nullptr)
        return nullptr;
    const size_t size = std::strlen(path) + 1;
    // The shared one, for threads that set none, moves only under its lock.
    std::lock_guard<std::mutex> lock(rwimage_detail::pathLock);
    if (size > static_cast<size_t>(g->imagePathSize)) {
        // The result goes to a separate pointer, so a failed growth leaves the shared path and its
        // size as they were. The buffer never shrinks.
        auto* grown = static_cast<char*>(RwRealloc(g->imagePath, size, 0x1040106));
        if (grown == nullptr) {
            rwimage_detail::reportNoMemory(static_cast<uint32_t>(size));
            return nullptr;
        }
        g->imagePath = grown;
        g->imagePathSize = static_cast<int32_t>(size);
    }
    std::memcpy(g->imagePath, path, size);
    rwimage_detail::ThreadPath& mine = rwimage_detail::threadPath;
    mine.path.assign(path, size - 1);
    mine.own = true;
    mine.opening = rwimage_detail::openings;
    return path;
}

char* RwImageGetPath()
{
    rwImageGlobals* g = rwimage_detail::globals();
    // This thread's own, valid until it sets or asks again.
    return g ? rwimage_detail::currentPath(g).data() : nullptr;
}

// Tries each path element until a reader accepts a file. A missing or refused file moves the walk
// on, so a good copy further along the path still wins. The caller owns the returned image.
RwImage* RwImageRead(const char* imageName)
{
    if (imageName == nullptr)
        return nullptr;
    // Only the file name part is searched, so a dot in a folder name is not taken for an
    // extension: "maps.v2/wall" has none and gives null.
    const char* extension = std::strrchr(rwimage_detail::fileNamePart(imageName), '.');
    if (extension == nullptr)
        return nullptr;
    rwImageFormat* format = rwimage_detail::findFormat(extension, true, false);
    if (format == nullptr)
        return nullptr;
    RwImage* found = nullptr;
    std::string refused;
    const char* problem = nullptr;
    rwimage_detail::searchPath(imageName, 0, [&](char* fullName) -> void* {
        if (!RwFexist(fullName))
            return fullName;
        // Cleared before each reader runs, so a reason left by an earlier file is not reported for
        // this one.
        rwimage_detail::readProblem = nullptr;
        found = format->imageRead(fullName);
        if (found == nullptr) {
            refused = fullName;
            problem = rwimage_detail::readProblem;
        }
        return found ? nullptr : fullName;
    });
    // Departure [damaged-image-named]: a file that is there but is refused by its reader is named with what is
    // wrong, so a damaged texture is not just a missing picture nobody can explain.
    RWS_WARNING(found != nullptr || refused.empty(),
                "image " << refused << " refused: " << (problem ? problem : "its reader could not read it"));
    return found;
}

// Keeps the pointer and not the text, so the string must outlive the read; a literal does.
void RwImageNoteReadProblem(const char* problem)
{
    rwimage_detail::readProblem = problem;
}

const char* RwImageGetReadProblem()
{
    return rwimage_detail::readProblem;
}

// Finds which registered extension completes a name given without one. Every format is tried in
// one path element before the next element, lower case before upper, and the newest registered
// format first. The result points into the format record and ends with it when the module closes.
const char* RwImageFindFileType(const char* imageName)
{
    if (imageName == nullptr)
        return nullptr;
    const char* found = nullptr;
    // The 20 spare bytes match the format's extension buffers, so the longest stored extension
    // fits after the name.
    rwimage_detail::searchPath(imageName, 20, [&](char* fullName) -> void* {
        const size_t length = std::strlen(fullName);
        for (rwImageFormat* f = rwimage_detail::globals()->imageFormats; f; f = f->nextFormat) {
            for (const char* extension : {f->lowerCaseExtension, f->upperCaseExtension}) {
                std::strcpy(fullName + length, extension);
                if (RwFexist(fullName)) {
                    found = extension;
                    return nullptr;
                }
            }
        }
        fullName[length] = '\0';
        return fullName;
    });
    return found;
}

RwImage* RwImageWrite(RwImage* image, const char* imageName)
{
    if (imageName == nullptr)
        return nullptr;
    const char* extension = std::strrchr(imageName, '.');
    if (extension == nullptr)
        return nullptr;
    rwImageFormat* format = rwimage_detail::findFormat(extension, false, true);
    return format ? format->imageWrite(image, imageName) : nullptr;
}

// Reads a colour image and a second image whose brightness becomes its alpha. A missing or
// unusable mask fails the whole call and destroys the image; a null or empty mask name returns the
// image as read.
RwImage* RwImageReadMaskedImage(const char* imageName, const char* maskname)
{
    RwImage* image = RwImageRead(imageName);
    if (image == nullptr)
        return nullptr;
    if (maskname == nullptr || maskname[0] == '\0')
        return image;
    RwImage* mask = RwImageRead(maskname);
    if (mask == nullptr) {
        RwImageDestroy(image);
        return nullptr;
    }
    // Alpha becomes the largest of the three colour bytes, so (10, 200, 30) gives 200. This must
    // run before RwImageApplyMask, which reads only the mask's alpha.
    auto alphaFromColour = [](uint8_t* rgba) { rgba[3] = std::max({rgba[0], rgba[1], rgba[2]}); };
    if (mask->depth == 4 || mask->depth == 8) {
        if (mask->palette)
            for (int32_t i = 0; i < (1 << mask->depth); ++i)
                alphaFromColour(mask->palette + 4 * i);
    } else if (mask->depth == 32) {
        for (int32_t y = 0; y < mask->height; ++y)
            for (int32_t x = 0; x < mask->width; ++x)
                alphaFromColour(mask->cpPixels + static_cast<ptrdiff_t>(y) * mask->stride + 4 * x);
    }
    RwImage* masked = RwImageApplyMask(image, mask);
    RwImageDestroy(mask);
    if (masked == nullptr) {
        RwImageDestroy(image);
        return nullptr;
    }
    return masked;
}

// Registering a known extension again updates its entry, and a null callback leaves the present
// one in place, so reader and writer can be registered in separate calls.
int32_t RwImageRegisterImageFormat(const char* extension, RwImageCallBackRead imageRead,
                                   RwImageCallBackWrite imageWrite)
{
    rwImageGlobals* g = rwimage_detail::globals();
    if (g == nullptr || extension == nullptr)
        return 0;
    char lower[20] = {'.'};
    // At most 18 characters follow the dot and the last byte stays zero; a longer extension is
    // cut. "bmp" is stored as ".bmp" and ".BMP".
    std::strncpy(lower + 1, extension, 18);
    lower[19] = '\0';
    char upper[20];
    std::memcpy(upper, lower, sizeof upper);
    for (char* c = lower; *c; ++c)
        *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    for (char* c = upper; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    rwImageFormat* format = nullptr;
    for (rwImageFormat* f = g->imageFormats; f; f = f->nextFormat) {
        if (std::strcmp(f->lowerCaseExtension, lower) == 0)
            format = f;
    }
    if (format == nullptr) {
        format = static_cast<rwImageFormat*>(RwFreeListAlloc(g->imageFormatFreeList, 0x30406));
        if (format == nullptr)
            return 0;
        std::memcpy(format->lowerCaseExtension, lower, sizeof lower);
        std::memcpy(format->upperCaseExtension, upper, sizeof upper);
        format->imageRead = nullptr;
        format->imageWrite = nullptr;
        format->nextFormat = g->imageFormats;
        g->imageFormats = format;
    }
    if (imageRead)
        format->imageRead = imageRead;
    if (imageWrite)
        format->imageWrite = imageWrite;
    return 1;
}

RwImage* RwImageSetFromRaster(RwImage* image, RwRaster* raster)
{
    if (!rwStandardFunction(rwSTANDARDIMAGEGETRASTER, image, raster, 0))
        return nullptr;
    // Bit 0x1 of the raster's private flags carries the gamma state here, and RwRasterSetFromImage
    // sets it in the other direction. Without it, corrected pixels could be corrected twice.
    if (raster->privateFlags & 0x1)
        image->flags |= rwIMAGEGAMMACORRECTED;
    return image;
}

RwRaster* RwRasterSetFromImage(RwRaster* raster, RwImage* image)
{
    if (!rwStandardFunction(rwSTANDARDRASTERSETIMAGE, raster, image, 0))
        return nullptr;
    if (image->flags & rwIMAGEGAMMACORRECTED)
        raster->privateFlags |= 0x1;
    return raster;
}

// The answer is gathered in a scratch raster, and the four outputs are written only on success.
// The type fills the low bits of the format value and the format starts at bit 8, so type 4 with
// format 5 gives 0x0504.
RwImage* RwImageFindRasterFormat(RwImage* ipImage, int32_t nRasterType, int32_t* npWidth, int32_t* npHeight,
                                 int32_t* npDepth, int32_t* npFormat)
{
    RwRaster scratch{};
    if (!rwStandardFunction(rwSTANDARDIMAGEFINDRASTERFORMAT, &scratch, ipImage, nRasterType))
        return nullptr;
    *npWidth = scratch.width;
    *npHeight = scratch.height;
    *npDepth = scratch.depth;
    *npFormat = scratch.type | (static_cast<int32_t>(scratch.format) << 8);
    return ipImage;
}

void* _rwImageOpen(void* instance, int32_t offset, int32_t size)
{
    rwimage_detail::moduleOffset = offset;
    auto* g = reinterpret_cast<rwImageGlobals*>(static_cast<char*>(instance) + offset);
    std::memset(g, 0, sizeof *g);
    // The record size is read from the plugin registry here, so image plugins must be registered
    // before the module opens to have room in each record.
    g->imageFreeList = RwFreeListCreateAndPreallocateSpace(imageTKList.sizeOfObject, 128, 4, 1,
                                                           &rwimage_detail::imageListRecord, 0x40018);
    g->imageFormatFreeList = RwFreeListCreateAndPreallocateSpace(static_cast<int32_t>(sizeof(rwImageFormat)), 128, 4, 1,
                                                                 &rwimage_detail::formatListRecord, 0x40406);
    g->imagePath = static_cast<char*>(RwMalloc(256, 0x1040106));
    g->scratchMem = static_cast<char*>(RwMalloc(256, 0x1040018));
    // All four allocations are tried before any is tested, so a single branch can release
    // whichever succeeded and clear the block.
    if (!g->imageFreeList || !g->imageFormatFreeList || !g->imagePath || !g->scratchMem) {
        if (g->imageFreeList)
            RwFreeListDestroy(g->imageFreeList);
        if (g->imageFormatFreeList)
            RwFreeListDestroy(g->imageFormatFreeList);
        if (g->imagePath)
            RwFree(g->imagePath);
        if (g->scratchMem)
            RwFree(g->scratchMem);
        std::memset(g, 0, sizeof *g);
        return nullptr;
    }
    g->imagePath[0] = '\0';
    g->imagePathSize = 256;
    g->scratchMemSize = 256;
    for (int i = 0; i < 256; ++i)
        g->gammaTable[i] = static_cast<uint8_t>(i);
    rwimage_detail::gamma = 1.0f;
    ++rwimage_detail::moduleOpens;
    {
        std::lock_guard<std::mutex> lock(rwimage_detail::pathLock);
        // Makes every thread's stored path out of date, so each falls back to the new shared path
        // until it sets its own again.
        ++rwimage_detail::openings;
    }
    return instance;
}

void* _rwImageClose(void* instance, int32_t offset, int32_t size)
{
    auto* g = reinterpret_cast<rwImageGlobals*>(static_cast<char*>(instance) + offset);
    RwFree(g->scratchMem);
    RwFree(g->imagePath);
    // The next pointer is read before the record is freed, and the records go back before their
    // free list is destroyed.
    for (rwImageFormat* f = g->imageFormats; f;) {
        rwImageFormat* next = f->nextFormat;
        RwFreeListFree(g->imageFormatFreeList, f);
        f = next;
    }
    RwFreeListDestroy(g->imageFormatFreeList);
    RwFreeListDestroy(g->imageFreeList);
    std::memset(g, 0, sizeof *g);
    --rwimage_detail::moduleOpens;
    return instance;
}

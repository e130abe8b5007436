// The presentation helpers: ';'-separated fields parsed with atof and atoi.
#include "presentation/core/QelPLHelpers.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace {

// Turns ';'-separated text into vectors and colours, forwards attach and detach requests to
// attachment entities, and cuts fields and file names out of strings. The text parsers share one
// field splitter, so short input is filled up the same way in each of them. The attach helpers
// check both entities before they cast and call the source as the parent. The colour lookup goes
// through this pointer, which stays null until a callback is linked.
unsigned char (*g_pfnGetDogiColorIndex)(unsigned int) = nullptr;

// The first count components: a missing field repeats the last one present,
// each cut to the longest field the parser reads.
std::vector<std::string> fields(const char* pText, std::size_t count, std::size_t longest)
{
    // With count 3, "1;2" gives 1, 2, 2 and "5" gives 5, 5, 5, so one number can set every
    // component. Fields past count are ignored.
    std::vector<std::string> out;
    if (pText == nullptr)
        return std::vector<std::string>(count, "0");
    const std::string text(pText);
    std::size_t start = 0;
    // The first pass stores a field even for empty text, so with a count of at least one,
    // out.back() below has an element to repeat.
    while (out.size() < count) {
        const std::size_t end = text.find(';', start);
        out.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start).substr(0, longest));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    while (out.size() < count)
        out.push_back(out.back());
    return out;
}

} // namespace

namespace {

// The entity as an attachment entity: the flag says so and the class is one.
CQelPLAttach* helperAsAttach(CQelPLEntity* pEntity)
{
    // The flag is tested first, so an entity without it is refused before the cast. The caller
    // must pass a non-null entity.
    return (pEntity->GetFlags() & QEL_PLEFLAG_ATTACH) != 0 ? dynamic_cast<CQelPLAttach*>(pEntity) : nullptr;
}

// Both entities attachment entities, or a trace line naming the first that is not.
bool helperBothAttach(CQelPLEntity* pSource, CQelPLEntity* pTarget, const char* pFunction)
{
    if (pSource == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pSource");
        return false;
    }
    if (pTarget == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pTarget");
        return false;
    }
    // The source is checked before the target, so when neither qualifies only the source is
    // traced.
    for (CQelPLEntity* pEntity : {pSource, pTarget})
        if (helperAsAttach(pEntity) == nullptr) {
            RWS_TRACE(pFunction << " " << pEntity->GetName() << " - not attach presentation object");
            return false;
        }
    return true;
}

} // namespace

void Helper_AttachWorldPos(CQelPLEntity* pSource, CQelPLEntity* pTarget, RwV3d vOffset, int bApplyRotate)
{
    if (!helperBothAttach(pSource, pTarget, "Helper_AttachWorldPos"))
        return;
    CQelPLAttach* pParent = helperAsAttach(pSource);
    CQelPLAttach* pChild = helperAsAttach(pTarget);
    if (bApplyRotate)
        pParent->AttachWorldPosAndRotate(pChild, vOffset);
    else
        pParent->AttachWorldPos(pChild, vOffset);
}

void Helper_AttachWorldPosHeight(CQelPLEntity* pSource, CQelPLEntity* pTarget)
{
    if (helperBothAttach(pSource, pTarget, "Helper_AttachWorldPosHeight"))
        helperAsAttach(pSource)->AttachWorldPosHeight(helperAsAttach(pTarget));
}

void Helper_AttachBone(CQelPLEntity* pSource, CQelPLEntity* pTarget, const char* pBoneName, RwV3d vOffset)
{
    // A missing bone name is reported here only when both entities are present; otherwise the
    // shared check below reports the missing entity.
    if (pSource != nullptr && pTarget != nullptr && pBoneName == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pBoneName");
        return;
    }
    if (!helperBothAttach(pSource, pTarget, "Helper_AttachBone"))
        return;
    _SPLAttachAttr attr;
    attr.vOffsetPos = vOffset;
    helperAsAttach(pSource)->AttachBone(helperAsAttach(pTarget), pBoneName, &attr);
}

void Helper_DetachPLEntity(CQelPLEntity* pSource, CQelPLEntity* pTarget)
{
    if (pSource == nullptr || pTarget == nullptr) {
        const char* pWhat = pSource == nullptr ? "Failed PRE-condition: pSource" : "Failed PRE-condition: pTarget";
        RWS_ASSERT(false, pWhat);
        return;
    }
    CQelPLAttach* pParent = helperAsAttach(pSource);
    CQelPLAttach* pChild = helperAsAttach(pTarget);
    // Unlike the attach helpers, this one does nothing, without a trace, when either entity is not
    // an attachment entity.
    if (pParent != nullptr && pChild != nullptr)
        pParent->Detach(pChild);
}

RwV3d Helper_String2V3D(const char* pText)
{
    const auto f = fields(pText, 3, 63);
    return RwV3d{static_cast<float>(std::atof(f[0].c_str())), static_cast<float>(std::atof(f[1].c_str())),
                 static_cast<float>(std::atof(f[2].c_str()))};
}

RwV2d Helper_String2V2D(const char* pText)
{
    // Each field keeps at most 7 characters, so "123.45678" is parsed as 123.456.
    const auto f = fields(pText, 2, 7);
    return RwV2d{static_cast<float>(std::atof(f[0].c_str())), static_cast<float>(std::atof(f[1].c_str()))};
}

RwV2d Helper_String2V2D(const wchar_t* pText)
{
    if (pText == nullptr)
        return Helper_String2V2D(static_cast<const char*>(nullptr));
    std::string narrow;
    // Only the low byte of each wide character is kept, which leaves digits, signs, dots and ';'
    // unchanged. At most 255 characters are taken.
    for (const wchar_t* p = pText; *p && narrow.size() < 255; ++p)
        narrow.push_back(static_cast<char>(*p & 0xFF));
    return Helper_String2V2D(narrow.c_str());
}

RwRGBA Helper_String2RGBA(const char* pText)
{
    const auto f = fields(pText, 4, 7);
    // Values wrap instead of clamping: 300 becomes 44 and -1 becomes 255. The text "255;128" gives
    // 255, 128, 128, 128, because the last field also fills alpha.
    auto byte = [](const std::string& s) { return static_cast<unsigned char>(std::atoi(s.c_str()) & 0xFF); };
    return RwRGBA{byte(f[0]), byte(f[1]), byte(f[2]), byte(f[3])};
}

// Copies one field, counted from zero: "a;b;c" with ";" and index 1 gives "b". Null arguments or
// an empty separator leave pDest untouched.
void Helper_StringSplit(const char* pSrc, char* pDest, std::size_t nDestSize, const char* pSep, int nIndex)
{
    if (pDest == nullptr || pSrc == nullptr || pSep == nullptr || pSep[0] == '\0')
        return;
    const char* start = pSrc;
    const char* end = nullptr;
    for (int i = 0;; ++i) {
        end = std::strstr(start, pSep);
        // On leaving the loop, end marks the separator that closes the wanted field, or is null
        // when the field runs to the end of the text.
        if (end == nullptr || i == nIndex || nIndex < 0)
            break;
        start = end + 1;
    }
    // A negative index, or one past the separators, takes the last field.
    if (nIndex < 0) {
        while ((end = std::strstr(start, pSep)) != nullptr)
            start = end + 1;
    }
    if (nDestSize == 0)
        return;
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - start) : std::strlen(start);
    // One byte is kept for the terminator, so a buffer of 4 receives at most 3 characters. The
    // zero size was ruled out above, since nDestSize - 1 would wrap.
    const std::size_t copied = length < nDestSize - 1 ? length : nDestSize - 1;
    std::memcpy(pDest, start, copied);
    pDest[copied] = '\0';
}

// Returns a pointer into pPath, not a copy, so it lives only as long as that buffer. A path ending
// in a separator gives an empty string.
char* Helper_AbstractFileName(char* pPath)
{
    if (pPath == nullptr)
        return nullptr;
    char* last = pPath;
    for (char* p = pPath; *p; ++p)
        if (*p == '\\' || *p == '/')
            last = p + 1;
    return last;
}

int Helper_RGB2Gray(unsigned char& r, unsigned char& g, unsigned char& b)
{
    // The fraction is dropped: pure red, 255, 0, 0, weighs 76.245 and returns 76. The references
    // are only read.
    return static_cast<int>(0.299f * r + 0.587f * g + 0.114f * b);
}

void LinkCallback_GetDogiColorIndex(unsigned char (*pfnCallback)(unsigned int))
{
    // A later link replaces the earlier one, and linking null brings back the default of 255.
    g_pfnGetDogiColorIndex = pfnCallback;
}

unsigned char Logic_GetDogiColorIndex(unsigned int uiSerialId)
{
    return g_pfnGetDogiColorIndex ? g_pfnGetDogiColorIndex(uiSerialId) : 255;
}

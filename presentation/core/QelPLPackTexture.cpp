// Pack texture loading: the search along the image path, the readers by
// extension, and the redirection of the engine's file functions that lets
// the engine's image readers open one entry inside a pack data file.
#include "presentation/core/QelPLPackTexture.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/RwsDebugStream.h"
#include "port/device/BgfxD3D9Dds.h"
#include "engine/RtPortImage.h"
#include "engine/RwFile.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLResoucePackManager.h"

namespace {

// The engine's functions while one entry is read, and the entry itself.
struct SSavedFileFunctions {
    int32_t (*open)(RtFileSystem*, RtFile*, const char*, uint32_t) = nullptr;
    void (*close)(RtFile*) = nullptr;
    uint32_t (*read)(RtFile*, void*, uint32_t) = nullptr;
    SQelPackImage* pImage = nullptr;
    // Bytes of the entry still to hand out, per open file.
    std::unordered_map<RtFile*, std::uint64_t> remaining;
};

SSavedFileFunctions g_saved;

// Puts the engine's functions back when the read ends, however it ends.
class CPackFileRedirect
{
public:
    explicit CPackFileRedirect(SQelPackImage* pImage) : m_pFS(RtFSManagerGetDefaultFileSystem())
    {
        if (m_pFS == nullptr)
            return;
        g_saved.open = m_pFS->open;
        g_saved.close = m_pFS->close;
        g_saved.read = m_pFS->read;
        g_saved.pImage = pImage;
        m_pFS->open = &PackFileOpen;
        m_pFS->close = &PackFileClose;
        m_pFS->read = &PackFileRead;
    }
    ~CPackFileRedirect()
    {
        if (m_pFS == nullptr)
            return;
        m_pFS->open = g_saved.open;
        m_pFS->close = g_saved.close;
        m_pFS->read = g_saved.read;
        g_saved = SSavedFileFunctions{};
    }
    bool Active() const { return m_pFS != nullptr; }
    CPackFileRedirect(const CPackFileRedirect&) = delete;
    CPackFileRedirect& operator=(const CPackFileRedirect&) = delete;

private:
    RtFileSystem* m_pFS;
};

const char* orNull(const char* text)
{
    return text ? text : "NULL";
}

RwTexture* readImageTexture(SQelPackImage* pImage, RwImage* (*reader)(const char*), bool bLogSteps)
{
    RwImage* image = nullptr;
    RwImageNoteReadProblem(nullptr);
    {
        CPackFileRedirect redirect(pImage);
        if (redirect.Active())
            image = reader(reinterpret_cast<const char*>(pImage));
    }
    const char* name = orNull(pImage->pName);
    if (image == nullptr) {
        // Departure [damaged-image-named]: the line says what is wrong with the packed image, as the reader found.
        const char* problem = RwImageGetReadProblem();
        if (bLogSteps)
            RWS_WARNING(false, "Could not read texture: " << name << (problem ? ": " : "") << (problem ? problem : ""));
        return nullptr;
    }
    int32_t width = 0, height = 0, depth = 0, format = 0;
    if (RwImageFindRasterFormat(image, rwRASTERTYPETEXTURE, &width, &height, &depth, &format) == nullptr) {
        if (bLogSteps)
            RWS_WARNING(false, "Could not find raster format texture: " << name);
        RwImageDestroy(image);
        return nullptr;
    }
    RwRaster* raster = RwRasterCreate(width, height, depth, format);
    if (raster == nullptr) {
        if (bLogSteps)
            RWS_WARNING(false, "Could not create raster texture: " << name);
        RwImageDestroy(image);
        return nullptr;
    }
    RwImageGammaCorrect(image);
    const bool set = RwRasterSetFromImage(raster, image) != nullptr;
    RwImageDestroy(image);
    if (!set) {
        if (bLogSteps)
            RWS_WARNING(false, "Could not set raster from image texture: " << name);
        RwRasterDestroy(raster);
        return nullptr;
    }
    RwTexture* texture = RwTextureCreate(raster);
    if (texture == nullptr) {
        if (bLogSteps)
            RWS_WARNING(false, "Could not create texture: " << name);
        RWS_ASSERT(false, "__null != pTexture Failed");
        RwRasterDestroy(raster);
        return nullptr;
    }
    RwTextureSetName(texture, pImage->pName ? pImage->pName : "");
    RwTextureSetMaskName(texture, pImage->pMaskName ? pImage->pMaskName : "");
    return texture;
}

// The engine seeks by signed 32-bit steps; offsets past 2^31 take two.
bool seekTo(RtFile* pFile, std::uint32_t uiOffset)
{
    constexpr std::uint32_t kStep = 0x7FFFFFFFu;
    std::uint64_t at = pFile->fileSystem->setPosition(pFile, static_cast<int32_t>(uiOffset < kStep ? uiOffset : kStep),
                                                      RTFILE_POS_BEGIN);
    if (uiOffset > kStep)
        at = pFile->fileSystem->setPosition(pFile, static_cast<int32_t>(uiOffset - kStep), RTFILE_POS_CURRENT);
    return at == uiOffset;
}

int extensionType(const char* pExt)
{
    for (int i = 0; i < 3; ++i) {
        const std::size_t length = std::strlen(chExt[i]);
        if (std::strlen(pExt) != length)
            continue;
        bool same = true;
        for (std::size_t k = 0; k < length && same; ++k)
            same = std::tolower(static_cast<unsigned char>(pExt[k])) == chExt[i][k];
        if (same)
            return i;
    }
    return 0;
}

// The folders and file a key's names lead to, whatever their letters' case: the keys are lower case, the
// files are not, and two folders whose names differ only in case ("Texture", "texture") may each hold some of
// them, so every spelling is followed, the exact one first.
bool FoundFolded(const std::filesystem::path& at, const std::vector<std::string>& names, std::size_t next)
{
    if (next == names.size()) {
        std::uint64_t size = 0;
        return ResourcePack_IsRegularFile(at.string(), &size);
    }
    const std::string& name = names[next];
    std::error_code error;
    if (std::filesystem::exists(at / name, error) && FoundFolded(at / name, names, next + 1))
        return true;
    const auto folded = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string wanted = folded(name);
    for (std::filesystem::directory_iterator entry(at, error), end; !error && entry != end; entry.increment(error)) {
        const std::string onDisk = entry->path().filename().string();
        if (onDisk != name && folded(onDisk) == wanted && FoundFolded(entry->path(), names, next + 1))
            return true;
    }
    return false;
}

// The key (".\\texture\\...") as a file of the data folder, outside the packs and the mods.
bool LooseFileExists(const std::string& key)
{
    if (!ResourcePack_IsSafeKey(key.c_str()))
        return false;
    const std::string& root = CQelPLResoucePackManager::GetInstance()->GetRootFolder();
    const std::filesystem::path at = root.empty() ? std::filesystem::path(".") : std::filesystem::path(root);
    std::vector<std::string> names;
    std::string_view rest = std::string_view(key).substr(std::min<std::size_t>(2, key.size()));
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\\');
        if (const std::string name(rest.substr(0, cut)); !name.empty())
            names.push_back(name);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return FoundFolded(at, names, 0);
}

} // namespace

int32_t PackFileOpen(RtFileSystem* pFS, RtFile* pFile, const char* pName, uint32_t uiFlags)
{
    // Only the entry being read arrives as an image record; other opens pass through.
    SQelPackImage* image = g_saved.pImage;
    if (image == nullptr || pName != reinterpret_cast<const char*>(image))
        return g_saved.open ? g_saved.open(pFS, pFile, pName, uiFlags) : 0;
    if (g_saved.open(pFS, pFile, image->strPath.c_str(), uiFlags) != 1)
        return 0;
    std::uint64_t fileBytes = 0;
    const bool fits = ResourcePack_IsRegularFile(image->strPath, &fileBytes) &&
                      std::uint64_t(image->uiOffset) + image->uiSize <= fileBytes;
    if (!fits || !seekTo(pFile, image->uiOffset)) {
        g_saved.close(pFile);
        return 0;
    }
    g_saved.remaining[pFile] = image->uiSize;
    return 1;
}

uint32_t PackFileRead(RtFile* pFile, void* pBuffer, uint32_t uiBytes)
{
    // Departure [pack-entry-read-bounded]: reads stop at the end of the entry,
    // where the design lets them run on; a decoder never sees its neighbour's bytes.
    auto entry = g_saved.remaining.find(pFile);
    if (entry != g_saved.remaining.end()) {
        if (uiBytes > entry->second)
            uiBytes = static_cast<uint32_t>(entry->second);
        if (uiBytes == 0)
            return 0;
    }
    const uint32_t got = g_saved.read(pFile, pBuffer, uiBytes);
    if (entry != g_saved.remaining.end())
        entry->second -= got;
    return got;
}

void PackFileClose(RtFile* pFile)
{
    g_saved.remaining.erase(pFile);
    g_saved.close(pFile);
}

RwTexture* Qel_PNGTextureRead(SQelPackImage* pImage)
{
    return pImage ? readImageTexture(pImage, &RtPNGImageRead, true) : nullptr;
}

RwTexture* Qel_BMPTextureRead(SQelPackImage* pImage)
{
    return pImage ? readImageTexture(pImage, &RtBMPImageRead, false) : nullptr;
}

RwTexture* Qel_D3D9DDSTextureRead(SQelPackImage* pImage)
{
    if (pImage == nullptr)
        return nullptr;
    RwRaster* raster = nullptr;
    {
        CPackFileRedirect redirect(pImage);
        RwStream* stream = redirect.Active()
                               ? RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, reinterpret_cast<const char*>(pImage))
                               : nullptr;
        if (stream != nullptr) {
            raster = RwD3D9RasterStreamReadDDS(stream);
            RwStreamClose(stream, nullptr);
        }
    }
    if (raster == nullptr)
        return nullptr;
    RwTexture* texture = RwTextureCreate(raster);
    if (texture == nullptr) {
        RwRasterDestroy(raster);
        RWS_ASSERT(false, "__null != pTexture Failed");
        return nullptr;
    }
    RwTextureSetFilterMode(texture, (raster->format & (rwRASTERFORMATMIPMAP >> 8)) != 0 ? rwFILTERLINEARMIPLINEAR
                                                                                            : rwFILTERLINEAR);
    RwTextureSetName(texture, pImage->pName ? pImage->pName : "");
    return texture;
}

bool CQelPLResoucePackManager::FilterPathBuffer(const char* pImagePath, const char* pName)
{
    m_iCurrPathNum = 0;
    m_chPathBuffer[0][0] = '\0';
    if (!ResourcePack_NormalizePath(pName ? pName : "", m_chFileBuffer, kPathBufferSize))
        return false;
    if (pImagePath == nullptr)
        return true;
    std::string_view rest(pImagePath);
    int entry = 0;
    for (;;) {
        const std::size_t cut = rest.find(';');
        const std::string part(rest.substr(0, cut));
        if (entry >= kMaxPathEntries ||
            !ResourcePack_NormalizePath(part.c_str(), m_chPathBuffer[entry], kPathBufferSize))
            return false;
        m_iCurrPathNum = entry;
        if (cut == std::string_view::npos)
            return true;
        rest.remove_prefix(cut + 1);
        ++entry;
    }
}

RwTexture* CQelPLResoucePackManager::LoadTexture(const char* pImagePath, const char* pName, const char* pMaskName)
{
    if (m_uiActiveTypeFlags == 0 || pName == nullptr)
        return nullptr;
    const char* shownPath = pImagePath ? pImagePath : "";
    if (!FilterPathBuffer(pImagePath, pName)) {
        RWS_WARNING(false, "2 Load texture: " << pName << " path " << shownPath);
        return nullptr;
    }
    const char* dot = std::strrchr(m_chFileBuffer, '.');
    // Departure [loose-texture-no-miss]: an image that is a loose file of the data folder, which the file reader
    // after this one loads, is not reported as a miss ("1 Load texture: ", "2 Load texture: "), where the design
    // always reports one: the log would say an image is missing that is then drawn, and a missing one could not be
    // told from it.
    bool loose = false;
    for (int i = 0; i <= m_iCurrPathNum; ++i) {
        const char* start = std::strstr(m_chPathBuffer[i], "texture");
        if (start == nullptr) {
            if (!loose)
                RWS_WARNING(false, "1 Load texture: " << pName << " path " << shownPath);
            return nullptr;
        }
        const std::string base = std::string(".\\") + start + m_chFileBuffer;
        if (base.size() > 1023)
            continue;
        struct SCandidate {
            std::string key;
            int type;
        };
        std::vector<SCandidate> candidates;
        if (dot != nullptr)
            candidates.push_back({base, extensionType(dot)});
        else
            for (int type = 0; type < 3; ++type)
                candidates.push_back({base + chExt[type], type});
        for (const SCandidate& candidate : candidates) {
            SQelPackImage image;
            image.pName = pName;
            image.pMaskName = pMaskName;
            std::uint64_t modSize = 0;
            if (const SFilePackHeaderElement* record = GetPack(PACK_TEXTURE)->FindHeader(candidate.key)) {
                image.strPath = GetPackDataPath(PACK_TEXTURE, record->byFileNum);
                image.uiOffset = record->uiOffset;
                image.uiSize = record->uiSize;
            } else {
                const std::string mod = ResourcePack_ModPath(candidate.key.c_str());
                if (!ResourcePack_IsRegularFile(mod, &modSize) || modSize > 0x7FFFFFFFu) {
                    // The file reader also tries a named extension with its own appended ("shadow.dds.png").
                    loose = loose || LooseFileExists(candidate.key) ||
                            (dot != nullptr && std::any_of(std::begin(chExt), std::end(chExt), [&](const char* ext) {
                                 return LooseFileExists(candidate.key + ext);
                             }));
                    continue;
                }
                image.strPath = mod;
                image.uiSize = static_cast<std::uint32_t>(modSize);
            }
            using Reader = RwTexture* (*)(SQelPackImage*);
            constexpr Reader kReaders[3] = {&Qel_PNGTextureRead, &Qel_BMPTextureRead, &Qel_D3D9DDSTextureRead};
            RwTexture* texture = kReaders[candidate.type](&image);
            if (texture == nullptr)
                RWS_WARNING(false, "fail Load texture: " << pName << " path " << shownPath
                                                         << " byExtType: " << candidate.type);
            return texture;
        }
    }
    if (!loose)
        RWS_WARNING(false, "2 Load texture: " << pName << " path " << shownPath);
    return nullptr;
}

// The emblem maker: parts drawn coloured into a render target, copied into a
// plain texture and cached by name.
#include "presentation/character/QelPLEmblemMaker.h"

#include <cstdio>
#include <string>

#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/character/QelPLCameraRT.h"
#include "presentation/character/QelPLPalette.h"

namespace {

// Builds guild emblem textures and shares them by name. CreateEmblem answers from the cache or
// goes on to MakeEmblemImmidately, which reads the part images, draws them tinted into the render
// target for that size and copies the result into a texture of its own. The cache holds plain
// pointers and no reference, so a texture's reference count is the number of its holders, and each
// holder gives its reference back through DestoyEmblem. CreateInstance must run before GetInstance
// is of use.
EmblemStuffLoadFn g_pfnLoadEmblemStuff = nullptr;

constexpr const char* kEmblemFolder = ".\\texture\\gui\\emblem\\";
constexpr unsigned char kNoPart = 255;
constexpr int kTriStrip = 4;
constexpr int kTextureRasterState = 1;

RwTexture* ReadTexture(const char* pName)
{
    RwTexture* pTexture = RwTextureRead(pName, nullptr);
    if (pTexture == nullptr)
        QelLogFilePrintArgs("Not exist texture of name : %s", pName);
    return pTexture;
}

// Takes the pointer by reference and sets it to null, so releasing the same variable again does
// nothing.
void Release(RwTexture*& pTexture)
{
    if (pTexture != nullptr)
        RwTextureDestroy(pTexture);
    pTexture = nullptr;
}

} // namespace

void LinkLoadEmblemStuff(EmblemStuffLoadFn pfnLoader)
{
    g_pfnLoadEmblemStuff = pfnLoader;
}

void UnLinkLoadEmblemStuff()
{
    g_pfnLoadEmblemStuff = nullptr;
}

EmblemStuffLoadFn GetLoadEmblemStuff()
{
    return g_pfnLoadEmblemStuff;
}

CQelPLEmblemMaker* CQelPLEmblemMaker::m_pInstance = nullptr;

bool CQelPLEmblemMaker::CreateInstance()
{
    RWS_ASSERT(m_pInstance == nullptr, "Already created instance");
    m_pInstance = new CQelPLEmblemMaker;
    // The strip runs top left, bottom left, top right, bottom right, with texture coordinates
    // (0,0), (0,1), (1,0), (1,1). These and rhw never change, so they are set once;
    // MakeEmblemImmidately fills in positions in the same order and DrawQuad the colour.
    for (int i = 0; i < 4; ++i) {
        m_pInstance->m_Vertex[i].rhw = 1.0f;
        m_pInstance->m_Vertex[i].u = i < 2 ? 0.0f : 1.0f;
        m_pInstance->m_Vertex[i].v = i % 2 == 0 ? 0.0f : 1.0f;
    }
    // False means that the parts list could not be set up; the instance exists by then all the
    // same.
    return m_pInstance->m_StuffList.Create();
}

void CQelPLEmblemMaker::DestoryInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CQelPLEmblemMaker::~CQelPLEmblemMaker()
{
    m_StuffList.Destroy();
    m_mapRTCamera.clear();
    // Their owners still hold them: the textures stay theirs to give back.
    RWS_ASSERT(m_mapEmblem.empty(), "exist emblem texture");
}

// Parts and colours are padded to three digits, enough for any byte, so the size at the end cannot
// run into them. Parts 1, 2, 255 with colours 10, 20, 30 at size 32 give
// "A001AC010B002BC020C255CC03032". That is at most 30 characters, well within the buffer; the
// background is appended to the string, outside that limit.
std::string CQelPLEmblemMaker::EmblemName(const sEmblemFactor& f, unsigned char bySize, const char* pBackground)
{
    char name[64];
    std::snprintf(name, sizeof name, "A%03dAC%03dB%03dBC%03dC%03dCC%03d%d", f.byTypeA, f.byTypeAColor, f.byTypeB,
                  f.byTypeBColor, f.byTypeC, f.byTypeCColor, bySize);
    std::string out = name;
    // Departure [emblem-name-keeps-background]: an emblem drawn over a background is cached under
    // its own name, so the same six numbers with and without a background never share one texture.
    if (pBackground != nullptr && pBackground[0] != '\0')
        out.append("_").append(pBackground);
    return out;
}

RwTexture* CQelPLEmblemMaker::CreateEmblem(const sEmblemFactor* pFactor, unsigned char bySize, const char* pBackground)
{
    if (pFactor == nullptr) {
        RWS_ASSERT(false, "Emblem factor is null");
        return nullptr;
    }
    if (pFactor->byTypeA == kNoPart && pFactor->byTypeB == kNoPart && pFactor->byTypeC == kNoPart)
        return nullptr;
    const std::string name = EmblemName(*pFactor, bySize, pBackground);
    const auto found = m_mapEmblem.find(name);
    // A cached texture gets one more reference for the new caller. A freshly made one already
    // carries its single reference, so in both cases the caller owes exactly one DestoyEmblem.
    if (found != m_mapEmblem.end())
        return RwTextureAddRef(found->second->pTexture);
    return MakeEmblemImmidately(pFactor, name.c_str(), bySize, pBackground);
}

// Draws one textured quad in a single colour. The corners must already be in m_Vertex, and the
// call must fall between CameraBeginUpdate and CameraEndUpdate.
void CQelPLEmblemMaker::DrawQuad(RwTexture* pTexture, unsigned int uiColour)
{
    for (RwIm2DVertex& v : m_Vertex)
        v.emissiveColor = uiColour;
    RwEngineInstance->device.renderStateSet(kTextureRasterState, RwTextureGetRaster(pTexture));
    RwEngineInstance->device.im2DRenderPrimitive(kTriStrip, m_Vertex, 4);
}

RwTexture* CQelPLEmblemMaker::MakeEmblemImmidately(const sEmblemFactor* pFactor, const char* pName,
                                                   unsigned char bySize, const char* pBackground)
{
    if (pFactor == nullptr) {
        RWS_ASSERT(false, "Emblem factor is null");
        return nullptr;
    }
    if (pName == nullptr || pName[0] == '\0') {
        RWS_ASSERT(false, "Emblem name is empty");
        return nullptr;
    }
    // Departure [emblem-path-restored]: the emblem folder is the image path only while the parts are read; the
    // path the caller had is set again on every way out, where the design leaves the emblem folder in force.
    const char* pCallerPath = RwImageGetPath();
    // The path is kept as a copy, because setting a new path may overwrite the buffer that
    // RwImageGetPath points into. As a local object it restores the path on each return below.
    struct PathRestorer {
        std::string kept;
        ~PathRestorer() { RwImageSetPath(kept.c_str()); }
    } restorer{pCallerPath != nullptr ? pCallerPath : ""};
    RwImageSetPath(kEmblemFolder);
    const unsigned char types[3] = {pFactor->byTypeA, pFactor->byTypeB, pFactor->byTypeC};
    const unsigned char colours[3] = {pFactor->byTypeAColor, pFactor->byTypeBColor, pFactor->byTypeCColor};
    RwTexture* parts[3] = {nullptr, nullptr, nullptr};
    const auto releaseParts = [&parts] {
        for (RwTexture*& pPart : parts)
            Release(pPart);
    };
    for (int i = 0; i < 3; ++i) {
        if (types[i] == kNoPart)
            continue;
        char file[64];
        MakeEmblemResourceName(static_cast<eEmblemType>(i), types[i], file, sizeof file, bySize);
        parts[i] = ReadTexture(file);
        // One missing part gives up the whole emblem, and the parts read so far are released
        // first.
        if (parts[i] == nullptr) {
            releaseParts();
            return nullptr;
        }
    }
    // The background is looked up under the emblem folder too. Unlike a part it is optional: if it
    // cannot be read, the emblem is drawn without it.
    RwTexture* pBack = pBackground != nullptr && pBackground[0] != '\0' ? ReadTexture(pBackground) : nullptr;
    CQelPLCameraRT* pCamera = GetRTCamera(bySize);
    if (pCamera == nullptr) {
        releaseParts();
        Release(pBack);
        RWS_ASSERT(false, "Can not create render target camera of size : " << static_cast<int>(bySize));
        return nullptr;
    }
    if (!pCamera->CameraBeginUpdate()) {
        releaseParts();
        Release(pBack);
        return nullptr;
    }
    // Half a pixel off, so texels land on pixel centres.
    const float far = static_cast<float>(bySize) - 0.5f;
    for (int i = 0; i < 4; ++i) {
        m_Vertex[i].x = i < 2 ? -0.5f : far;
        m_Vertex[i].y = i % 2 == 0 ? -0.5f : far;
        m_Vertex[i].z = 0.0f;
    }
    if (pBack != nullptr)
        DrawQuad(pBack, 0xFFFFFFFFu);
    // C first, so A lies on top.
    CQelPLPalette* pPalette = CQelPLPalette::GetInstance();
    for (int i = 2; i >= 0; --i) {
        if (parts[i] == nullptr)
            continue;
        // Without a palette the part is drawn with white.
        const unsigned int rgb = pPalette != nullptr ? pPalette->GetColor(PALETTETYPE_EMBLEM, colours[i]) : 0xFFFFFFu;
        // Palette red is the low byte; the vertex colour is ARGB.
        const unsigned int argb = 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb >> 8 & 0xFFu) << 8 | (rgb >> 16 & 0xFFu);
        DrawQuad(parts[i], argb);
    }
    pCamera->CameraEndUpdate();
    // The camera's texture is reused for the next emblem of this size, so the result has to be
    // copied out, and only after the update has ended. The parts are released before the copy is
    // checked, which covers success and failure alike.
    RwTexture* pEmblem = CopyToTexture(pCamera->GetTexture());
    releaseParts();
    Release(pBack);
    if (pEmblem == nullptr)
        return nullptr;
    RwTextureSetName(pEmblem, pName);
    auto record = std::make_unique<SEmblemData>();
    record->factor = *pFactor;
    record->pTexture = pEmblem;
    m_mapEmblem[pName] = std::move(record);
    return pEmblem;
}

// Gives back one reference. After one creation and two cache hits the count is 3: two calls bring
// it down to 1, and the third removes the entry and frees the texture. Unknown names are ignored.
void CQelPLEmblemMaker::DestoyEmblem(const char* pName)
{
    if (pName == nullptr)
        return;
    const auto found = m_mapEmblem.find(pName);
    if (found == m_mapEmblem.end())
        return;
    RwTexture* pTexture = found->second->pTexture;
    if (pTexture->refCount != 1) {
        RwTextureDestroy(pTexture);
        return;
    }
    // The entry goes before the texture, so the cache never holds a pointer to a freed one.
    m_mapEmblem.erase(found);
    RwTextureDestroy(pTexture);
}

void CQelPLEmblemMaker::DestoyEmblem(RwTexture* pTexture)
{
    if (pTexture == nullptr)
        return;
    // Searches the cache by pointer; a texture that is not in it is left alone and loses no
    // reference.
    for (const auto& [name, record] : m_mapEmblem)
        if (record->pTexture == pTexture) {
            // The key is copied because the call may erase the entry that owns the name. The loop
            // must end right after it for the same reason, as its iterator may be gone.
            const std::string key = name;
            DestoyEmblem(key.c_str());
            return;
        }
}

int CQelPLEmblemMaker::MakeEmblemResourceName(eEmblemType eType, unsigned int uiNumber, char* pBuffer, int iBufferSize,
                                              unsigned char bySize)
{
    static constexpr const char* kFormats[] = {"EmblemA_%03d_%d.png", "EmblemB_%03d_%d.png", "EmblemC_%03d_%d.png"};
    if (pBuffer == nullptr) {
        RWS_ASSERT(false, "name buffer is null");
        return 0;
    }
    // The type indexes kFormats, so anything above C has to be refused first. Type A, number 7 and
    // size 32 give "EmblemA_007_32.png".
    if (eType > EMBLEMTYPE_C) {
        RWS_ASSERT(false, "Invalid emblem type : " << static_cast<unsigned int>(eType));
        return 0;
    }
    // The result is the length the full name needs; if it is not below iBufferSize, the name was
    // cut short.
    return std::snprintf(pBuffer, static_cast<std::size_t>(iBufferSize), kFormats[eType], uiNumber, bySize);
}

CQelPLCameraRT* CQelPLEmblemMaker::GetRTCamera(unsigned char bySize)
{
    // Indexing the map adds an empty slot for a new size, and the camera made for it is kept for
    // later emblems. If creation fails the slot is erased, so the next call tries again; pCamera
    // refers into that slot and must not be used afterwards.
    std::unique_ptr<CQelPLCameraRT>& pCamera = m_mapRTCamera[bySize];
    if (pCamera == nullptr) {
        pCamera = std::make_unique<CQelPLCameraRT>();
        if (!pCamera->Create(bySize, bySize)) {
            m_mapRTCamera.erase(bySize);
            return nullptr;
        }
    }
    return pCamera.get();
}

// Copies by way of an image: source raster to image, image to a new 8888 texture raster, raster to
// texture. The caller owns the result, and null means that a step failed. A source depth of 0 is
// taken as 32 bits.
RwTexture* CQelPLEmblemMaker::CopyToTexture(RwTexture* pTexture)
{
    if (pTexture == nullptr) {
        RWS_ASSERT(false, "texture is null");
        return nullptr;
    }
    RwRaster* pSource = RwTextureGetRaster(pTexture);
    RwImage* pImage = RwImageCreate(pSource->width, pSource->height, pSource->depth != 0 ? pSource->depth : 32);
    if (pImage == nullptr)
        return nullptr;
    RwTexture* pCopy = nullptr;
    if (RwImageAllocatePixels(pImage) != nullptr && RwImageSetFromRaster(pImage, pSource) != nullptr) {
        RwRaster* pRaster = RwRasterCreate(pSource->width, pSource->height, pImage->depth,
                                           int32_t{rwRASTERTYPETEXTURE} | int32_t{rwRASTERFORMAT8888});
        if (pRaster != nullptr && RwRasterSetFromImage(pRaster, pImage) != nullptr)
            pCopy = RwTextureCreate(pRaster);
        // Once created, the texture owns the raster. It is destroyed here only when no texture
        // took it over.
        if (pCopy == nullptr && pRaster != nullptr)
            RwRasterDestroy(pRaster);
    }
    RwImageDestroy(pImage);
    if (pCopy != nullptr) {
        // A new texture starts with default sampling settings, so the filter and both addressing
        // modes are carried over from the source.
        RwTextureSetFilterMode(pCopy, RwTextureGetFilterMode(pTexture));
        RwTextureSetAddressingU(pCopy, RwTextureGetAddressingU(pTexture));
        RwTextureSetAddressingV(pCopy, RwTextureGetAddressingV(pTexture));
    }
    return pCopy;
}

const CQelPLEmblemStuffList::StuffMap& CQelPLEmblemMaker::GetStuffList(eEmblemType eType) const
{
    return m_StuffList.GetStuffList(eType);
}

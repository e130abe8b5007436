// CQelPLEmblemMaker: composes guild emblems into textures, one texture per
// emblem, size and background shared by everything that shows it. The client
// shell creates it at start-up and links the loader of the parts list; the
// presentation layer's end deletes it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/types/RwIm2DVertex.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/character/QelPLEmblemStuffList.h"

class CQelPLCameraRT;
struct RwTexture;

using EmblemStuffLoadFn = void (*)(const char* pPath, void** ppBuffer, int* pSize);

void LinkLoadEmblemStuff(EmblemStuffLoadFn pfnLoader);
void UnLinkLoadEmblemStuff();
// The linked loader of the parts list, or null: the list is then read from disk.
EmblemStuffLoadFn GetLoadEmblemStuff();

class CQelPLEmblemMaker
{
public:
    static CQelPLEmblemMaker* GetInstance() { return m_pInstance; }
    static bool CreateInstance();
    static void DestoryInstance();

    virtual ~CQelPLEmblemMaker();

    // The emblem's texture holding one more reference, or null for no emblem or a missing part.
    RwTexture* CreateEmblem(const sEmblemFactor* pFactor, unsigned char bySize, const char* pBackground = nullptr);
    RwTexture* MakeEmblemImmidately(const sEmblemFactor* pFactor, const char* pName, unsigned char bySize,
                                    const char* pBackground = nullptr);
    void DestoyEmblem(const char* pName);
    void DestoyEmblem(RwTexture* pTexture);
    int MakeEmblemResourceName(eEmblemType eType, unsigned int uiNumber, char* pBuffer, int iBufferSize,
                               unsigned char bySize);
    CQelPLCameraRT* GetRTCamera(unsigned char bySize);
    static RwTexture* CopyToTexture(RwTexture* pTexture);
    const CQelPLEmblemStuffList::StuffMap& GetStuffList(eEmblemType eType) const;
    // The cache key: the six numbers, the size and, when there is one, the background.
    static std::string EmblemName(const sEmblemFactor& factor, unsigned char bySize, const char* pBackground);
    std::size_t GetCachedCount() const { return m_mapEmblem.size(); }

private:
    struct SEmblemData {
        sEmblemFactor factor;
        RwTexture* pTexture = nullptr;
    };

    void DrawQuad(RwTexture* pTexture, unsigned int uiColour);

    std::map<unsigned char, std::unique_ptr<CQelPLCameraRT>> m_mapRTCamera;
    RwIm2DVertex m_Vertex[4] = {};
    std::map<std::string, std::unique_ptr<SEmblemData>> m_mapEmblem;
    CQelPLEmblemStuffList m_StuffList;

    static CQelPLEmblemMaker* m_pInstance;
};

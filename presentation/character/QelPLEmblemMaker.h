// CQelPLEmblemMaker: composes guild emblems into textures. The client shell
// creates it at start-up and links the loader of the emblem parts list; the
// presentation layer's end deletes it.
#pragma once

using EmblemStuffLoadFn = void (*)(const char* pPath, void** ppBuffer, int* pSize);

void LinkLoadEmblemStuff(EmblemStuffLoadFn pfnLoader);
void UnLinkLoadEmblemStuff();
// The linked loader of the parts list, or null: the list is then read from disk.
EmblemStuffLoadFn GetLoadEmblemStuff();

class CQelPLEmblemMaker
{
public:
    static CQelPLEmblemMaker* GetInstance() { return m_pInstance; }
    static void CreateInstance();
    static void DestoryInstance();

    virtual ~CQelPLEmblemMaker() = default;

private:
    static CQelPLEmblemMaker* m_pInstance;
};

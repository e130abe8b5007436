// CQelPLShoreLineProp: reading the three kinds of container, animating them, finding one by name.
#include "presentation/world/environment/QelPLShoreLineProp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/RwsDebugStream.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/xml/QelXMLDoc.h"

namespace qel_shore_prop_detail {

// Turns XML elements into shore-line containers and keeps them in three lists, one for each kind.
// A loader reads its element's attributes before it builds anything, then fills a container, loads
// the textures and moves it into its list. Update passes the frame time on to the containers, and
// GetContainer searches the same lists by name. The property owns the containers, so a pointer it
// hands out lasts no longer than the property.
constexpr const char* kFolder = ".\\texture\\verav\\ShoreLine\\";
constexpr int kClamp = 3;

// An attribute into 32 bytes; a value that does not fit fails like a missing one.
bool Attribute(CQelXMLDoc* pDoc, IXMLDOMNode* pNode, const char* pName, char (&out)[32])
{
    // The array reference keeps the length in the type, so sizeof gives 32 here and not the size
    // of a pointer.
    return pDoc->GetTextWithAttributeName(pNode, pName, out, sizeof out);
}

RwTexture* Texture(const char* pName, const char* pFolder)
{
    // A failed load comes back as null and the loaders store it as it is, so a container may hold
    // null textures.
    RwTexture* texture = CQelPLResourceManager::GetInstance()->LoadTexture(pName, pFolder);
    if (texture == nullptr) {
        RWS_ASSERT(false, "Texture load failed.");
        return nullptr;
    }
    RwTextureSetAddressing(texture, kClamp);
    return texture;
}

float Real(const char (&text)[32])
{
    // atof gives 0 for text that is not a number, so such an attribute yields 0.0 and the element
    // is still kept.
    return static_cast<float>(std::atof(text));
}

void Named(CShoreLineContainer& c, const char (&name)[32], const char (&size)[32])
{
    // Copies as many bytes as the field holds, so the field must not be larger than the 32-byte
    // source.
    std::memcpy(c.m_acName, name, sizeof c.m_acName);
    c.m_fSize = Real(size);
}

} // namespace qel_shore_prop_detail

using namespace qel_shore_prop_detail;

int CQelPLShoreLineProp::LoadUVSingleShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    char name[32] = {}, size[32] = {}, mps[32] = {}, range[32] = {}, tex[32] = {};
    // The null tests come first and the chain stops at the first failure, so nothing has been
    // allocated or loaded when 0 is returned.
    if (pDoc == nullptr || pNode == nullptr || !Attribute(pDoc, pNode, "name", name) ||
        !Attribute(pDoc, pNode, "size", size) || !Attribute(pDoc, pNode, "mps", mps) ||
        !Attribute(pDoc, pNode, "uvrange", range) || !Attribute(pDoc, pNode, "texname0", tex))
        return 0;
    auto c = std::make_unique<CUVSingleShoreLineContainer>();
    Named(*c, name, size);
    c->m_Slide.fMps = Real(mps);
    c->m_Slide.fUVRange = Real(range);
    c->m_Slide.pTexture = Texture(tex, kFolder);
    // The list holds pointers, so a container stays at its address when the vector grows and
    // earlier GetContainer results remain valid.
    m_vecSingle.push_back(std::move(c));
    return 1;
}

int CQelPLShoreLineProp::LoadUVDualShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    char name[32] = {}, size[32] = {}, mps0[32] = {}, mps1[32] = {}, range0[32] = {}, range1[32] = {}, tex0[32] = {},
         tex1[32] = {};
    if (pDoc == nullptr || pNode == nullptr || !Attribute(pDoc, pNode, "name", name) ||
        !Attribute(pDoc, pNode, "size", size) || !Attribute(pDoc, pNode, "mps0", mps0) ||
        !Attribute(pDoc, pNode, "mps1", mps1) || !Attribute(pDoc, pNode, "uvrange0", range0) ||
        !Attribute(pDoc, pNode, "uvrange1", range1) || !Attribute(pDoc, pNode, "texname0", tex0) ||
        !Attribute(pDoc, pNode, "texname1", tex1))
        return 0;
    auto c = std::make_unique<CUVDualShoreLineContainer>();
    Named(*c, name, size);
    c->m_aSlide[0].fMps = Real(mps0);
    c->m_aSlide[1].fMps = Real(mps1);
    c->m_aSlide[0].fUVRange = Real(range0);
    c->m_aSlide[1].fUVRange = Real(range1);
    c->m_aSlide[0].pTexture = Texture(tex0, kFolder);
    c->m_aSlide[1].pTexture = Texture(tex1, kFolder);
    m_vecDual.push_back(std::move(c));
    return 1;
}

int CQelPLShoreLineProp::LoadSequenceShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    char name[32] = {}, size[32] = {}, fps[32] = {}, frame[32] = {}, tex[32] = {};
    if (pDoc == nullptr || pNode == nullptr || !Attribute(pDoc, pNode, "name", name) ||
        !Attribute(pDoc, pNode, "size", size) || !Attribute(pDoc, pNode, "fps", fps) ||
        !Attribute(pDoc, pNode, "frame", frame) || !Attribute(pDoc, pNode, "texname0", tex))
        return 0;
    // Text without digits reads as 0, which passes the range test and gives a sequence with no
    // textures.
    const long frames = std::strtol(frame, nullptr, 10);
    // A frame count that cannot be a sequence is refused, not allocated.
    // Departure [frame-count-bounded]: a negative count or one past 1024 drops the element instead
    // of asking for that many textures.
    if (frames < 0 || frames > 1024)
        return 0;
    auto c = std::make_unique<CSequenceShoreLineContainer>();
    Named(*c, name, size);
    std::memcpy(c->m_acTexName, tex, sizeof c->m_acTexName);
    c->m_nFPS = std::atoi(fps);
    c->m_nFrameCount = static_cast<int>(frames);
    // Frames live in a subfolder named after the texture: "foam" with 3 frames loads foam0, foam1
    // and foam2 from ShoreLine\foam\.
    const std::string folder = std::string(kFolder) + tex + "\\";
    for (int i = 0; i < c->m_nFrameCount; ++i) {
        char file[48];
        // The longest result is 31 characters and the four digits of 1023, which fits in 48 bytes
        // with its zero.
        std::snprintf(file, sizeof file, "%s%d", tex, i);
        // A frame that fails to load still takes its slot as null, so the index in the vector
        // stays equal to the frame number.
        c->m_vecTexture.push_back(Texture(file, folder.c_str()));
    }
    m_vecSequence.push_back(std::move(c));
    return 1;
}

void CQelPLShoreLineProp::Update(float fElapsed)
{
    for (auto& c : m_vecSingle)
        c->Update(fElapsed);
    for (auto& c : m_vecDual)
        c->Update(fElapsed);
    for (auto& c : m_vecSequence)
        c->Update(fElapsed);
}

CShoreLineContainer* CQelPLShoreLineProp::GetContainer(const char* pName) const
{
    if (pName == nullptr)
        return nullptr;
    // Generic because the three lists hold different types; a match converts to the common base.
    // If a name occurs twice in one list, the element loaded first wins.
    auto find = [pName](const auto& list) -> CShoreLineContainer* {
        for (const auto& c : list)
            if (std::strcmp(c->m_acName, pName) == 0)
                return c.get();
        return nullptr;
    };
    if (CShoreLineContainer* c = find(m_vecSingle))
        return c;
    if (CShoreLineContainer* c = find(m_vecDual))
        return c;
    return find(m_vecSequence);
}

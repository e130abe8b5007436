// The emblem parts list: read through the linked loader or from disk.
#include "presentation/character/QelPLEmblemStuffList.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>

#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "port/basics/QelFile.h"

// Fills one map of image numbers per emblem type from a text script. Create runs the load, which
// takes the whole text from the linked loader if there is one and from disk otherwise, then hands
// it to the parser. Create returns true even when nothing could be read, so the lists may be empty
// afterwards. Parsing adds to the maps without clearing them; Destroy is what empties them.
bool CQelPLEmblemStuffList::Create()
{
    LoadScript();
    return true;
}

void CQelPLEmblemStuffList::Destroy()
{
    for (StuffMap& map : m_mapStuff)
        map.clear();
}

const CQelPLEmblemStuffList::StuffMap& CQelPLEmblemStuffList::GetStuffList(eEmblemType eType) const
{
    // Static, so the returned reference stays valid after the call.
    static const StuffMap kNone;
    return eType <= EMBLEMTYPE_C ? m_mapStuff[eType] : kNone;
}

void CQelPLEmblemStuffList::LoadScript()
{
    std::string text;
    if (EmblemStuffLoadFn pfnLoad = GetLoadEmblemStuff()) {
        void* pBuffer = nullptr;
        int iSize = 0;
        pfnLoad(kFile, &pBuffer, &iSize);
        if (pBuffer == nullptr) {
            RWS_ASSERT(false, "Can not load scprit file of name : " << kFile);
            return;
        }
        text.assign(static_cast<const char*>(pBuffer), static_cast<std::size_t>(std::max(iSize, 0)));
        // The loader's buffer belongs to this method once it returns, and the text has been copied
        // out by now.
        delete[] static_cast<char*>(pBuffer);
    } else {
        FILE* pFile = qel_fopen(kFile, "rt");
        if (pFile == nullptr)
            return;
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pFile)) > 0;)
            text.append(chunk, got);
        std::fclose(pFile);
    }
    ParseScript(text);
}

void CQelPLEmblemStuffList::ParseScript(const std::string& source)
{
    std::string text;
    for (char c : source)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            text += c;
    static constexpr const char* kTypeNames[] = {"A", "B", "C"};
    unsigned int type = EMBLEMTYPE_A;
    // Text before the first ";" is no token, and a last token without its closing ";" is dropped:
    // "x;1;2;<EmblemTypeB>;1;<End>;" gives A {1, 2} and B {1}.
    std::size_t at = text.find(';');
    while (at != std::string::npos) {
        const std::size_t next = text.find(';', at + 1);
        if (next == std::string::npos)
            return;
        const std::string token = text.substr(at + 1, std::min<std::size_t>(next - at - 1, 127));
        at = next;
        if (token.rfind("<EmblemTypeB>", 0) == 0) {
            type = EMBLEMTYPE_B;
        } else if (token.rfind("<EmblemTypeC>", 0) == 0) {
            type = EMBLEMTYPE_C;
        } else if (token.rfind("<End>", 0) == 0) {
            return;
        } else {
            const auto number = static_cast<unsigned char>(std::atoi(token.c_str()));
            // A number listed twice for one type is reported and the first entry stays.
            if (!m_mapStuff[type].emplace(number, number).second)
                RWS_ASSERT(false, "CQelPLEmblemStuffList::LoadScript, 'script\\EmblemStuff.dat' Stuff type "
                                      << kTypeNames[type] << " have duplication index : " << static_cast<int>(number));
        }
    }
}

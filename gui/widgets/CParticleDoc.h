// The 2-D particle script, read once at GUI setup: named groups of particle
// recipes whose settings particle boxes read when they build their systems.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/widgets/CParticleGroup.h"

namespace gui {
class CParticleDoc
{
public:
    using Handler = int (CParticleDoc::*)(char* argument);
    static constexpr int kLineSize = 4096;
    static constexpr int kNameSize = 32;

    static CParticleDoc* GetInstance();

    bool Load(const char* path);
    bool LoadFromPack(const char* path);
    CParticleGroup* GetParticleGroup(const char* name);
    // The script in memory, as the pack reader cuts it (tools and fuzzing).
    void LoadFromText(const char* text, size_t length);

private:
    CParticleDoc();
    void RegisterHandler();
    void Clear();
    // False when reading must stop at this line.
    bool ParseLine(std::string line);
    static bool SectionName(char* argument, std::string& name);

    int ParseGroupHandler(char* argument);
    int ParseParticleHandler(char* argument);
    int ParseEmitterHandler(char* argument);
    int ParseAffectorHandler(char* argument);
    int ParsePathHandler(char* argument);

    std::unordered_map<std::string, Handler> m_mapHandler;
    CParticleGroup* m_pCurGroup = nullptr;
    CParticleItem* m_pCurParticle = nullptr;
    uint8_t m_byCurItem = CParticleItem::ITEM_NONE;
    std::map<std::string, CParticleGroup*> m_mapGroup;
    // Every group made, a second one of a taken name included, so all are freed.
    std::vector<std::unique_ptr<CParticleGroup>> m_Owned;
};
} // namespace gui

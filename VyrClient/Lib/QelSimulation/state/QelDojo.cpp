// The dojo records and the scramble record's clock.
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "core/RwsDebugStream.h"

#include <algorithm>
#include <cstring>

CQelDojo::CQelDojo() = default;

CQelDojo::~CQelDojo() = default;

int CQelDojo::Create()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    const int count = info ? std::min<int>(info->byDojoCount, VYR_MAX_COUNT_DOJO) : 0;
    for (int i = 0; i < count; ++i) {
        sVYR_DOJO_BRIEF brief;
        std::memcpy(&brief, info->abyDojo[i], sizeof brief);
        CreateDojo(&brief);
    }
    for (auto& team : m_apTeam)
        team.reset();
    ClearScrambleInfo();
    return 1;
}

void CQelDojo::Destroy()
{
    m_mapDojo.clear();
    ClearScrambleInfo();
}

sQelDojoInfo* CQelDojo::CreateDojo(const sVYR_DOJO_BRIEF* brief)
{
    if (!brief) {
        RWS_ASSERT(false, "Null sVYR_DOJO_BRIEF pointer");
        return nullptr;
    }
    auto info = std::make_unique<sQelDojoInfo>();
    info->uiDojoTblidx = brief->dojoTblidx;
    info->uiGuildId = brief->guildId;
    info->byLevel = brief->byLevel;
    std::memcpy(info->abyEmblem, brief->abyEmblem, sizeof info->abyEmblem);
    std::unique_ptr<sQelDojoInfo>& slot = m_mapDojo[brief->dojoTblidx];
    slot = std::move(info);
    return slot.get();
}

void CQelDojo::ClearDojo(std::uint32_t dojoTblidx)
{
    m_mapDojo.erase(dojoTblidx);
}

sQelDojoInfo* CQelDojo::GetDojoInfo(std::uint32_t dojoTblidx)
{
    auto it = m_mapDojo.find(dojoTblidx);
    return it == m_mapDojo.end() ? nullptr : it->second.get();
}

sQelScrambleTeam* CQelDojo::GetTeam(int team)
{
    if (team < 0 || team >= kTeamCount) {
        RWS_ASSERT(false, "Invalid index");
        return nullptr;
    }
    return m_apTeam[static_cast<std::size_t>(team)].get();
}

void CQelDojo::ClearScrambleInfo()
{
    for (auto& team : m_apTeam)
        team.reset();
    m_sScramble = sQelScrambleInfo{};
}

void CQelDojo::Update(float elapsed)
{
    m_sScramble.fTimeLeft -= elapsed;
    if (m_sScramble.fTimeLeft < 0.0f)
        m_sScramble.fTimeLeft = 0.0f;
}

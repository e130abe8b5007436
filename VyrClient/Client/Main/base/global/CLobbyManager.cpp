// The lobby manager singleton: farm records, deletion countdown and clean-up.
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "core/RwsDebugStream.h"

// Keeps one lobby per farm id and passes server records and frame time on to it. GetInstance gives
// null until CreateInstance has run and again after DestoryInstance. Update only runs the waits
// down; CleanUp_Deleted_Character is the separate step that removes characters whose wait has
// reached 0.
CLobbyManager* CLobbyManager::m_pInstance = nullptr;

CLobbyManager::~CLobbyManager() = default;

bool CLobbyManager::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CLobbyManager;
    return true;
}

void CLobbyManager::DestoryInstance()
{
    if (!m_pInstance)
        return;
    m_pInstance->m_mapLobby.clear();
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CLobbyManager::SetServerInfo(const sVYR_GAME_SERVER_FARM_INFO* info)
{
    if (!info) {
        RWS_ASSERT(false, "Invalid server farm info pointer");
        return;
    }
    // The index operator adds an empty entry for a new farm, filled just below; a known farm keeps
    // its lobby and characters.
    std::unique_ptr<CLobby>& lobby = m_mapLobby[info->serverFarmId];
    if (!lobby) {
        lobby = std::make_unique<CLobby>();
        lobby->Create();
    }
    lobby->SetServerInfo(info);
}

CLobby* CLobbyManager::GetLobby(std::uint8_t farmId)
{
    const auto it = m_mapLobby.find(farmId);
    return it == m_mapLobby.end() ? nullptr : it->second.get();
}

void CLobbyManager::ClearLobby()
{
    m_bySelectedServerHandle = 255;
    m_mapLobby.clear();
}

void CLobbyManager::Update(float elapsed)
{
    for (auto& [id, lobby] : m_mapLobby)
        lobby->CountDown(elapsed);
}

void CLobbyManager::CleanUp_Deleted_Character()
{
    // Runs from the last slot down because a removal moves later slots one place lower: going up,
    // the character moved into slot i would be skipped.
    for (auto& [id, lobby] : m_mapLobby)
        for (int i = VYR_MAX_LOBBY_CHARACTER - 1; i >= 0; --i) {
            sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(static_cast<std::uint8_t>(i));
            if (c->tSummary.charId != 0xFFFFFFFF && c->bReservatedDelete && c->fTime_util_Deletion <= 0.0f)
                lobby->RemoveCharacter(c->tSummary.charId);
        }
}

// Rebinding keeps the two tables mirrored: a key taken from another action
// leaves that action present but unbound, on the release list.
#include "VyrClient/Client/Main/logic/CActionMap.h"

#include "VyrClient/Client/Main/logic/CActionMapManager.h"

namespace {
// Tested before the push, so the release list can reach 11 entries; the next push empties it and
// leaves just the new one.
constexpr std::size_t kMaxListBeforePush = 10;
}

// Touches only the action's side. The caller must already have erased the key from m_mapKey, or
// the tables would no longer mirror each other.
void CActionMap::Unbind(std::uint16_t action)
{
    m_mapAction[action] = QEL_KEY_NONE;
    SetLastReleaseAction(action);
}

// The action holds no real key: take `key`, from its holder if it has one.
std::uint8_t CActionMap::BindFreeAction(std::uint16_t key, std::uint16_t action)
{
    const auto holder = m_mapKey.find(key);
    std::uint8_t result = ACTIONMAP_OK;
    if (holder != m_mapKey.end()) {
        // Copied first, because the erase makes the iterator invalid.
        const std::uint16_t other = holder->second;
        m_mapKey.erase(holder);
        Unbind(other);
        result = ACTIONMAP_RELEASE_ACTION;
    }
    m_mapAction[action] = key;
    m_mapKey[key] = action;
    return result;
}

// Binds a key to an action and takes it from its holder. With 'Q' on 11 and 'E' on 12, giving 'E'
// to 11 leaves 12 unbound and on the release list, frees 'Q' and returns ACTIONMAP_RELEASE_ACTION.
std::uint8_t CActionMap::SetAction(std::uint16_t key, std::uint16_t action)
{
    const auto entry = m_mapAction.find(action);
    // In these three cases there is no old key to remove from m_mapKey.
    if (entry == m_mapAction.end() || entry->second == QEL_KEY_NONE || entry->second == QEL_KEY_NO_ENTRY)
        return BindFreeAction(key, action);

    const std::uint16_t oldKey = entry->second;
    const auto holder = m_mapKey.find(key);
    if (holder != m_mapKey.end() && holder->second == action)
        return ACTIONMAP_SAMEKEY;
    std::uint8_t result = ACTIONMAP_OK;
    if (holder != m_mapKey.end()) {
        const std::uint16_t other = holder->second;
        m_mapKey.erase(holder);
        Unbind(other);
        result = ACTIONMAP_RELEASE_ACTION;
    }
    m_mapAction[action] = key;
    // Without this the old key would still lead to the action.
    m_mapKey.erase(oldKey);
    m_mapKey[key] = action;
    return result;
}

void CActionMap::SetLastReleaseAction(std::uint16_t action)
{
    if (m_vecReleaseAction.size() > kMaxListBeforePush)
        m_vecReleaseAction.clear();
    m_vecReleaseAction.push_back(action);
}

// Takes the newest entry off the list, so repeated calls walk back until QEL_ACTION_NONE.
std::uint16_t CActionMap::GetLastReleaseAction()
{
    if (m_vecReleaseAction.empty())
        return QEL_ACTION_NONE;
    const std::uint16_t action = m_vecReleaseAction.back();
    m_vecReleaseAction.pop_back();
    return action;
}

// Reports to the owner what turns the captured table into the present one; 0 means no difference.
// An action that lost its key is still present, so it goes out as an update with key 0x8000, not
// as a deletion.
int CActionMap::CheckMap(const ActionTable& captured)
{
    if (m_mapAction == captured)
        return 0;
    for (const auto& [action, key] : m_mapAction) {
        const auto it = captured.find(action);
        if (it == captured.end())
            m_pOwner->AddUpdateData(SHORTCUT_CHANGE_TYPE_ADD, action, key);
        else if (it->second != key)
            m_pOwner->AddUpdateData(SHORTCUT_CHANGE_TYPE_UPDATE, action, key);
    }
    // For a deleted action the captured key is sent, as the present table has none.
    for (const auto& [action, key] : captured)
        if (!m_mapAction.count(action))
            m_pOwner->AddUpdateData(SHORTCUT_CHANGE_TYPE_DEL, action, key);
    return 1;
}

// Unlike Unbind, this does not put the action on the release list. An action that was not in the
// table is added, unbound.
void CActionMap::ClearKey(std::uint16_t action)
{
    const auto entry = m_mapAction.find(action);
    if (entry != m_mapAction.end())
        m_mapKey.erase(entry->second);
    m_mapAction[action] = QEL_KEY_NONE;
}

void CActionMap::Clear()
{
    m_mapAction.clear();
    m_mapKey.clear();
    m_vecReleaseAction.clear();
}

// The release list is not copied; this map keeps its own.
void CActionMap::CopyTablesFrom(const CActionMap& other)
{
    if (&other == this)
        return;
    m_mapAction = other.m_mapAction;
    m_mapKey = other.m_mapKey;
}

// An unbound action gives QEL_KEY_NONE, an unknown one QEL_KEY_NO_ENTRY.
std::uint16_t CActionMap::FindKey(std::uint16_t action) const
{
    const auto it = m_mapAction.find(action);
    return it == m_mapAction.end() ? QEL_KEY_NO_ENTRY : it->second;
}

std::uint16_t CActionMap::FindAction(std::uint16_t key) const
{
    const auto it = m_mapKey.find(key);
    return it == m_mapKey.end() ? QEL_ACTION_NONE : it->second;
}

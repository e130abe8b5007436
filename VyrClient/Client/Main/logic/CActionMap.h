// One key-binding table: action to key and its mirror key to action, with the
// actions that lost their key to a rebinding.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class CActionMapManager;

// Key codes: the low byte is the virtual key, the high byte its modifiers.
constexpr std::uint16_t QEL_KEY_MODIFIER_1 = 0x100;
constexpr std::uint16_t QEL_KEY_MODIFIER_2 = 0x200;
constexpr std::uint16_t QEL_KEY_NONE = 0x8000;     // present, unbound
constexpr std::uint16_t QEL_KEY_NO_ENTRY = 0xffff; // a lookup found nothing
constexpr std::uint16_t QEL_ACTION_NONE = 255;

enum eACTIONMAP_RESULT : std::uint8_t {
    ACTIONMAP_FIXEDKEY = 1,
    ACTIONMAP_FIXEDACTION = 2,
    ACTIONMAP_NOT_COMBINE = 3,
    ACTIONMAP_RELEASE_ACTION = 4,
    ACTIONMAP_SAMEKEY = 6,
    ACTIONMAP_OK = 8,
    ACTIONMAP_NO_RESULT = 9,
};

class CActionMap
{
public:
    using ActionTable = std::map<std::uint16_t, std::uint16_t>;

    explicit CActionMap(CActionMapManager* owner) : m_pOwner(owner) {}

    std::uint8_t SetAction(std::uint16_t key, std::uint16_t action);
    void SetLastReleaseAction(std::uint16_t action);
    std::uint16_t GetLastReleaseAction();
    void ClearReleaseAction() { m_vecReleaseAction.clear(); }
    int CheckMap(const ActionTable& captured);

    // The action stays in the table with no key.
    void ClearKey(std::uint16_t action);
    void Clear();
    void CopyTablesFrom(const CActionMap& other);

    std::uint16_t FindKey(std::uint16_t action) const;
    std::uint16_t FindAction(std::uint16_t key) const;
    const ActionTable& GetActionTable() const { return m_mapAction; }
    const ActionTable& GetKeyTable() const { return m_mapKey; }
    const std::vector<std::uint16_t>& GetReleaseActions() const { return m_vecReleaseAction; }

private:
    void Unbind(std::uint16_t action);
    std::uint8_t BindFreeAction(std::uint16_t key, std::uint16_t action);

    ActionTable m_mapAction;
    ActionTable m_mapKey;
    std::vector<std::uint16_t> m_vecReleaseAction;
    CActionMapManager* m_pOwner;
};

// The client's key bindings: which key code fires which action id, the keys'
// names, the fixed keys and actions, the default table, rebinding by pressing
// a key, and the difference list sent back to the game server.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/logic/CActionMap.h"
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"

// A key code being composed: the key in the low byte, its modifiers above.
struct _uQelKey {
    std::uint16_t key = 0;
    std::uint8_t Modifiers() const { return static_cast<std::uint8_t>(key >> 8); }
};

enum eACTIONMAP_TYPE : std::uint32_t {
    ACTIONMAP_TYPE_FIXED = 1,
    ACTIONMAP_TYPE_MOVEMENT = 4,
};

class CActionMapManager
{
public:
    CActionMapManager();
    ~CActionMapManager();
    CActionMapManager(const CActionMapManager&) = delete;
    CActionMapManager& operator=(const CActionMapManager&) = delete;

    // Fills the modifier byte of `key`; no modifier keys are composed here.
    virtual void MakeComposition(_uQelKey& key);

    void InitDefaultActionMap();
    std::uint8_t SetCombineKey(std::uint16_t key, std::uint16_t action);
    std::uint16_t FindKey(std::uint16_t action) const;
    int SetInputAction(std::uint16_t action);
    std::uint8_t GetLastResult();
    void ClearResult() { m_vecResult.clear(); }
    std::wstring GetKeyName(std::uint16_t action) const;
    // What binding the key to the action would meet, as the rebinding by a
    // pressed key judges it: ACTIONMAP_OK, or the fixed key, fixed action or
    // not-combinable result. An action the defaults do not know is fixed.
    std::uint8_t CheckBinding(std::uint16_t key, std::uint16_t action) const;

    std::uint16_t InputHandlerDown(std::uint8_t key);
    void InputActionDown(std::uint16_t action);
    std::uint16_t InputHandlerUp(std::uint8_t key);

    void CaptureActionMap();
    void RestoreActionMap();
    int GetUpdateData(sSHORTCUT_UPDATE_DATA* out, std::uint8_t& count);
    void ClearActionMap();
    void SetActionMapMode(std::uint8_t mode);
    std::uint8_t GetActionMapMode() const { return m_byActionMapMode; }
    void Destroy();

    std::uint16_t GetInputAction() const { return m_wInputAction; }
    void SetInputActionNone() { m_wInputAction = QEL_ACTION_NONE; }
    CActionMap* GetActionMap() const { return m_pActionMap.get(); }
    CActionMap* GetCaptureMap() const { return m_pCaptureMap.get(); }
    CActionMap* GetDefaultMap() const { return m_pDefaultMap.get(); }
    int GetHeldCount(std::uint16_t action) const;

    // The difference list the tables write; records past the last one are dropped.
    void AddUpdateData(std::uint8_t type, std::uint16_t action, std::uint16_t key);

private:
    void RegisterKeyName();
    void RegisterKeyType();
    void RegisterActionType();
    void PushResult(std::uint8_t result);
    bool IsMovementAction(std::uint16_t action) const;
    std::uint32_t KeyType(std::uint16_t key) const;
    const CActionMap& LookupMap() const;
    std::uint16_t LookupAction(std::uint8_t key, std::uint8_t modifiers) const;

    std::map<std::uint16_t, std::wstring> m_mapKeyName;
    std::map<std::uint16_t, std::uint32_t> m_mapKeyType;
    std::map<std::uint16_t, std::uint32_t> m_mapActionType;
    std::map<std::uint16_t, std::int32_t> m_mapHeldAction;
    std::vector<std::uint8_t> m_vecResult;
    std::uint16_t m_wInputAction = QEL_ACTION_NONE;
    std::unique_ptr<CActionMap> m_pActionMap;
    std::unique_ptr<CActionMap> m_pCaptureMap;
    std::unique_ptr<CActionMap> m_pDefaultMap;
    sSHORTCUT_UPDATE_DATA m_asUpdateData[QEL_MAX_SHORTCUT_RECORDS] = {};
    std::uint8_t m_byUpdateCount = 0;
    std::uint8_t m_byActionMapMode = 0;
};

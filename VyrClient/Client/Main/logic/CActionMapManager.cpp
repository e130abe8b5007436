// Key bindings: the default table is built by the same rebinding rules the
// player uses, so the two actions it binds twice end up present and unbound.
#include "VyrClient/Client/Main/logic/CActionMapManager.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <cstddef>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"

namespace {

// Tested before the push, like the release list of CActionMap: at most 11 results are held.
constexpr std::size_t kMaxResultsBeforePush = 10;

// The action stands first here, while SetAction takes the key first.
struct SDefaultBinding {
    std::uint16_t action;
    std::uint16_t key;
};

// In the order they are applied: m2+TAB goes to 25 and then to 39, key 44 to
// 74 and then to 181, which leaves 25 and 74 unbound.
constexpr SDefaultBinding kDefaultBindings[] = {
    {0, 'W'},    {1, 'S'},     {2, 'A'},     {3, 'D'},     {11, 'Q'},    {12, 'E'},   {4, 'X'},    {5, 32},
    {6, 42},     {7, 'T'},     {8, 'Z'},     {9, 'V'},     {10, 'R'},    {20, 192},   {21, 0x161}, {22, 0x162},
    {23, 0x163}, {24, 0x164},  {25, 0x209},  {26, 9},      {27, 'F'},    {28, 47},    {29, 0x170}, {30, 0x171},
    {31, 0x172}, {32, 0x173},  {33, 0x174},  {34, 0x270},  {35, 0x271},  {36, 0x272}, {37, 0x273}, {38, 0x274},
    {39, 0x209}, {40, '1'},    {41, '2'},    {42, '3'},    {43, '4'},    {44, '5'},   {45, '6'},   {46, '7'},
    {47, '8'},   {48, '9'},    {49, '0'},    {50, 189},    {51, 187},    {80, 112},   {81, 113},   {82, 114},
    {83, 115},   {84, 116},    {85, 117},    {86, 118},    {87, 119},    {88, 120},   {89, 121},   {90, 122},
    {91, 123},   {92, 0x131},  {93, 0x132},  {94, 0x133},  {95, 0x134},  {96, 0x135}, {97, 0x136}, {98, 0x137},
    {99, 0x138}, {100, 0x139}, {101, 0x130}, {102, 0x1BD}, {103, 0x1BB}, {52, 219},   {53, 221},   {60, 'C'},
    {61, 'K'},   {62, 'J'},    {63, 'N'},    {64, 'M'},    {65, 'I'},    {66, 'P'},   {67, 'G'},   {68, 'L'},
    {69, 'O'},   {70, 'H'},    {71, 0x24D},  {72, 'B'},    {73, 46},     {74, 44},    {160, 109},  {161, 107},
    {170, 33},   {171, 34},    {180, 27},    {181, 44},    {182, 13},
};

// The key is the low byte alone; GetKeyName puts the modifiers in front.
struct SKeyName {
    std::uint16_t key;
    const wchar_t* name;
};

constexpr SKeyName kKeyNames[] = {
    {8, L"BackSP"},     {9, L"TAB"},         {13, L"ENTER"},     {16, L"SHIFT"},  {19, L"PAUSE"},
    {20, L"CAPS LOCK"}, {25, L"CHINESE"},    {27, L"ESC"},       {32, L"SPACE"},  {33, L"PGUP"},
    {34, L"PGDN"},      {35, L"END"},        {36, L"HOME"},      {45, L"INS"},    {46, L"DEL"},
    {37, L"\u25C0"},    {38, L"\u25B2"},     {39, L"\u25B6"},    {40, L"\u25BC"}, {41, L"SELECT"},
    {42, L"PRINT"},     {43, L"EXECUTE"},    {44, L"PRC/SRQ"},   {47, L"HELP"},   {91, L"LEFT WIN"},
    {92, L"RIGHT WIN"}, {144, L"NUMS LOCK"}, {145, L"SCR LOCK"}, {106, L"NUM *"}, {107, L"NUM +"},
    {109, L"NUM -"},    {110, L"NUM ."},     {111, L"NUM /"},    {189, L"-"},     {187, L"="},
    {192, L"~"},        {219, L"["},         {221, L"]"},        {190, L"."},     {188, L","},
    {191, L"/"},
};

// These are the default keys of the fixed actions below, in the same order: 109 belongs to 160, 13
// to 182.
constexpr std::uint16_t kFixedKeys[] = {109, 107, 33, 34, 27, 44, 13};
constexpr std::uint16_t kFixedActions[] = {160, 161, 170, 171, 180, 181, 182};
// By default these are W, S, A, D, Q, E and Z. They may not be bound with a modifier and work
// whichever modifiers are held.
constexpr std::uint16_t kMovementActions[] = {0, 1, 2, 3, 11, 12, 8};

// The buffer takes 31 characters and the terminator; the names built here are far shorter.
std::wstring Formatted(const wchar_t* format, unsigned value)
{
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), format, value);
    return buffer;
}

} // namespace

// The three maps are the live bindings, the captured state and the defaults. They start empty:
// only InitDefaultActionMap fills the live and default ones.
CActionMapManager::CActionMapManager()
    : m_pActionMap(std::make_unique<CActionMap>(this)), m_pCaptureMap(std::make_unique<CActionMap>(this)),
      m_pDefaultMap(std::make_unique<CActionMap>(this))
{
    RegisterKeyName();
    RegisterActionType();
    RegisterKeyType();
}

CActionMapManager::~CActionMapManager()
{
    Destroy();
}

// Afterwards the lookups and binding calls must not be used, since they dereference the maps
// without a test.
void CActionMapManager::Destroy()
{
    m_pDefaultMap.reset();
    m_pCaptureMap.reset();
    m_pActionMap.reset();
}

void CActionMapManager::MakeComposition(_uQelKey&) {}

void CActionMapManager::RegisterKeyName()
{
    for (const SKeyName& entry : kKeyNames)
        m_mapKeyName[entry.key] = entry.name;
    // Number pad keys run from 96 for "NUM 0" to 105, function keys from 112 for "F1" to 123.
    for (unsigned n = 0; n <= 9; ++n)
        m_mapKeyName[static_cast<std::uint16_t>(96 + n)] = Formatted(L"NUM %u", n);
    for (unsigned n = 1; n <= 12; ++n)
        m_mapKeyName[static_cast<std::uint16_t>(111 + n)] = Formatted(L"F%u", n);
    // Letters and digits have their own character as key code.
    for (unsigned c = 'A'; c <= 'Z'; ++c)
        m_mapKeyName[static_cast<std::uint16_t>(c)] = Formatted(L"%c", c);
    for (unsigned c = '0'; c <= '9'; ++c)
        m_mapKeyName[static_cast<std::uint16_t>(c)] = Formatted(L"%c", c);
}

void CActionMapManager::RegisterKeyType()
{
    for (std::uint16_t key : kFixedKeys)
        m_mapKeyType[key] = ACTIONMAP_TYPE_FIXED;
}

// The types are assigned, not combined; no action is in both lists, so the order of the loops does
// not matter.
void CActionMapManager::RegisterActionType()
{
    for (std::uint16_t action : kFixedActions)
        m_mapActionType[action] = ACTIONMAP_TYPE_FIXED;
    for (std::uint16_t action : kMovementActions)
        m_mapActionType[action] = ACTIONMAP_TYPE_MOVEMENT;
}

// Resets the live map to the defaults and copies the result to the default map. The captured map
// is not touched, so a comparison made afterwards still runs against the earlier capture.
void CActionMapManager::InitDefaultActionMap()
{
    if (!m_pActionMap)
        return;
    m_pActionMap->Clear();
    // Actions 25 and 74, which lose their keys here, also stay on the live map's release list.
    for (const SDefaultBinding& binding : kDefaultBindings)
        m_pActionMap->SetAction(binding.key, binding.action);
    m_pDefaultMap->CopyTablesFrom(*m_pActionMap);
}

// Binds without looking at fixed keys, fixed actions or the movement rule; CheckBinding answers
// those questions without binding.
std::uint8_t CActionMapManager::SetCombineKey(std::uint16_t key, std::uint16_t action)
{
    return m_pActionMap->SetAction(key, action);
}

std::uint16_t CActionMapManager::FindKey(std::uint16_t action) const
{
    return m_pActionMap->FindKey(action);
}

void CActionMapManager::PushResult(std::uint8_t result)
{
    if (m_vecResult.size() > kMaxResultsBeforePush)
        m_vecResult.clear();
    m_vecResult.push_back(result);
}

// Starts a rebinding: the next key released goes to this action. A fixed action is refused with 0
// and a queued ACTIONMAP_FIXEDACTION, which also ends a rebinding already waiting. QEL_ACTION_NONE
// ends the waiting and returns 1.
int CActionMapManager::SetInputAction(std::uint16_t action)
{
    const auto type = m_mapActionType.find(action);
    if (type != m_mapActionType.end() && (type->second & ACTIONMAP_TYPE_FIXED)) {
        PushResult(ACTIONMAP_FIXEDACTION);
        m_wInputAction = QEL_ACTION_NONE;
        return 0;
    }
    m_wInputAction = action;
    return 1;
}

// Takes the newest result off the list; ACTIONMAP_NO_RESULT means it is empty.
std::uint8_t CActionMapManager::GetLastResult()
{
    if (m_vecResult.empty())
        return ACTIONMAP_NO_RESULT;
    const std::uint8_t result = m_vecResult.back();
    m_vecResult.pop_back();
    return result;
}

// Mode 1 makes lookups and key names use the defaults; rebinding still changes the live map.
const CActionMap& CActionMapManager::LookupMap() const
{
    return m_byActionMapMode == 1 ? *m_pDefaultMap : *m_pActionMap;
}

// Gives the text for an action's key: 0x209 on action 39 reads "^TAB", 0x131 on action 92 reads
// "@1". An unbound action gives an empty string.
std::wstring CActionMapManager::GetKeyName(std::uint16_t action) const
{
    const std::uint16_t code = LookupMap().FindKey(action);
    if (code == QEL_KEY_NONE)
        return {};
    std::wstring name;
    if (code & QEL_KEY_MODIFIER_1)
        name += L"@";
    if (code & QEL_KEY_MODIFIER_2)
        name += L"^";
    const auto it = m_mapKeyName.find(code & 0xFF);
    name += it == m_mapKeyName.end() ? L"UNKNOWN" : it->second;
    return name;
}

bool CActionMapManager::IsMovementAction(std::uint16_t action) const
{
    const auto it = m_mapActionType.find(action);
    return it != m_mapActionType.end() && (it->second & ACTIONMAP_TYPE_MOVEMENT);
}

// The whole code is looked up, modifiers included, and the table holds plain codes: 44 is fixed,
// 0x12C is not.
std::uint32_t CActionMapManager::KeyType(std::uint16_t key) const
{
    const auto it = m_mapKeyType.find(key);
    return it == m_mapKeyType.end() ? 0 : it->second;
}

// Movement actions answer to the plain key whatever modifiers are held.
std::uint16_t CActionMapManager::LookupAction(std::uint8_t key, std::uint8_t modifiers) const
{
    const CActionMap& map = LookupMap();
    // The plain key is tried first, and its action stands only if it is a movement. With modifier
    // bits 2, 'W' still gives action 0, while key 9 finds 26, is looked up again as 0x209 and
    // gives 39.
    std::uint16_t action = map.FindAction(key);
    if (!IsMovementAction(action))
        action = map.FindAction(static_cast<std::uint16_t>(key | (modifiers << 8)));
    return action;
}

std::uint16_t CActionMapManager::InputHandlerDown(std::uint8_t key)
{
    // While a rebinding waits, presses start no action; the key is taken on its release.
    if (m_wInputAction != QEL_ACTION_NONE)
        return QEL_ACTION_NONE;
    _uQelKey composed;
    MakeComposition(composed);
    const std::uint16_t action = LookupAction(key, composed.Modifiers());
    InputActionDown(action);
    return action;
}

// Counts presses for each action, so an action pressed twice is held until it is released twice.
void CActionMapManager::InputActionDown(std::uint16_t action)
{
    if (action != QEL_ACTION_NONE)
        ++m_mapHeldAction[action];
}

// A release either completes a waiting rebinding, and then returns no action, or ends one press of
// the action its key leads to.
std::uint16_t CActionMapManager::InputHandlerUp(std::uint8_t key)
{
    _uQelKey composed;
    MakeComposition(composed);
    if (m_wInputAction != QEL_ACTION_NONE) {
        const auto code = static_cast<std::uint16_t>(key | (composed.Modifiers() << 8));
        // A fixed key is refused first, then a movement action with modifiers. Otherwise the key
        // is bound and the result of SetAction is queued, to be read with GetLastResult.
        if (KeyType(code) & ACTIONMAP_TYPE_FIXED)
            PushResult(ACTIONMAP_FIXEDKEY);
        else if (IsMovementAction(m_wInputAction) && composed.Modifiers() != 0)
            PushResult(ACTIONMAP_NOT_COMBINE);
        else
            PushResult(m_pActionMap->SetAction(code, m_wInputAction));
        // The waiting ends after a refusal too; another try needs a new SetInputAction.
        m_wInputAction = QEL_ACTION_NONE;
        return QEL_ACTION_NONE;
    }
    const std::uint16_t action = LookupAction(key, composed.Modifiers());
    if (action == QEL_ACTION_NONE)
        return QEL_ACTION_NONE;
    const auto held = m_mapHeldAction.find(action);
    // The entry goes when its count reaches 0; a release with no press counted changes nothing.
    if (held != m_mapHeldAction.end() && --held->second <= 0)
        m_mapHeldAction.erase(held);
    return action;
}

// Tells what a binding would meet, without changing a table. An action missing from the defaults
// counts as fixed, and so does every action while the default map is empty.
std::uint8_t CActionMapManager::CheckBinding(std::uint16_t key, std::uint16_t action) const
{
    const auto type = m_mapActionType.find(action);
    if (!m_pDefaultMap || m_pDefaultMap->FindKey(action) == QEL_KEY_NO_ENTRY ||
        (type != m_mapActionType.end() && (type->second & ACTIONMAP_TYPE_FIXED)))
        return ACTIONMAP_FIXEDACTION;
    // Leaving an action without a key is allowed, so this comes before the bit test, which 0x8000
    // would fail.
    if (key == QEL_KEY_NONE)
        return ACTIONMAP_OK;
    // Only the low byte and the two modifier bits may be set: 0x409 is refused as a fixed key.
    if ((key & ~(QEL_KEY_MODIFIER_1 | QEL_KEY_MODIFIER_2 | 0xFF)) != 0 || (KeyType(key) & ACTIONMAP_TYPE_FIXED))
        return ACTIONMAP_FIXEDKEY;
    // For action 0 plain 'W' passes, but 0x157 gives ACTIONMAP_NOT_COMBINE.
    if (IsMovementAction(action) && (key & 0xFF00) != 0)
        return ACTIONMAP_NOT_COMBINE;
    return ACTIONMAP_OK;
}

int CActionMapManager::GetHeldCount(std::uint16_t action) const
{
    const auto it = m_mapHeldAction.find(action);
    return it == m_mapHeldAction.end() ? 0 : it->second;
}

// Keeps the live tables as the state that RestoreActionMap returns to and GetUpdateData compares
// with.
void CActionMapManager::CaptureActionMap()
{
    m_pCaptureMap->CopyTablesFrom(*m_pActionMap);
}

void CActionMapManager::RestoreActionMap()
{
    m_pActionMap->CopyTablesFrom(*m_pCaptureMap);
}

// Called back by CheckMap for each difference; once the array is full, further records are
// ignored.
void CActionMapManager::AddUpdateData(std::uint8_t type, std::uint16_t action, std::uint16_t key)
{
    if (m_byUpdateCount >= QEL_MAX_SHORTCUT_RECORDS)
        return;
    m_asUpdateData[m_byUpdateCount++] = sSHORTCUT_UPDATE_DATA{type, action, key};
}

// Hands over the changes since the last capture. With none it returns 0 and leaves count and out
// untouched. The buffer at out must have room for all the records; with a null out only the count
// is given.
int CActionMapManager::GetUpdateData(sSHORTCUT_UPDATE_DATA* out, std::uint8_t& count)
{
    // This call also fills m_asUpdateData, so the count is read only after it.
    if (!m_pActionMap->CheckMap(m_pCaptureMap->GetActionTable()))
        return 0;
    count = m_byUpdateCount;
    if (out)
        std::memcpy(out, m_asUpdateData, sizeof(sSHORTCUT_UPDATE_DATA) * m_byUpdateCount);
    // The records are dropped even if out was null. The captured map stays, so the next call finds
    // the same differences until CaptureActionMap runs.
    std::memset(m_asUpdateData, 0, sizeof(m_asUpdateData));
    m_byUpdateCount = 0;
    return 1;
}

// The default map, the held counts and the lookup mode stay as they are.
void CActionMapManager::ClearActionMap()
{
    m_pActionMap->Clear();
    m_pCaptureMap->Clear();
    m_vecResult.clear();
    m_wInputAction = QEL_ACTION_NONE;
}

void CActionMapManager::SetActionMapMode(std::uint8_t mode)
{
    if (mode == m_byActionMapMode)
        return;
    m_byActionMapMode = mode;
    // Sent after the mode is stored, so a listener that asks for key names gets those of the new
    // mode; setting the same mode again sends nothing.
    CQelSLEventGenerator::ActionMapClientNotify(0, QEL_KEY_NO_ENTRY, QEL_KEY_NO_ENTRY);
}

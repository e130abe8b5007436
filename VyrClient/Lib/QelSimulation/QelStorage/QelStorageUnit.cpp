// A section's values, their typed reads and its defaults.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageUnit.h"

#include <cstdlib>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"

namespace {

// Stores one section's options as text by key and fills them from the key table's defaults. Create
// must come first, because it sets the section type that SetData and Reset depend on. The typed
// getters parse the text on each call.
constexpr unsigned int kShowFpsKey = 2020;
constexpr unsigned int kFpsKey = 2021;

bool KeepsOnReset(eQEL_STORAGE_TYPE type, unsigned int key)
{
    return type == eQEL_STORAGE_TYPE_GRAPHIC && (key == kShowFpsKey || key == kFpsKey);
}

} // namespace

bool CQelStorageUnit::Create(eQEL_STORAGE_TYPE type)
{
    m_eType = type;
    m_mapValue.clear();
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    // The keys come from the table itself, so the default text is never null here.
    for (unsigned int key : table->GetDefaultKeys(type))
        m_mapValue[key] = table->GetDefaultString(key);
    return true;
}

void CQelStorageUnit::Destroy()
{
    m_mapValue.clear();
}

// On a miss the caller's string is left unchanged.
bool CQelStorageUnit::GetData(unsigned int key, std::string& value) const
{
    const auto it = m_mapValue.find(key);
    if (it == m_mapValue.end())
        return false;
    value = it->second;
    return true;
}

bool CQelStorageUnit::SetData(unsigned int key, const std::string& value)
{
    if (auto it = m_mapValue.find(key); it != m_mapValue.end()) {
        it->second = value;
        return true;
    }
    // A key not yet held is accepted only if the table puts it in this unit's section: a unit of
    // section 1 refuses key 4000, which belongs to section 2.
    const unsigned char type = CQelStorageMTContainer::GetInstance()->GetStorageType(key);
    if (type == eQEL_STORAGE_TYPE_INVALID || type != m_eType)
        return false;
    m_mapValue[key] = value;
    return true;
}

int CQelStorageUnit::GetIntData(unsigned int key) const
{
    std::string text;
    return GetData(key, text) ? std::atoi(text.c_str()) : 0;
}

float CQelStorageUnit::GetFloatData(unsigned int key) const
{
    std::string text;
    return GetData(key, text) ? static_cast<float>(std::atof(text.c_str())) : 0.0f;
}

bool CQelStorageUnit::GetBoolData(unsigned int key) const
{
    std::string text;
    return GetData(key, text) && text == "true";
}

// A unit without an apply function counts as applied.
bool CQelStorageUnit::Apply(unsigned int flags)
{
    return m_pApplyFunc ? m_pApplyFunc(this, flags) : true;
}

bool CQelStorageUnit::Reset()
{
    // The account section reports success with its values untouched, while the next two report
    // failure.
    if (m_eType == eQEL_STORAGE_TYPE_ACCOUNT)
        return true;
    if (m_eType == eQEL_STORAGE_TYPE_GAUGEL || m_eType == eQEL_STORAGE_TYPE_QUEST)
        return false;
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    // With PRESET at 0 and FPS at 144, a reset of the graphic section brings PRESET back to 2 and
    // leaves FPS at 144.
    for (unsigned int key : table->GetDefaultKeys(m_eType))
        if (!KeepsOnReset(m_eType, key))
            SetData(key, table->GetDefaultString(key));
    return true;
}

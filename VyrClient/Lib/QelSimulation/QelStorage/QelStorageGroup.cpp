// The text form of a group: section lines and "name = value;" statements.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageTextSerializer.h"
#include "shared/text/QelTokenizer.h"

const char* const g_acQelStorageTypeString[eQEL_STORAGE_TYPE_NUMS] = {
    "[ACCOUNT]", "[GRAPHIC]", "[SOUND]",     "[GAMEINFO]",      "[ETC]",    "[CHAT]",
    "[GAUGEL]",  "[QUEST]",   "[CHARACTER]", "[CHARACTER_ETC]", "[GAUGEL]", "[SYSTEM_ETC]",
};

CQelStorageGroup::~CQelStorageGroup()
{
    Destroy();
}

bool CQelStorageGroup::Create()
{
    return true;
}

void CQelStorageGroup::Destroy()
{
    for (auto& [type, unit] : m_mapUnit)
        unit->Destroy();
    m_mapUnit.clear();
}

void CQelStorageGroup::CreateUnit(eQEL_STORAGE_TYPE type)
{
    auto unit = std::make_unique<CQelStorageUnit>();
    unit->Create(type);
    m_mapUnit[type] = std::move(unit);
}

CQelStorageUnit* CQelStorageGroup::GetStorageUnit(eQEL_STORAGE_TYPE type)
{
    const auto it = m_mapUnit.find(type);
    return it == m_mapUnit.end() ? nullptr : it->second.get();
}

void CQelStorageGroup::SetUnitApplyFunc(QelStorageApplyFunc func)
{
    for (auto& [type, unit] : m_mapUnit)
        unit->SetApplyFunc(func);
}

bool CQelStorageGroup::SetData(unsigned int key, const std::string& value)
{
    for (auto& [type, unit] : m_mapUnit)
        if (unit->SetData(key, value))
            return true;
    return false;
}

const CQelStorageUnit* CQelStorageGroup::FindUnitWith(unsigned int key, std::string& value) const
{
    for (const auto& [type, unit] : m_mapUnit)
        if (unit->GetData(key, value))
            return unit.get();
    return nullptr;
}

bool CQelStorageGroup::GetIntData(unsigned int key, int& value) const
{
    std::string text;
    if (!FindUnitWith(key, text))
        return false;
    value = std::atoi(text.c_str());
    return true;
}

bool CQelStorageGroup::GetFloatData(unsigned int key, float& value) const
{
    std::string text;
    if (!FindUnitWith(key, text))
        return false;
    value = static_cast<float>(std::atof(text.c_str()));
    return true;
}

bool CQelStorageGroup::GetBoolData(unsigned int key, bool& value) const
{
    std::string text;
    if (!FindUnitWith(key, text))
        return false;
    value = text == "true";
    return true;
}

bool CQelStorageGroup::GetStringData(unsigned int key, std::string& value) const
{
    return FindUnitWith(key, value) != nullptr;
}

bool CQelStorageGroup::Reset()
{
    bool any = false;
    for (auto& [type, unit] : m_mapUnit)
        any = unit->Reset() || any;
    return any;
}

eQEL_STORAGE_TYPE CQelStorageGroup::SectionOf(const std::string& token) const
{
    // "[GAUGEL]" names two types: the one this group holds wins.
    eQEL_STORAGE_TYPE found = eQEL_STORAGE_TYPE_INVALID;
    for (int type = 0; type < eQEL_STORAGE_TYPE_NUMS; ++type) {
        if (token != g_acQelStorageTypeString[type])
            continue;
        if (IsHave(static_cast<eQEL_STORAGE_TYPE>(type)))
            return static_cast<eQEL_STORAGE_TYPE>(type);
        if (found == eQEL_STORAGE_TYPE_INVALID)
            found = static_cast<eQEL_STORAGE_TYPE>(type);
    }
    return found;
}

namespace {

// Departure [option-values-quoted]: a value the loader's tokenizer would split
// or drop (a blank, an operator such as the minus of "-1" or "1e-05", a remark,
// a quote, or nothing at all) is written as a quoted string with its quotes
// doubled, so a negative number or a path no longer breaks the file at its
// next load; plain words and numbers stay as they always were.
std::string ValueAsWritten(const std::string& value)
{
    static constexpr std::string_view kBreaks = ",=();{}<+-*/>\"#";
    const bool plain =
        !value.empty() && value.find("//") == std::string::npos && std::none_of(value.begin(), value.end(), [](char c) {
            return static_cast<unsigned char>(c) <= ' ' || kBreaks.find(c) != std::string_view::npos;
        });
    if (plain)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

} // namespace

bool CQelStorageGroup::Load(CQelStorageSerializer* serializer)
{
    if (!serializer || serializer->GetStorageSerializerType() != eQEL_STORAGE_SERIALIZER_TEXT)
        return false;
    // The text ends at its first zero byte, as a C string would.
    m_strCutNote.clear();
    const std::string text(serializer->GetUnread());
    CQelTokenizer tokenizer(text.c_str());
    if (!tokenizer.IsSuccess())
        return false;

    enum class Expect { Key, Equals, Value, End };
    Expect expect = Expect::Key;
    eQEL_STORAGE_TYPE section = eQEL_STORAGE_TYPE_INVALID;
    std::string name;
    std::string value;
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    int kept = 0;
    std::string last;
    // A statement left open at the end is a file cut short.
    auto end = [&] {
        if (expect == Expect::Key)
            return true;
        m_strCutNote = "cut inside the statement of " + name + "; kept the " + std::to_string(kept) +
                       " values before it" + (last.empty() ? std::string() : ", the last " + last) +
                       ", the others keep what they had";
        return true;
    };
    // Departure [empty-quoted-value-loads]: the end is where no token is left, so an empty quoted value ("") is
    // stored as an empty text and the statements after it load; taken as the end, it would drop every option
    // saved after an empty one.
    // A damaged statement is said with the token where it broke, so a hand-edited value is found.
    auto refuse = [&](const std::string& token) {
        m_strCutNote = "damaged at '" + token.substr(0, 40) + "'" +
                       (name.empty() ? std::string() : " in the statement of " + name) + "; kept the " +
                       std::to_string(kept) + " values before it";
        return false;
    };
    auto next = [&tokenizer](std::string& token) {
        int pos = -1;
        token = tokenizer.PeekNextToken(&pos);
        return pos >= 0;
    };
    for (;;) {
        std::string token;
        if (!next(token))
            return end();
        if (const eQEL_STORAGE_TYPE next_section = SectionOf(token); next_section != eQEL_STORAGE_TYPE_INVALID) {
            section = next_section;
            expect = Expect::Key;
            if (!next(token))
                return end();
        }
        const bool punctuation = token == "=" || token == ";";
        switch (expect) {
        case Expect::Key:
            if (punctuation)
                return refuse(token);
            name = token;
            expect = Expect::Equals;
            break;
        case Expect::Equals:
            if (token != "=")
                return refuse(token);
            expect = Expect::Value;
            break;
        case Expect::Value:
            if (punctuation)
                return refuse(token);
            value = token;
            expect = Expect::End;
            break;
        case Expect::End: {
            if (token != ";")
                return refuse(token);
            CQelStorageUnit* unit = GetStorageUnit(section);
            if (!unit)
                return refuse(token);
            unsigned int id = 0;
            if (table->GetKeyFromString(name, id) && unit->SetData(id, value)) {
                ++kept;
                last = name;
            }
            expect = Expect::Key;
            break;
        }
        }
    }
}

bool CQelStorageGroup::Save(CQelStorageSerializer* serializer)
{
    if (!serializer || serializer->GetStorageSerializerType() != eQEL_STORAGE_SERIALIZER_TEXT)
        return false;
    auto& text = static_cast<CQelStorageTextSerializer&>(*serializer);
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    for (const auto& [type, unit] : m_mapUnit) {
        text.Append(g_acQelStorageTypeString[type]).Append("\n");
        for (const auto& [key, stored] : unit->GetValues()) {
            const char* name = table->GetString(key);
            if (!name)
                continue;
            text.Append(name).Append(" = ").Append(ValueAsWritten(stored)).Append(";\n");
        }
    }
    return true;
}

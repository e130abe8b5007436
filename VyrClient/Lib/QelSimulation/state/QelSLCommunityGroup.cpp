/*
 * Keeps members in two structures at once: a list that owns the records and gives the display
 * order, and a map from key to raw pointer for lookup. Adding and deleting must change both.
 * Sorting relinks only the list's nodes, so the map's pointers stay valid.
 */
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"

#include <cwchar>
#include <iterator>

bool CQelSLCommunityGroup::AddMember(std::uint32_t key, std::unique_ptr<sCommunityMember> record)
{
    if (!record || IsMember(key))
        return false;
    record->uiKey = key;
    // The raw pointer must be taken before the move into the list, which leaves record null.
    m_mapMember[key] = record.get();
    m_listMember.push_back(std::move(record));
    return true;
}

void CQelSLCommunityGroup::DelMember(std::uint32_t key)
{
    // The key is compared in the record itself, so uiKey must not change while the record is
    // listed; an unknown key changes nothing.
    for (auto it = m_listMember.begin(); it != m_listMember.end(); ++it)
        if ((*it)->uiKey == key) {
            m_listMember.erase(it);
            break;
        }
    m_mapMember.erase(key);
}

void CQelSLCommunityGroup::ClearMember()
{
    m_mapMember.clear();
    m_listMember.clear();
}

sCommunityMember* CQelSLCommunityGroup::GetMemberbyKey(std::uint32_t key) const
{
    const auto it = m_mapMember.find(key);
    return it != m_mapMember.end() ? it->second : nullptr;
}

sCommunityMember* CQelSLCommunityGroup::GetMemberbyName(const wchar_t* name) const
{
    if (!name)
        return nullptr;
    for (const auto& member : m_listMember)
        if (std::wcscmp(member->wszMemberName, name) == 0)
            return member.get();
    return nullptr;
}

sCommunityMember* CQelSLCommunityGroup::GetMemberbyIndex(std::uint32_t index) const
{
    if (index >= m_listMember.size())
        return nullptr;
    // Walks from the front, so an index follows the current sort order and costs more the further
    // back it lies.
    return std::next(m_listMember.begin(), index)->get();
}

bool CQelSLCommunityGroup::CompareAscentName(const sCommunityMember* a, const sCommunityMember* b)
{
    return a && b && std::wcscmp(a->wszMemberName, b->wszMemberName) < 0;
}

bool CQelSLCommunityGroup::CompareDecentName(const sCommunityMember* a, const sCommunityMember* b)
{
    return a && b && std::wcscmp(a->wszMemberName, b->wszMemberName) > 0;
}

// The list's own sort is a stable merge sort: equal names keep their order.
void CQelSLCommunityGroup::Sort(std::uint8_t kind, int ascending)
{
    if (kind != 0)
        return;
    SortMembers(ascending ? CompareAscentName : CompareDecentName);
}

void CQelSLCommunityGroup::SortMembers(MemberLess less)
{
    m_listMember.sort([less](const auto& a, const auto& b) { return less(a.get(), b.get()); });
}

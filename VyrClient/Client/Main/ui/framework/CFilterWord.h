// One node of the forbidden-word tree: a trie on wide characters.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

template <class CharT>
class CFilterWord
{
public:
    struct SResult {
        std::basic_string<CharT> wstrWord;
        int iStart = 0;
        int iEnd = 0; // inclusive
        int iReplaceIndex = -1;
    };

    CFilterWord() = default;
    CFilterWord(const CFilterWord&) = delete;
    CFilterWord& operator=(const CFilterWord&) = delete;
    ~CFilterWord() = default; // the children are owned and freed with the node

    void _AddText(int& index, const CharT* text, const int& length, int& pos, int& replaceIndex)
    {
        CFilterWord* node = this;
        while (pos != length && text[pos] != 0) {
            node = node->ChildOrNew(text[pos]);
            ++pos;
        }
        node->m_bWordEnd = true;
        node->m_iIndex = index;
        node->m_iReplaceIndex = replaceIndex;
    }

    // The longest word starting at pos; pos comes back as its last character.
    int _FindText(const CharT* text, const int& length, int& pos, std::basic_string<CharT>& word, int& replaceIndex)
    {
        if (pos < length) {
            if (CFilterWord* child = Child(text[pos])) {
                word.push_back(text[pos]);
                int next = pos + 1;
                if (child->_FindText(text, length, next, word, replaceIndex)) {
                    pos = next;
                    return 1;
                }
                word.pop_back();
            }
        }
        if (!m_bWordEnd)
            return 0;
        pos = pos - 1;
        replaceIndex = m_iReplaceIndex;
        return 1;
    }

    int FindText(const CharT* text, const int& length, std::vector<SResult>& results)
    {
        if (length < 1 || text == nullptr)
            return 0;
        int found = 0;
        std::basic_string<CharT> word;
        for (int a = 0; a < length;) {
            word.clear();
            int pos = a;
            int replaceIndex = -1;
            // Only a real word may match: a match that consumed nothing would not move on.
            if (_FindText(text, length, pos, word, replaceIndex) && pos >= a) {
                results.push_back({word, a, pos, replaceIndex});
                ++found;
                a = pos + 1;
            } else {
                ++a;
            }
        }
        return found;
    }

    int GetNumFilter() const
    {
        int count = m_bWordEnd ? 1 : 0;
        for (const auto& child : m_vecChild)
            count += child->GetNumFilter();
        return count;
    }

    // Every child with its key, keys ascending.
    template <class Visit>
    void ForEachChild(Visit&& visit) const
    {
        for (std::size_t i = 0; i < m_vecKey.size(); ++i)
            visit(m_vecKey[i], *m_vecChild[i]);
    }
    bool IsWordEnd() const { return m_bWordEnd; }
    int GetReplaceIndex() const { return m_iReplaceIndex; }

private:
    CFilterWord* Child(CharT c) const
    {
        auto it = std::lower_bound(m_vecKey.begin(), m_vecKey.end(), c);
        return it != m_vecKey.end() && *it == c ? m_vecChild[it - m_vecKey.begin()].get() : nullptr;
    }
    CFilterWord* ChildOrNew(CharT c)
    {
        auto it = std::lower_bound(m_vecKey.begin(), m_vecKey.end(), c);
        const auto at = it - m_vecKey.begin();
        if (it == m_vecKey.end() || *it != c) {
            m_vecKey.insert(it, c);
            m_vecChild.insert(m_vecChild.begin() + at, std::make_unique<CFilterWord>());
        }
        return m_vecChild[at].get();
    }

    // The children as an ordered map kept in two sorted, parallel arrays: the
    // keys a search reads lie side by side.
    std::vector<CharT> m_vecKey;
    std::vector<std::unique_ptr<CFilterWord>> m_vecChild;
    bool m_bWordEnd = false;
    int m_iIndex = 0;
    int m_iReplaceIndex = -1;
};

// The matching automaton: built once from the node tree, read by every line.
#include "VyrClient/Client/Main/ui/framework/CFilterFlatTree.h"

#include <algorithm>
#include <bit>
#include <deque>

// Turns a word tree into flat arrays and finds its words in a text in one pass. Build runs its
// steps in a fixed order: nodes are numbered, then letters, then failure links are set, and last
// the next-state table is filled from all of these. FindText picks the half-width table when there
// is one and otherwise uses Step, which reads the full table or walks the failure links. Both ways
// go through Scan, which collects hits in m_vecFound and then selects those that don't overlap.
// That scratch list belongs to the object, so searches on one tree must not run at the same time.
void CFilterFlatTree::Build(const CFilterWord<wchar_t>& root, std::size_t denseCells, std::size_t narrowStates,
                            std::size_t denseDepth)
{
    std::vector<wchar_t> keys;
    CollectNodes(root, keys);
    NumberLetters(keys);
    LinkFailures();
    // A caller can lower the limit but not raise it past the states that leave bit 15 free for the
    // word mark.
    FillNextTable(denseCells, std::min(narrowStates, kNarrowStates), denseDepth);
    m_vecFound.clear();
}

// Breadth first, so every node's failure target comes before it.
void CFilterFlatTree::CollectNodes(const CFilterWord<wchar_t>& root, std::vector<wchar_t>& keys)
{
    m_vecNode.clear();
    m_vecEdge.clear();
    std::deque<const CFilterWord<wchar_t>*> pending{&root};
    m_vecNode.push_back({});
    // Nodes are queued and appended together, so the node taken from the queue in round `at` is
    // the one numbered `at`.
    for (std::uint32_t at = 0; !pending.empty(); ++at) {
        const CFilterWord<wchar_t>* word = pending.front();
        pending.pop_front();
        // A word end at the root would be an empty word: it matches nothing.
        m_vecNode[at].wordEnd = at != 0 && word->IsWordEnd();
        m_vecNode[at].replaceIndex = word->GetReplaceIndex();
        m_vecNode[at].firstEdge = static_cast<std::uint32_t>(m_vecEdge.size());
        // Read before the children are added: push_back may move m_vecNode, so the node is reached
        // by index and no reference to it is kept.
        const std::uint32_t depth = m_vecNode[at].depth + 1;
        word->ForEachChild([&](wchar_t key, const CFilterWord<wchar_t>& child) {
            // The letter stays 0 until NumberLetters fills it in; keys grows in step with
            // m_vecEdge, so keys[e] is the character of edge e.
            m_vecEdge.push_back({0, static_cast<std::uint32_t>(m_vecNode.size())});
            keys.push_back(key);
            SNode node;
            node.depth = depth;
            m_vecNode.push_back(node);
            pending.push_back(&child);
        });
        m_vecNode[at].edgeCount = static_cast<std::uint32_t>(m_vecEdge.size() - m_vecNode[at].firstEdge);
    }
}

void CFilterFlatTree::NumberLetters(const std::vector<wchar_t>& keys)
{
    m_aPlainLetter.fill(kNone);
    m_vecOtherLetter.clear();
    m_uiLetters = 0;
    // Sorted and without duplicates, the characters get rising numbers: keys b, a, b give a = 0
    // and b = 1. This also leaves m_vecOtherLetter sorted, which the binary search in
    // OtherLetterOf needs.
    std::vector<wchar_t> alphabet = keys;
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    for (wchar_t c : alphabet) {
        if (c >= 0 && c < kPlain)
            m_aPlainLetter[static_cast<std::size_t>(c)] = m_uiLetters;
        else
            m_vecOtherLetter.emplace_back(c, m_uiLetters);
        ++m_uiLetters;
    }
    // Letters follow the character order, so each node's edges stay sorted.
    for (std::size_t e = 0; e < m_vecEdge.size(); ++e)
        m_vecEdge[e].letter = LetterOf(keys[e]);
    m_vecRoot.assign(m_uiLetters, kNone);
    const SNode& top = m_vecNode[0];
    for (std::uint32_t e = top.firstEdge; e < top.firstEdge + top.edgeCount; ++e)
        m_vecRoot[m_vecEdge[e].letter] = m_vecEdge[e].node;
}

// A node's failure target is the longest proper suffix of its path that is also a path from the
// root. With the words "ab" and "b", nodes a = 1, b = 2 and ab = 3, node 3 fails to node 2, so its
// output is 3 and its nextOutput is 2.
void CFilterFlatTree::LinkFailures()
{
    for (std::uint32_t at = 0; at < m_vecNode.size(); ++at) {
        const SNode& node = m_vecNode[at];
        for (std::uint32_t e = node.firstEdge; e < node.firstEdge + node.edgeCount; ++e) {
            const std::uint32_t child = m_vecEdge[e].node;
            std::uint32_t fail = 0;
            // A child of the root keeps failure 0. Searching from the root would find the child
            // itself and make a link that never ends.
            if (at != 0) {
                std::uint32_t back = node.fail;
                while (back != 0 && Child(back, m_vecEdge[e].letter) == kNone)
                    back = m_vecNode[back].fail;
                const std::uint32_t next = Child(back, m_vecEdge[e].letter);
                fail = next != kNone ? next : 0;
            }
            SNode& c = m_vecNode[child];
            c.fail = fail;
            // The target is shallower than the child, so its output is already final and the chain
            // can be taken over from it.
            c.output = c.wordEnd ? child : m_vecNode[fail].output;
            if (c.wordEnd)
                c.nextOutput = m_vecNode[fail].output;
        }
    }
}

void CFilterFlatTree::FillNextTable(std::size_t denseCells, std::size_t narrowStates, std::size_t denseDepth)
{
    m_vecNext.clear();
    m_vecNext16.clear();
    m_vecDeep.clear();
    m_uiRows16 = 0;
    if (m_uiLetters == 0)
        return;
    // Breadth first, the states down to that depth come first.
    std::size_t rows = 0;
    while (rows < m_vecNode.size() && m_vecNode[rows].depth <= denseDepth)
        ++rows;
    // Rows are cut to what the cell budget holds: 1000 cells and 30 letters allow 33 rows. The
    // early return above keeps the divisor from being zero.
    rows = std::min(rows, denseCells / m_uiLetters);
    if (m_vecNode.size() <= narrowStates && m_uiLetters < kManyLetters16 && rows > 0) {
        FillNarrowTable(rows);
        return;
    }
    const std::size_t cells = m_vecNode.size() * std::size_t(m_uiLetters);
    // Too large for a full table: m_vecNext stays empty, which tells Step to walk the failure
    // links.
    if (cells > denseCells)
        return;
    m_vecNext.assign(cells, 0);
    std::copy(m_vecRoot.begin(), m_vecRoot.end(), m_vecNext.begin());
    // At the root a letter without an edge stays at the root. A kNone left here would be copied
    // into other rows and read as a state with the word mark set.
    for (std::uint32_t l = 0; l < m_uiLetters; ++l)
        if (m_vecNext[l] == kNone)
            m_vecNext[l] = 0;
    // Breadth-first order: a failure target's row is complete before it is copied.
    for (std::uint32_t at = 1; at < m_vecNode.size(); ++at) {
        const SNode& node = m_vecNode[at];
        std::uint32_t* row = m_vecNext.data() + std::size_t(at) * m_uiLetters;
        const std::uint32_t* fallback = m_vecNext.data() + std::size_t(node.fail) * m_uiLetters;
        std::copy(fallback, fallback + m_uiLetters, row);
        for (std::uint32_t e = node.firstEdge; e < node.firstEdge + node.edgeCount; ++e)
            row[m_vecEdge[e].letter] = m_vecEdge[e].node;
    }
    // Marked last, while the cells are still plain node numbers that can index m_vecNode. A word
    // ending in state 3 turns its cells into 0x80000003.
    for (std::uint32_t& cell : m_vecNext)
        if (m_vecNode[cell].output != kNone)
            cell |= kEndsWord;
}

void CFilterFlatTree::FillNarrowTable(std::size_t rows)
{
    // Half-width rows a power of two wide, so that the next row is a shift
    // away from the cell just read. States are numbered by depth and a failure
    // link leads to a shallower state, so a row's fallback row is filled
    // before it, and a deep state's failure chain ends in a row.
    m_uiShift16 = static_cast<std::uint32_t>(std::bit_width(m_uiLetters - 1));
    m_uiRows16 = static_cast<std::uint32_t>(rows);
    m_vecNext16.assign(rows << m_uiShift16, 0);
    for (std::uint32_t l = 0; l < m_uiLetters; ++l)
        m_vecNext16[l] = m_vecRoot[l] != kNone ? Cell16(m_vecRoot[l]) : 0;
    for (std::uint32_t at = 1; at < rows; ++at) {
        const SNode& node = m_vecNode[at];
        std::uint16_t* row = m_vecNext16.data() + (std::size_t(at) << m_uiShift16);
        const std::uint16_t* fallback = m_vecNext16.data() + (std::size_t(node.fail) << m_uiShift16);
        std::copy(fallback, fallback + m_uiLetters, row);
        for (std::uint32_t e = node.firstEdge; e < node.firstEdge + node.edgeCount; ++e)
            row[m_vecEdge[e].letter] = Cell16(m_vecEdge[e].node);
    }
    // Entry 0 stands for state `rows`, so a deep state is looked up at its number minus `rows`.
    m_vecDeep.resize(m_vecNode.size() - rows);
    for (std::size_t at = rows; at < m_vecNode.size(); ++at) {
        const SNode& node = m_vecNode[at];
        SDeep& deep = m_vecDeep[at - rows];
        deep.fail = static_cast<std::uint16_t>(node.fail);
        if (node.edgeCount == 1) {
            deep.letter = static_cast<std::uint16_t>(m_vecEdge[node.firstEdge].letter);
            deep.child = Cell16(m_vecEdge[node.firstEdge].node);
        } else {
            // Neither value can equal a real letter, because this table is only built with fewer
            // than kManyLetters16 letters. `child` is not read in these cases.
            deep.letter = node.edgeCount == 0 ? kNoLetter16 : kManyLetters16;
        }
    }
}

// Expects a state without its mark; the returned cell carries the mark again if a word ends there.
// On kNone the caller goes on to the failure link.
std::uint32_t CFilterFlatTree::StepMany(std::uint32_t state, std::uint32_t letter) const
{
    const std::uint32_t next = Child(state, letter);
    return next != kNone ? Cell16(next) : kNone;
}

std::uint32_t CFilterFlatTree::OtherLetterOf(wchar_t c) const
{
    auto it = std::lower_bound(m_vecOtherLetter.begin(), m_vecOtherLetter.end(), c,
                               [](const auto& entry, wchar_t key) { return entry.first < key; });
    return it != m_vecOtherLetter.end() && it->first == c ? it->second : kNone;
}

std::uint32_t CFilterFlatTree::Child(std::uint32_t node, std::uint32_t letter) const
{
    // The root can have a child for many letters, so it is indexed directly instead of searched.
    if (node == 0)
        return m_vecRoot[letter];
    const SNode& n = m_vecNode[node];
    const SEdge* first = m_vecEdge.data() + n.firstEdge;
    const SEdge* last = first + n.edgeCount;
    const SEdge* it =
        std::lower_bound(first, last, letter, [](const SEdge& edge, std::uint32_t l) { return edge.letter < l; });
    return it != last && it->letter == letter ? it->node : kNone;
}

std::uint32_t CFilterFlatTree::Step(std::uint32_t state, std::uint32_t letter) const
{
    if (!m_vecNext.empty())
        return m_vecNext[std::size_t(state) * m_uiLetters + letter];
    // Ends because each failure link leads to a shallower state and the root answers 0 when it has
    // no edge for the letter.
    for (;;) {
        const std::uint32_t next = Child(state, letter);
        if (next != kNone)
            return m_vecNode[next].output != kNone ? next | kEndsWord : next;
        if (state == 0)
            return 0;
        state = m_vecNode[state].fail;
    }
}

int CFilterFlatTree::FindText(const wchar_t* text, int length, std::vector<SMatch>* results) const
{
    if (m_vecNode.empty() || text == nullptr || length < 1)
        return 0;
    // A state carries the mark of a word ending in it; each step drops it.
    if (!m_vecNext16.empty()) {
        const std::uint16_t* next = m_vecNext16.data();
        const std::uint32_t shift = m_uiShift16;
        const std::uint32_t rows = m_uiRows16;
        const SDeep* deep = m_vecDeep.data();
        return Scan(text, length, results, kEndsWord16,
                    [this, next, shift, rows, deep](std::uint32_t state, std::uint32_t letter) {
                        state &= ~kEndsWord16;
                        // A deep state tries its own edges, then moves to its failure state with
                        // the same letter. The loop ends at a state with a row, whose cell already
                        // includes the fallbacks; the root has one, since `rows` is at least 1.
                        while (state >= rows) {
                            const SDeep& d = deep[state - rows];
                            if (d.letter == letter)
                                return std::uint32_t(d.child);
                            if (d.letter == kManyLetters16) {
                                const std::uint32_t child = StepMany(state, letter);
                                if (child != kNone)
                                    return child;
                            }
                            state = d.fail;
                        }
                        return std::uint32_t(next[(state << shift) + letter]);
                    });
    }
    return Scan(text, length, results, kEndsWord,
                [this](std::uint32_t state, std::uint32_t letter) { return Step(state & ~kEndsWord, letter); });
}

template <class Next>
int CFilterFlatTree::Scan(const wchar_t* text, int length, std::vector<SMatch>* results, std::uint32_t ends,
                          Next next) const
{
    // One pass notes every word found with its start; a line holds few, so
    // they are sorted rather than kept in a slot per position.
    m_vecFound.clear();
    std::uint32_t state = 0;
    for (int p = 0; p < length; ++p) {
        const std::uint32_t letter = LetterOf(text[p]);
        // No word holds this character, so no match can span it and the search starts again at the
        // root. With an empty word tree this happens for every character.
        if (letter == kNone) {
            state = 0;
            continue;
        }
        state = next(state, letter);
        if ((state & ends) == 0)
            continue;
        // Without a list the answer is 1 for any hit, not a count.
        if (results == nullptr)
            return 1;
        // Follows every word ending at p, longest first. A word of 3 characters ending at p = 4
        // starts at 4 + 1 - 3 = 2.
        for (std::uint32_t word = m_vecNode[state & ~ends].output; word != kNone; word = m_vecNode[word].nextOutput) {
            const int depth = static_cast<int>(m_vecNode[word].depth);
            m_vecFound.push_back({p + 1 - depth, depth, word});
        }
    }
    if (m_vecFound.empty())
        return 0;
    // By start, the deepest first; then left to right, the longest word at
    // each start, the next search behind it.
    std::sort(m_vecFound.begin(), m_vecFound.end(), [](const SFound& l, const SFound& r) {
        return l.start != r.start ? l.start < r.start : l.depth > r.depth;
    });
    int found = 0;
    int from = 0;
    for (const SFound& f : m_vecFound) {
        // Overlaps are dropped here: in "abcd" with the words "abc" and "bcd", the first sets from
        // to 3 and the second, starting at 1, is skipped.
        if (f.start < from)
            continue;
        // Matches are appended behind whatever the list already holds; the returned count covers
        // only the new ones.
        results->push_back({f.start, f.start + f.depth - 1, m_vecNode[f.word].replaceIndex});
        ++found;
        from = f.start + f.depth;
    }
    return found;
}

// The word tree as a matching automaton over chat text: every character of a
// line is read once, and the words ending there are found through the
// automaton's suffix links. The characters of the words are numbered as a
// small alphabet; while the alphabet is small enough each state has a full
// row of next states, otherwise the state falls back along its failure links.
// With half-width cells only the shallow states, where the words branch, get
// rows; the deep ones are mostly chains and step by their one edge or their
// failure link, so the table the scan reads stays small enough to stay cached.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CFilterWord.h"

class CFilterFlatTree
{
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr int kPlain = 128;
    // Set in a dense table cell whose state ends a word: the scan reads one cell per character.
    static constexpr std::uint32_t kEndsWord = 0x80000000u;
    static constexpr std::uint32_t kEndsWord16 = 0x8000u;

public:
    // Cells of the full next-state table (4 bytes each) allowed before the failure links take over.
    static constexpr std::size_t kDenseCells = std::size_t(1) << 21;
    // States that fit the 15 bits of a half-width cell.
    static constexpr std::size_t kNarrowStates = 0x8000u;
    // Half-width states down to this depth get a full row; the deeper ones
    // step by their edges. Words share few prefixes deeper than this.
    static constexpr std::size_t kDenseDepth = 3;

    struct SMatch {
        int iStart;
        int iEnd; // inclusive
        int iReplaceIndex;
    };

    void Build(const CFilterWord<wchar_t>& root, std::size_t denseCells = kDenseCells,
               std::size_t narrowStates = kNarrowStates, std::size_t denseDepth = kDenseDepth);
    // The same matches as CFilterWord::FindText: longest word at each start, no
    // overlap. Without a list it stops at the first.
    int FindText(const wchar_t* text, int length, std::vector<SMatch>* results) const;
    bool IsDense() const { return !m_vecNext.empty() || IsNarrow(); }
    // Dense with half-width cells: few enough states to number in 15 bits.
    bool IsNarrow() const { return !m_vecNext16.empty(); }
    // The states with a half-width row; the rest step by their own edges.
    std::size_t NarrowRows() const { return m_uiRows16; }

private:
    struct SNode {
        std::uint32_t firstEdge = 0;
        std::uint32_t edgeCount = 0;
        std::uint32_t fail = 0;
        // The deepest word ending here or on the suffix chain; then the next such word.
        std::uint32_t output = kNone;
        std::uint32_t nextOutput = kNone;
        std::uint32_t depth = 0;
        int replaceIndex = -1;
        bool wordEnd = false;
    };
    struct SEdge {
        std::uint32_t letter;
        std::uint32_t node;
    };
    // A state past the half-width rows: its one edge, else its failure link.
    struct SDeep {
        std::uint16_t letter; // kNoLetter16 without an edge, kManyLetters16 with several
        std::uint16_t child;  // a half-width cell, marked when a word ends there
        std::uint16_t fail;
        std::uint16_t unused;
    };
    static constexpr std::uint16_t kNoLetter16 = 0xFFFFu;
    static constexpr std::uint16_t kManyLetters16 = 0xFFFEu;

    void CollectNodes(const CFilterWord<wchar_t>& root, std::vector<wchar_t>& keys);
    void NumberLetters(const std::vector<wchar_t>& keys);
    void LinkFailures();
    void FillNextTable(std::size_t denseCells, std::size_t narrowStates, std::size_t denseDepth);
    void FillNarrowTable(std::size_t rows);
    std::uint16_t Cell16(std::uint32_t node) const
    {
        return static_cast<std::uint16_t>(m_vecNode[node].output != kNone ? node | kEndsWord16 : node);
    }
    // The half-width next state of a deep state with several edges.
    std::uint32_t StepMany(std::uint32_t state, std::uint32_t letter) const;
    // The character's number in the words' alphabet, or kNone when no word holds it.
    std::uint32_t LetterOf(wchar_t c) const
    {
        return c >= 0 && c < kPlain ? m_aPlainLetter[static_cast<std::size_t>(c)] : OtherLetterOf(c);
    }
    std::uint32_t OtherLetterOf(wchar_t c) const;
    std::uint32_t Child(std::uint32_t node, std::uint32_t letter) const;
    // The next state, with kEndsWord set when a word ends there.
    std::uint32_t Step(std::uint32_t state, std::uint32_t letter) const;
    // `ends` is the mark `next` sets on a state where a word ends.
    template <class Next>
    int Scan(const wchar_t* text, int length, std::vector<SMatch>* results, std::uint32_t ends, Next next) const;

    std::array<std::uint32_t, kPlain> m_aPlainLetter{};
    std::vector<std::pair<wchar_t, std::uint32_t>> m_vecOtherLetter; // sorted by character
    std::uint32_t m_uiLetters = 0;
    std::vector<SNode> m_vecNode;
    std::vector<SEdge> m_vecEdge;           // each node's edges side by side, sorted by letter
    std::vector<std::uint32_t> m_vecRoot;   // the root's children by letter
    std::vector<std::uint32_t> m_vecNext;   // state x letter, when dense and not narrow
    std::vector<std::uint16_t> m_vecNext16; // the same in 16 bits, kept hot in the cache
    std::uint32_t m_uiShift16 = 0;          // log2 of its row width
    std::uint32_t m_uiRows16 = 0;           // the states it has rows for
    std::vector<SDeep> m_vecDeep;           // the states from m_uiRows16 on
    // The words found in the line being matched, with their starts.
    struct SFound {
        int start;
        int depth;
        std::uint32_t word;
    };
    mutable std::vector<SFound> m_vecFound;
};

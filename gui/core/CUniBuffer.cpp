// Text buffer edits keep the cached widths and left edges in step with the text.
#include "gui/core/CUniBuffer.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "gui/core/CGuiFont.h"

namespace gui {
namespace {
// Keeps a null-terminated wide text and, with size calculation on, a width and a left edge per
// character, so that carets can be placed in pixels. Edits change the text first, then the widths,
// then the left edges from the edited index on. Texts set through FitText put off their left edges
// until something needs them, which is why so many methods begin with EnsurePositions. With size
// calculation off, CPtoX adds up font widths instead.
bool IsWordSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}
} // namespace

CUniBuffer::CUniBuffer(int initialSize) : CUniBuffer(initialSize, std::pmr::get_default_resource()) {}

// The three arrays draw on the same memory resource, which must outlive the buffer.
CUniBuffer::CUniBuffer(int initialSize, std::pmr::memory_resource* memory)
    : m_Text(memory), m_Widths(memory), m_Positions(memory)
{
    if (initialSize > 0)
        SetBufferSize(initialSize);
}

// Grows and never shrinks. A size of -1, or one under twice the present size, doubles it, starting
// from 256; a larger request is itself doubled, so 600 asked of a 256 buffer gives 1200. The
// result is capped at kMaxSize, and a buffer already there returns false.
bool CUniBuffer::SetBufferSize(int size)
{
    // The pending sum runs over the present buffer size, so it has to be done before that size
    // changes.
    EnsurePositions();
    if (m_nBufferSize >= kMaxSize)
        return false;
    int capacity;
    if (size == -1 || size < m_nBufferSize * 2)
        capacity = m_nBufferSize == 0 ? 256 : m_nBufferSize * 2;
    else
        capacity = size * 2;
    capacity = std::min(capacity, kMaxSize);
    // Grown by copy, and the old storage wiped: a typed secret leaves no copy behind.
    std::pmr::vector<wchar_t> grown(size_t(capacity), L'\0', m_Text.get_allocator());
    std::copy_n(m_Text.begin(), std::min(m_Text.size(), grown.size()), grown.begin());
    std::fill(m_Text.begin(), m_Text.end(), L'\0');
    // Swapping needs equal allocators, which is why the new storage was built with the old one's.
    m_Text.swap(grown);
    if (m_bSizeCalc) {
        m_Widths.resize(size_t(capacity), 0);
        m_Positions.resize(size_t(capacity), 0);
    }
    m_nBufferSize = capacity;
    return true;
}

// Zeroes every unit and not just the first, as Clear does; the buffer size stays.
void CUniBuffer::Wipe()
{
    EnsurePositions();
    std::fill(m_Text.begin(), m_Text.end(), L'\0');
    std::fill(m_Widths.begin(), m_Widths.end(), 0);
    std::fill(m_Positions.begin(), m_Positions.end(), 0);
    m_bChanged = true;
}

// Starts from zero widths: text already held is measured only when SetFont or SetText next runs.
void CUniBuffer::SetSizeCalcEnable()
{
    m_bPositionsPending = false;
    m_bSizeCalc = true;
    m_Widths.assign(size_t(m_nBufferSize), 0);
    m_Positions.assign(size_t(m_nBufferSize), 0);
}

int CUniBuffer::GetTextSize() const
{
    return m_Text.empty() ? 0 : int(std::wcslen(m_Text.data()));
}

// Cut to 16 bits like the stored widths, so summing here and summing the cache agree. Without a
// font each width is 0.
int CUniBuffer::FontWidth(wchar_t c) const
{
    return m_pFont ? int(uint16_t(m_pFont->GetCharWidth(c).cx)) : 0;
}

void CUniBuffer::MeasureAll()
{
    if (!m_bSizeCalc)
        return;
    const int length = GetTextSize();
    for (int i = 0; i < length; ++i)
        m_Widths[size_t(i)] = uint16_t(FontWidth(m_Text[size_t(i)]));
    RefreshPositionsFrom(0);
}

// Left edges from one index on; the widths before it are already right.
// Departure [text-edits-keep-positions]: single-character and string edits bring the left edges
// up to date from the edit on, so a caret placed after typing stands where the text is drawn.
void CUniBuffer::RefreshPositionsFrom(int index)
{
    EnsurePositions();
    if (!m_bSizeCalc || m_Positions.empty())
        return;
    const int length = GetTextSize();
    // Continues from the right edge of the character before: widths 5, 7 and 6 have edges 0, 5 and
    // 12, and a refresh from index 2 starts at 5 + 7.
    int x = index > 0 ? m_Positions[size_t(index - 1)] + m_Widths[size_t(index - 1)] : 0;
    for (int i = std::max(index, 0); i < length; ++i) {
        m_Positions[size_t(i)] = x;
        x += m_Widths[size_t(i)];
    }
}

void CUniBuffer::SetFont(const CGuiFont* font)
{
    EnsurePositions();
    // Departure [text-first-font-measures]: every font change measures, the first one too, since
    // widgets place carets right after it; a text set before its first font would otherwise keep
    // widths of 0 and every caret and click would land at its start.
    m_bChanged = true;
    m_pFont = font;
    if (m_bSizeCalc && GetTextSize() > 0)
        MeasureAll();
}

// Leaves widths and left edges as they are, so they must already suit this font.
void CUniBuffer::SetFontUnmeasured(const CGuiFont* font)
{
    EnsurePositions();
    m_bChanged = true;
    m_pFont = font;
}

bool CUniBuffer::SetText(const wchar_t* text)
{
    EnsurePositions();
    const int length = text ? int(std::wcslen(text)) : 0;
    if (length + 1 > kMaxSize - 1)
        return false;
    // Doubles until text and terminator fit: 1000 characters in an empty buffer take it through
    // 256 and 512 to 1024.
    while (m_nBufferSize < length + 1)
        if (!SetBufferSize(-1))
            break;
    if (m_nBufferSize < length + 1)
        return false;
    std::copy_n(text ? text : L"", length, m_Text.begin());
    m_Text[size_t(length)] = L'\0';
    m_bChanged = true;
    if (m_bSizeCalc && length > 0)
        MeasureAll();
    return true;
}

// Takes the caller's widths as given and asks no font. Refused input leaves the buffer untouched,
// as the checks come before any change.
bool CUniBuffer::SetMeasuredText(const wchar_t* text, int count, const uint16_t* widths)
{
    if (count < 0 || count + 1 > kMaxSize - 1 || (count > 0 && (!text || !widths)))
        return false;
    FitText(text, count);
    m_Widths.clear();
    m_Widths.reserve(size_t(count) + 1);
    m_Widths.insert(m_Widths.end(), widths, widths + count);
    m_Widths.push_back(0);
    m_Positions.clear();
    m_bPositionsPending = true;
    return true;
}

// Every unit the text was set with is summed, as the fitted text's own widths were.
void CUniBuffer::SumPendingPositions() const
{
    m_bPositionsPending = false;
    m_Positions.assign(size_t(m_nBufferSize), 0);
    // FitText made the buffer size count + 1, so this covers the characters and leaves out the
    // terminator.
    const int length = m_nBufferSize - 1;
    int x = 0;
    for (int i = 0; i < length; ++i) {
        m_Positions[size_t(i)] = x;
        x += m_Widths[size_t(i)];
    }
}

bool CUniBuffer::SetFittedText(const wchar_t* text, int count)
{
    if (count < 0 || count + 1 > kMaxSize - 1 || (count > 0 && !text))
        return false;
    FitText(text, count);
    // Widths straight into storage of the text's size; the left edges wait for their first use.
    m_Widths.clear();
    m_Widths.reserve(size_t(count) + 1);
    m_Positions.clear();
    m_bPositionsPending = true;
    // A run repeats few characters: each one below 128 is asked of the font once.
    int32_t seen[128];
    // -1 marks a character not asked yet, since 0 is a possible width. For "aab" the font is asked
    // twice, not three times.
    std::fill(std::begin(seen), std::end(seen), -1);
    for (int i = 0; i < count; ++i) {
        const wchar_t c = text[i];
        // Where wchar_t is signed, a negative value would index before the table.
        if (c >= 0 && c < 128) {
            if (seen[size_t(c)] < 0)
                seen[size_t(c)] = FontWidth(c);
            m_Widths.push_back(uint16_t(seen[size_t(c)]));
        } else {
            m_Widths.push_back(uint16_t(FontWidth(c)));
        }
    }
    m_Widths.push_back(0);
    return true;
}

void CUniBuffer::FitText(const wchar_t* text, int count)
{
    // Sized once with room for the terminator: a laid-out document makes thousands of these.
    m_Text.clear();
    m_Text.reserve(size_t(count) + 1);
    m_Text.insert(m_Text.end(), text, text + count);
    m_Text.push_back(L'\0');
    // No spare room is kept, so the next insertion grows the buffer: three characters give size 4,
    // and one more makes it 8.
    m_nBufferSize = count + 1;
    m_bSizeCalc = true;
    m_bChanged = true;
}

// Ends the text at its first unit and keeps the storage for reuse.
void CUniBuffer::Clear()
{
    EnsurePositions();
    if (m_Text.empty())
        return;
    m_Text[0] = L'\0';
    std::fill(m_Widths.begin(), m_Widths.end(), 0);
    std::fill(m_Positions.begin(), m_Positions.end(), 0);
    m_bChanged = true;
}

bool CUniBuffer::InsertChar(int position, wchar_t character)
{
    EnsurePositions();
    const int length = GetTextSize();
    if (position < 0 || position > length || length >= kMaxSize - 1)
        return false;
    // The longer text needs length + 2 units, counting the new character and the terminator.
    if (length + 1 >= m_nBufferSize && !SetBufferSize(-1))
        return false;
    // Shifted in place (the terminator too): the storage never moves.
    std::copy_backward(m_Text.begin() + position, m_Text.begin() + length + 1, m_Text.begin() + length + 2);
    m_Text[size_t(position)] = character;
    if (!m_Widths.empty()) {
        // Widths carry nothing for the terminator, so this shift ends one element earlier than the
        // text's.
        std::copy_backward(m_Widths.begin() + position, m_Widths.begin() + length, m_Widths.begin() + length + 1);
        m_Widths[size_t(position)] = uint16_t(FontWidth(character));
        RefreshPositionsFrom(position);
    }
    m_bChanged = true;
    return true;
}

bool CUniBuffer::RemoveChar(int position)
{
    EnsurePositions();
    const int length = GetTextSize();
    if (m_Text.empty() || length == 0 || position < 0 || position >= length)
        return false;
    m_Text.erase(m_Text.begin() + position);
    // Erasing shortened the array by one; it is brought back to the buffer size, which other
    // methods rely on as the valid range.
    m_Text.resize(size_t(m_nBufferSize), L'\0');
    m_bChanged = true;
    if (!m_Widths.empty()) {
        m_Widths.erase(m_Widths.begin() + position);
        m_Widths.resize(size_t(m_nBufferSize), 0);
        RefreshPositionsFrom(position);
    }
    return true;
}

bool CUniBuffer::InsertString(int position, const wchar_t* text, int count)
{
    EnsurePositions();
    const int length = GetTextSize();
    if (position < 0 || position > length)
        return false;
    // -1 means up to the terminator, and a null text then counts as empty.
    if (count == -1)
        count = text ? int(std::wcslen(text)) : 0;
    if (count < 0 || (count > 0 && !text) || length + count > kMaxSize - 1)
        return false;
    if (length + count >= m_nBufferSize && !SetBufferSize(length + count + 1))
        return false;
    // Growth is capped, so a successful call alone does not prove that the text fits.
    if (length + count >= m_nBufferSize)
        return false;
    // Copied from the back because the ranges overlap. Inserting 2 characters at index 1 of "abcd"
    // moves units 1 to 4, terminator included, to 3 to 6.
    std::copy_backward(m_Text.begin() + position, m_Text.begin() + length + 1, m_Text.begin() + length + count + 1);
    std::copy_n(text, count, m_Text.begin() + position);
    m_bChanged = true;
    if (!m_Widths.empty()) {
        std::copy_backward(m_Widths.begin() + position, m_Widths.begin() + length, m_Widths.begin() + length + count);
        for (int i = 0; i < count; ++i)
            m_Widths[size_t(position + i)] = uint16_t(FontWidth(text[i]));
        RefreshPositionsFrom(position);
    }
    return true;
}

// Marks the text changed even for a read, since the caller gets a writable reference. The index is
// not checked, and a character written this way keeps the old width until the text is measured
// again.
wchar_t& CUniBuffer::operator[](int index)
{
    EnsurePositions();
    m_bChanged = true;
    return m_Text[size_t(index)];
}

// Gives the left edge of the character at the position, or the text's right edge from its end on:
// widths 5 and 7 give 12 at position 2. Only a null x returns false; with cached edges, a position
// outside the buffer yields 0.
bool CUniBuffer::CPtoX(int position, int, int* x) const
{
    EnsurePositions();
    if (!x)
        return false;
    *x = 0;
    const int length = GetTextSize();
    if (m_bSizeCalc) {
        if (m_Positions.empty() || position < 0 || position >= m_nBufferSize || m_Text.empty())
            return true;
        if (length == 0)
            return true;
        if (position >= length)
            *x = m_Positions[size_t(length - 1)] + m_Widths[size_t(length - 1)];
        else
            *x = m_Positions[size_t(position)];
        return true;
    }
    position = std::clamp(position, 0, length);
    for (int i = 0; i < position; ++i)
        *x += FontWidth(m_Text[size_t(i)]);
    return true;
}

// Measures with the font and not the cache. A hit in the right half of a character counts as the
// place after it: with two widths of 10, x 14 gives position 1, trailing 0, and x 15 gives
// position 2, trailing 1. Beyond the last character, or without a font, the result is the end of
// the text.
bool CUniBuffer::XtoCP(int x, int* position, int* trailing) const
{
    if (!position || !trailing)
        return false;
    *position = 0;
    *trailing = 0;
    const int length = GetTextSize();
    if (x <= 0 || length == 0 || m_Text.empty())
        return true;
    int left = 0;
    for (int i = 0; m_pFont && i < length; ++i) {
        const int w = FontWidth(m_Text[size_t(i)]);
        if (x < left + w) {
            if ((x - left) * 2 < w)
                *position = i;
            else {
                *trailing = 1;
                *position = i + 1;
            }
            return true;
        }
        left += w;
    }
    *position = length;
    *trailing = 1;
    return true;
}

// Returns a left edge, not a width; from the end of the text on, it is the right edge of the last
// character.
int CUniBuffer::GetItemSizeByFirst(int index) const
{
    EnsurePositions();
    const int length = GetTextSize();
    if (m_Positions.empty() || index < 0 || index >= m_nBufferSize || length == 0)
        return 0;
    if (index < length)
        return m_Positions[size_t(index)];
    return m_Positions[size_t(length - 1)] + m_Widths[size_t(length - 1)];
}

// Width of the character before the position, so position 1 reads index 0 and position 0 has none.
int CUniBuffer::GetItemSize(int position) const
{
    if (position <= 0 || m_Widths.empty() || position > m_nBufferSize)
        return 0;
    return m_Widths[size_t(position - 1)];
}

// Walks back to the nearest word start before the position: in "ab cd", 5 gives 3 and 3 gives 0.
void CUniBuffer::GetPriorItemPos(int position, int* out) const
{
    if (!out)
        return;
    *out = 0;
    const int n = std::min(GetTextSize(), position);
    // Stops at 1 because each step also looks at the character before.
    for (int p = n - 1; p >= 1; --p)
        if (!IsWordSpace(m_Text[size_t(p)]) && IsWordSpace(m_Text[size_t(p - 1)])) {
            *out = p;
            return;
        }
}

// Looks for a space followed by a word character: in "ab cd", 0 gives 3, and 3 gives 5, the end,
// as no further word follows.
void CUniBuffer::GetNextItemPos(int position, int* out) const
{
    if (!out)
        return;
    const int length = GetTextSize();
    for (int p = position + 1; p < length; ++p)
        if (IsWordSpace(m_Text[size_t(p)]) && p + 1 < length && !IsWordSpace(m_Text[size_t(p + 1)])) {
            *out = p + 1;
            return;
        }
    *out = length;
}

void CUniBuffer::SetSizeCopy(const uint16_t* widths, const int* positions, int count)
{
    if (!widths || !positions || count < 0)
        return;
    // Cleared so that a postponed sum cannot later overwrite the edges copied here.
    m_bPositionsPending = false;
    m_Widths.assign(widths, widths + count);
    m_Positions.assign(positions, positions + count);
    // Padded with zeros to at least the buffer size, so that indexes within the buffer stay valid
    // when count is smaller.
    m_Widths.resize(std::max<size_t>(size_t(m_nBufferSize), size_t(count)), 0);
    m_Positions.resize(std::max<size_t>(size_t(m_nBufferSize), size_t(count)), 0);
}
} // namespace gui

// The editable wide text of the text widgets, with the pixel width and left edge of
// every character in one font for caret placement and hit tests.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace gui {
class CGuiFont;

class CUniBuffer
{
public:
    static constexpr int kMaxSize = 65535;

    explicit CUniBuffer(int initialSize = 0);
    // Text and widths held in memory (a laid-out text's pool); a copy is held on the heap.
    CUniBuffer(int initialSize, std::pmr::memory_resource* memory);
    CUniBuffer(const CUniBuffer& other) = default;
    CUniBuffer& operator=(const CUniBuffer& other) = default;
    ~CUniBuffer() = default;

    bool SetBufferSize(int size);
    void SetSizeCalcEnable();
    void SetFont(const CGuiFont* font);
    // The font without measuring: the widths stay those of the last measuring, for a text that is set again
    // before it is read, or kept in the font it was measured in.
    void SetFontUnmeasured(const CGuiFont* font);
    const CGuiFont* GetFont() const { return m_pFont; }

    bool SetText(const wchar_t* text);
    // A piece of text already measured in the same font: its widths are taken
    // as given, and the buffer holds just the piece. False when too long.
    bool SetMeasuredText(const wchar_t* text, int count, const uint16_t* widths);
    // The same, measured here in the buffer's font.
    bool SetFittedText(const wchar_t* text, int count);
    void Clear();
    // Zeroes every unit and width held, not only the terminator (typed secrets).
    void Wipe();
    bool InsertChar(int position, wchar_t character);
    bool RemoveChar(int position);
    bool InsertString(int position, const wchar_t* text, int count);

    wchar_t& operator[](int index);
    const wchar_t* GetBuffer() const { return m_Text.empty() ? L"" : m_Text.data(); }
    int GetTextSize() const;
    int GetBufferSize() const { return m_nBufferSize; }
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool changed) { m_bChanged = changed; }

    bool CPtoX(int position, int trailing, int* x) const;
    bool XtoCP(int x, int* position, int* trailing) const;
    int GetItemSizeByFirst(int index) const;
    int GetItemSize(int position) const;
    void GetPriorItemPos(int position, int* out) const;
    void GetNextItemPos(int position, int* out) const;

    void SetSizeCopy(const uint16_t* widths, const int* positions, int count);
    const uint16_t* GetSizeBuffer() const { return m_Widths.empty() ? nullptr : m_Widths.data(); }
    const int* GetCPtoXSizeBuffer() const
    {
        EnsurePositions();
        return m_Positions.empty() ? nullptr : m_Positions.data();
    }

private:
    int FontWidth(wchar_t c) const;
    void MeasureAll();
    void FitText(const wchar_t* text, int count);
    void RefreshPositionsFrom(int index);
    // A text set already measured or fitted in one go (the runs and pieces of a laid-out
    // text) seldom has its left edges asked for: they are summed on their first use.
    void EnsurePositions() const
    {
        if (m_bPositionsPending)
            SumPendingPositions();
    }
    void SumPendingPositions() const;

    std::pmr::vector<wchar_t> m_Text;
    bool m_bSizeCalc = false;
    int m_nBufferSize = 0;
    std::pmr::vector<uint16_t> m_Widths;
    mutable std::pmr::vector<int> m_Positions;
    mutable bool m_bPositionsPending = false;
    const CGuiFont* m_pFont = nullptr;
    bool m_bChanged = true;
};
} // namespace gui

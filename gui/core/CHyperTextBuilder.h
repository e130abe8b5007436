// Builds the hypertext model from its command language; the GUI resource manager
// owns the one shared builder, whose model stays empty until a caller builds it.
#pragma once

#include <cstdio>

#include "gui/core/CHyperText.h"

namespace gui {
class CNode;
class CTextNode;

class CHyperTextBuilder
{
public:
    static constexpr int kScanSize = 1024;
    static const char* m_Seps;

    CHyperTextBuilder() = default;
    virtual ~CHyperTextBuilder() = default;
    CHyperTextBuilder(const CHyperTextBuilder&) = delete;
    CHyperTextBuilder& operator=(const CHyperTextBuilder&) = delete;

    virtual bool Build(const char* path);
    virtual int Parse(FILE* file);

    static int GetState(char letter);
    // Both return the shared scan buffer, or null.
    char* ScanBlock(FILE* file);
    char* ScanString(FILE* file);

    CNode* BuildText(const char* name);
    CNode* BuildSentence(const char* text);
    CNode* BuildControl(char control);
    CNode* BuildColor(const char* first, const char* second);
    CNode* BuildAttribute(const char* letters);
    CNode* BuildLink(const char* text);

    const CHyperText& GetHyperText() const { return m_HyperText; }
    CTextNode* GetCurrentPage() const { return m_pCurrent; }

private:
    // Chains a non-page node after the current page's last child.
    CNode* AddChild(CNode* node);
    static void SkipRestOfLine(FILE* file);

    CHyperText m_HyperText;
    CTextNode* m_pCurrent = nullptr;
    char m_cStop = 0;
    static char s_ScanBuffer[kScanSize];
};
} // namespace gui

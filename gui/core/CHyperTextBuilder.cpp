// The hypertext command language: "/" and a letter start a command, blocks are
// written between "<" and ">", everything else is text, tabs and line feeds.
#include "gui/core/CHyperTextBuilder.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/core/CAttrNode.h"
#include "gui/core/CColorNode.h"
#include "gui/core/CControlNode.h"
#include "gui/core/CLinkNode.h"
#include "gui/core/CSentenceNode.h"
#include "gui/core/CTextNode.h"
#include "port/basics/QelFile.h"

namespace gui {
// Reads a hypertext file character by character and builds its nodes. Build opens the file, lets
// Parse consume it, and then links names to pages. Parse picks a scanner by the characters it
// meets, and the scanned text goes to a builder that creates a node and appends it to the current
// page. BuildText sets that page, so whatever comes before the first page is read but dropped.
// Both scanners fill one static buffer, so a result is good only until the next scan.
const char* CHyperTextBuilder::m_Seps = ",";
char CHyperTextBuilder::s_ScanBuffer[CHyperTextBuilder::kScanSize];

namespace {
enum EHyperState {
    STATE_NONE = 0,
    STATE_SKIP = 1,
    STATE_END = 2,
    STATE_TEXT = 3,
    STATE_PREV = 4,
    STATE_NEXT = 5,
    STATE_LINK = 7,
    STATE_FONT = 9,
    STATE_COLOR = 10,
    STATE_ATTR = 11,
    STATE_COMMENT = 12,
};

std::vector<std::string> HyperSplit(const char* text)
{
    // There is at least one part, and empty fields are kept: "a,,b" gives three parts and an empty
    // text gives one empty part.
    std::vector<std::string> parts(1);
    for (const char* p = text; *p; ++p) {
        if (*p == CHyperTextBuilder::m_Seps[0])
            parts.emplace_back();
        else
            parts.back().push_back(*p);
    }
    return parts;
}

uint32_t HyperColor(const char* block)
{
    const std::vector<std::string> parts = HyperSplit(block);
    uint32_t value = 0;
    // The first number lands in the lowest byte: "255,128,0" gives 0x0080FF. Missing parts count
    // as 0, parts after the third are ignored, and only the low eight bits of each number are
    // kept, so 256 becomes 0.
    for (size_t i = 0; i < 3 && i < parts.size(); ++i)
        value |= (uint32_t(std::atoi(parts[i].c_str())) & 0xFF) << (8 * i);
    return value;
}
} // namespace

int CHyperTextBuilder::GetState(char letter)
{
    // Letters work in either case. The cast is needed because toupper is undefined for negative
    // values, which a plain char above 127 can have.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case '/': return STATE_COMMENT;
    case 'T': return STATE_TEXT;
    case 'P': return STATE_PREV;
    case 'N': return STATE_NEXT;
    case 'L': return STATE_LINK;
    case 'C': return STATE_COLOR;
    case 'A': return STATE_ATTR;
    case 'F': return STATE_FONT;
    case 'E': return STATE_END;
    case 'S': return STATE_SKIP;
    default: return STATE_NONE;
    }
}

bool CHyperTextBuilder::Build(const char* path)
{
    FILE* file = qel_fopen(path, "rt");
    if (!file)
        return false;
    Parse(file);
    // Linking waits for the whole file, since a page may name one that is defined further down.
    m_HyperText.LinkAll();
    std::fclose(file);
    return true;
}

void CHyperTextBuilder::SkipRestOfLine(FILE* file)
{
    // The line feed is consumed too, so a comment leaves no control node behind.
    int c = std::fgetc(file);
    while (c != EOF && c != '\n')
        c = std::fgetc(file);
}

char* CHyperTextBuilder::ScanBlock(FILE* file)
{
    // Everything before the "<" is skipped, line feeds included, so the block need not follow its
    // command directly.
    int c = std::fgetc(file);
    while (c != EOF && c != '<')
        c = std::fgetc(file);
    if (c == EOF)
        return nullptr;
    int length = 0;
    // A block that is too long is cut to the buffer size but still read up to its ">", so parsing
    // resumes after it. One place is kept for the terminating zero.
    for (c = std::fgetc(file); c != EOF && c != '>'; c = std::fgetc(file))
        if (length < kScanSize - 1)
            s_ScanBuffer[length++] = char(c);
    s_ScanBuffer[length] = '\0';
    if (c == EOF)
        return nullptr;
    m_cStop = '>';
    return s_ScanBuffer;
}

char* CHyperTextBuilder::ScanString(FILE* file)
{
    int length = 0;
    bool overflow = false;
    int c = std::fgetc(file);
    for (; c != EOF && c != '\t' && c != '\n' && c != '/' && c != '<'; c = std::fgetc(file)) {
        if (length < kScanSize - 1)
            s_ScanBuffer[length++] = char(c);
        else
            overflow = true;
    }
    s_ScanBuffer[length] = '\0';
    if (c == EOF || overflow) {
        if (c != EOF)
            std::ungetc(c, file);
        return nullptr;
    }
    m_cStop = char(c);
    // The stop character goes back to the file, so Parse sees it next and treats it as a command,
    // a control or a stray "<".
    std::ungetc(c, file);
    return s_ScanBuffer;
}

int CHyperTextBuilder::Parse(FILE* file)
{
    if (!file)
        return 0;
    // Peeks at one character, so an empty file returns 0 and any other returns 1.
    int c = std::fgetc(file);
    if (c == EOF)
        return 0;
    std::ungetc(c, file);
    while ((c = std::fgetc(file)) != EOF) {
        if (c == '/') {
            const int letter = std::fgetc(file);
            if (letter == EOF)
                break;
            switch (GetState(char(letter))) {
            case STATE_COMMENT: SkipRestOfLine(file); break;
            case STATE_TEXT:
            case STATE_PREV:
            case STATE_NEXT: {
                const char* block = ScanBlock(file);
                if (!block)
                    break;
                const std::string copy = block;
                const int state = GetState(char(letter));
                if (state == STATE_TEXT)
                    BuildText(copy.c_str());
                else if (m_pCurrent && state == STATE_PREV)
                    m_pCurrent->m_strPrev = copy;
                else if (m_pCurrent)
                    m_pCurrent->m_strNext = copy;
                // The rest of the line after a page, previous or next block is dropped with its
                // line feed, so these commands add no blank line to the page. If the character
                // just read is already the line feed, skipping again would lose the following
                // line.
                const int after = std::fgetc(file);
                if (after != EOF && after != '\n')
                    SkipRestOfLine(file);
                break;
            }
            case STATE_LINK:
                if (const char* block = ScanBlock(file))
                    BuildLink(std::string(block).c_str());
                break;
            case STATE_COLOR: {
                const char* first = ScanBlock(file);
                if (!first)
                    break;
                // Copied out because the second scan writes over the same buffer. The colour node
                // needs both blocks, so a missing second one creates nothing.
                const std::string copy = first;
                if (const char* second = ScanBlock(file))
                    BuildColor(copy.c_str(), std::string(second).c_str());
                break;
            }
            case STATE_ATTR:
                if (const char* block = ScanBlock(file))
                    BuildAttribute(std::string(block).c_str());
                break;
            // The block is read and dropped; otherwise its contents would show up as a sentence.
            case STATE_FONT: ScanBlock(file); break;
            // The end command stops at once and whatever follows in the file is not read.
            case STATE_END: return 1;
            // For an unknown letter both the slash and the letter disappear without a node.
            default: break;
            }
        } else if (c == '\t' || c == '\n') {
            BuildControl(char(c));
        } else if (c == '<') {
            // Not part of any sentence; reading moves past it.
            continue;
        } else {
            // The first character is put back so that it becomes part of the sentence. It is none
            // of the stop characters, so ScanString consumes at least one character and the loop
            // moves on.
            std::ungetc(c, file);
            if (const char* text = ScanString(file))
                BuildSentence(std::string(text).c_str());
        }
    }
    return 1;
}

CNode* CHyperTextBuilder::AddChild(CNode* node)
{
    // The model takes ownership here; the page's child list and the sibling links are plain
    // pointers. The caller must have checked that there is a current page.
    m_HyperText.AddNode(node);
    if (!m_pCurrent->m_Children.empty()) {
        CNode* last = m_pCurrent->m_Children.back();
        last->m_pNext = node;
        node->m_pPrev = last;
    }
    m_pCurrent->m_Children.push_back(node);
    ++m_pCurrent->m_nChildCount;
    return node;
}

CNode* CHyperTextBuilder::BuildText(const char* name)
{
    if (!name || !*name)
        return nullptr;
    auto* page = new CTextNode(name);
    // A page whose name is already taken still becomes current and collects the nodes that follow,
    // but lookups by name keep finding the earlier one.
    m_HyperText.AddNode(page);
    m_pCurrent = page;
    return page;
}

CNode* CHyperTextBuilder::BuildSentence(const char* text)
{
    if (!m_pCurrent || !text || !*text)
        return nullptr;
    return AddChild(new CSentenceNode(text));
}

CNode* CHyperTextBuilder::BuildControl(char control)
{
    if (!m_pCurrent)
        return nullptr;
    return AddChild(new CControlNode(control));
}

CNode* CHyperTextBuilder::BuildColor(const char* first, const char* second)
{
    if (!m_pCurrent || !first || !second)
        return nullptr;
    return AddChild(new CColorNode(HyperColor(first), HyperColor(second)));
}

CNode* CHyperTextBuilder::BuildAttribute(const char* letters)
{
    if (!m_pCurrent || !letters)
        return nullptr;
    uint32_t bits = 0;
    // The letters combine: "LR" gives 4 | 16 = 20. Anything other than a capital L or R, lower
    // case included, sets 8, and an empty block gives 0.
    for (const char* p = letters; *p; ++p)
        bits |= *p == 'L' ? 4u : *p == 'R' ? 16u : 8u;
    return AddChild(new CAttrNode(bits));
}

CNode* CHyperTextBuilder::BuildLink(const char* text)
{
    if (!m_pCurrent || !text || !*text)
        return nullptr;
    std::vector<std::string> parts = HyperSplit(text);
    // Forces exactly three fields: "a,b" becomes "a", "b" and an empty text, and fields after the
    // third are dropped.
    parts.resize(3);
    return AddChild(new CLinkNode(parts[0], parts[1], parts[2]));
}
} // namespace gui

// A node of the hypertext model: chained to its neighbours, with a text and a kind.
#pragma once

#include <string>

namespace gui {
class CNode
{
public:
    enum EType { TYPE_CONTROL = 0, TYPE_COLOR = 2, TYPE_ATTR = 3, TYPE_SENTENCE = 4, TYPE_TEXT = 5, TYPE_LINK = 6 };

    CNode() = default;
    explicit CNode(std::string text) : m_strText(std::move(text)) {}
    virtual ~CNode() = default;
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    virtual const std::string& GetString() const { return m_strText; }
    virtual int GetType() const = 0;

    CNode* m_pPrev = nullptr;
    CNode* m_pNext = nullptr;
    std::string m_strText;
};
} // namespace gui

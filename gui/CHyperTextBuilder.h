// Builds the hypertext model; the GUI resource manager owns the one shared
// builder. Its model stays empty until a caller builds it.
#pragma once

#include "gui/CHyperText.h"

namespace gui {
class CHyperTextBuilder
{
public:
    CHyperTextBuilder() = default;
    virtual ~CHyperTextBuilder() = default;
    CHyperTextBuilder(const CHyperTextBuilder&) = delete;
    CHyperTextBuilder& operator=(const CHyperTextBuilder&) = delete;

    const CHyperText& GetHyperText() const { return m_HyperText; }

private:
    CHyperText m_HyperText;
};
} // namespace gui

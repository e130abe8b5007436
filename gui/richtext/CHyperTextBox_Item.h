// One clickable rectangle of a hypertext box, standing for one node of a page.
#pragma once

#include <cstdint>
#include <string>

namespace gui {
class CNode;

struct CHyperTextBox_Item {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string strText;
    CNode* pNode = nullptr;
};
} // namespace gui

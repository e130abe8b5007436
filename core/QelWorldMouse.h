// The world-mouse record: the clicked screen position among picking fields.
#pragma once

struct SQelScreenPos {
    int x = 0;
    int y = 0;
};

class CQelWorldMouse
{
public:
    SQelScreenPos* GetPosClicked() { return &m_PosClicked; }

private:
    SQelScreenPos m_PosClicked;
};

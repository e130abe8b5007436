// CShoreLineContainer: a named look of shore-line strips, shared by every
// strip that names it and animated once a frame by the shore-line property.
#pragma once

class CShoreLineContainer
{
public:
    virtual ~CShoreLineContainer() = default;
    virtual void Update(float fElapsed) = 0;

    char m_acName[32] = {};
    float m_fSize = 0.0f;
};

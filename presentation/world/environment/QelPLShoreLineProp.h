// CQelPLShoreLineProp: the shore-line property: its single-UV, dual-UV and
// sequence containers in file order, which it animates once a frame.
#pragma once

#include <memory>
#include <vector>

#include "presentation/world/environment/CSequenceShoreLineContainer.h"
#include "presentation/world/environment/CUVDualShoreLineContainer.h"
#include "presentation/world/environment/CUVSingleShoreLineContainer.h"
#include "presentation/core/QelPLProperty.h"

// The strips' current state; it holds nothing yet.
class CQelPLShoreLineCurProp
{
public:
    virtual ~CQelPLShoreLineCurProp() = default;
};

class CQelPLShoreLineProp : public CQelPLProperty
{
public:
    // Each reads one element; 0 when an attribute is missing or too long (nothing is kept).
    int LoadUVSingleShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    int LoadUVDualShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    int LoadSequenceShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    void Update(float fElapsed);
    // By exact name: the single-UV list first, then the dual-UV, then the sequences.
    CShoreLineContainer* GetContainer(const char* pName) const;
    std::size_t GetContainerCount() const { return m_vecSingle.size() + m_vecDual.size() + m_vecSequence.size(); }

private:
    CQelPLShoreLineCurProp m_CurProp;
    std::vector<std::unique_ptr<CUVSingleShoreLineContainer>> m_vecSingle;
    std::vector<std::unique_ptr<CUVDualShoreLineContainer>> m_vecDual;
    std::vector<std::unique_ptr<CSequenceShoreLineContainer>> m_vecSequence;
};

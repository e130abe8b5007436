// CQelInstanceTraceSystem: the ribbon a swung weapon or a limb leaves: two
// bones of a character or item sampled at a fixed gap, the last four
// samples smoothed by a Catmull-Rom spline, the points ageing out.
#pragma once

#include <memory>
#include <vector>

#include "presentation/core/QelTypeAnimData.h"
#include "presentation/effects/instances/QelInstanceImVertexSystem.h"

class CQelPLAttach;
class CQelInstanceEffect;

// One sampled pair of points: its age and the two vertices.
struct SQelTracePoint {
    float fLifeTime = 0.0f;
    RwIm3DVertex vVertices[2] = {};
};

class CQelInstanceTraceSystem : public CQelInstanceImVertexSystem
{
public:
    CQelInstanceTraceSystem() { Init(); }
    ~CQelInstanceTraceSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    // A trace is never made from an effect file's record.
    int Create(CQelInstanceEffect*, CQelResourceComponentSystem*, const RwMatrix&) override { return 1; }
    // Copies the record: the caller rewrites its own for the other hand.
    virtual int Create(const SEventTrace* pEventTrace, CQelPLAttach* pAttach);
    int Update(float fElapsedTime) override;
    int Render() override;

    virtual int UpdateVertices(float fElapsedTime);
    virtual void CreateEdge();
    virtual void UpdateUV();
    virtual void UpdateColor();

    // A "TraceEffect" holding one new trace of the record (none made when it is null) on the
    // owner, in the scene; null when no pool entry or effect is left.
    static CQelInstanceEffect* CreateTraceEffect(const SEventTrace* pEventTrace, CQelPLAttach* pOwner);

    const SEventTrace* GetEventTrace() const { return m_pEventTrace.get(); }
    int GetDrawnPointCount() const { return m_nPointCount; }
    int GetControlEdgeCount() const { return m_nControlCount; }
    // The k-th drawn point, oldest first.
    const SQelTracePoint& GetDrawnPoint(int k) const;
    const RwV3d* GetCurrentPoints() const { return m_vCurrentPoint; }

protected:
    SQelTracePoint& DrawnPoint(int k);
    // Takes the current two points from what the ribbon follows.
    virtual void SampleEdge() { SetEdgePoint(m_pAttach); }
    void SetEdgePoint(CQelPLAttach* pAttach);
    void CreateSplinePath();
    void MakeStorage(int nVertexCount);

    std::unique_ptr<SEventTrace> m_pEventTrace;
    CQelPLAttach* m_pAttach = nullptr;
    RwV3d m_vCurrentPoint[2] = {};
    // Both lists are rings over their arrays, oldest entry at the head.
    std::vector<SQelTracePoint> m_vecPoint;
    std::vector<SQelTracePoint> m_vecControl;
    int m_nPointHead = 0;
    int m_nPointCount = 0;
    int m_nControlHead = 0;
    int m_nControlCount = 0;
    float m_fEdgeTime = 10.0f;
};

// A named direction property placed in local space: the base of the
// direction splines. The file keeps its name and the nine values its
// transform is rebuilt from.
#pragma once
#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <string>

class CQelSerializer;

// The number in the next automatic property name; the spline file sets it.
extern std::uint32_t g_uiDTPropKey;

class CQelDTProp
{
public:
    // The longest stored name; the file format refuses a longer one.
    static constexpr int kMaxNameLength = 127;

    CQelDTProp();
    virtual ~CQelDTProp() = default;
    CQelDTProp(const CQelDTProp&) = delete;
    CQelDTProp& operator=(const CQelDTProp&) = delete;

    // False when the record is malformed (the data ending is not malformed).
    virtual bool Load(CQelSerializer& in);
    virtual bool Save(CQelSerializer& out);
    virtual bool Update(float) { return true; }
    virtual void SetData(const void*) {}
    virtual void* GetData() { return nullptr; }
    virtual void AddControlPoint() {}
    virtual void RemoveControlPoint() {}
    virtual void ChangeControlPointTime(int, int, float) {}
    virtual void AddControlPointPosition(int, int, RwV3d) {}
    virtual void AddCurveRotate(int, int, float, float) {}
    virtual float GetSumPointTime(int, int) { return 0.0f; }
    virtual RwV3d GetSplineControlPointWorldPosition(int) { return {0.0f, 0.0f, 0.0f}; }
    virtual void Build() {}

    const std::string& GetName() const { return m_strName; }
    const RwMatrix* GetTransMatrix() const { return &m_matTrans; }
    void SetTransform(const RwV3d& rotation, const RwV3d& scale, const RwV3d& translation);

private:
    void BuildTransform();

    std::string m_strName;
    RwMatrix m_matTrans;
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    RwV3d m_vTrans{0.0f, 0.0f, 0.0f};
};

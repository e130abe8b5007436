// CQelDTProp: the automatic name, the transform and the property part of a record.
#include "VyrClient/Lib/QelSimulation/direction/QelDTProp.h"

#include "shared/io/QelSerializer.h"
#include "shared/maths/QelMatrixOps.h"

// Starts at 0 and grows by one per constructed property, giving "DTProp0", then "DTProp1". A key
// record in the spline file overwrites it.
std::uint32_t g_uiDTPropKey = 0;

namespace dtprop_detail {

// These numbers hold only up to this part's end tag; a derived class can use the same values for
// other things in the part that follows.
constexpr unsigned char kTagName = 0;
constexpr unsigned char kTagTransform = 1;
constexpr unsigned char kTagEnd = 255;

} // namespace dtprop_detail

CQelDTProp::CQelDTProp() : m_strName("DTProp" + std::to_string(g_uiDTPropKey++))
{
    qel_matrix::SetIdentity(m_matTrans);
}

void CQelDTProp::SetTransform(const RwV3d& rotation, const RwV3d& scale, const RwV3d& translation)
{
    m_vRotate = rotation;
    m_vScale = scale;
    m_vTrans = translation;
    BuildTransform();
}

// Every step is concatenated after the previous one: turns about X, Y and Z, then scale, then
// translation. With scale 2 and translation 5 on X, local x = 1 lands at 7, not 12.
void CQelDTProp::BuildTransform()
{
    using namespace qel_matrix;
    SetIdentity(m_matTrans);
    Rotate(m_matTrans, {1.0f, 0.0f, 0.0f}, m_vRotate.x, PostConcat);
    Rotate(m_matTrans, {0.0f, 1.0f, 0.0f}, m_vRotate.y, PostConcat);
    Rotate(m_matTrans, {0.0f, 0.0f, 1.0f}, m_vRotate.z, PostConcat);
    Scale(m_matTrans, m_vScale, PostConcat);
    Translate(m_matTrans, m_vTrans, PostConcat);
}

// Stops just behind its own end tag, so a derived Load can continue from the same serializer.
bool CQelDTProp::Load(CQelSerializer& in)
{
    using namespace dtprop_detail;
    while (!in.IsEmpty()) {
        unsigned char tag = 0;
        in >> tag;
        if (tag == kTagEnd)
            return true;
        if (tag == kTagName) {
            std::int32_t length = 0;
            in >> length;
            // 127 passes and 128 fails the record. A length of zero or less keeps the present
            // name.
            if (length > kMaxNameLength)
                return false;
            // A cut name is left as it was, and the data has ended.
            if (length >= 1 && in.CheckOutBuffer(length)) {
                m_strName.assign(static_cast<std::size_t>(length), '\0');
                in.Out(m_strName.data(), length);
            }
        } else if (tag == kTagTransform) {
            // Seeded from the current transform, so a component the read leaves untouched keeps
            // its old value.
            float values[9] = {m_vRotate.x, m_vRotate.y, m_vRotate.z, m_vScale.x, m_vScale.y,
                               m_vScale.z,  m_vTrans.x,  m_vTrans.y,  m_vTrans.z};
            for (float& value : values)
                in >> value;
            SetTransform({values[0], values[1], values[2]}, {values[3], values[4], values[5]},
                         {values[6], values[7], values[8]});
        }
        // Any other tag is skipped: the next byte is the next tag.
    }
    return true;
}

bool CQelDTProp::Save(CQelSerializer& out)
{
    using namespace dtprop_detail;
    out << kTagName << static_cast<int>(m_strName.size());
    out.In(m_strName.data(), static_cast<int>(m_strName.size()));
    out << kTagTransform << m_vRotate.x << m_vRotate.y << m_vRotate.z << m_vScale.x << m_vScale.y << m_vScale.z
        << m_vTrans.x << m_vTrans.y << m_vTrans.z;
    // Without this tag a reader would take the derived part's tags for name and transform records.
    out << kTagEnd;
    return true;
}

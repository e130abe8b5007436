// OBB overlap: fifteen candidate axes; dot products in single precision,
// sums and comparisons in double.
#include "shared/maths/QelOBB.h"

#include <cmath>

#include "shared/maths/QelMatrixOps.h"

namespace qelobb_detail {
double Abs(float v)
{
    return std::fabs(static_cast<double>(v));
}

// A matrix row's length is the scale the matrix applies along that row, and CalcOBBData relies on
// it for the extents.
float Length(const RwV3d& v)
{
    return std::sqrt(qel_matrix::Dot(v, v));
}
} // namespace qelobb_detail

void CQelOBB::CalcOBBData(CQelOBB* out, RwMatrixTag* matrix, RwBBox* box)
{
    out->center = {matrix->pos.x + (box->sup.x + box->inf.x) / 2.0f, matrix->pos.y + (box->sup.y + box->inf.y) / 2.0f,
                   matrix->pos.z + (box->sup.z + box->inf.z) / 2.0f};
    out->axis[0] = matrix->right;
    out->axis[1] = matrix->up;
    out->axis[2] = matrix->at;
    // The lengths must come from the rows before the loop below makes the axes unit. A box 4 wide
    // under a right row of length 3 gets extent 4 / 2 * 3 = 6, so the scale ends up in the extents
    // and the axes carry direction only.
    out->extent[0] = (box->sup.x - box->inf.x) / 2.0f * qelobb_detail::Length(matrix->right);
    out->extent[1] = (box->sup.y - box->inf.y) / 2.0f * qelobb_detail::Length(matrix->up);
    out->extent[2] = (box->sup.z - box->inf.z) / 2.0f * qelobb_detail::Length(matrix->at);
    for (RwV3d& axis : out->axis)
        axis = qel_matrix::Normalize(axis);
}

int CQelOBB::IntersectionOBBvsOBB(CQelOBB* A, CQelOBB* B)
{
    using qelobb_detail::Abs;
    const RwV3d T{A->center.x - B->center.x, A->center.y - B->center.y, A->center.z - B->center.z};
    const float* a = A->extent;
    const float* b = B->extent;
    // C[i][j] is the cosine between axis i of A and axis j of B, and TA is the centre offset seen
    // along A's axes. The later tests are built from these.
    float C[3][3];
    float TA[3];
    for (int i = 0; i < 3; ++i) {
        TA[i] = qel_matrix::Dot(T, A->axis[i]);
        for (int j = 0; j < 3; ++j)
            C[i][j] = qel_matrix::Dot(A->axis[i], B->axis[j]);
    }

    // Along each face axis of A, the centre distance is compared with A's extent plus B's extents
    // projected on that axis. Aligned boxes with extents of 1 and centres 3 apart give 3 > 1 + 1
    // and are separate; at 2 apart the strict comparison fails, so touching counts as overlap.
    for (int i = 0; i < 3; ++i)
        if (Abs(TA[i]) > a[i] + b[0] * Abs(C[i][0]) + b[1] * Abs(C[i][1]) + b[2] * Abs(C[i][2]))
            return 0;
    for (int j = 0; j < 3; ++j)
        if (Abs(qel_matrix::Dot(T, B->axis[j])) >
            b[j] + a[0] * Abs(C[0][j]) + a[1] * Abs(C[1][j]) + a[2] * Abs(C[2][j]))
            return 0;

    // This early answer of 1 relies on all six face axes having been tried first. The cross
    // product of near-parallel axes is almost zero, so both sides of its test shrink towards zero
    // and rounding could decide it.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (Abs(C[i][j]) > 0.999999)
                return 1; // two axes almost parallel: the cross axes say nothing more

    // Axes A0 x Bj. k and l are the two indices other than j, the smaller first: j = 1 gives k = 0
    // and l = 3 - 1 - 0 = 2. The axis is not normalised, which is harmless because both sides of
    // the comparison carry the same factor.
    for (int j = 0; j < 3; ++j) {
        const int k = (j + 1) % 3 < (j + 2) % 3 ? (j + 1) % 3 : (j + 2) % 3;
        const int l = 3 - j - k;
        const double dist0 = std::fabs(static_cast<double>(TA[2]) * C[1][j] - static_cast<double>(TA[1]) * C[2][j]);
        if (dist0 > a[1] * Abs(C[2][j]) + a[2] * Abs(C[1][j]) + b[k] * Abs(C[0][l]) + b[l] * Abs(C[0][k]))
            return 0;
    }
    for (int j = 0; j < 3; ++j) {
        const int k = (j + 1) % 3 < (j + 2) % 3 ? (j + 1) % 3 : (j + 2) % 3;
        const int l = 3 - j - k;
        const double dist1 = std::fabs(static_cast<double>(TA[0]) * C[2][j] - static_cast<double>(TA[2]) * C[0][j]);
        if (dist1 > a[0] * Abs(C[2][j]) + a[2] * Abs(C[0][j]) + b[k] * Abs(C[1][l]) + b[l] * Abs(C[1][k]))
            return 0;
    }
    for (int j = 0; j < 3; ++j) {
        const int k = (j + 1) % 3 < (j + 2) % 3 ? (j + 1) % 3 : (j + 2) % 3;
        const int l = 3 - j - k;
        const double dist2 = std::fabs(static_cast<double>(TA[1]) * C[0][j] - static_cast<double>(TA[0]) * C[1][j]);
        if (dist2 > a[0] * Abs(C[1][j]) + a[1] * Abs(C[0][j]) + b[k] * Abs(C[2][l]) + b[l] * Abs(C[2][k]))
            return 0;
    }
    return 1;
}

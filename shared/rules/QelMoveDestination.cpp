// One movement step per move direction code. Everything is single precision
// in the order the servers compute it; the combined turns are deliberately
// not mirror images of each other.
#include "shared/rules/QelMoveDestination.h"

#include <cmath>

namespace qelmove_detail {

constexpr float kTwoPi = 6.2831855f;

// The inputs of one step: heading, speed, start position, elapsed milliseconds t and turn factor
// k. The BEGIN macros fill it by position, so the field order must match their lists.
struct Step {
    float hx, hy, hz, speed, px, py, pz;
    std::uint32_t t;
    float k;

    // Speed is per second: 5 for 200 ms gives 5 * 200 / 1000 = 1.
    float distance() const { return speed * static_cast<float>(t) / 1000.0f; }
    // With k = 1 a full turn takes 3000 ms, so 750 ms gives a quarter turn, about 1.5708 radians.
    float angle() const { return static_cast<float>(t) / 3000.0f * kTwoPi * k; }
    // The radius of a circle whose circumference is covered in 3 seconds at this speed. k is not
    // part of it, so the arc length matches distance() only when k is 1; a larger k sweeps further
    // round the same circle.
    float radius() const { return speed * 3.0f / kTwoPi; }

    // Turns the heading about the y axis and keeps hy. A quarter turn takes (0, 0, 1) to (1, 0,
    // 0), the same side that leftOf gives.
    CQelVector rotL() const
    {
        const float a = angle();
        const float c = std::cos(a), s = std::sin(a);
        return {hx * c + hz * s, hy, hz * c - hx * s};
    }
    // The opposite turn, made by flipping the sign of both sine terms: a quarter turn takes (0, 0,
    // 1) to (-1, 0, 0).
    CQelVector rotR() const
    {
        const float a = angle();
        const float c = std::cos(a), s = std::sin(a);
        return {hx * c - hz * s, hy, hz * c + hx * s};
    }
    // Unit horizontal direction of the heading (undefined for a vertical one).
    CQelVector unitH() const
    {
        const float len = std::sqrt(hx * hx + hz * hz);
        return {hx / len, 0.0f, hz / len};
    }
};

// The length is summed in double, but the division uses its float rounding, which affects the last
// bits of the result. A length of 0.000001 or less, or NaN, gives the zero vector.
CQelVector normalised(float x, float y, float z)
{
    const double len = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z);
    const float flen = static_cast<float>(len);
    if (!(len > 0.000001))
        return {0.0f, 0.0f, 0.0f};
    return {x / flen, y / flen, z / flen};
}

// Sets both outputs to "nothing changed", so each step function afterwards writes only the parts
// it alters.
void begin(const Step& s, CQelVector* heading, CQelVector* dest)
{
    *heading = {s.hx, s.hy, s.hz};
    *dest = {s.px, s.py, s.pz};
}

// dir is used as given, so a direction that is not of unit length stretches or shortens the step.
void moveBy(const Step& s, CQelVector* dest, const CQelVector& dir, float dist)
{
    dest->x = s.px + dir.x * dist;
    dest->y = s.py + dir.y * dist;
    dest->z = s.pz + dir.z * dist;
}

// p + radius × (first sin a + second (1 − cos a)) + (0, vertical, 0)
void arc(const Step& s, CQelVector* dest, float radius, const CQelVector& first, const CQelVector& second,
         float vertical)
{
    // At angle 0 both factors are 0 and the position is unchanged. The path sets out along first
    // and bends towards second; after a quarter turn both factors are 1 and the offset is radius *
    // (first + second).
    const float a = s.angle();
    const float sa = std::sin(a);
    const float ca = 1.0f - std::cos(a);
    dest->x = s.px + radius * (first.x * sa + second.x * ca);
    dest->y = s.py + radius * (first.y * sa + second.y * ca) + vertical;
    dest->z = s.pz + radius * (first.z * sa + second.z * ca);
}

CQelVector leftOf(const CQelVector& u)
{
    return {u.z, 0.0f, -u.x};
}
CQelVector rightOf(const CQelVector& u)
{
    return {-u.z, 0.0f, u.x};
}
CQelVector backOf(const CQelVector& u)
{
    return {-u.x, 0.0f, -u.z};
}
// Takes its x from rightOf and its z from leftOf. For (0, 0, 1) it equals rightOf, for (1, 0, 0)
// it equals leftOf, and for headings in between it is not perpendicular to u. Replacing it with
// either one would change the computed destinations.
CQelVector mixedOf(const CQelVector& u)
{
    return {-u.z, 0.0f, -u.x};
}

using KeyboardStep = void (*)(float, float, float, float, float, float, float, std::uint32_t, float, CQelVector*,
                              CQelVector*);
using JumpStep = void (*)(float, float, float, float, float, float, float, float, float, std::uint32_t, float,
                          CQelVector*, CQelVector*);

} // namespace qelmove_detail

using qelmove_detail::Step;

// The parameter list shared by the keyboard steps. It must match the KeyboardStep pointer type, or
// the functions no longer fit the table.
#define QEL_KB_ARGS                                                                                                    \
    float hx, float hy, float hz, float speed, float px, float py, float pz, std::uint32_t t, float k, CQelVector *nh, \
        CQelVector *nd
// Declares the local s and fills both outputs, so it has to open the body, ahead of any line that
// uses s or overrides nh or nd.
#define QEL_KB_BEGIN                                                                                                   \
    Step s{hx, hy, hz, speed, px, py, pz, t, k};                                                                       \
    qelmove_detail::begin(s, nh, nd)

void QelGetDestination_Keyboard_NONE(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
}
void QelGetDestination_Keyboard_F(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    qelmove_detail::moveBy(s, nd, {hx, hy, hz}, s.distance());
}
void QelGetDestination_Keyboard_B(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    // Moving back covers half the forward distance: speed 5 for 200 ms gives 0.5.
    const float half = s.distance() / 2.0f;
    nd->x = px - hx * half;
    nd->y = py - hy * half;
    nd->z = pz - hz * half;
}
void QelGetDestination_Keyboard_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    // The heading turned to the left in the horizontal plane, with y unchanged. It is not
    // normalised again: a unit heading with a horizontal part of 0.6 sidesteps only 0.6 of the
    // distance.
    qelmove_detail::moveBy(s, nd, {hz, 0.0f, -hx}, s.distance());
}
void QelGetDestination_Keyboard_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    qelmove_detail::moveBy(s, nd, {-hz, 0.0f, hx}, s.distance());
}

void QelGetDestination_Keyboard_HEIGHT_UP(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    // Vertical moves level the heading. This must follow QEL_KB_BEGIN, which has just stored hy
    // there.
    nh->y = 0.0f;
    nd->y = py + s.distance();
}
void QelGetDestination_Keyboard_HEIGHT_UP_F(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    nh->y = 0.0f;
    // Climbing and advancing share one distance instead of adding up: heading (0, 0, 1) gives the
    // direction (0, 0.707, 0.707). With y fixed at 1 the length is at least 1, so normalised does
    // not reach its zero case here.
    qelmove_detail::moveBy(s, nd, qelmove_detail::normalised(hx, 1.0f, hz), s.distance());
}
void QelGetDestination_Keyboard_HEIGHT_UP_B(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    nh->y = 0.0f;
    // Unlike the level step back, the full distance is used here.
    qelmove_detail::moveBy(s, nd, qelmove_detail::normalised(-hx, 1.0f, -hz), s.distance());
}
void QelGetDestination_Keyboard_HEIGHT_UP_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    nh->y = 0.0f;
    qelmove_detail::moveBy(s, nd, qelmove_detail::normalised(hz, 1.0f, -hx), s.distance());
}
void QelGetDestination_Keyboard_HEIGHT_UP_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    nh->y = 0.0f;
    qelmove_detail::moveBy(s, nd, qelmove_detail::normalised(-hz, 1.0f, hx), s.distance());
}
void QelGetDestination_Keyboard_HEIGHT_DOWN(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    nh->y = 0.0f;
    nd->y = py + -s.distance();
}
void QelGetDestination_Keyboard_TURN_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotL();
}
void QelGetDestination_Keyboard_TURN_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotR();
}

// Moves along an arc that starts in the old heading and curves left. u comes from s, which still
// holds the starting heading although nh has already been turned. The climb is linear in time, hy
// times the distance, since u has no y part.
void QelGetDestination_Keyboard_F_TURN_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotL();
    const CQelVector u = s.unitH();
    qelmove_detail::arc(s, nd, s.radius(), u, qelmove_detail::leftOf(u), hy * s.distance());
}
void QelGetDestination_Keyboard_F_TURN_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotR();
    const CQelVector u = s.unitH();
    // The bend follows mixedOf where a mirror image of the left turn would use rightOf.
    qelmove_detail::arc(s, nd, s.radius(), u, qelmove_detail::mixedOf(u), hy * s.distance());
}
void QelGetDestination_Keyboard_B_TURN_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotL();
    const CQelVector u = s.unitH();
    // Sets out backwards. Both the radius and the vertical part are halved, which keeps the half
    // speed of the plain step back; here the bend is mixedOf, while the right turn below uses
    // leftOf.
    qelmove_detail::arc(s, nd, s.radius() / 2.0f, qelmove_detail::backOf(u), qelmove_detail::mixedOf(u),
                        hy * s.distance() / 2.0f);
}
void QelGetDestination_Keyboard_B_TURN_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotR();
    const CQelVector u = s.unitH();
    qelmove_detail::arc(s, nd, s.radius() / 2.0f, qelmove_detail::backOf(u), qelmove_detail::leftOf(u),
                        hy * s.distance() / 2.0f);
}
void QelGetDestination_Keyboard_L_TURN_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotL();
    const CQelVector u = s.unitH();
    qelmove_detail::arc(s, nd, s.radius(), qelmove_detail::leftOf(u), qelmove_detail::backOf(u), hy * s.distance());
}
// The position follows exactly the same arc as in L_TURN_L, left and then bending backwards; only
// the new heading turns the other way.
void QelGetDestination_Keyboard_L_TURN_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotR();
    const CQelVector u = s.unitH();
    qelmove_detail::arc(s, nd, s.radius(), qelmove_detail::leftOf(u), qelmove_detail::backOf(u), hy * s.distance());
}
// Sets out to the right and bends forwards. R_TURN_R shares this path too and differs only in the
// heading.
void QelGetDestination_Keyboard_R_TURN_L(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotL();
    const CQelVector u = s.unitH();
    qelmove_detail::arc(s, nd, s.radius(), qelmove_detail::rightOf(u), u, hy * s.distance());
}
void QelGetDestination_Keyboard_R_TURN_R(QEL_KB_ARGS)
{
    QEL_KB_BEGIN;
    *nh = s.rotR();
    const CQelVector u = s.unitH();
    qelmove_detail::arc(s, nd, s.radius(), qelmove_detail::rightOf(u), u, hy * s.distance());
}

#undef QEL_KB_BEGIN
#undef QEL_KB_ARGS

// Adds the horizontal jump direction (jx, jz), kept apart from the heading so that turning during
// a jump does not bend the path.
#define QEL_JP_ARGS                                                                                                    \
    float hx, float hy, float hz, float speed, float px, float py, float pz, float jx, float jz, std::uint32_t t,      \
        float k, CQelVector *nh, CQelVector *nd
#define QEL_JP_BEGIN                                                                                                   \
    Step s{hx, hy, hz, speed, px, py, pz, t, k};                                                                       \
    qelmove_detail::begin(s, nh, nd)

namespace qelmove_detail {
// Like the other jump helpers, writes only x and z. The y stays at the start height that
// QEL_JP_BEGIN stored, so the height of the jump is not worked out here.
void jumpForward(const Step& s, float jx, float jz, CQelVector* nd)
{
    const float d = s.distance();
    nd->x = s.px + jx * d;
    nd->z = s.pz + jz * d;
}
void jumpBack(const Step& s, float jx, float jz, CQelVector* nd)
{
    // Half distance, the same rule as for the keyboard step back.
    const float half = s.distance() / 2.0f;
    nd->x = s.px - jx * half;
    nd->z = s.pz - jz * half;
}
void jumpLeft(const Step& s, float jx, float jz, CQelVector* nd)
{
    const float d = s.distance();
    // The jump direction turned left by the rule of leftOf: (0, 1) moves along +x.
    nd->x = s.px + jz * d;
    nd->z = s.pz + -jx * d;
}
void jumpRight(const Step& s, float jx, float jz, CQelVector* nd)
{
    const float d = s.distance();
    nd->x = s.px + -jz * d;
    nd->z = s.pz + jx * d;
}
} // namespace qelmove_detail

void QelGetDestination_Jump_NONE(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
}
void QelGetDestination_Jump_F(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    qelmove_detail::jumpForward(s, jx, jz, nd);
}
void QelGetDestination_Jump_B(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    qelmove_detail::jumpBack(s, jx, jz, nd);
}
void QelGetDestination_Jump_L(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    qelmove_detail::jumpLeft(s, jx, jz, nd);
}
void QelGetDestination_Jump_R(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    qelmove_detail::jumpRight(s, jx, jz, nd);
}
void QelGetDestination_Jump_TURN_L(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotL();
}
void QelGetDestination_Jump_TURN_R(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotR();
}
// Turning jumps combine two independent parts: the heading rotates with time, while the position
// moves in a straight line along the jump direction, with no arc as in the keyboard turns.
void QelGetDestination_Jump_L_TURN_L(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotL();
    qelmove_detail::jumpLeft(s, jx, jz, nd);
}
void QelGetDestination_Jump_L_TURN_R(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotR();
    qelmove_detail::jumpLeft(s, jx, jz, nd);
}
void QelGetDestination_Jump_R_TURN_L(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotL();
    qelmove_detail::jumpRight(s, jx, jz, nd);
}
void QelGetDestination_Jump_R_TURN_R(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotR();
    qelmove_detail::jumpRight(s, jx, jz, nd);
}
void QelGetDestination_Jump_F_TURN_L(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotL();
    qelmove_detail::jumpForward(s, jx, jz, nd);
}
void QelGetDestination_Jump_F_TURN_R(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotR();
    qelmove_detail::jumpForward(s, jx, jz, nd);
}
void QelGetDestination_Jump_B_TURN_L(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotL();
    qelmove_detail::jumpBack(s, jx, jz, nd);
}
void QelGetDestination_Jump_B_TURN_R(QEL_JP_ARGS)
{
    QEL_JP_BEGIN;
    *nh = s.rotR();
    qelmove_detail::jumpBack(s, jx, jz, nd);
}

#undef QEL_JP_BEGIN
#undef QEL_JP_ARGS

namespace qelmove_detail {

// Indexed by move direction code, so the order of the list is binding. Codes 21 to 28, which turn
// during a jump, fall back here to the plain L, R, F and B steps and leave the heading as it was.
struct KeyboardTable {
    KeyboardStep steps[QEL_MOVE_DIRECTION_COUNT] = {};
    KeyboardTable()
    {
        const KeyboardStep ordered[] = {QelGetDestination_Keyboard_NONE,
                                        QelGetDestination_Keyboard_F,
                                        QelGetDestination_Keyboard_B,
                                        QelGetDestination_Keyboard_L,
                                        QelGetDestination_Keyboard_R,
                                        QelGetDestination_Keyboard_HEIGHT_UP,
                                        QelGetDestination_Keyboard_HEIGHT_UP_F,
                                        QelGetDestination_Keyboard_HEIGHT_UP_B,
                                        QelGetDestination_Keyboard_HEIGHT_UP_L,
                                        QelGetDestination_Keyboard_HEIGHT_UP_R,
                                        QelGetDestination_Keyboard_HEIGHT_DOWN,
                                        QelGetDestination_Keyboard_TURN_L,
                                        QelGetDestination_Keyboard_TURN_R,
                                        QelGetDestination_Keyboard_F_TURN_L,
                                        QelGetDestination_Keyboard_F_TURN_R,
                                        QelGetDestination_Keyboard_B_TURN_L,
                                        QelGetDestination_Keyboard_B_TURN_R,
                                        QelGetDestination_Keyboard_L_TURN_L,
                                        QelGetDestination_Keyboard_L_TURN_R,
                                        QelGetDestination_Keyboard_R_TURN_L,
                                        QelGetDestination_Keyboard_R_TURN_R,
                                        QelGetDestination_Keyboard_L,
                                        QelGetDestination_Keyboard_L,
                                        QelGetDestination_Keyboard_R,
                                        QelGetDestination_Keyboard_R,
                                        QelGetDestination_Keyboard_F,
                                        QelGetDestination_Keyboard_F,
                                        QelGetDestination_Keyboard_B,
                                        QelGetDestination_Keyboard_B};
        // The list is first a local array without a stated size so that its entries can be
        // counted. Written straight into steps, a missing entry would silently become a null
        // pointer.
        static_assert(sizeof(ordered) / sizeof(ordered[0]) == QEL_MOVE_DIRECTION_COUNT);
        for (int i = 0; i < QEL_MOVE_DIRECTION_COUNT; ++i)
            steps[i] = ordered[i];
    }
};

struct JumpTable {
    JumpStep steps[QEL_MOVE_DIRECTION_COUNT] = {};
    // Codes 5 to 10 and 13 to 20 have no jump step and keep the null set by the member
    // initialiser.
    JumpTable()
    {
        steps[0] = QelGetDestination_Jump_NONE;
        steps[1] = QelGetDestination_Jump_F;
        steps[2] = QelGetDestination_Jump_B;
        steps[3] = QelGetDestination_Jump_L;
        steps[4] = QelGetDestination_Jump_R;
        steps[11] = QelGetDestination_Jump_TURN_L;
        steps[12] = QelGetDestination_Jump_TURN_R;
        steps[21] = QelGetDestination_Jump_L_TURN_L;
        steps[22] = QelGetDestination_Jump_L_TURN_R;
        steps[23] = QelGetDestination_Jump_R_TURN_L;
        steps[24] = QelGetDestination_Jump_R_TURN_R;
        steps[25] = QelGetDestination_Jump_F_TURN_L;
        steps[26] = QelGetDestination_Jump_F_TURN_R;
        steps[27] = QelGetDestination_Jump_B_TURN_L;
        steps[28] = QelGetDestination_Jump_B_TURN_R;
    }
};

} // namespace qelmove_detail

// Picks the step for the code and passes everything on. For a code outside the table it returns
// without touching newHeading or destination, so a caller that reads them afterwards must have set
// them beforehand.
void QelGetDestination_Keyboard(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                std::uint8_t byMoveDirection, std::uint32_t deltaTimeMs, float turnFactor,
                                CQelVector* newHeading, CQelVector* destination)
{
    static const qelmove_detail::KeyboardTable table; // filled once, thread-safe
    if (byMoveDirection >= QEL_MOVE_DIRECTION_COUNT || table.steps[byMoveDirection] == nullptr)
        return;
    table.steps[byMoveDirection](hx, hy, hz, speed, px, py, pz, deltaTimeMs, turnFactor, newHeading, destination);
}

void QelGetDestination_Jump(float hx, float hy, float hz, float speed, float px, float py, float pz, float jumpDirX,
                            float jumpDirZ, std::uint8_t byMoveDirection, std::uint32_t deltaTimeMs, float turnFactor,
                            CQelVector* newHeading, CQelVector* destination)
{
    static const qelmove_detail::JumpTable table;
    // The null test matters here: code 13 is in range yet has no jump step, so the call would go
    // through a null pointer. The outputs then stay untouched, which differs from code 0, where
    // they receive the unchanged heading and position.
    if (byMoveDirection >= QEL_MOVE_DIRECTION_COUNT || table.steps[byMoveDirection] == nullptr)
        return;
    table.steps[byMoveDirection](hx, hy, hz, speed, px, py, pz, jumpDirX, jumpDirZ, deltaTimeMs, turnFactor, newHeading,
                                 destination);
}

// The dash figures scale with the ratio of actual to default run speed, so defaultRunSpeed must
// not be 0. A default of 4 and a run speed of 6 give 1.5 * 15 = 22.5 forwards.
float Vyr_GetMaxDashDistanceForward(float defaultRunSpeed, float runSpeed)
{
    return runSpeed / defaultRunSpeed * 15.0f;
}
float Vyr_GetMaxDashDistanceBackwardLeftRight(float defaultRunSpeed, float runSpeed)
{
    return runSpeed / defaultRunSpeed * 10.0f;
}
// Uses the same ratio as the distances, so distance over speed does not depend on run speed: 15 /
// 25 = 0.6 forwards and 10 / 25 = 0.4 in the other directions.
float Vyr_GetDashSpeed(float defaultRunSpeed, float runSpeed)
{
    return runSpeed / defaultRunSpeed * 25.0f;
}

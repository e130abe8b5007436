/*
 * Drives a bus along a smooth curve through the points its move requests name. Enter and the
 * second-destination event both read the request and let BuildData start, extend or close the
 * route, after which the tangents are rebuilt. Update then advances the travelled time, turns it
 * into a fraction of the whole route and takes the curve point there, from which the actor's
 * heading, tilt and position follow. The travelled time is in seconds at the current speed while
 * the route is measured in length, so code that shortens the route has to correct both.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorBusMove.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/character/QelCharacterAnimId.h"

#include <algorithm>
#include <cmath>
#include <limits>

QEL_DEFINE_FREELIST(CQelBehaviorBusMove)

namespace qelbehaviorbusmove_detail {

constexpr float kEps = 0.00001f;
constexpr float kSlopeLimit = 30.0f; // degrees up and down
// A bus that passed this many nodes forgets the ones behind the segment before its own.
constexpr std::size_t kKeptBehind = 1;

float Length(const RwV3d& a)
{
    return std::sqrt(rwV3dDot(a, a));
}

RwV3d Flat(const RwV3d& a)
{
    return {a.x, 0.0f, a.z};
}

} // namespace qelbehaviorbusmove_detail

namespace bus = qelbehaviorbusmove_detail;

void CQelBehaviorBusMove::RNS::Reset()
{
    // This is the cubic Hermite basis. Rows belong to the powers u^3, u^2, u and 1; columns to the
    // start point, end point, start tangent and end tangent.
    static constexpr float kHermite[4][4] = {{2, -2, 1, 1}, {-3, 3, -2, -1}, {0, 0, 1, 0}, {1, 0, 0, 0}};
    std::copy(&kHermite[0][0], &kHermite[0][0] + 16, &m_matBasis[0][0]);
    m_vecNode.clear();
    m_vecNode.reserve(255);
    m_fTotalLength = 0.0f;
}

// A node's fLength is the distance to the node after it, so it is filled in when that next node
// arrives and stays 0 on the last one.
void CQelBehaviorBusMove::RNS::AddNodePos(const RwV3d& position)
{
    if (m_vecNode.empty()) {
        m_vecNode.push_back({position, {}, 0.0f});
        m_fTotalLength = 0.0f;
        return;
    }
    const float distance = bus::Length(rwV3dSub(position, m_vecNode.back().vPos));
    // A repeated position is dropped: a segment of length 0 would make BuildSpline divide by zero
    // at the route's ends.
    if (distance <= 0.0f)
        return;
    m_vecNode.back().fLength = distance;
    m_fTotalLength += distance;
    m_vecNode.push_back({position, {}, 0.0f});
}

void CQelBehaviorBusMove::RNS::BuildSpline()
{
    const std::size_t n = m_vecNode.size();
    // With fewer than three nodes there is no inner node to take a tangent from, and GetPosition
    // gives no curve point either.
    if (n < 3)
        return;
    // An inner tangent is the direction to the next node minus the direction to the previous one,
    // made unit length. At (10,0,0) between (0,0,0) and (10,0,10) that is (0,0,1) - (-1,0,0) =
    // (1,0,1), so the curve passes the corner at 45 degrees.
    for (std::size_t i = 1; i + 1 < n; ++i)
        m_vecNode[i].vTangent = rwV3dUnit(rwV3dSub(rwV3dUnit(rwV3dSub(m_vecNode[i + 1].vPos, m_vecNode[i].vPos)),
                                                   rwV3dUnit(rwV3dSub(m_vecNode[i - 1].vPos, m_vecNode[i].vPos))));
    // End tangents rest on the neighbour's tangent, so the inner ones must be done first. On a
    // straight route with unit direction d this gives (3d - d) / 2 = d.
    const auto end = [](const SNode& from, const SNode& to, float length, const RwV3d& neighbour) {
        return rwV3dScale(rwV3dSub(rwV3dScale(rwV3dSub(to.vPos, from.vPos), 3.0f / length), neighbour), 0.5f);
    };
    m_vecNode[0].vTangent = end(m_vecNode[0], m_vecNode[1], m_vecNode[0].fLength, m_vecNode[1].vTangent);
    m_vecNode[n - 1].vTangent =
        end(m_vecNode[n - 2], m_vecNode[n - 1], m_vecNode[n - 2].fLength, m_vecNode[n - 2].vTangent);
}

// Turns a fraction of the route into a segment and a position u from 0 to 1 within it, by the
// straight distances between nodes. With lengths 10 and 30 and t = 0.5, 20 is wanted: segment 1, u
// = (20 - 10) / 30 = 0.33.
void CQelBehaviorBusMove::RNS::Locate(float t, std::size_t& segment, float& u) const
{
    const float wanted = t * m_fTotalLength;
    float before = 0.0f;
    segment = 0;
    // The walk stops at the last but one node, so with two or more nodes segment + 1 is a valid
    // index.
    while (segment + 2 < m_vecNode.size() && before + m_vecNode[segment].fLength < wanted) {
        before += m_vecNode[segment].fLength;
        ++segment;
    }
    const float length = m_vecNode.empty() ? 0.0f : m_vecNode[segment].fLength;
    u = length > 0.0f ? (wanted - before) / length : 0.0f;
    if (u < bus::kEps)
        u = 0.0f;
    else if (u > 1.0f - bus::kEps)
        u = 1.0f;
}

RwV3d CQelBehaviorBusMove::RNS::GetPosition(float t) const
{
    // The largest float in each coordinate marks that there is no curve; Update checks the node
    // count before it asks.
    if (m_vecNode.size() < 3) {
        const float big = std::numeric_limits<float>::max();
        return {big, big, big};
    }
    std::size_t i = 0;
    float u = 0.0f;
    Locate(t, i, u);
    const SNode& a = m_vecNode[i];
    const SNode& b = m_vecNode[i + 1];
    const float u2 = u * u;
    const float powers[4] = {u2 * u, u2, u, 1.0f};
    float weight[4] = {};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            weight[column] += powers[row] * m_matBasis[row][column];
    // The stored tangents are per unit of distance, while u covers the segment in one unit, so
    // both are scaled by this segment's length. At u = 0 the weights leave just the start point,
    // at u = 1 just the end point, and so the curve runs through every node.
    const RwV3d ta = rwV3dScale(a.vTangent, a.fLength), tb = rwV3dScale(b.vTangent, a.fLength);
    return rwV3dAdd(rwV3dAdd(rwV3dScale(a.vPos, weight[0]), rwV3dScale(b.vPos, weight[1])),
                    rwV3dAdd(rwV3dScale(ta, weight[2]), rwV3dScale(tb, weight[3])));
}

// The argument is the number of nodes removed from the front. Their lengths leave the total before
// the erase, and a count that would empty the route does nothing.
void CQelBehaviorBusMove::RNS::DropFront(std::size_t keep)
{
    if (keep == 0 || keep >= m_vecNode.size())
        return;
    for (std::size_t i = 0; i < keep; ++i)
        m_fTotalLength -= m_vecNode[i].fLength;
    m_vecNode.erase(m_vecNode.begin(), m_vecNode.begin() + static_cast<std::ptrdiff_t>(keep));
}

CQelBehaviorBusMove::CQelBehaviorBusMove()
{
    SetBehaviorIdentity(1020, "Behavior_BusMove");
}

CQelBehaviorBusMove::~CQelBehaviorBusMove() = default;

void CQelBehaviorBusMove::ReadRequest()
{
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    m_uiPace = move.byPace;
    // Height is set to 0 so that distances and tangents are measured on the ground plane.
    m_vCurrLoc = {move.vCurrLoc.x, 0.0f, move.vCurrLoc.z};
    m_vDest = {move.vDest.x, 0.0f, move.vDest.z};
    m_vSecondDest = {move.vSecondDest.x, 0.0f, move.vSecondDest.z};
}

void CQelBehaviorBusMove::Enter()
{
    CQelBehaviorBase::Enter();
    ReadRequest();
    BuildData();
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        const unsigned int anim = m_bWalking ? WALK_FRONT : RUN_FRONT;
        // The base animation is left alone when it is already the wanted one.
        if (proxy->GetBaseAnimationKey() != anim)
            proxy->SetBaseAnimation(anim, 1, 0.0f);
    }
}

void CQelBehaviorBusMove::BuildData()
{
    m_bWalking = Logic_IsActorWalkMove(m_pActor, static_cast<unsigned char>(m_uiPace)) ? 1 : 0;
    m_fSpeed = m_bWalking ? Logic_GetFrontWalkSpeed(m_pActor) : Logic_GetFrontRunSpeed(m_pActor);
    // An empty route starts from the bus's place. If that lies within 0.5 of the first destination
    // it is left out; the route then has two nodes and no curve until a later request adds a
    // third.
    if (m_Spline.GetNodeCount() == 0) {
        m_Spline.Reset();
        if (bus::Length(rwV3dSub(m_vCurrLoc, m_vDest)) > 0.5f)
            m_Spline.AddNodePos(m_vCurrLoc);
        m_Spline.AddNodePos(m_vDest);
        m_Spline.AddNodePos(m_vSecondDest);
        m_vCurvePoint = m_vCurrLoc;
        m_fTurnBlend = 0.0f;
    } else if (bus::Length(rwV3dSub(m_vSecondDest, m_vDest)) > 0.5f) {
        // Departure [bus-route-forgets-passed-nodes]: the nodes the bus has passed are dropped,
        // keeping the segment before its own, so a bus that rides all day keeps a short route;
        // the curve ahead is the same.
        if (m_fSpeed > 0.0f && m_Spline.GetTotalLength() > 0.0f) {
            std::size_t segment = 0;
            float u = 0.0f;
            m_Spline.Locate(m_fTravelled * m_fSpeed / m_Spline.GetTotalLength(), segment, u);
            // The node behind the bus's segment is kept because the tangent at the segment's start
            // is computed from it. In segment 3, two nodes go and the bus is then in segment 1.
            if (segment > bus::kKeptBehind) {
                const float before = m_Spline.GetTotalLength();
                m_Spline.DropFront(segment - bus::kKeptBehind);
                // The time is cut by what the dropped length took, so the bus stays where it was:
                // 40 units at speed 8 take off 5 seconds.
                m_fTravelled -= (before - m_Spline.GetTotalLength()) / m_fSpeed;
            }
        }
        m_Spline.AddNodePos(m_vSecondDest);
    } else {
        // A second destination within 0.5 of the first means there is no further stop. No node is
        // added, and Update runs the rest of the route out.
        m_bClosing = 1;
    }
    m_Spline.BuildSpline();
}

void CQelBehaviorBusMove::Update(float elapsed)
{
    // The bus turns and tilts at the pace it travels: a bus waiting at its last node stands still, while one
    // without a curve yet turns and leans over the frame.
    float step = m_Spline.GetNodeCount() < 3 ? elapsed : 0.0f;
    if (m_Spline.GetNodeCount() >= 3 && m_fSpeed > 0.0f) {
        // This is the time for the whole route at the plain speed: 100 units at speed 10 give 10
        // seconds. The factors below stretch or shrink the frame's time instead of changing the
        // speed.
        const float whole = m_Spline.GetTotalLength() / m_fSpeed;
        if (m_bClosing) {
            step = elapsed * 1.35f;
        } else {
            std::size_t segment = 0;
            float u = 0.0f;
            m_Spline.Locate(whole > 0.0f ? m_fTravelled / whole : 0.0f, segment, u);
            // Counts the segments after the current one: four nodes and segment 0 give 2. On the
            // last segment it is 0 and the step stays 0, so the bus waits there until a request
            // adds a node or closes the route.
            const std::size_t following = m_Spline.GetNodeCount() - 2 - segment;
            // With one segment to go the bus slows as it nears the node: at u = 0.6 a frame of 0.1
            // seconds counts as 0.08.
            if (following == 1)
                step = elapsed * (u < 0.5f ? 0.9f : u < 0.8f ? 0.8f : u < 0.97f ? 0.6f : 0.5f);
            else if (following >= 2)
                step = elapsed * (u < 0.8f ? 1.2f : 1.0f);
        }
        // The cap keeps the fraction at 1 or below, so a closing bus comes to rest on the last
        // node.
        m_fTravelled = std::min(m_fTravelled + step, whole);
        m_vCurvePoint = m_Spline.GetPosition(whole > 0.0f ? m_fTravelled / whole : 0.0f);
    }
    RwV3d direction{}, position{};
    UpdateActorDirPos(step, direction, position);
    m_pActor->SetDirection(&direction);
    m_pActor->SetPosition(&position);
}

// Here dt is the scaled step from Update, so a step of 0 neither turns nor tilts the bus.
void CQelBehaviorBusMove::UpdateActorDirPos(float dt, RwV3d& direction, RwV3d& position)
{
    const RwV3d heading = m_pActor->GetDirection();
    RwV3d h = bus::Flat(heading);
    h = bus::Length(h) < bus::kEps ? heading : rwV3dUnit(h);
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d d = bus::Flat(rwV3dSub(m_vCurvePoint, pos));
    // When the bus already stands on the curve point there is no direction to take, and the
    // present heading is kept.
    d = bus::Length(d) < bus::kEps ? h : rwV3dUnit(d);
    const float diff = bus::Length(rwV3dSub(d, h));
    if (diff < bus::kEps) {
        direction = d;
    } else {
        // The turning rate builds up by 0.9 a second to at most 1, so a turn begins softly.
        m_fTurnBlend = std::clamp(m_fTurnBlend + 0.9f * dt, 0.0f, 1.0f);
        // If the gap left is smaller than this frame's turn, the wanted direction is taken as it
        // is, which avoids swinging past it.
        if (diff - m_fTurnBlend * dt < bus::kEps) {
            direction = d;
        } else {
            const RwV3d turned = rwV3dAdd(h, rwV3dScale(rwV3dUnit(rwV3dSub(d, h)), m_fTurnBlend * dt));
            // Nearly opposite directions can cancel out, and a vector that short has no usable
            // direction.
            direction = bus::Length(turned) < 0.0001f ? d : rwV3dUnit(turned);
        }
    }
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Half the model's depth serves as the distance ahead for the slope query; without a proxy it
    // is 0.
    const float ahead = proxy ? proxy->GetPLEntityDepth() * 0.5f : 0.0f;
    RwV3d slope = direction;
    position = m_vCurvePoint;
    Logic_GetWorldSlop(m_pActor, m_vCurvePoint, direction, ahead, position, slope, bus::kSlopeLimit, bus::kSlopeLimit);
    // The tilt follows the slope gradually.
    slope.y = heading.y + (slope.y - heading.y) * dt;
    direction = bus::Length(slope) < bus::kEps ? d : rwV3dUnit(slope);
}

int CQelBehaviorBusMove::HandleEvents(RWS::CMsg& msg)
{
    // The route normally has nodes by now, so BuildData extends or closes it. The request must be
    // read first, as BuildData works on the copied fields.
    if (msg.Id == g_EventSobSecondDestMove) {
        ReadRequest();
        BuildData();
    }
    return 1;
}

// A bus driving its route: a smooth curve through the current location, the
// destination and every further destination the server sends, travelled by
// arc length at the bus's pace, slowing towards the last node it knows and
// waiting there for the next, or running out once no further node will come.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <vector>

class CQelBehaviorBusMove : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorBusMove)
public:
    // A rounded non-uniform spline: cubic Hermite segments whose tangents come
    // from the neighbouring nodes, scaled by the segments' lengths.
    class RNS
    {
    public:
        struct SNode {
            RwV3d vPos;
            RwV3d vTangent;
            float fLength; // to the next node
        };

        RNS() { Reset(); }
        void Reset();
        void AddNodePos(const RwV3d& position);
        void BuildSpline();
        // The point at the fraction of the whole length; the largest float everywhere with fewer than 3 nodes.
        RwV3d GetPosition(float t) const;
        // The segment holding the fraction, and the parameter within it.
        void Locate(float t, std::size_t& segment, float& u) const;
        // Forgets the nodes before `keep`, shortening the curve by their segments.
        void DropFront(std::size_t keep);

        std::size_t GetNodeCount() const { return m_vecNode.size(); }
        float GetTotalLength() const { return m_fTotalLength; }
        const float (&GetBasis() const)[4][4] { return m_matBasis; }

    private:
        float m_matBasis[4][4];
        std::vector<SNode> m_vecNode;
        float m_fTotalLength = 0.0f;
    };

    CQelBehaviorBusMove();
    ~CQelBehaviorBusMove() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorBusMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

    const RNS& GetSpline() const { return m_Spline; }
    bool IsClosing() const { return m_bClosing != 0; }

private:
    void ReadRequest();
    void BuildData();
    void UpdateActorDirPos(float dt, RwV3d& direction, RwV3d& position);

    std::uint32_t m_bWalking = 1;
    float m_fSpeed = 0.0f;
    std::uint32_t m_uiPace = 0;
    RwV3d m_vCurrLoc{};
    RwV3d m_vDest{};
    RwV3d m_vSecondDest{};
    RNS m_Spline;
    std::uint32_t m_bClosing = 0;
    float m_fTravelled = 0.0f;
    RwV3d m_vCurvePoint{};
    float m_fTurnBlend = 0.0f;
};

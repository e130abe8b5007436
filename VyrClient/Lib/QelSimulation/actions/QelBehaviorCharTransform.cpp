/*
 * Advances a transformation purely by events: the end of the transform animation starts the
 * following one, and the transform message finishes the behaviour, whether or not the animation
 * has ended.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharTransform.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharTransform)

int CQelBehaviorCharTransform::HandleEvents(RWS::CMsg& msg)
{
    // The key is compared so that another animation's end does not start the following one early.
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == m_uiTransformAnim) {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetBaseAnimation(m_uiFollowingAnim, 1, 0.0f);
    } else if (msg.Id == g_EventMobTransform) {
        m_bFinish = 1;
    }
    return 1;
}

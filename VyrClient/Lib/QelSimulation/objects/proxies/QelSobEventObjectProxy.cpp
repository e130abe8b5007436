// CQelSobEventObjectProxy: the borrowed object, its serial so that picking
// finds the event object, and its light and name under the pointer.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobEventObjectProxy.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "presentation/world/object/QelPLObject.h"

#include <string>

namespace qelsobeventobjectproxy_detail {
// The text table of the world's object names.
constexpr int kObjectNames = 20;
// Added equally to red, green and blue on focus; losing focus sets the added colour back to 0.
constexpr unsigned char kFocusLight = 40;
} // namespace qelsobeventobjectproxy_detail

namespace eop = qelsobeventobjectproxy_detail;

QEL_DEFINE_FREELIST(CQelSobEventObjectProxy)

CQelSobEventObjectProxy::~CQelSobEventObjectProxy()
{
    m_pObject = nullptr;
}

void CQelSobEventObjectProxy::Destroy()
{
    m_pObject = nullptr;
    CQelSobPlacedObjectProxy::Destroy();
}

// Focus is handled here and not through HandleMarkEvents, so selection and shared-target messages
// put no marks on an event object.
void CQelSobEventObjectProxy::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return;
    if (msg.Id == g_EventSobCreate && msg.pData) {
        const auto& create = *static_cast<const SQelEventSobEventObjectCreate*>(msg.pData);
        auto* object = static_cast<CQelPLEntity*>(create.pData);
        if (!object)
            return;
        // The serial is set before the cast below, so an entity that is not a CQelPLObject gets it
        // too. In that case m_pObject stays null and focus neither lights nor names anything.
        if (m_pSobObj)
            object->SetSerialID(m_pSobObj->GetSerialID());
        SetPLObject(dynamic_cast<CQelPLObject*>(object));
    } else if (msg.Id == g_EventSobGotFocus || msg.Id == g_EventSobLostFocus) {
        const bool got = msg.Id == g_EventSobGotFocus;
        const unsigned char light = got ? eop::kFocusLight : 0;
        if (m_pObject)
            m_pObject->SetAddColor(light, light, light);
        ShowName(got);
    }
}

void CQelSobEventObjectProxy::ShowName(bool show)
{
    // Index 0 stands for an object without a name. It never raised a tooltip, so losing focus has
    // none to take down.
    if (!m_pObject || m_pObject->GetObjectNameIdx() == 0)
        return;
    if (!show) {
        CQelSLEventGenerator::ShowToolTip(0, 0, 0, L"");
        return;
    }
    std::wstring name;
    // When the table yields no text for the index, no tooltip is raised.
    if (Logic_GetTableText(eop::kObjectNames, m_pObject->GetObjectNameIdx(), name))
        CQelSLEventGenerator::ShowToolTip(1, 0, 0, name.c_str());
}

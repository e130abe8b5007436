// CQelCameraObserver: the viewpoint file and the hand-over of the angles.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraObserver.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/maths/QelMath.h"
#include "shared/xml/QelXMLDoc.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace camobserver_detail {

// Enter reads the numbered viewpoints into a map, SetIndex jumps to one of them or starts a Lua
// move, and Update leaves the motion to the base controller until it finishes. Exit empties the
// map, so a viewpoint can be chosen only between a successful load and Exit. Once the camera has
// finished, Update turns its last view into the manager's pitch and yaw.
constexpr const char* kFile = ".\\script\\ObserverCamera.xml";

// Reads from the resource pack when the script pack type is active, otherwise from disk. A failed
// pack read does not fall back to the disk file.
bool LoadDocument(CQelXMLDoc& doc)
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if (!packs || !(packs->GetActiveTypeFlags() & (1u << CQelPLResoucePackManager::PACK_SCRIPT)))
        return doc.Load(kFile);
    void* data = nullptr;
    int size = 0;
    packs->LoadScript(kFile, &data, &size);
    // Takes over the buffer handed out by LoadScript, so it is released on each return path.
    const std::unique_ptr<char[]> bytes(static_cast<char*>(data));
    if (!bytes || size <= 0)
        return false;
    // LoadXML gets no length, so the text is copied to add the terminating zero.
    std::vector<char> text(bytes.get(), bytes.get() + size);
    text.push_back('\0');
    return doc.LoadXML(text.data());
}

} // namespace camobserver_detail

void CQelCameraObserver::Enter()
{
    if (!LoadObserverCameraData())
        Finish();
}

// Old viewpoints are dropped only after the document has loaded. A document without matching nodes
// still counts as success and leaves the map empty.
bool CQelCameraObserver::LoadObserverCameraData()
{
    CQelXMLDoc doc;
    if (!doc.Create() || !camobserver_detail::LoadDocument(doc))
        return false;
    m_mapViewPoint.clear();
    IXMLDOMNodeList* list = doc.SelectNodeList("OBSERVER/CAMERA");
    long count = 0;
    if (list)
        list->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNode* node = nullptr;
        if (list->get_item(i, &node) < 0 || !node)
            continue;
        char index[9] = {};
        char pos[65] = {};
        char target[65] = {};
        doc.GetTextWithAttributeName(node, "INDEX", index, sizeof index);
        doc.GetTextWithAttributeName(node, "POS", pos, sizeof pos);
        doc.GetTextWithAttributeName(node, "TARGET", target, sizeof target);
        // The list hands out a counted reference for each node, which has to be given back on each
        // pass.
        node->Release();
        // A missing or non-numeric INDEX becomes 0, and of two entries with the same number the
        // later one wins.
        const int key = std::atoi(index);
        m_mapViewPoint[key] = {key, Helper_String2V3D(pos), Helper_String2V3D(target)};
    }
    if (list)
        list->Release();
    doc.Destroy();
    return true;
}

// Scripted moves leave m_iIndex alone. An unknown viewpoint number or kind changes neither the
// camera nor the index.
void CQelCameraObserver::SetIndex(int kind, int index)
{
    if (kind == KIND_SCRIPT) {
        LuaExec_ObserverCamera(static_cast<unsigned int>(index));
        return;
    }
    const auto found = m_mapViewPoint.find(index);
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (kind != KIND_VIEWPOINT || found == m_mapViewPoint.end() || !manager)
        return;
    m_iIndex = index;
    manager->SetCameraPos(&found->second.vPos);
    manager->SetLookAt(&found->second.vTarget);
}

void CQelCameraObserver::Update(float elapsed)
{
    CQelCameraDTController::Update(elapsed);
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!IsFinish() || !manager)
        return;
    // Runs only once finished, so the orbit that follows starts out facing the way this camera
    // last looked.
    RwV3d view = manager->GetLookAt() - manager->GetCameraPos();
    qelcamera::Normalize(view);
    manager->SetPitch(CQelMath::LineToAngleX(&view));
    manager->SetYaw(CQelMath::LineToAngleY(&view));
}

void CQelCameraObserver::Exit()
{
    m_mapViewPoint.clear();
    Finish();
}

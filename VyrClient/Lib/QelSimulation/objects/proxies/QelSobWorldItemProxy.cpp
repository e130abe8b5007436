// The item entity of a world item: its model chosen from what lies there,
// placed, turned about the vertical and lit while it has the focus.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobWorldItemProxy.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"
#include "core/RwsDebugStream.h"
#include "engine/RwMatrixOps.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WishgemTable.h"

#include <cmath>

// Shows a world item or money as one item entity in the scene. CreatePLWorldItem picks the model
// through ModelName and makes the entity; no event does this. Position and angle are kept in the
// proxy, and each change goes through PlaceEntity, which rebuilds the whole matrix from both.
// Focus events only change the added colour of an entity that already exists.
QEL_DEFINE_FREELIST(CQelSobWorldItemProxy)

namespace sobworlditemproxy_detail {
constexpr std::uint8_t kFocusLight = 40;
// Indexed by grade, and the model numbers do not follow it: grade 0 is I_DRP_05 and grade 3 is
// I_DRP_07.
constexpr const char* kGradeModels[] = {"I_DRP_05", "I_DRP_01", "I_DRP_02", "I_DRP_07", "I_DRP_03", "I_DRP_04"};
} // namespace sobworlditemproxy_detail

CQelSobWorldItemProxy::~CQelSobWorldItemProxy()
{
    CQelSobWorldItemProxy::Destroy();
}

void CQelSobWorldItemProxy::Destroy()
{
    if (m_pItem)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pItem);
    // Cleared so that Destroy followed by the destructor deletes the entity once.
    m_pItem = nullptr;
    CQelSobProxy::Destroy();
}

void CQelSobWorldItemProxy::HandleEvents(RWS::CMsg& msg)
{
    using namespace sobworlditemproxy_detail;
    if (!m_pItem)
        return;
    if (msg.Id == g_EventSobGotFocus)
        m_pItem->SetAddColor(kFocusLight, kFocusLight, kFocusLight);
    else if (msg.Id == g_EventSobLostFocus)
        m_pItem->SetAddColor(0, 0, 0);
}

const char* CQelSobWorldItemProxy::ModelName(const CQelSobWorldItemAttr& attr)
{
    using namespace sobworlditemproxy_detail;
    // The limits belong to the lower model: 100 gives I_DRP_11, 101 and 300 give I_DRP_12, 301
    // gives I_DRP_13.
    if (attr.IsMoney())
        return attr.m_uiMoney <= 100 ? "I_DRP_11" : attr.m_uiMoney <= 300 ? "I_DRP_12" : "I_DRP_13";
    if (!attr.IsItem())
        return nullptr;
    // Tested before wishgem and grade, so the display flag hides both.
    if (attr.m_byDisplay)
        return "I_DRP_06";
    if (attr.IsWishgem()) {
        CTableContainer* tables = API_GetTableContainer();
        const auto* wishes =
            tables ? static_cast<const CWishgemTable*>(tables->GetTable(CTableContainer::TABLE_WISHGEM)) : nullptr;
        if (!wishes)
            return nullptr;
        // Reads the item's table record, so a wishgem attribute must have one.
        const std::uint8_t type = wishes->GetDropItemType(attr.m_pItemTbl->tblidx);
        return type <= 1 ? "I_DRP_21" : "I_DRP_22";
    }
    // A grade of 6 or more has no model, which makes CreatePLWorldItem assert and return null.
    return attr.m_byGrade < std::size(kGradeModels) ? kGradeModels[attr.m_byGrade] : nullptr;
}

CQelPLItem* CQelSobWorldItemProxy::CreatePLWorldItem(const CQelSobWorldItemAttr& attr, const RwV3d& pos)
{
    // An existing entity is returned as it is, even if the attribute or position differs; Destroy
    // has to come first to change the model.
    if (m_pItem || !m_pSobObj)
        return m_pItem;
    if (!attr.IsItem() && !attr.IsMoney())
        RWS_ASSERT(false, "World Item type is worng");
    const char* model = ModelName(attr);
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    SPLItemCreateParam param;
    param.pPos = &pos;
    m_pItem = model && scene ? dynamic_cast<CQelPLItem*>(scene->CreateEntity(PLENTITY_ITEM, model, &param)) : nullptr;
    if (!m_pItem) {
        RWS_ASSERT(false, "world item proxy is NULL  : " << (model ? model : "NULL"));
        return nullptr;
    }
    m_pItem->SetSerialID(m_pSobObj->GetSerialID());
    // Replaces any position set earlier, while an angle set before creation is kept and applied by
    // PlaceEntity.
    m_vPos = pos;
    PlaceEntity();
    return m_pItem;
}

void CQelSobWorldItemProxy::AddWorld()
{
    if (m_pItem)
        m_pItem->AddWorld();
}

void CQelSobWorldItemProxy::RemoveWorld()
{
    if (m_pItem)
        m_pItem->RemoveWorld();
}

void CQelSobWorldItemProxy::SetBaseAnimation(unsigned int id, int loop, float startTime)
{
    if (m_pItem)
        m_pItem->SetAnimation(id, startTime, loop);
}

void CQelSobWorldItemProxy::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    m_vPos = *pos;
    PlaceEntity();
}

void CQelSobWorldItemProxy::SetDirection(const RwV3d* dir)
{
    // Measured from +Z towards +X: (0, 0, 1) gives 0 degrees, (1, 0, 0) gives 90 and (-1, 0, 0)
    // gives -90. The height is ignored and the length does not matter.
    if (dir)
        SetAngleY(std::atan2(dir->x, dir->z) * 180.0f / 3.14159265f);
}

void CQelSobWorldItemProxy::SetAngleY(float degrees)
{
    m_fAngleY = degrees;
    PlaceEntity();
}

// The spin about the vertical, then the place.
void CQelSobWorldItemProxy::PlaceEntity()
{
    if (!m_pItem)
        return;
    RwMatrix matrix{};
    const RwV3d up{0.0f, 1.0f, 0.0f};
    // CombineReplace discards the matrix's old content, translation included, so the position has
    // to be written after the rotation.
    RwMatrixRotate(&matrix, &up, m_fAngleY, CombineReplace);
    matrix.pos = m_vPos;
    m_pItem->SetMatrix(matrix);
}

void CQelSobWorldItemProxy::EnableVisible(int visible)
{
    CQelSobProxy::EnableVisible(visible);
    if (m_pItem)
        m_pItem->SetVisible(visible);
}

CQelPLEntity* CQelSobWorldItemProxy::GetPLMainEntity()
{
    return m_pItem;
}

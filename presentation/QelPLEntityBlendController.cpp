// CQelPLEntityBlendController: runs the entity's blends each update.
#include "presentation/QelPLEntityBlendController.h"

// The blend records are declared here until they grow their own files.
class CQelPLEntityAlphaWeightBlend
{
public:
    virtual ~CQelPLEntityAlphaWeightBlend() = default;
};

class CQelPLAtomicAlphaWeightBlend : public CQelPLEntityAlphaWeightBlend
{};

CQelPLEntityBlendController::CQelPLEntityBlendController(CQelPLEntity* pEntity) : m_pEntity(pEntity) {}

CQelPLEntityBlendController::~CQelPLEntityBlendController() = default;

void CQelPLEntityBlendController::Update(float)
{
    (void)m_pEntity;
}

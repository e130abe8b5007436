// CQelSobIconOwner: the icon's life inside its owner's.
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

CQelSobIconOwner::CQelSobIconOwner(std::unique_ptr<CQelSobIcon> icon) : m_pIcon(std::move(icon))
{
    // The icon passed in must not be null. It keeps a plain pointer back to this object, which
    // stays valid because the icon is owned here.
    m_pIcon->SetSobObj(this);
}

CQelSobIconOwner::~CQelSobIconOwner() = default;

int CQelSobIconOwner::CreateNamed(const char* className)
{
    SetClassName(className);
    if (!CQelSob::Create())
        return 0;
    m_pIcon->Create();
    m_pIcon->PostCreate();
    return 1;
}

void CQelSobIconOwner::Destroy()
{
    if (m_pIcon) {
        // The icon ends while its owner is still whole. After the reset GetIcon returns null and a
        // late Update does nothing.
        m_pIcon->Destroy();
        m_pIcon.reset();
    }
    CQelSob::Destroy();
}

void CQelSobIconOwner::Update(float elapsed)
{
    if (m_pIcon)
        m_pIcon->Update(elapsed);
}

CQelSobIcon* CQelSobIconOwner::GetIcon() const
{
    return m_pIcon.get();
}

// CQelPLObjectTypeHasProperty: a type with its own environment record, which
// rules sky, fog, light, sound and weather while the camera is inside its
// owner: announced at once on entry and again once it settles.
#pragma once

#include <memory>

#include "presentation/core/QelFieldProp.h"
#include "presentation/world/object/QelPLObjectType.h"

class CQelPLObjectTypeHasProperty : public CQelPLObjectType
{
public:
    // The record's groups without the tile arrays, as a world record stores them.
    static constexpr long kRecordSize = 429;
    // How long the owner must stay active before the settled change is announced.
    static constexpr float kSettleTime = 2.0f;

    CQelPLObjectTypeHasProperty();
    ~CQelPLObjectTypeHasProperty() override;

    int Create(const CQelPLObject* pOwner) override;
    void Destroy() override;
    void Update(float fElapsed) override;
    int LoadFromFile(FILE* pFile) override;
    int SaveIntoFile(FILE* pFile) override;
    int IsPropertyType() const override { return 1; }

    // One group; every call makes the world state look again at the space under the camera.
    virtual int SetObjectProperty(sQEL_FIELD_PROP& prop, eQEL_FIELD_PROPID eId);
    // 0 without an own record.
    virtual int SetObjectProperty(sQEL_FIELD_PROP& prop);
    virtual int GetObjectProperty(sQEL_FIELD_PROP& prop);
    virtual int HasObjectProperty() const { return m_pProperty != nullptr ? 1 : 0; }

    // The position after the record.
    static long SkipToFile(FILE* pFile);
    float GetTime() const { return m_fTime; }

private:
    std::unique_ptr<sQEL_FIELD_PROP> m_pProperty;
    float m_fTime = kSettleTime;
};

// The stage manager: creates and deletes stages by name in answer to the
// queued stage messages; the client's manager supplies the name-to-class table.
#pragma once

#include "core/RwsEventHandler.h"

#include <cstddef>
#include <memory>
#include <vector>

class CQelStage;

class CQelStageManager : public RWS::CEventHandler
{
public:
    CQelStageManager();
    ~CQelStageManager() override;

    void HandleEvents(RWS::CMsg& msg) override;
    virtual CQelStage* CreateStage(const char* name) = 0;
    virtual bool Create();
    virtual void Destroy();
    virtual void PostRender();

    CQelStage* GetActiveStage() const;
    bool ExistStage(const char* name) const;
    std::size_t GetStageCount() const { return m_Stages.size(); }

private:
    void CreateStageByName(const char* name);
    void DeleteStageByName(const char* name);

    std::vector<std::unique_ptr<CQelStage>> m_Stages; // creation order, oldest first
};

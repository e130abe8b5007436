// A stage's GUI group as the stage sees it: made when the stage is created,
// destroyed when it ends. The screens lie above the shell, so each group is
// handed in through CStageGuiGroupLink; CStageGuiGroupOf wraps a plain group class.
#pragma once
#include <memory>

class IStageGuiGroup
{
public:
    virtual ~IStageGuiGroup() = default;
    virtual int Create() = 0;
    virtual void Destroy() = 0;
};

template <class Group>
class CStageGuiGroupOf final : public IStageGuiGroup
{
public:
    static std::unique_ptr<IStageGuiGroup> Make() { return std::make_unique<CStageGuiGroupOf>(); }
    int Create() override { return m_group.Create(); }
    void Destroy() override { m_group.Destroy(); }
    Group& Get() { return m_group; }

private:
    Group m_group;
};

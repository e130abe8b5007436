// The world editing tools' brush: the client never makes one, it only
// destroys the one a world entity may hold, with its controller.
#pragma once

#include <memory>

class CQelWorldBrushController
{
public:
    virtual ~CQelWorldBrushController() = default;
};

class CQelWorldBrush
{
public:
    explicit CQelWorldBrush(std::unique_ptr<CQelWorldBrushController> pController = nullptr)
        : m_pController(std::move(pController))
    {}
    virtual ~CQelWorldBrush() = default;

    CQelWorldBrushController* GetController() const { return m_pController.get(); }

private:
    std::unique_ptr<CQelWorldBrushController> m_pController;
};

// What the cinematic nodes ask of the scene that plays them: the scene's
// number and the things they leave for its end. The cinematic manager
// implements it; null while none stands.
#pragma once

#include <cstdint>

class CQelPLEntity;

class CQelDTCinematicControl
{
public:
    static CQelDTCinematicControl* GetInstance() { return m_pInstance; }

    // The number of the scene being built or played; echoes of another are old.
    virtual std::uint32_t GetScene() const = 0;
    virtual void RegisterSob(std::uint32_t serial) = 0;
    virtual void UnRegisterSob(std::uint32_t serial) = 0;
    virtual void RegisterPLEntity(std::uint32_t id, std::int32_t attached, std::uint32_t owner,
                                  CQelPLEntity* entity) = 0;
    virtual void RegisterGuiCmd(const char* name) = 0;
    virtual void UnRegisterGuiCmd(const char* name) = 0;

protected:
    CQelDTCinematicControl() { m_pInstance = this; }
    virtual ~CQelDTCinematicControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelDTCinematicControl* m_pInstance = nullptr;
};

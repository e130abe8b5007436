// The base of the client's stages (log-in, character, game): a named object
// that the stage manager creates and destroys.
#pragma once

#include <string>

class CQelStage
{
public:
    explicit CQelStage(const char* name) : m_strName(name ? name : "") {}
    virtual ~CQelStage() = default;

    virtual bool Create() { return true; }
    virtual void Destroy() {}
    virtual void PostRender() {}
    // Whether the stage still shows its loading scene (only the game stage has one).
    virtual bool IsActiveLoadingScene() const { return false; }

    const char* GetName() const { return m_strName.c_str(); }

private:
    std::string m_strName;
};

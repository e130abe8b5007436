// The client's trigger system: the quest, player-trigger and object-trigger
// archives, their event mappers and the agencies that run them for the
// player's character. One instance; made on the game loading thread.
#pragma once
#include <string>

class CVyrTSCMain
{
public:
    CVyrTSCMain();
    virtual ~CVyrTSCMain();
    CVyrTSCMain(const CVyrTSCMain&) = delete;
    CVyrTSCMain& operator=(const CVyrTSCMain&) = delete;

    // The registered instance or null. Usable only once IsCreated is true.
    static CVyrTSCMain* GetInstance() { return s_pInstance; }

    // True when every loading step succeeded; a failure leaves it deleted.
    virtual bool Create();
    // Tears everything down; the object can be created again.
    virtual void Delete();
    bool IsCreated() const { return m_bCreated; }
    // The event-mapper file was there at Create: scripts are parsed on first use.
    bool IsLazyLoading() const { return m_bLazyLoading; }

private:
    bool LoadScripts();

    static inline CVyrTSCMain* s_pInstance = nullptr;
    bool m_bCreated = false;
    std::string m_strQuestPath;
    std::string m_strPCTriggerPath;
    std::string m_strObjTriggerPath;
    bool m_bLazyLoading = false;
};

// The game's trigger main: the log sink, the three factories, the event
// mappers by class name and the loaders that fill a trigger map from script
// folders, zip archives and enciphered archives. The client derives its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSMain.h"

class CQelTSAgency;
class CQelTSEvtMapper;
class CQelTSLog;
class CQelTSScrObject;
class CQelTSTrigger;
class CQelTSUIObject;
class CQelUnzip;
class CVyrTSCtrlFactory;
class CVyrTSEntityFactory;
class CVyrTSUIFactory;

class CVyrTSMain : public CQelTSMain
{
public:
    using TRIGGER_MAP = std::map<unsigned short, CQelTSTrigger*>;
    using EVTMAPPER_MAP = std::map<std::string, CQelTSEvtMapper*>;
    static const CQelTSRTTI s_RTTI;

    CVyrTSMain();
    ~CVyrTSMain() override;
    CVyrTSMain(const CVyrTSMain&) = delete;
    CVyrTSMain& operator=(const CVyrTSMain&) = delete;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    // Log, factories, scripts, event mappers, receivers; any failure undoes all.
    virtual bool Create();
    virtual void Delete();
    virtual bool LoadLog();
    virtual void UnloadLog();
    virtual bool LoadFactories();
    virtual void UnloadFactories();
    virtual bool LoadScripts() { return true; }
    virtual void UnloadAllScripts() {}
    virtual bool LoadEventMappers() { return true; }
    virtual void UnloadEventMappers() {}
    virtual bool LoadRecv() { return true; }
    virtual void UnloadRecv() {}

    CQelTSLog* GetLog() const { return m_pLog.get(); }
    CVyrTSEntityFactory* GetEntityFactory() const { return m_pEntityFactory.get(); }
    CVyrTSCtrlFactory* GetControlFactory() const { return m_pCtrlFactory.get(); }
    CVyrTSUIFactory* GetUIFactory() const { return m_pUIFactory.get(); }
    CQelTSEvtMapper* FindEventMapper(const std::string& className) const;
    EVTMAPPER_MAP& GetEventMappers() { return m_mapEvtMapper; }
    void DeleteAgency(CQelTSAgency*& agency);

    bool LoadTSPath(const std::string& folder, TRIGGER_MAP& triggers);
    bool LoadTriggerObject(const std::string& folder, const std::string& fileName, TRIGGER_MAP& triggers);
    bool LoadTSZip(const std::string& archivePath, TRIGGER_MAP& triggers);
    bool LoadTriggerObject(const std::string& prefix, const std::string& entryName, const char* buffer, int size,
                           TRIGGER_MAP& triggers);
    bool LoadTSCryptoData(const std::string& archivePath, TRIGGER_MAP& triggers);
    bool LoadTSCryptoData_UnZip(const std::string& archivePath, CQelUnzip& unzip);
    bool LoadTriggerObjectFromUnZip(unsigned short triggerId, CQelUnzip& unzip, TRIGGER_MAP& triggers);

    // Deletes every trigger of the map through the entity factory and empties it.
    void DeleteTriggers(TRIGGER_MAP& triggers);

    // The key of the enciphered archives, a setting; the default is the deployed data's.
    static void SetArchiveKey(const std::string& key);
    static const std::string& GetArchiveKey();
    // The folder part of an archive path that names its scripts in messages.
    static std::string MakeScriptPrefix(const std::string& archivePath);

protected:
    void SetLog(std::unique_ptr<CQelTSLog> log);
    void SetFactories(std::unique_ptr<CVyrTSEntityFactory> entity, std::unique_ptr<CVyrTSCtrlFactory> control,
                      std::unique_ptr<CVyrTSUIFactory> ui);
    // Deciphers the archive and opens it as a zip.
    bool OpenCryptoArchive(const std::string& archivePath, CQelUnzip& unzip);

private:
    enum eMESSAGE_TARGET { MESSAGE_STDOUT, MESSAGE_LOG };
    bool StoreRoots(std::vector<CQelTSScrObject*>& roots, TRIGGER_MAP& triggers, eMESSAGE_TARGET target);
    void LoadZipEntries(CQelUnzip& unzip, const std::string& prefix, int bufferSize, TRIGGER_MAP& triggers);

    std::unique_ptr<CQelTSLog> m_pLog;
    std::unique_ptr<CVyrTSEntityFactory> m_pEntityFactory;
    std::unique_ptr<CVyrTSCtrlFactory> m_pCtrlFactory;
    std::unique_ptr<CVyrTSUIFactory> m_pUIFactory;
    EVTMAPPER_MAP m_mapEvtMapper;
};

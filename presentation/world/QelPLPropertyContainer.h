// The store of every property: read once at start-up from the property
// files in a fixed order, filed by entity type and name, read-only after.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "presentation/core/QelPLEntityType.h"

class CQelPLProperty;
class CQelFileSerializer;

class CQelPLPropertyContainer
{
public:
    using MapProp = std::map<std::string, CQelPLProperty*>;
    // The effect definitions are many and only ever looked up by name.
    using MapEffect = std::unordered_map<std::string, CQelPLProperty*>;

    CQelPLPropertyContainer();
    virtual int AddProp(EQelPLEntityType eType, CQelPLProperty* pProp);
    virtual ~CQelPLPropertyContainer();
    virtual int Create();
    virtual void Destroy();
    virtual int Load();
    virtual int LoadSerialize(int bEncrypt, char* pKey);
    virtual int SaveSerialize(int bEncrypt, char* pKey);

    CQelPLPropertyContainer(const CQelPLPropertyContainer&) = delete;
    CQelPLPropertyContainer& operator=(const CQelPLPropertyContainer&) = delete;

    static CQelPLPropertyContainer* GetInstance() { return m_pInstance; }

    CQelPLProperty* GetProperty(EQelPLEntityType eType, const char* pName);

    int LoadQelWorld(const char* pFileName);
    int LoadWater(const char* pFileName);
    int LoadShoreLine(const char* pFileName);
    int LoadSound(const char* pFileName);
    int LoadEffect(const char* pFileName);
    int LoadGui(const char* pFileName);
    int LoadPlant(const char* pFileName);
    int LoadWeather(const char* pFileName, unsigned int uiLevel);
    int LoadSoundField(const char* pFileName, const char* pPropName);
    int LoadCharacterSerialize(CQelFileSerializer& serializer);
    int LoadObjectSerialize(CQelFileSerializer& serializer);
    int LoadItemSerialize(CQelFileSerializer& serializer);

private:
    MapProp* MapOf(EQelPLEntityType eType);
    int LoadAll(bool bWarn);
    int LoadSerializedSets();

    static CQelPLPropertyContainer* m_pInstance;

    MapProp m_mapSky;
    MapProp m_mapWorld;
    MapProp m_mapSound;
    MapProp m_mapShoreLine;
    MapProp m_mapWater;
    MapProp m_mapObject;
    MapProp m_mapCharacter;
    MapEffect m_mapEffect;
    MapProp m_mapSplinePath;
    MapProp m_mapGui;
    MapProp m_mapItem;
    MapProp m_mapPlant;
    MapProp m_mapWeather;
};

// The store of every property: read once at start-up from the property
// files in a fixed order, filed by entity type and name, read-only after.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/core/QelPLEntityType.h"

class CQelPLProperty;
class CQelFileSerializer;

class CQelPLPropertyContainer
{
public:
    using MapProp = std::map<std::string, CQelPLProperty*>;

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
    // The effect definitions, which are many and only ever looked up by name:
    // open addressing over each property's own name, its hash kept beside it,
    // so that filing one allocates nothing and reads nothing of it back.
    class CEffectIndex
    {
    public:
        static std::size_t Hash(std::string_view name);
        // The place of the property of that name, or null.
        CQelPLProperty** Find(std::string_view name, std::size_t hash);
        // Files the property unless one of its name is held already; false then.
        bool Add(CQelPLProperty* pProp, std::size_t hash);
        void Reserve(std::size_t count);
        std::size_t Size() const { return m_count; }
        // Every property held, the index left empty.
        std::vector<CQelPLProperty*> TakeAll();

    private:
        struct SSlot {
            std::size_t hash = 0;
            CQelPLProperty* pProp = nullptr;
        };
        void Rehash(std::size_t slots);

        std::vector<SSlot> m_slots;
        std::size_t m_count = 0;
    };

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
    CEffectIndex m_mapEffect;
    MapProp m_mapSplinePath;
    MapProp m_mapGui;
    MapProp m_mapItem;
    MapProp m_mapPlant;
    MapProp m_mapWeather;
};

// CQelWorldSectorInfo: the placed things of a sector record. Each block is
// first measured by its skip rules, so the records inside it are known to
// fit the file; each record then becomes an entity of the scene manager,
// and the savers write the entities back through their getters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/RwsDebugStream.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLDecalVolume.h"
#include "presentation/world/object/QelPLDojo.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLShoreLine.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/environment/QelPLSoundBGM.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"

namespace {

// Width of the fixed name field that the savers of effects, decal volumes and dojos write when the
// save version is not current; sounds use the shorter width below. DecalVolumeLoadFromFile reads
// the same 128, so both sides must change together.
constexpr std::size_t kOldNameSize = 128;
constexpr std::size_t kOldShortNameSize = 32;
constexpr const char* kDecalTexturePath = ".\\Texture\\VerAv\\Decal\\";

// The comparison is exact, not an ordering: "1.3" and "1.5" alike count as not current and take
// the old layout. The version is a global read again at each call, so it has to be set before a
// block is loaded and stay the same until the block ends.
bool entityLoadIsCurrent()
{
    return std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0;
}

// Kept apart from the load version, so a sector read in the old layout can be written in the
// current one.
bool entitySaveIsCurrent()
{
    return std::strcmp(g_sQelWorldParam.WorldSaveVer, "1.4") == 0;
}

// Two values come out of any input: AW_RWWORLD stays itself, and whatever else is passed becomes
// AW_HEIGHTFIELD, so an unknown number is handled as height field.
EActiveWorldType entityWorldType(int iWorldType)
{
    return iWorldType == AW_RWWORLD ? AW_RWWORLD : AW_HEIGHTFIELD;
}

// Makes an entity through the scene manager and returns it as T, or null when there is no scene
// manager or it makes none. Callers must handle null themselves, because the assertion is only a
// report. Pass bReport as false when the caller reports the failure in its own words.
template <class T>
T* entityCreate(EQelPLEntityType eType, const char* pName, const _SPLEntityCreateParam& sParam, bool bReport = true)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLEntity* pEntity = pScene != nullptr ? pScene->CreateEntity(eType, pName, &sParam) : nullptr;
    if (pEntity == nullptr && bReport)
        RWS_ASSERT(false, "Entity create failed.");
    // The cast is unchecked, so eType, and for lights the kind behind pUserData, must name an
    // entity that really is a T. A mismatch would compile and then give undefined behaviour at the
    // first use.
    return static_cast<T*>(pEntity);
}

// A name in the form the saving version gives it.
void entityName(CQelRecordWriter& out, const std::string& text, std::size_t uiMax, std::size_t oldSize)
{
    // The two sizes are not interchangeable: uiMax is the limit handed to the current form, while
    // oldSize is the width of the old fixed field.
    if (entitySaveIsCurrent())
        out.Name(text, uiMax);
    else
        out.FixedName(text, oldSize);
}

// The channels are copied one by one, so the file order is red, green, blue, alpha whatever the
// member order of RwRGBA. entityReadColorBytes takes them back in that order.
void entityColorBytes(CQelRecordWriter& out, const RwRGBA& c)
{
    const std::uint8_t bytes[4] = {c.red, c.green, c.blue, c.alpha};
    out.Bytes(bytes, 4);
}

RwRGBA entityReadColorBytes(CQelRecordReader& in)
{
    // Zeroed first, so a read that fails leaves defined values; the callers test Ok() before they
    // use the colour.
    std::uint8_t b[4] = {};
    in.Bytes(b, 4);
    return RwRGBA{b[0], b[1], b[2], b[3]};
}

// Turns a channel of 0 to 1 into a byte, rounded to nearest and clamped before the cast, since
// casting a float outside the byte's range is undefined. 0.5 gives 127.5 + 0.5 = 128, 1.2 gives
// 306.5 and so 255, and -0.2 gives -50.5 and so 0.
std::uint8_t entityColorByte(float f)
{
    const float v = f * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(v < 0.0f ? 0.0f : v > 255.0f ? 255.0f : v);
}

// Decal placement by the record's kind; an unknown kind keeps the middle placement.
unsigned int entityDecalPlacement(std::uint32_t uiKind)
{
    // Indexed by the record's placement kind, so the order of the entries is part of the file
    // format. Kind 1 gives 0x100000; kind 4 is past the table and gets 0x300000, the same as kind
    // 2.
    static const unsigned int kPlacement[4] = {0x200000u, 0x100000u, 0x300000u, 0x500000u};
    return uiKind < 4 ? kPlacement[uiKind] : 0x300000u;
}

// Departure [decal-prefix-two-letters]: only "w_" wraps and only "c_" clamps without a word; any other name
// is reported and clamps, where the sector loader's own reading went by the first letter ("w" or "_" wrap,
// "c" clamps quietly). The decal's own rule holds, by the ruling of issue 179.
int entityDecalAddressMode(const std::string& texture)
{
    // rfind with position 0 can match only at the start, which makes it a prefix test. "w_grass"
    // gives 1, while "c_grass", "wall" and "my_w_grass" give 3.
    return texture.rfind("w_", 0) == 0 ? 1 : 3;
}

bool entityDecalPrefixed(const std::string& texture)
{
    return texture.rfind("w_", 0) == 0 || texture.rfind("c_", 0) == 0;
}

// A random 31-bit integer over 2^31: in [0, 1), also where a float would round it up to 1.
float entityRandomUnit()
{
    const float f = static_cast<float>(static_cast<double>(std::rand() & 0x7FFFFFFF) / 2147483648.0);
    // The largest integer, 2147483647 over 2147483648, has no float of its own and rounds to 1.0;
    // the minimum brings it down to the float just below 1, about 0.99999994.
    return std::min(f, std::nextafter(1.0f, 0.0f));
}

// The record's animation: a scroll along z (with a bound for kind 1), a turn, or a pulse of the size.
void entityDecalAction(CQelPLDecal& decal, const sDECAL_PROP_PARAM& sProp)
{
    // The same two record fields change meaning with the kind: fAnimValue is the bound of a scroll
    // for kind 1, and the first argument of the turn or the second of the pulse for kinds 2 and 3.
    // An unknown kind leaves the decal still.
    switch (sProp.uiAnimKind) {
    case 0:
    case 1: {
        SQelPrtStdEmitterPrtUVAnim scroll;
        scroll.vDir = RwV3d{0.0f, 0.0f, 1.0f};
        scroll.fSpeed = sProp.fAnimSpeed;
        // Kind 0 does not use fAnimValue. With fAnimValue 0.5 and fAnimSpeed 2, kind 1 scrolls at
        // speed 2 with fMaxOffset 0.5, and kind 0 at the same speed with fMaxOffset 0.
        scroll.fMaxOffset = sProp.uiAnimKind == 1 ? sProp.fAnimValue : 0.0f;
        decal.SetUVAnimAction(scroll);
        break;
    }
    case 2: decal.Set2DRoateAction(sProp.fAnimValue, sProp.fAnimSpeed); break;
    case 3: decal.SetSizeAction(sProp.fScale, sProp.fAnimValue, sProp.fAnimSpeed); break;
    default: break;
    }
}

// Keeps null out of the sector's lists. The savers depend on this: they write the list's size
// ahead of the records, and several of them use the pointers untested. A null among three entries
// would be counted as a record with nothing behind it.
template <class T>
void entityAppend(std::vector<T*>& list, T* pEntity)
{
    if (pEntity != nullptr)
        list.push_back(pEntity);
}

} // namespace

namespace {

// Each null pointer gets its own assertion, and the result is returned as well, so callers still
// leave early where an assertion does not stop the program.
bool entityChecks(FILE* pFile, CQelWorldSector* pSector)
{
    if (pFile == nullptr)
        RWS_ASSERT(false, "pFile Failed");
    if (pSector == nullptr)
        RWS_ASSERT(false, "pQelWorldSector Failed");
    return pFile != nullptr && pSector != nullptr;
}

// The file back at the block's start once its end is known.
long entityRewound(FILE* pFile, long lStart, long lEnd)
{
    // The end is tested before the seek. With start 400 and end 652 the file goes back to 400 and
    // 652 is returned; a negative end returns -1 without moving the file, and a failed seek also
    // gives -1, so no loader starts from an unknown position.
    return lEnd >= 0 && std::fseek(pFile, lStart, SEEK_SET) == 0 ? lEnd : -1;
}

// A block whose records were read from its start must end where its skip rules do.
int entityEndsAt(FILE* pFile, long lEnd)
{
    // Success is about position only. A record whose entity could not be made still counts as read
    // when its bytes were passed over, so 1 can come back with fewer entities than records. On 0,
    // the entities already appended stay in the sector's list.
    return lEnd >= 0 && std::ftell(pFile) == lEnd ? 1 : 0;
}

} // namespace

// Runs the given skip method over the block to learn where it ends, then puts the file back at its
// start for the real read. The result is the end offset, to be handed to entityEndsAt after
// loading, or -1 when nothing may be loaded.
long CQelWorldSectorInfo::BlockEnd(FILE* pFile, CQelWorldSector* pSector, long (CQelWorldSectorInfo::*pfnSkip)(FILE*))
{
    if (!entityChecks(pFile, pSector))
        return -1;
    const long start = std::ftell(pFile);
    return entityRewound(pFile, start, (this->*pfnSkip)(pFile));
}

// The same measurement for the object block, which needs its own overload because
// SectorObjectSkipToFile also takes the world type.
long CQelWorldSectorInfo::BlockEnd(FILE* pFile, CQelWorldSector* pSector, int iWorldType)
{
    if (!entityChecks(pFile, pSector))
        return -1;
    const long start = std::ftell(pFile);
    return entityRewound(pFile, start, SectorObjectSkipToFile(pFile, iWorldType));
}

// ---- record loaders -------------------------------------------------------

CQelPLObject* CQelWorldSectorInfo::ObjectLoadFromFile(FILE* pFile, int iWorldType)
{
    // The fixed front of the record is read here and the rest by the object itself in
    // LoadFromFile. Both use the same FILE, so each must leave it exactly where the next begins.
    CQelRecordReader in(pFile);
    // Old object records hold no name, and ObjectSaveIntoFile writes none for them. The read has
    // to be left out altogether, or the scale would be taken from the wrong bytes.
    const std::string name = entityLoadIsCurrent() ? in.Name(kMaxName) : std::string{};
    const RwV3d scale = in.Vec();
    const RwV3d rotate = in.Vec();
    const RwV3d pos = in.Vec();
    const std::uint32_t type = in.U32();
    if (!in.Ok())
        return nullptr;
    const EActiveWorldType eWorld = entityWorldType(iWorldType);
    // The two mini-indoor types are handled apart from the others three times below: in the
    // loading switch, in fading, and in load scheduling during creation.
    const bool bAtOnce = type == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE || type == QEL_OBJECT_TYPE_MINI_INDOOR_OPEN;
    _SPLObjectCreateParam sParam;
    // Points at a local, so it is good only until this function returns.
    sParam.pPos = &pos;
    sParam.bLoadingSwitch = bAtOnce ? 1 : g_sQelWorldParam.WorldFieldSwitching;
    // The shells stand whatever the distance: the camera may be inside one.
    // Departure [indoor-shell-never-fades]: a mini-indoor shell is made with fading off, which the design does not
    // ask; faded by distance, the walls around a camera standing inside would vanish.
    sParam.bNotFade = bAtOnce ? 1 : 0;
    // Load scheduling is a switch on the shared resource manager. It is turned off only around the
    // creation of a shell, and the former value is kept so that a caller who had it off already
    // finds it off again.
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    const int bScheduling = pResources->m_bLoadScheduling;
    if (bAtOnce)
        pResources->m_bLoadScheduling = 0;
    auto* pObject = entityCreate<CQelPLObject>(PLENTITY_OBJECT, name.c_str(), sParam);
    // Restored before the null test, so the early return below cannot leave the switch off for the
    // objects that follow.
    pResources->m_bLoadScheduling = bScheduling;
    if (pObject == nullptr) {
        // The rest of the record must still be passed over, or the next record would begin in the
        // middle of this one. Its length depends on the world type and the object type, which is
        // why the type is read before creation.
        CQelPLObject::SkipToFile(pFile, eWorld, type);
        return nullptr;
    }
    pObject->SetScale(&scale);
    pObject->SetRotate(rotate.x, rotate.y, rotate.z);
    pObject->SetPosition(&pos);
    // Set before LoadFromFile, which is given the world type but not the object type.
    pObject->SetObjectType(type);
    // Animated objects side by side do not move in step.
    if (pObject->IsAnimated())
        pObject->SetPlayAnimTime(entityRandomUnit());
    pObject->LoadFromFile(pFile, eWorld);
    return pObject;
}

// Reads name, scale, rotation and position, makes the effect, and leaves the remainder of the
// record to the effect's own LoadFromFile.
CQelInstanceEffect* CQelWorldSectorInfo::EffectLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::string name = entityLoadIsCurrent() ? in.Name(kMaxName) : std::string{};
    const RwV3d scale = in.Vec();
    const RwV3d rotate = in.Vec();
    const RwV3d pos = in.Vec();
    if (!in.Ok())
        return nullptr;
    _SPLEntityCreateParam sParam;
    sParam.pPos = &pos;
    auto* pEffect = entityCreate<CQelInstanceEffect>(PLENTITY_EFFECT, name.c_str(), sParam);
    if (pEffect == nullptr) {
        // Without an entity the remainder is skipped, which keeps the following records aligned.
        CQelInstanceEffect::SkipToFile(pFile);
        return nullptr;
    }
    // An effect has one scale, so only x is used. EffectSaveIntoFile writes that number three
    // times: a record of (2, 2, 2) is loaded as 2 and saved as (2, 2, 2).
    pEffect->SetScale(scale.x);
    pEffect->SetRotate(rotate.x, rotate.y, rotate.z);
    pEffect->SetPosition(&pos);
    pEffect->LoadFromFile(pFile);
    return pEffect;
}

// The record is read whole before the sound is made, so a failed creation needs no skipping: the
// file already stands at the next record. The name from the record goes to PlaySound, while the
// entity itself is created under the text "NULL".
CQelPLSound* CQelWorldSectorInfo::SoundEffectLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::string name = entityLoadIsCurrent() ? in.Name(kMaxShortName) : std::string{};
    const float fVolume = in.F32();
    const float fMinRadius = in.F32();
    const float fMaxRadius = in.F32();
    const RwV3d pos = in.Vec();
    if (!in.Ok())
        return nullptr;
    _SPLEntityCreateParam sParam;
    sParam.pPos = &pos;
    auto* pSound = entityCreate<CQelPLSound>(PLENTITY_SOUND, "NULL", sParam);
    if (pSound == nullptr)
        return nullptr;
    // The getters return references and serve as setters here. Index 1 is the inner radius and
    // index 0 the outer one, the reverse of their order in many pairs; the record holds the inner
    // one first. They are set before PlaySound is called.
    pSound->GetVolume() = fVolume;
    pSound->GetRadius(1) = fMinRadius;
    pSound->GetRadius(0) = fMaxRadius;
    pSound->PlaySound(name.c_str());
    return pSound;
}

// As with the placed sounds, the fields are read in full first. A short record therefore creates
// nothing, and a failed creation leaves the file at the next record.
CQelPLSoundBGM* CQelWorldSectorInfo::SoundEffectBGMLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::string name = entityLoadIsCurrent() ? in.Name(kMaxShortName) : std::string{};
    const float fRadius = in.F32();
    const RwV3d pos = in.Vec();
    if (!in.Ok())
        return nullptr;
    _SPLEntityCreateParam sParam;
    sParam.pPos = &pos;
    auto* pSound = entityCreate<CQelPLSoundBGM>(PLENTITY_SOUND_BGM, "NULL", sParam);
    if (pSound == nullptr)
        return nullptr;
    pSound->GetRadius(1) = fRadius;
    pSound->PlaySound(name.c_str());
    return pSound;
}

// The record has no front part of its own; everything in it is read or skipped by the shoreline
// class. The caller has already taken the flag that says whether a shoreline follows.
CQelPLShoreLine* CQelWorldSectorInfo::ShoreLineLoadFromFile(FILE* pFile)
{
    _SPLEntityCreateParam sParam;
    auto* pShore = entityCreate<CQelPLShoreLine>(PLENTITY_SHORELINE, "PLShoreLIne", sParam);
    if (pShore == nullptr) {
        CQelPLShoreLine::SkipToFile(pFile);
        return nullptr;
    }
    pShore->LoadFromFile(pFile);
    return pShore;
}

CQelPLWorldDecal* CQelWorldSectorInfo::DecalLoadFromFile(FILE* pFile)
{
    sDECAL_PROP_PARAM sProp;
    // Load reads the whole record into sProp, so neither of the null returns below needs to skip
    // anything.
    if (CQelPLWorldDecal::Load(sProp, pFile) == 0)
        return nullptr;
    // Made without its position: it is placed after creation, so its first fade state is taken at the origin.
    SPLDecalParam sParam;
    sParam.strTexture = sProp.strTexture;
    sParam.strTexturePath = kDecalTexturePath;
    sParam.nNameLen = sProp.nNameLen;
    // The record gives only the width and depth; the height of the box is fixed at 1.
    sParam.vSize = RwV3d{sProp.fSizeX, 1.0f, sProp.fSizeZ};
    sParam.fScale = sProp.fScale;
    sParam.fVisibleDistance = sProp.fVisibleDistance;
    sParam.fYOffset = 0.1f;
    sParam.iAddressMode = entityDecalAddressMode(sProp.strTexture);
    // A name without its prefix is only traced: the decal is made, and clamps.
    if (!entityDecalPrefixed(sProp.strTexture))
        RWS_TRACE("Decal textures should've got prefix; w_, c_");
    sParam.uiDecalFlags = entityDecalPlacement(sProp.uiPlacement);
    sParam.bPatchCheck = 1;
    // The last argument turns off the report inside entityCreate, because the failure is reported
    // just below and would otherwise be asserted twice.
    auto* pDecal = entityCreate<CQelPLWorldDecal>(PLENTITY_WORLD_DECAL, "NULL", sParam, false);
    if (pDecal == nullptr) {
        RWS_ASSERT(false, "Entity create failed.");
        return nullptr;
    }
    pDecal->SetRotate(sProp.fRotate);
    pDecal->SetColor(sProp.byColor[0], sProp.byColor[1], sProp.byColor[2]);
    pDecal->SetAlpha(sProp.byColor[3]);
    pDecal->SetAlphaBlend(1, QEL_BLEND_SRCALPHA, QEL_BLEND_INVSRCALPHA);
    // This is where the decal gets its place, since sParam was passed without one.
    pDecal->SetPosition(&sProp.vPos);
    pDecal->SetName(sProp.strTexture.c_str());
    pDecal->SetNameLen(sProp.nNameLen);
    // The animation fields count only when the switch is set, so a still decal may carry any
    // values in them.
    if (sProp.bAnimSwitch != 0)
        entityDecalAction(*pDecal, sProp);
    return pDecal;
}

CQelPLWorldLight_Sphere* CQelWorldSectorInfo::WorldLightSphereLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const RwV3d pos = in.Vec();
    // Sphere and box lights share the type PLENTITY_WORLD_LIGHT and differ by this number: 1 here,
    // 2 for a box. It must agree with the class named in entityCreate, whose cast does not check.
    // The pointer to it is good only during creation.
    int iKind = 1;
    SPLWorldLightCreateParam sParam;
    sParam.pPos = &pos;
    sParam.pUserData = &iKind;
    sParam.sColor = entityReadColorBytes(in);
    sParam.fRadius = in.F32();
    if (!in.Ok())
        return nullptr;
    return entityCreate<CQelPLWorldLight_Sphere>(PLENTITY_WORLD_LIGHT, "NULL", sParam);
}

// Differs from the sphere in the kind and in the tail of the record: after position and colour
// come a rotation and a scale, six floats in place of one radius.
CQelPLWorldLight_Box* CQelWorldSectorInfo::WorldLightBoxLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const RwV3d pos = in.Vec();
    int iKind = 2;
    SPLWorldLightCreateParam sParam;
    sParam.pPos = &pos;
    sParam.pUserData = &iKind;
    sParam.sColor = entityReadColorBytes(in);
    sParam.vRotate = in.Vec();
    sParam.vScale = in.Vec();
    if (!in.Ok())
        return nullptr;
    return entityCreate<CQelPLWorldLight_Box>(PLENTITY_WORLD_LIGHT, "NULL", sParam);
}

CQelPLOccluder_Quad* CQelWorldSectorInfo::OccluderLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::uint32_t uiFlags = in.U32();
    const RwV3d pos = in.Vec();
    if (!in.Ok())
        return nullptr;
    // A record can be marked as one that is not to be made. Its remainder is still passed over so
    // that the next record lines up, and entityAppend drops the null.
    if ((uiFlags & CQelPLOccluder_Base::kFuncNotCreated) != 0) {
        CQelPLOccluder_Quad::SkipToFile(pFile);
        return nullptr;
    }
    int iKind = 1;
    _SPLEntityCreateParam sParam;
    sParam.pPos = &pos;
    sParam.pUserData = &iKind;
    auto* pOccluder = entityCreate<CQelPLOccluder_Quad>(PLENTITY_OCCLUDER, "NULL", sParam);
    if (pOccluder == nullptr) {
        CQelPLOccluder_Quad::SkipToFile(pFile);
        return nullptr;
    }
    // Position and flags come from the front of the record and are set before the occluder reads
    // its remainder.
    pOccluder->SetPosition(&pos);
    pOccluder->SetOccluderFuncFlag(uiFlags);
    pOccluder->LoadFromFile(pFile);
    return pOccluder;
}

// The heat haze reads its entire record itself, position included, so it is created from empty
// parameters.
CQelPLHeatHazeObject* CQelWorldSectorInfo::HeatHazeObjectLoadFromFile(FILE* pFile)
{
    _SPLEntityCreateParam sParam;
    auto* pHaze = entityCreate<CQelPLHeatHazeObject>(PLENTITY_HEATHAZE, "NULL", sParam);
    if (pHaze == nullptr) {
        CQelPLHeatHazeObject::SkipToFile(pFile);
        return nullptr;
    }
    pHaze->LoadFromFile(pFile);
    return pHaze;
}

CQelPLLightObject* CQelWorldSectorInfo::LightObjectLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    SPLLightObjectCreateParam sParam;
    // The reads must stay in the order of LightObjectSaveIntoFile, field for field; the parameters
    // are filled straight from the file.
    sParam.iLightType = in.I32();
    sParam.bRealLight = in.I32();
    const RwV3d pos = in.Vec();
    sParam.vRotate = in.Vec();
    if (entityLoadIsCurrent()) {
        const RwRGBA c = entityReadColorBytes(in);
        // Bytes become floats of 0 to 1. 128 gives about 0.502, and entityColorByte turns that
        // back into 128, so loading and saving does not drift.
        sParam.sColor = RwRGBAReal{c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
    } else {
        // Braces guarantee that the four reads happen from left to right. With a call in
        // parentheses the order would be unspecified and the channels could be swapped.
        sParam.sColor = RwRGBAReal{in.F32(), in.F32(), in.F32(), in.F32()};
    }
    sParam.fRadius = in.F32();
    sParam.fConeAngle = in.F32();
    sParam.bDecal = in.I32();
    sParam.bWorldLight = in.I32();
    if (!in.Ok())
        return nullptr;
    sParam.pPos = &pos;
    return entityCreate<CQelPLLightObject>(PLENTITY_LIGHT_OBJECT, "NULL", sParam);
}

CQelPLDecalVolume* CQelWorldSectorInfo::DecalVolumeLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    SPLDecalVolumeParam sParam;
    // This record has a name in both layouts, so the old form must be read, not skipped: its 128
    // bytes stand before the position.
    sParam.strTexture = entityLoadIsCurrent() ? in.Name(kMaxName) : in.FixedName(kOldNameSize);
    const RwV3d pos = in.Vec();
    sParam.vRotate = in.Vec();
    sParam.vScale = in.Vec();
    // Read straight into the parameter as raw bytes, with no reordering of channels.
    // DecalVolumeSaveIntoFile writes four raw bytes from GetColor in the same way.
    in.Bytes(&sParam.rgbColor, 4);
    sParam.fAppendOffset = in.F32();
    sParam.fVisibleDistance = in.F32();
    sParam.uiDecalVolumeFlags = in.U32();
    if (!in.Ok())
        return nullptr;
    sParam.pPos = &pos;
    return entityCreate<CQelPLDecalVolume>(PLENTITY_DECAL_VOLUME, "NULL", sParam);
}

// The record is read whole before creation, so a marker that cannot be made leaves the file at the
// next record.
CQelPLGameProperty* CQelWorldSectorInfo::GamePropertyLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    _SPLGamePropertyCreateParam sParam;
    sParam.uiShapeType = in.U32();
    const RwV3d pos = in.Vec();
    sParam.vSize = in.Vec();
    sParam.uiGameProperty = in.U32();
    if (!in.Ok())
        return nullptr;
    sParam.pPos = &pos;
    auto* pProperty = entityCreate<CQelPLGameProperty>(PLENTITY_GAME_PROPERTY, "NULL", sParam);
    // The marker's value is set apart from its shape.
    if (pProperty != nullptr)
        pProperty->SetGameProperty(sParam.uiGameProperty);
    return pProperty;
}

CQelPLDojo* CQelWorldSectorInfo::DojoLoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const RwV3d scale = in.Vec();
    const RwV3d rotate = in.Vec();
    const RwV3d pos = in.Vec();
    // Owned here and freed on return, together with the position it points to, so the dojo must
    // not hold on to either after creation.
    auto pParam = std::make_unique<SPLDojoParam>();
    pParam->iDojoID = in.I32();
    pParam->fFadeInTime = in.F32();
    pParam->fFadeOutTime = in.F32();
    if (entityLoadIsCurrent()) {
        // Three names for each level, in the order object, up effect, down effect.
        // DojoSaveIntoFile walks the levels the same way, and a change of order on one side would
        // mix the names up.
        for (int level = 0; level < SPLDojoParam::kLevels; ++level)
            for (char* pName : {pParam->szObject[level], pParam->szUpEffect[level], pParam->szDownEffect[level]}) {
                const std::string name = in.Name(kMaxName);
                // The extra byte is the terminating zero. Each buffer must have room for the
                // longest name that Name can return, plus that byte.
                std::memcpy(pName, name.c_str(), name.size() + 1);
            }
    }
    if (!in.Ok())
        return nullptr;
    pParam->pPos = &pos;
    auto* pDojo = entityCreate<CQelPLDojo>(PLENTITY_DOJO, "NULL", *pParam);
    if (pDojo == nullptr) {
        RWS_ASSERT(false, "Entity create failed.");
        return nullptr;
    }
    // Scale and rotation are not part of the creation parameters, so they are applied afterwards,
    // with the position set again beside them.
    pDojo->SetPosition(&pos);
    pDojo->SetRotate(rotate.x, rotate.y, rotate.z);
    pDojo->SetScaleVector(&scale);
    return pDojo;
}

// ---- block loaders --------------------------------------------------------

// ---- block loaders --------------------------------------------------------

namespace {

// Reads the count at the file's position, then `count` records through `load`.
template <class Load>
void entityForCount(FILE* pFile, Load load)
{
    CQelRecordReader in(pFile);
    const std::uint32_t n = in.U32();
    // Ok() is tested before each record, the first included, so a count that could not be read
    // runs no record. A count of 0 leaves the file just behind the count.
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i)
        load();
}

} // namespace

// Measures the block, loads each object into the ornament list, and then announces the trigger
// objects among them in one event.
int CQelWorldSectorInfo::SectorObjectLoadFromFile(FILE* pFile, CQelWorldSector* pSector, int iWorldType)
{
    // Loading appends and does not clear, so the list should be empty beforehand; otherwise the
    // new objects would stand behind the old ones.
    if (pSector != nullptr && !pSector->m_vecQelPLEntityOrnament.empty())
        RWS_ASSERT(false, "pQelWorldSector->m_vecQelPLEntityOrnament.empty() Failed");
    const long end = BlockEnd(pFile, pSector, iWorldType);
    if (end < 0)
        return 0;
    sQEL_EVENT_TRI_DOODADS triggers{TRI_DOODADS_CREATE, {}};
    entityForCount(pFile, [&] {
        CQelPLObject* pObject = ObjectLoadFromFile(pFile, iWorldType);
        entityAppend(pSector->m_vecQelPLEntityOrnament, pObject);
        // The flag is read after ObjectLoadFromFile has finished, when the object has its type and
        // its own data.
        if (pObject != nullptr && (pObject->GetFlags() & QEL_PLEFLAG_TRIGGER) != 0)
            triggers.vecDoodads.push_back(pObject);
    });
    // Sent once, after the last record, so that the receivers see all triggers of the block
    // together; a block without any sends nothing. The event is a local and may be used only
    // during the call.
    if (!triggers.vecDoodads.empty())
        CQelPLEventGenerator::OnTriDoodadsEvent(&triggers);
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorEffectLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorEffectSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityEffect, EffectLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

// One block with two counted lists, placed sounds first and background music second. Both are
// covered by the one measurement and the one check at the end.
int CQelWorldSectorInfo::SectorSoundEffectLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorSoundEffectSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntitySound, SoundEffectLoadFromFile(pFile)); });
    // The second count is read wherever the first list stopped, so a sound record read too short
    // or too long would spoil it as well.
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntitySoundBGM, SoundEffectBGMLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorShoreLineLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorShoreLineSkipToFile);
    if (end < 0)
        return 0;
    CQelRecordReader in(pFile);
    // The block holds a flag in place of a count, because a sector has at most one shoreline. With
    // the flag off, the pointer is left as it was and the block ends here.
    if (in.Flag())
        pSector->m_pQelPLEntityShoreLine = ShoreLineLoadFromFile(pFile);
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorDecalLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorDecalSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityDecal, DecalLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

// Spheres and boxes are two lists, each with its own count, in the order
// SectorWorldLightSaveIntoFile writes them.
int CQelWorldSectorInfo::SectorWorldLightLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorWorldLightSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(
        pFile, [&] { entityAppend(pSector->m_vecQelPLEntityWorldLight_Sphere, WorldLightSphereLoadFromFile(pFile)); });
    entityForCount(pFile,
                   [&] { entityAppend(pSector->m_vecQelPLEntityWorldLight_Box, WorldLightBoxLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

// Records marked as not created add nothing to the list, so it can be shorter than the count. The
// proxy is requested after the loop, even when the list is empty.
int CQelWorldSectorInfo::SectorOccluderLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorOccluderSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityOccluder, OccluderLoadFromFile(pFile)); });
    // The sector asks the occluders about itself through one slot, tested once a second.
    pSector->CreateOccluderProxy(1.0f, 1);
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorHeatHazeObjectLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorHeatHazeObjectSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityHeatHaze, HeatHazeObjectLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorLightObjectLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorLightObjectSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityLightObject, LightObjectLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorDecalVolumeLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorDecalVolumeSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityDecalVolume, DecalVolumeLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorGamePropertyLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorGamePropertySkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile,
                   [&] { entityAppend(pSector->m_vecQelPLEntityGameProperty, GamePropertyLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

int CQelWorldSectorInfo::SectorDojoLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    const long end = BlockEnd(pFile, pSector, &CQelWorldSectorInfo::SectorDojoSkipToFile);
    if (end < 0)
        return 0;
    entityForCount(pFile, [&] { entityAppend(pSector->m_vecQelPLEntityDojo, DojoLoadFromFile(pFile)); });
    return entityEndsAt(pFile, end);
}

// ---- savers ---------------------------------------------------------------

int CQelWorldSectorInfo::ObjectSaveIntoFile(FILE* pFile, CQelPLObject* pObject, int iWorldType)
{
    if (pFile == nullptr || pObject == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    // Only the current layout has the name; the old one starts with the scale, as
    // ObjectLoadFromFile expects.
    if (entitySaveIsCurrent())
        out.Name(pObject->GetName(), kMaxName);
    out.Vec(*pObject->GetScaleVector());
    out.Vec(*pObject->GetRotate());
    out.Vec(pObject->GetPosition());
    out.U32(pObject->GetObjectTypeID());
    // The object writes the remainder behind the front part, and its result becomes the result of
    // the whole record.
    return pObject->SaveIntoFile(pFile, entityWorldType(iWorldType));
}

int CQelWorldSectorInfo::EffectSaveIntoFile(FILE* pFile, CQelInstanceEffect* pEffect)
{
    if (pFile == nullptr || pEffect == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    entityName(out, pEffect->GetName(), kMaxName, kOldNameSize);
    const float fScale = pEffect->GetScale();
    // The record has room for a vector, so the single scale fills all three components.
    out.Vec(RwV3d{fScale, fScale, fScale});
    out.Vec(*pEffect->GetRotate());
    out.Vec(pEffect->GetPosition());
    return pEffect->SaveIntoFile(pFile);
}

int CQelWorldSectorInfo::SoundEffectSaveIntoFile(FILE* pFile, CQelPLSound* pSound)
{
    if (pFile == nullptr || pSound == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    entityName(out, std::string(pSound->GetName()), kMaxShortName, kOldShortNameSize);
    out.F32(pSound->GetVolume());
    // Inner radius first, then outer, in the order SoundEffectLoadFromFile reads them.
    out.F32(pSound->GetRadius(1));
    out.F32(pSound->GetRadius(0));
    out.Vec(pSound->GetPosition());
    return 1;
}

int CQelWorldSectorInfo::SoundEffectBGMSaveIntoFile(FILE* pFile, CQelPLSoundBGM* pSound)
{
    if (pFile == nullptr || pSound == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    entityName(out, std::string(pSound->GetName()), kMaxShortName, kOldShortNameSize);
    out.F32(pSound->GetRadius(0));
    out.Vec(pSound->GetPosition());
    return 1;
}

// Writes both lists of the sound block, each behind its own count. A count of 0 is written too,
// since the loader reads two counts in any case.
int CQelWorldSectorInfo::SectorSoundEffectSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!entityChecks(pFile, pSector))
        return 0;
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(pSector->m_vecQelPLEntitySound.size()));
    for (CQelPLSound* pSound : pSector->m_vecQelPLEntitySound)
        SoundEffectSaveIntoFile(pFile, pSound);
    out.U32(static_cast<std::uint32_t>(pSector->m_vecQelPLEntitySoundBGM.size()));
    for (CQelPLSoundBGM* pSound : pSector->m_vecQelPLEntitySoundBGM)
        SoundEffectBGMSaveIntoFile(pFile, pSound);
    return 1;
}

// Writes the light records in place, with no function for a single light. The fields must follow
// the order of the two loaders: position, colour, then radius for a sphere or rotation and scale
// for a box.
int CQelWorldSectorInfo::SectorWorldLightSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!entityChecks(pFile, pSector))
        return 0;
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(pSector->m_vecQelPLEntityWorldLight_Sphere.size()));
    for (CQelPLWorldLight_Sphere* pLight : pSector->m_vecQelPLEntityWorldLight_Sphere) {
        out.Vec(pLight->GetPosition());
        entityColorBytes(out, pLight->GetColor());
        out.F32(pLight->GetRadius());
    }
    out.U32(static_cast<std::uint32_t>(pSector->m_vecQelPLEntityWorldLight_Box.size()));
    for (CQelPLWorldLight_Box* pLight : pSector->m_vecQelPLEntityWorldLight_Box) {
        out.Vec(pLight->GetPosition());
        entityColorBytes(out, pLight->GetColor());
        out.Vec(*pLight->GetRotate());
        out.Vec(*pLight->GetScaleVector());
    }
    return 1;
}

int CQelWorldSectorInfo::SectorOccluderSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!entityChecks(pFile, pSector))
        return 0;
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(pSector->m_vecQelPLEntityOccluder.size()));
    for (CQelPLOccluder_Quad* pOccluder : pSector->m_vecQelPLEntityOccluder) {
        // The flags come first because the loader decides by them whether to make the occluder at
        // all.
        out.U32(pOccluder->GetOccluderFuncFlag());
        out.Vec(pOccluder->GetPosition());
        pOccluder->SaveIntoFile(pFile);
    }
    return 1;
}

// The shape and the game property are two separate numbers at opposite ends of the record, with
// position and size between them.
int CQelWorldSectorInfo::SectorGamePropertySaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!entityChecks(pFile, pSector))
        return 0;
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(pSector->m_vecQelPLEntityGameProperty.size()));
    for (CQelPLGameProperty* pProperty : pSector->m_vecQelPLEntityGameProperty) {
        out.U32(pProperty->GetShapeType());
        out.Vec(pProperty->GetPosition());
        out.Vec(pProperty->GetSize());
        out.U32(pProperty->GetGameProperty());
    }
    return 1;
}

int CQelWorldSectorInfo::LightObjectSaveIntoFile(FILE* pFile, CQelPLLightObject* pLight)
{
    if (pFile == nullptr || pLight == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    out.I32(pLight->GetLightType());
    out.I32(pLight->IsRealLight());
    out.Vec(pLight->GetPosition());
    out.Vec(*pLight->GetRotate());
    const RwRGBAReal& c = pLight->GetColor();
    if (entitySaveIsCurrent()) {
        // The current layout packs the colour into four bytes. Values outside 0 to 1 are clamped
        // here, so 1.5 comes back as 1, while the float form below keeps them.
        entityColorBytes(out, RwRGBA{entityColorByte(c.red), entityColorByte(c.green), entityColorByte(c.blue),
                                     entityColorByte(c.alpha)});
    } else {
        for (float f : {c.red, c.green, c.blue, c.alpha})
            out.F32(f);
    }
    out.F32(pLight->GetRadius());
    out.F32(pLight->GetConeAngle());
    out.I32(pLight->GetDecalFlag());
    out.I32(pLight->GetWorldLightFlag());
    return 1;
}

int CQelWorldSectorInfo::DecalVolumeSaveIntoFile(FILE* pFile, CQelPLDecalVolume* pVolume)
{
    if (pFile == nullptr || pVolume == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    entityName(out, pVolume->GetTextureName(), kMaxName, kOldNameSize);
    out.Vec(pVolume->GetPosition());
    out.Vec(*pVolume->GetRotate());
    out.Vec(*pVolume->GetScaleVector());
    // Four raw bytes, the counterpart of the direct read into rgbColor.
    out.Bytes(pVolume->GetColor(), 4);
    out.F32(pVolume->GetAppendOffset());
    out.F32(pVolume->GetVisibleDist());
    out.U32(pVolume->GetDecalVolumeFlags());
    return 1;
}

int CQelWorldSectorInfo::DojoSaveIntoFile(FILE* pFile, CQelPLDojo* pDojo)
{
    if (pFile == nullptr || pDojo == nullptr)
        return 0;
    CQelRecordWriter out(pFile);
    out.Vec(*pDojo->GetScaleVector());
    out.Vec(*pDojo->GetRotate());
    out.Vec(pDojo->GetPosition());
    out.I32(pDojo->GetDojoID());
    out.F32(pDojo->GetFadeInTime());
    out.F32(pDojo->GetFadeOutTime());
    for (int level = 0; level < SPLDojoParam::kLevels; ++level)
        for (const char* pName :
             {pDojo->GetResObjectName(level), pDojo->GetResEffectNameUp(level), pDojo->GetResEffectNameDown(level)})
            entityName(out, pName, kMaxName, kOldNameSize);
    return 1;
}

namespace {

template <class T, class Save>
void entitySaveList(FILE* pFile, const std::vector<T*>& list, Save save)
{
    // The size goes first, so save must write exactly one record for each entry; entityForCount
    // later reads back that many.
    CQelRecordWriter(pFile).U32(static_cast<std::uint32_t>(list.size()));
    for (T* pEntity : list)
        save(pEntity);
}

} // namespace

// Writes the entity blocks of a sector one after another. The order of the calls is the layout of
// the file, so a block moved or added here must move in the reading as well. Both pointers are
// used without a test and must be valid.
void CQelWorldSectorInfo::SaveEntityBlocks(FILE* pFile, CQelWorldSector* pSector, bool bIndoor)
{
    CQelRecordWriter out(pFile);
    // Decides how the objects write their own part; the block must be loaded with the same world
    // type, or the record lengths would differ.
    const int iWorldType = bIndoor ? AW_RWWORLD : AW_HEIGHTFIELD;
    entitySaveList(pFile, pSector->m_vecQelPLEntityOrnament,
                   [&](CQelPLObject* p) { ObjectSaveIntoFile(pFile, p, iWorldType); });
    SectorWaterSaveIntoFile(pFile, pSector);
    SectorShadowSaveIntoFile(pFile, pSector);
    entitySaveList(pFile, pSector->m_vecQelPLEntityEffect,
                   [&](CQelInstanceEffect* p) { EffectSaveIntoFile(pFile, p); });
    SectorSoundEffectSaveIntoFile(pFile, pSector);
    // Two plain numbers without a count stand between the sound block and the shoreline flag.
    out.I32(pSector->m_bCull);
    out.I32(pSector->m_bTileTransparency);
    CQelPLShoreLine* pShore = pSector->m_pQelPLEntityShoreLine;
    // A shoreline that exists but is not valid is saved as absent: the flag is false and no record
    // follows, which is what SectorShoreLineLoadFromFile expects.
    const bool bShore = pShore != nullptr && pShore->IsValidShoreline();
    out.U32(static_cast<std::uint32_t>(bShore ? s_bTrueFlag : s_bFalseFlag));
    if (bShore)
        pShore->SaveIntoFile(pFile);
    entitySaveList(pFile, pSector->m_vecQelPLEntityDecal, [&](CQelPLWorldDecal* p) { p->SaveIntoFile(pFile); });
    SectorPlantSaveIntoFile(pFile, pSector);
    SectorWorldLightSaveIntoFile(pFile, pSector);
    SectorOccluderSaveIntoFile(pFile, pSector);
    entitySaveList(pFile, pSector->m_vecQelPLEntityHeatHaze, [&](CQelPLHeatHazeObject* p) { p->SaveIntoFile(pFile); });
    entitySaveList(pFile, pSector->m_vecQelPLEntityLightObject,
                   [&](CQelPLLightObject* p) { LightObjectSaveIntoFile(pFile, p); });
    // Outside an indoor sector these two blocks are left out entirely, without even a count of 0.
    // Whoever reads the file must know the kind of sector before this point, or the dojo count
    // would be taken for the decal volume count.
    if (bIndoor) {
        entitySaveList(pFile, pSector->m_vecQelPLEntityDecalVolume,
                       [&](CQelPLDecalVolume* p) { DecalVolumeSaveIntoFile(pFile, p); });
        SectorGamePropertySaveIntoFile(pFile, pSector);
    }
    entitySaveList(pFile, pSector->m_vecQelPLEntityDojo, [&](CQelPLDojo* p) { DojoSaveIntoFile(pFile, p); });
}

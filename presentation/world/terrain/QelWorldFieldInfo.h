// Reads and writes each section of a field property file at the file's
// position; each load is 1 when the whole section was there.
#pragma once

#include <cstdio>

// Moves a field property record between memory and an open file, which the caller opens, positions
// and closes. The record is only passed on by pointer, so a forward declaration is enough here.
// Section calls made one at a time have to follow the order of LoadAll, since each starts where
// the one before it stopped.
struct sQEL_FIELD_PROP;

class CQelWorldFieldInfo
{
public:
    // Has to run before the first GetInstance; further calls change nothing.
    static void CreateInstance();
    static CQelWorldFieldInfo* GetInstance();
    // Pointers kept from GetInstance are invalid afterwards.
    static void DestroyInstance();

    int FieldNameLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    // `iTiles` sets how many bytes are read, not how many tiles the record can hold. It has to be
    // the count the file was written with, or all later sections are read from the wrong place.
    int FieldBitPropLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles);
    int FieldFogLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldSkyLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldRealLightLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldBGMLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldBloomLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldPlanetLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldSpecularLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldWorldMaterialLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles);
    int FieldColorLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldWeatherLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);
    int FieldHeatHazeLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp);

    // The savers give 1 when the whole section was handed to the stream, and 0 for a null file or
    // record.
    int FieldNameSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldBitPropSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles);
    int FieldFogSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldSkySaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldRealLightSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldBGMSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldBloomSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldPlanetSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldSpecularSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldWorldMaterialSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles);
    int FieldColorSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldWeatherSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);
    int FieldHeatHazeSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp);

    // All thirteen sections in file order; the load is 1 only when every section was whole.
    int LoadAll(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles);
    // Stops at the first section that fails and does not flush or close the file.
    int SaveAll(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles);

private:
    // Owned by the class: made by CreateInstance, deleted by DestroyInstance.
    static CQelWorldFieldInfo* s_pInstance;
};

// The error record (first error since engine start) and the colour module,
// which in this system only counts its opens.
#include "engine/RwError.h"

#include "engine/RwEngine.h"

namespace rwerror_detail {
// Keeps the first error reported until it is read, in one of two places: a static record while the
// error module is closed, and the module's data in the live instance while it is open. RwErrorSet
// writes only into an empty record, and RwErrorGet empties it again.
int32_t errorModuleOffset = -1;
int32_t errorModuleOpens = 0;
int32_t colorModuleOpens = 0;
// Before the error module opens (init, open) errors land here instead.
RwError earlyRecord{0, rwERRCODENOERROR};

// Nothing is copied between the two records: an error from RwEngineOpen stays in the early one and
// is not seen while the module is open.
RwError* currentRecord()
{
    if (errorModuleOpens > 0 && RwEngineInstance != nullptr) {
        return rwEngineModuleData<RwError>(errorModuleOffset);
    }
    return &earlyRecord;
}
} // namespace rwerror_detail

RwError* RwErrorSet(RwError* error)
{
    RwError* record = rwerror_detail::currentRecord();
    if (record->errorCode == rwERRCODENOERROR) {
        // Codes with the top bit set are negative and lose the plug-in id: through _rwErrorReport,
        // E_RW_NULLP is stored with id 0 but E_RW_DEVICEERROR (0x18) with id 1.
        record->pluginId = (error->errorCode < 0) ? 0 : error->pluginId;
        record->errorCode = error->errorCode;
    }
    return error;
}

RwError* RwErrorGet(RwError* error)
{
    RwError* record = rwerror_detail::currentRecord();
    *error = *record;
    record->pluginId = 0;
    record->errorCode = rwERRCODENOERROR;
    return error;
}

int32_t _rwerror(int32_t code, ...)
{
    return code;
}

void _rwErrorReport(int32_t code)
{
    RwError error{rwID_COREPLUGIN, code};
    RwErrorSet(&error);
}

void _rwErrorResetEarlyRecord()
{
    rwerror_detail::earlyRecord.pluginId = 0;
    rwerror_detail::earlyRecord.errorCode = rwERRCODENOERROR;
}

void* _rwErrorOpen(void* instance, int32_t offset, int32_t size)
{
    rwerror_detail::errorModuleOffset = offset;
    auto* record = reinterpret_cast<RwError*>(static_cast<char*>(instance) + offset);
    record->pluginId = 0;
    record->errorCode = rwERRCODENOERROR;
    ++rwerror_detail::errorModuleOpens;
    return instance;
}

void* _rwErrorClose(void* instance, int32_t offset, int32_t size)
{
    --rwerror_detail::errorModuleOpens;
    return instance;
}

void* _rwColorOpen(void* instance, int32_t offset, int32_t size)
{
    ++rwerror_detail::colorModuleOpens;
    return instance;
}

void* _rwColorClose(void* instance, int32_t offset, int32_t size)
{
    --rwerror_detail::colorModuleOpens;
    return instance;
}

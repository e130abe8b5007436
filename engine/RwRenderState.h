// The device's render states as the engine names them, set and read through
// the device block of the running engine (nothing happens without one).
#pragma once

#include <cstdint>

enum RwRenderState : int32_t {
    rwRENDERSTATETEXTURERASTER = 1,
    rwRENDERSTATETEXTUREADDRESS = 2,
    rwRENDERSTATETEXTUREADDRESSU = 3,
    rwRENDERSTATETEXTUREADDRESSV = 4,
    rwRENDERSTATEZTESTENABLE = 6,
    rwRENDERSTATESHADEMODE = 7,
    rwRENDERSTATEZWRITEENABLE = 8,
    rwRENDERSTATETEXTUREFILTER = 9,
    rwRENDERSTATESRCBLEND = 10,
    rwRENDERSTATEDESTBLEND = 11,
    rwRENDERSTATEVERTEXALPHAENABLE = 12,
    rwRENDERSTATEFOGENABLE = 14,
    rwRENDERSTATEFOGCOLOR = 15,
    rwRENDERSTATECULLMODE = 20,
    rwRENDERSTATESTENCILENABLE = 21,
    rwRENDERSTATEALPHATESTFUNCTION = 29,
    rwRENDERSTATEALPHATESTFUNCTIONREF = 30,
};

enum RwBlendFunction : int32_t {
    rwBLENDZERO = 1,
    rwBLENDONE = 2,
    rwBLENDSRCCOLOR = 3,
    rwBLENDINVSRCCOLOR = 4,
    rwBLENDSRCALPHA = 5,
    rwBLENDINVSRCALPHA = 6,
};

enum RwAlphaTestFunction : int32_t {
    rwALPHATESTFUNCTIONALWAYS = 8,
};

enum RwCullMode : int32_t {
    rwCULLMODECULLNONE = 1,
    rwCULLMODECULLBACK = 2,
};

int32_t RwRenderStateSet(RwRenderState state, void* value);
int32_t RwRenderStateGet(RwRenderState state, void* value);

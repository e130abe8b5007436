/*
 * Trims the glibc heap on request; elsewhere it reports nothing released.
 */
#include "port/basics/VyrMemoriaLibre.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool VyrMemoriaLibre_Devolver()
{
#if defined(__GLIBC__)
    return ::malloc_trim(0) != 0;
#else
    return false;
#endif
}

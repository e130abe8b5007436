// Fuzz target of the download's HTTP header callback on the head of an
// answer as a server may send it: any lines, any bytes, split where the
// input says. Each call takes all of its bytes, and the ETag kept is the
// last one's text or the request's own.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "port/download/RedIos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vyr::CabeceraHttp httpHeader;
    vyr::VyrPeticion request;
    request.cab = &httpHeader;
    request.initialEtag = "\"inicial\"";
    size_t inicio = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != '\n')
            continue;
        const size_t fin = i < size ? i + 1 : size;
        if (fin == inicio)
            break;
        // A copy of its own per line, so a read past the line is caught.
        std::vector<char> linea(data + inicio, data + fin);
        if (vyr::redios_detail::ReceiveHeader(linea.data(), 1, linea.size(), &request) != linea.size())
            std::abort();
        inicio = fin;
    }
    return 0;
}

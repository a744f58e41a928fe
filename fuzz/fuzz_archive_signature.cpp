// Any bytes as a file whose archive type is asked: the signature test reads within the
// file's bounds and never crashes, whatever the ZIP directory claims.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzMachine.h"
#include "archives/ArchiveSignature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = FuzzFolder() + "/input.bin";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int code = tarvex::testArchive("C:\\input.bin");
    return code >= 0 && code <= 6 ? 0 : -1;
}

// Any bytes as a language file: bad lines are skipped, a bad header restores the
// defaults, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzMachine.h"
#include "config/LanguageFile.h"
#include "core/Texts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string folder = FuzzFolder();
    {
        std::ofstream file(folder + "/input.tlf", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    tarvex::Texts texts;
    tarvex::SetDefaultTexts(texts);
    tarvex::LoadLanguageFile(texts, "C:\\input.tlf");
    return 0;
}

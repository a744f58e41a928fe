#pragma once
// The lines of the configuration file in their order, walked by a reader or a writer.
#include "config/ConfigStream.h"
#include "core/App.h"

namespace tarvex {

struct ConfigVersion {
    int number;       // 1, 2 or 3
    int buttonLines;  // command lines per button record
    int programPaths; // ProgramPaths lines
    int archiveTexts; // archive option texts
    const char* header;
};

// The version a header line names; nullptr for an unknown header.
const ConfigVersion* VersionOfHeader(std::string_view header);
const ConfigVersion& CurrentConfigVersion();

// Everything after the header line.
void WalkConfiguration(ConfigStream& stream, App& app, const ConfigVersion& version);

} // namespace tarvex

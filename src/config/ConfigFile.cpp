#include "config/ConfigFile.h"

#include "config/ConfigLayout.h"
#include "config/ConfigTables.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace tarvex {

bool ReadConfigurationText(App& app, std::string contents) {
    ConfigReader reader(std::move(contents));
    std::string header;
    if (!reader.NextLine(header))
        return false;
    const ConfigVersion* version = VersionOfHeader(header);
    if (version == nullptr)
        return false;
    WalkConfiguration(reader, app, *version);
    return !reader.Failed();
}

std::string ConfigurationText(App& app) {
    ConfigWriter writer;
    const ConfigVersion& version = CurrentConfigVersion();
    writer.Label(version.header);
    WalkConfiguration(writer, app, version);
    return writer.Contents();
}

bool SaveConfiguration(App& app) {
    std::string programFolder = platform::ProgramFolder();
    platform::SetCurrentDirectory(programFolder);
    std::error_code error =
        platform::WriteFileAtomic(app.settings.ConfigFile, ConfigurationText(app));
    platform::SetCurrentDirectory(programFolder);
    if (error) {
        ShowMessage(app, app.Text(42));
        return false;
    }
    return true;
}

} // namespace tarvex

/*
 * Loads and saves the whole configuration file. LoadConfiguration sets the defaults it needs and
 * reads the file through a ConfigReader walking the shared layout. It then derives the window
 * size, the path labels and the language from what was read. SaveConfiguration builds the text
 * with a ConfigWriter and writes it atomically. Both switch to the program folder around the file
 * operation, so a relative ConfigFile name resolves there.
 */
#include "config/ConfigFile.h"

#include "commands/ButtonBankLogic.h"
#include "config/AppLanguage.h"
#include "config/ConfigLayout.h"
#include "config/ConfigTables.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

void ApplyGeometry(App& app) {
    // Height and Width come from the texts that RealText kept. For example, " 5000" gives 5000.
    app.window.Height = LeadingNumber(app.window.HeightText);
    app.window.Width = LeadingNumber(app.window.WidthText);
    app.ui.Changed(ViewPart::Geometry, -1);
    SetSliderMain(app);
}

} // namespace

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

void LoadConfiguration(App& app) {
    std::string programFolder = platform::ProgramFolder();
    platform::SetCurrentDirectory(programFolder);
    // These texts apply when the file is missing or ends before the height and width lines.
    app.window.HeightText = " 5000";
    app.window.WidthText = " 5000";
    ForgetFileTypeLookups(app);
    ReadDrives(app);
    std::optional<std::string> contents = platform::ReadWholeFile(app.settings.ConfigFile);
    // A missing file, an unknown header or a short file shows text 41. Loading goes on with
    // whatever values were read.
    if (!contents || !ReadConfigurationText(app, std::move(*contents)))
        ShowMessage(app, app.Text(41));
    ApplyGeometry(app);
    SplitUserPathLabels(app);
    // The program folder is current again before the language file is loaded, so a relative
    // LanguageFile is looked up there.
    platform::SetCurrentDirectory(programFolder);
    LoadLanguage(app, app.settings.LanguageFile);
    app.settings.LoadedLanguageFile = app.settings.LanguageFile;
}

std::string ConfigurationText(App& app) {
    ConfigWriter writer;
    const ConfigVersion& version = CurrentConfigVersion();
    // The header is always the current version's, so a file read as version 1 or 2 is saved as
    // version 3.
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

// The shipped default configuration, as tables. tarvex-make-config writes it in the
// configuration file format at build time; tests load the result.
#include "ShippedConfiguration.h"

#include <array>

namespace tarvex {

namespace {

// Button groups, one row each, told apart by a light background; captions are black.
constexpr Rgb kFiles = RGB(200, 222, 246);
constexpr Rgb kSelection = RGB(212, 236, 206);
constexpr Rgb kNavigation = RGB(246, 236, 200);
constexpr Rgb kSpare = RGB(192, 192, 192);
constexpr Rgb kCaption = RGB(0, 0, 0);

struct ShippedButton {
    const char* caption;
    int command; // number of the internal command
    const char* shortcut;
    Rgb back;
};

// The bank: three rows of eight, files / selection / navigation.
constexpr std::array<ShippedButton, 24> kButtons = {{
    {"View  F3", 11, "F3", kFiles},
    {"Edit  F4", 12, "F4", kFiles},
    {"Copy  F5", 6, "F5", kFiles},
    {"Move  F6", 7, "F6", kFiles},
    {"MkDir  F7", 3, "F7", kFiles},
    {"Delete  F8", 8, "F8", kFiles},
    {"Rename  Shift+F6", 5, "SHIFT F6", kFiles},
    {"Go to...", 55, "", kFiles},

    {"All  Ctrl+A", 68, "CTRL A", kSelection},
    {"None", 69, "", kSelection},
    {"Invert", 70, "", kSelection},
    {"Pattern...", 1, "", kSelection},
    {"Reselect", 44, "", kSelection},
    {"Filter...", 46, "", kSelection},
    {"Sort...", 47, "", kSelection},
    {"Same here >", 60, "", kSelection},

    {"Parent  Backspace", 22, "BackSpace", kNavigation},
    {"Root", 23, "", kNavigation},
    {"Re-read  Ctrl+R", 21, "CTRL R", kNavigation},
    {"Back", 24, "", kNavigation},
    {"Forward", 25, "", kNavigation},
    {"Buffers", 57, "", kNavigation},
    {"Drives", 18, "", kNavigation},
    {"Tree", 74, "", kNavigation},
}};
constexpr int kButtonRows = 3;
constexpr int kButtonColumns = 8;

struct ShippedType {
    const char* text; // pattern ":" description
    const char* action;
    int16_t useShell;
    Rgb fore;
};

constexpr const char* kOpen = "xdg-open"; // the user's own program for the file
constexpr Rgb kTextColour = RGB(128, 0, 0);
constexpr Rgb kArchiveColour = RGB(128, 0, 128);
constexpr Rgb kImageColour = RGB(0, 0, 160);
constexpr Rgb kProgramColour = RGB(0, 128, 0);

constexpr std::array<ShippedType, 24> kFileTypes = {{
    {".TXT: Textfiles", kOpen, 1, kTextColour},
    {".MD: Markdown texts", kOpen, 1, kTextColour},
    {".LOG: Log files", kOpen, 1, kTextColour},
    {".INI: Settings", kOpen, 1, kTextColour},
    {".CONF: Settings", kOpen, 1, kTextColour},
    {".CFG: Configurations", kOpen, 1, kTextColour},
    {".CSV: Tables", kOpen, 1, kTextColour},
    {".JSON: Data", kOpen, 1, kTextColour},
    {".XML: Data", kOpen, 1, kTextColour},
    {".ZIP: ZIP archives", "<Direct Archive>", 0, kArchiveColour},
    {".JAR: JAR archives", "<Direct Archive>", 0, kArchiveColour},
    {".RAR: RAR archives", "<Direct Archive>", 0, kArchiveColour},
    {".LZH: LHA archives", "<Direct Archive>", 0, kArchiveColour},
    {".LHA: LHA archives", "<Direct Archive>", 0, kArchiveColour},
    {".ARJ: ARJ archives", "<Direct Archive>", 0, kArchiveColour},
    {".CAB: Cabinet files", "<Direct Archive>", 0, kArchiveColour},
    {".D64: C64 disk images", "<Direct Archive>", 0, kArchiveColour},
    {".ISO: CD images", "<ISO9660 Image>", 0, kImageColour},
    {".FCD: FCD images", "<FCD1.0 Image>", 0, kImageColour},
    {".BAT: Batchfiles", "<Executable>", 0, kProgramColour},
    {".SH: Shell scripts", "<Executable>", 0, kProgramColour},
    {".PDF: Documents", kOpen, 1, RGB(0, 0, 0)},
    {".PNG: Pictures", kOpen, 1, RGB(0, 96, 128)},
    {".JPG: Pictures", kOpen, 1, RGB(0, 96, 128)},
}};

ButtonDef MakeButton(const ShippedButton& shipped) {
    ButtonDef button;
    button.Name = shipped.caption;
    button.CommandCode = shipped.command;
    button.Shortcut = shipped.shortcut;
    button.ForeColor = kCaption;
    button.BackColor = shipped.back;
    button.FontSize = 9;
    button.FontName = "Sans Serif";
    return button;
}

void ShipButtons(App& app) {
    ButtonBank& bank = app.buttons;
    bank.ButtonRows = kButtonRows;
    bank.ButtonColumns = kButtonColumns;
    bank.ButtonCount = kButtonRows * kButtonColumns;
    bank.ButtonGapH = 4;
    bank.ButtonGapV = 3;
    bank.ShortcutsEnabled = 1;
    ResizeButtonTable(bank);
    // Every slot of both sets is readable, the unused ones too: grey with black text.
    for (auto& set : bank.Sets) {
        for (ButtonDef& button : set) {
            button = ButtonDef();
            button.ForeColor = kCaption;
            button.BackColor = kSpare;
        }
    }
    // Slot 0 stands before the bank; the bank shows slots 1 onwards.
    for (size_t i = 0; i < kButtons.size(); ++i)
        bank.Sets[0][i + 1] = MakeButton(kButtons[i]);
}

void ShipFileTypes(App& app) {
    app.fileTypes.Types.clear();
    for (const ShippedType& shipped : kFileTypes) {
        FileTypeDef type;
        type.Text = shipped.text;
        type.Key = type.Text.substr(0, type.Text.find(':'));
        type.Actions[0] = shipped.action;
        type.UseShell[0] = shipped.useShell;
        type.BackColor = -1;
        type.ForeColor = shipped.fore;
        app.fileTypes.Types.push_back(type);
    }
}

void ShipColours(App& app) {
    auto& colours = app.settings.EntryColors;
    colours[1] = RGB(0, 0, 0);       // selected file text
    colours[2] = RGB(0, 64, 160);    // directory text
    colours[3] = RGB(0, 0, 0);       // selected directory text
    colours[4] = RGB(250, 250, 250); // file background
    colours[5] = RGB(255, 214, 102); // selected file background: amber, never the cursor's blue
    colours[6] = RGB(250, 250, 250); // directory background
    colours[7] = RGB(255, 214, 102); // selected directory background
    colours[8] = RGB(214, 214, 220); // path field of the inactive side
    colours[9] = RGB(255, 255, 255); // path field of the active side
    app.settings.WindowBackColor = RGB(226, 226, 230);
}

void ShipSettings(App& app) {
    Settings& settings = app.settings;
    settings.StartupDirs = {"~", "~"};
    settings.ProgramPaths[AsciiEditor] = kOpen;
    settings.ProgramPaths[AsciiViewer] = kOpen;
    settings.ListerFontName = "Monospace";
    settings.ListerFontSize = 10;
    settings.RowHeight = 18;
    settings.NameWidth = 30;
    settings.SizeUnit = 1;
    // 1200 x 720 pixels at 15 twips each: room on a 1280 x 800 screen.
    app.window.HeightText = " 10800";
    app.window.WidthText = " 18000";
    app.window.Height = 10800;
    app.window.Width = 18000;
    app.options[Opt::KEYLINETOCLICK] = 1;
    // Backspace goes to its shortcut (the parent folder) instead of the type-ahead.
    app.options[Opt::FOLLOWKEYPRESS] = 0;
    app.options[Opt::AUTOSENSENAMELENGTH] = 1;
}

} // namespace

void ApplyShippedConfiguration(App& app) {
    ShipSettings(app);
    ShipColours(app);
    ShipButtons(app);
    ShipFileTypes(app);
}

} // namespace tarvex

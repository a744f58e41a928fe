/*
 * Builds the table a program starts with: one type for .TXT and one for .BAT names, each with its
 * own colours.
 */
#include "core/FileTypes.h"

namespace tarvex {

FileTypeTable DefaultFileTypes() {
    FileTypeTable table;
    // Key repeats the text of Text before its first ':'; only gesture 0 gets an action, the other
    // four Actions stay empty with UseShell zero.
    FileTypeDef text;
    text.Key = ".TXT";
    text.Text = ".TXT: Textfiles";
    text.Actions[0] = "c:\\windows\\notepad.exe";
    text.BackColor = RGB(220, 220, 220);
    text.ForeColor = RGB(128, 0, 0);
    table.Types.push_back(text);

    FileTypeDef batch;
    batch.Key = ".BAT";
    batch.Text = ".BAT: Batchfiles";
    batch.Actions[0] = "<Executable>";
    batch.BackColor = RGB(220, 220, 220);
    batch.ForeColor = RGB(0, 128, 0);
    table.Types.push_back(batch);
    table.Types.reserve(11);
    return table;
}

} // namespace tarvex

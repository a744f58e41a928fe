#include "core/App.h"

namespace tarvex {

App::App(Ui& ui, Clock& clock) : ui(ui), clock(clock) {
    SetDefaultTexts(texts);
    fileTypes = DefaultFileTypes();
    ResizeButtonTable(buttons);
    for (Side& side : Sides)
        side.Entries.assign(1, DirEntry{});
}

} // namespace tarvex

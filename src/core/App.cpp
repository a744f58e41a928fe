#include "core/App.h"

namespace tarvex {

App::App(Ui& ui, Clock& clock) : ui(ui), clock(clock) {
    SetDefaultTexts(texts);
    fileTypes = DefaultFileTypes();
}

} // namespace tarvex

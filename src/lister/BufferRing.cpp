#include "lister/BufferRing.h"

#include <algorithm>
#include <string>

#include "core/FixedTexts.h"
#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/Filter.h"

namespace tarvex {

namespace {

int SlotCount(const App& app) {
    return app.settings.BufferCount + 1;
}

int Wrap(const App& app, int pointer) {
    int slots = SlotCount(app);
    return ((pointer % slots) + slots) % slots;
}

void ShowPathField(App& app, Side& side) {
    side.PathText = side.CurrentPath;
    side.PathMode = PathFieldMode::Browse;
    app.ui.Changed(ViewPart::PathField, app.ActiveSide);
}

} // namespace

void CreateBufferRings(App& app) {
    for (Side& side : app.Sides) {
        side.Buffers.assign(static_cast<size_t>(SlotCount(app)), DirBuffer{});
        side.BufferPointer = 0;
    }
}

void StoreListing(App& app) {
    Side& side = app.Active();
    if (side.InArchiveFlag || app.options.On(Opt::DISABLEDIRECTORYBUFFERING))
        return;
    if (side.Buffers.size() != static_cast<size_t>(SlotCount(app)))
        side.Buffers.resize(static_cast<size_t>(SlotCount(app)));
    int p = Wrap(app, side.BufferPointer);
    side.Buffers[static_cast<size_t>(p)] = static_cast<const Listing&>(side);
    side.BufferPointer = Wrap(app, p + 1);
}

bool ShowBuffer(App& app, int slot) {
    Side& side = app.Active();
    if (app.options.On(Opt::DISABLEDIRECTORYBUFFERING) || slot < 0 ||
        slot >= static_cast<int>(side.Buffers.size())) {
        side.LastShowBufferRefused = true;
        return false;
    }
    const DirBuffer& buffer = side.Buffers[static_cast<size_t>(slot)];
    if (!buffer.CurrentPath.empty() && !DirectoryExists(app, buffer.CurrentPath)) {
        side.LastShowBufferRefused = true;
        return false;
    }
    side.LastShowBufferRefused = false;
    side.InArchiveFlag = false;
    EndFilteredState(side);
    static_cast<Listing&>(side) = buffer;
    if (side.Entries.empty()) {
        side.Entries.assign(1, DirEntry{});
        side.IsEmpty = true;
        side.LastIndex = 0;
    }
    side.VerticalScroll.Max = std::max(0, side.LastIndex - side.VisibleRows + 1);
    side.VerticalScroll.Value = std::min(side.TopIndex, side.VerticalScroll.Max);
    side.CursorFrame = app.options.On(Opt::KEYLINETOCLICK) && !side.IsEmpty;
    side.StatusStale = true;
    ShowPathField(app, side);
    return true;
}

void NextBuffer(App& app, int sideIndex) {
    ActivateSide(app, sideIndex);
    Side& side = app.Active();
    if (!side.InArchiveFlag) {
        StoreListing(app);
        ShowBuffer(app, side.BufferPointer);
    } else {
        side.BufferPointer = Wrap(app, side.BufferPointer + 1);
        side.InArchiveFlag = false;
        ShowBuffer(app, side.BufferPointer);
    }
    RedisplayActive(app);
}

void PreviousBuffer(App& app, int sideIndex) {
    ActivateSide(app, sideIndex);
    Side& side = app.Active();
    if (!side.InArchiveFlag) {
        StoreListing(app);
        side.BufferPointer = Wrap(app, side.BufferPointer - 2);
    } else {
        side.BufferPointer = Wrap(app, side.BufferPointer - 1);
        side.InArchiveFlag = false;
    }
    ShowBuffer(app, side.BufferPointer);
    RedisplayActive(app);
}

void ShowDirectory(App& app) {
    Side& side = app.Active();
    int start = Wrap(app, side.BufferPointer - 1);
    side.BufferPointer = start;
    std::string path = side.CurrentPath;
    int slot = start;
    for (int k = 0; k < SlotCount(app); ++k, slot = Wrap(app, slot - 1)) {
        if (slot >= static_cast<int>(side.Buffers.size()))
            continue;
        const std::string& stored = side.Buffers[static_cast<size_t>(slot)].CurrentPath;
        if (stored.empty() || !EqualsNoCase(stored, path))
            continue;
        if (ShowBuffer(app, slot)) {
            RedisplayActive(app);
            return;
        }
    }
    ReadDirectory(app, path);
}

void ClearBuffers(App& app) {
    for (Side& side : app.Sides) {
        for (DirBuffer& buffer : side.Buffers)
            buffer = DirBuffer{};
    }
}

void ShowBuffers(App& app) {
    Side& side = app.Active();
    std::string indent = app.ActiveSide == 1
                             ? std::string(static_cast<size_t>(app.Sides[0].VisibleChars + 10), ' ')
                             : std::string();
    std::vector<std::string>& list = app.window.OutputList;
    list.clear();
    list.push_back(indent + app.Text(83));
    list.push_back(indent + " ");
    for (const DirBuffer& buffer : side.Buffers) {
        std::string line = buffer.CurrentPath.empty() ? app.Text(84) : buffer.CurrentPath;
        if (buffer.TreeMode)
            line += fixed::kTreeMark;
        list.push_back(indent + line);
    }
    app.window.OutputVisible = true;
    app.window.OutputShowsBuffers = true;
    app.window.OutputSide = app.ActiveSide;
    app.ui.Changed(ViewPart::OutputList, -1);
}

void BufferListClicked(App& app, int line) {
    app.window.OutputVisible = false;
    app.window.OutputShowsBuffers = false;
    app.ui.Changed(ViewPart::OutputList, -1);
    if (line < 2 || line > app.settings.BufferCount + 2)
        return;
    ActivateSide(app, app.window.OutputSide);
    app.Active().BufferPointer = line - 2;
    if (ShowBuffer(app, line - 2))
        RedisplayActive(app);
}

void OutputListClicked(App& app, int line) {
    app.nav.LastOpenTime = app.clock.SecondsSinceMidnight();
    if (app.window.OutputShowsBuffers)
        BufferListClicked(app, line);
}

void ChangeBufferCount(App& app, int typed) {
    int count = std::clamp(typed, 1, 100);
    if (count == app.settings.BufferCount)
        return;
    MessageAnswer answer = app.ui.MessageBox(app.Text(487), app.settings.ProgramTitle,
                                             MessageButtons::OkCancel, MessageIcon::Exclamation);
    if (answer != MessageAnswer::Ok)
        return;
    app.settings.BufferCount = count;
    CreateBufferRings(app);
}

} // namespace tarvex

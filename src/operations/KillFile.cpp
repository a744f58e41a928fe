#include "operations/KillFile.h"

#include "platform/Files.h"

namespace tarvex {

int KillFile(App& app, std::string_view path) {
    app.operation.RetryFile = false;
    if (!platform::PathExists(path) || platform::IsDirectory(path))
        return KillNoFile;
    return platform::DeleteFile(path) ? KillKept : KillDeleted;
}

} // namespace tarvex

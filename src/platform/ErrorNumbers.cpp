/*
 * Maps host errno values to the program's error numbers, and numbers to their descriptions. Each
 * mapping goes through a constant table searched linearly, where the first match wins. Several
 * errno values share one number, so the mapping cannot be reversed.
 */
#include "platform/ErrorNumbers.h"

#include <cerrno>

namespace platform {

namespace {

struct HostError {
    int errnoValue;
    int number;
};

// Read-only places and refused permissions are both the access error the operations
// offer to retry; a full disk includes a full quota and a file over the size limit.
constexpr HostError kHostErrors[] = {
    {ENOENT, ErrorNumber::FileNotFound},
    {ENOTDIR, ErrorNumber::PathNotFound},
    {EACCES, ErrorNumber::PathFileAccessError},
    {EPERM, ErrorNumber::PathFileAccessError},
    {EROFS, ErrorNumber::PathFileAccessError},
    {EISDIR, ErrorNumber::PathFileAccessError},
    {ENOTEMPTY, ErrorNumber::PathFileAccessError},
    {ENOSPC, ErrorNumber::DiskFull},
    {EDQUOT, ErrorNumber::DiskFull},
    {EFBIG, ErrorNumber::DiskFull},
    {EIO, ErrorNumber::DeviceIoError},
    {ENXIO, ErrorNumber::DiskNotReady},
    {ENODEV, ErrorNumber::DiskNotReady},
    {ENOMEDIUM, ErrorNumber::DiskNotReady},
    {EEXIST, ErrorNumber::FileAlreadyExists},
    {ENAMETOOLONG, ErrorNumber::BadFileName},
    {ELOOP, ErrorNumber::BadFileName},
    {EINVAL, ErrorNumber::InvalidCall},
    {EBUSY, ErrorNumber::PermissionDenied},
    {ETXTBSY, ErrorNumber::PermissionDenied},
    {EMFILE, ErrorNumber::TooManyFiles},
    {ENFILE, ErrorNumber::TooManyFiles},
    {EHOSTDOWN, ErrorNumber::DeviceUnavailable},
    {ENOTCONN, ErrorNumber::DeviceUnavailable},
    {ESTALE, ErrorNumber::DeviceUnavailable},
};

struct Description {
    int number;
    const char* text;
};

// Every number an errno row can produce has a row here, so a mapped host error always gets its own
// text.
constexpr Description kDescriptions[] = {
    {ErrorNumber::InvalidCall, "Invalid procedure call or argument"},
    {ErrorNumber::InternalError, "Internal error"},
    {ErrorNumber::BadFileName, "Bad file name or number"},
    {ErrorNumber::FileNotFound, "File not found"},
    {ErrorNumber::FileAlreadyOpen, "File already open"},
    {ErrorNumber::DeviceIoError, "Device I/O error"},
    {ErrorNumber::FileAlreadyExists, "File already exists"},
    {ErrorNumber::DiskFull, "Disk full"},
    {ErrorNumber::TooManyFiles, "Too many files"},
    {ErrorNumber::DeviceUnavailable, "Device unavailable"},
    {ErrorNumber::PermissionDenied, "Permission denied"},
    {ErrorNumber::DiskNotReady, "Disk not ready"},
    {ErrorNumber::PathFileAccessError, "Path/File access error"},
    {ErrorNumber::PathNotFound, "Path not found"},
};

} // namespace

// An empty error_code gives 0. Otherwise error.value() is matched as an errno, so ENOENT gives 53,
// and ENOSPC, EDQUOT or EFBIG all give 61.
int ErrorNumberOf(std::error_code error) {
    if (!error)
        return 0;
    for (const HostError& entry : kHostErrors) {
        if (entry.errnoValue == error.value())
            return entry.number;
    }
    // Any errno outside the table, ENOMEM for one, reports 51.
    return ErrorNumber::InternalError;
}

// The lookup goes by number alone, so ErrorDescription(ErrorNumberOf(e)) turns ENOENT into "File
// not found" and an unlisted errno into "Internal error".
std::string ErrorDescription(int number) {
    for (const Description& entry : kDescriptions) {
        if (entry.number == number)
            return entry.text;
    }
    // This text is returned for any number with no row, 0 included.
    return "Application-defined or object-defined error";
}

} // namespace platform

#pragma once
// The main window's routines for delete (plain and secure), attributes, date and time,
// and the byte count.
#include <optional>
#include <string>

#include "core/App.h"

namespace tarvex {

// `operationName`: "Delete", "SecureDeleteI" or "SecureDeleteII".
void DeleteCommand(App& app, const std::string& operationName);
void AttributesCommand(App& app);
void TouchCommand(App& app);
void ByteCountCommand(App& app);

// A date and time typed by the person ("2026-12-12 10:30:00", "12.12.2026 10:30",
// "12/31/2026 10:30:00"; the time may be left out), as local days since 1899-12-30.
std::optional<double> ParseDateTime(const std::string& text);

} // namespace tarvex

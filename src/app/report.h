// What the program tells a script or a terminal.
#pragma once

#include "core/outcome.h"

#include <optional>

// To standard error. The text may quote a server or an image, so its control characters are left out.
void printerror(QString text);

// Prints the status line and, for a failure, its text. The exit status goes with the line, unless one is
// given.
[[noreturn]] void reportandquit(const outcome &end, std::optional<int> status = {});

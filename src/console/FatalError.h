#pragma once

#include <string>

// Writes the message to the error stream, waits for a key on the console and
// ends the process with exit code 1.
[[noreturn]] void fatalError(const std::string& message);

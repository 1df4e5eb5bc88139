// Whole text files in and out: read a file into one string, write one string as a file. Errors
// come back as a Status naming the file and the system's reason.
#pragma once

#include "base/Status.h"

#include <string>
#include <string_view>

namespace tessaro {

/// Reads the whole file as bytes (no conversion of line ends or encodings).
Status readTextFile(const std::string& path, std::string& text);
/// Creates or replaces the file with exactly the given bytes.
Status writeTextFile(const std::string& path, std::string_view text);
/// Replaces the file in one step: the bytes go to a temporary file in the same folder, which is
/// flushed to disk and renamed over the file. A failure leaves the old file untouched.
Status replaceFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tessaro

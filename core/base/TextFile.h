// Whole text files in and out: read a file into one string, write one string as a file. Errors
// come back as a Status naming the file and the system's reason.
//
// Every file the program writes is replaced in one step: the bytes go to a temporary file of a
// unique name beside the target, are flushed to disk and renamed over it. A failed write leaves
// the old file byte for byte and removes its temporary file. A symbolic link is written through
// to its target; a device or pipe (say /dev/stdout) is written to directly.
#pragma once

#include "base/Status.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tessaro {

/// Reads the whole file as bytes (no conversion of line ends or encodings). Anything that is
/// not a regular file (a pipe, a device, a folder) is refused rather than read.
Status readTextFile(const std::string& path, std::string& text);
/// Reads at most maxBytes; a longer file is refused with a message naming the limit.
Status readTextFile(const std::string& path, std::string& text, size_t maxBytes);
/// Decodes the bytes of a text file to UTF-8: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark
/// selects that encoding (the mark itself is dropped); without a mark the bytes are
/// Windows-1252. Broken sequences become U+FFFD.
std::string decodeText(std::string_view bytes);
/// Encodes UTF-8 text for a file other programs open (the printout, the back-test report):
/// Windows-1252 when every character has a byte there, as older readers expect, else UTF-8
/// with a byte-order mark, so no letter is lost. decodeText reads both back.
std::string encodeText(std::string_view utf8);

/// Creates or replaces the file with exactly the given bytes, atomically (see above).
Status writeTextFile(const std::string& path, std::string_view text);

/// Steps of an atomic replacement, named so tests can inject a failure at each of them.
enum class ReplaceStep { OpenTemp, Write, Flush, Rename };
/// Test hook: returning true makes the replacement fail at that step.
using ReplaceFault = std::function<bool(ReplaceStep)>;

/// The atomic replacement behind writeTextFile. The temporary file is named tempPrefix (by
/// default the target's path plus "~"), the writer's process id, "." and six unique characters,
/// e.g. "ZahlenGR.dat~4242.a1B2c3", so one whose writer is gone can be told from a live one.
Status replaceFile(const std::string& path, std::string_view bytes,
                   const std::string& tempPrefix = {}, const ReplaceFault& fault = {});

/// The file a write to path really changes: the target of a symbolic link (followed to its
/// end), else path itself.
std::string resolveWriteTarget(const std::string& path);

/// Removes the temporary files killed writers left in the folder: the regular files named like
/// replaceFile's temporaries whose process is gone, and older names without a process id ("~"
/// and six characters after a name starting with one of olderStems). Call only while holding
/// the data folder's lock. Returns how many it removed.
int removeStaleTemporaries(const std::string& folder, std::span<const std::string> olderStems = {});

} // namespace tessaro

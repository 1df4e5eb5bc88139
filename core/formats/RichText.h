// A minimal rich-text (RTF) writer for the reports: plain lines, one paragraph each, in one
// font. Characters of Windows-1252 are written as \'xx escapes, all others as \uN.
#pragma once

#include <string>
#include <vector>

namespace tessaro {

/// The RTF document (7-bit ASCII) of UTF-8 lines, one paragraph per line.
std::string richTextDocument(const std::vector<std::string>& lines);

} // namespace tessaro

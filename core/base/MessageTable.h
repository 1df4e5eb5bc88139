// The indexed table of run-time texts ("message N"). It starts with the German defaults and can
// be replaced whole by a language's message file. Lines are kept exactly, trailing blanks too.
#pragma once

#include <string>
#include <vector>

namespace tessaro {

class MessageTable {
public:
    MessageTable();

    /// Message N; an index at or past the end (or negative) yields the empty text.
    const std::string& get(int index) const;
    const std::string& operator[](int index) const { return get(index); }
    /// Replaces every line; a shorter table leaves the higher indices empty.
    void replace(std::vector<std::string> lines) { m_lines = std::move(lines); }
    size_t size() const { return m_lines.size(); }

    static const std::vector<std::string>& germanDefaults();

private:
    std::vector<std::string> m_lines;
};

} // namespace tessaro

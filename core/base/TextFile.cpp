#include "base/TextFile.h"

#include "base/Cp1252.h"
#include "base/FileDescriptor.h"
#include "base/OwnText.h"
#include "base/SystemError.h"
#include "base/Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

/// A file name as a message shows it: control characters quoted, very long names cut.
std::string shownPath(const std::string& path) {
    return quoteInput(path, kQuotedPathChars);
}

Status fileError(const std::string& what, const std::string& path) {
    // errno first: quoting the name must not change it.
    const std::string reason = systemErrorText(errno);
    return Status::Error(what + " \"" + shownPath(path) + "\": " + reason);
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + "/";
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Makes a rename in the folder durable. Best effort: the new file is already complete and in
// place, and some file systems refuse fsync on a folder.
void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

/// Writes into an existing device or pipe as it is: renaming over it would replace the device.
Status writeInPlace(const std::string& path, std::string_view bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return fileError(ownText("Die Datei kann nicht geöffnet werden"), path);
    }
    if (!writeAll(fd.get(), bytes.data(), bytes.size())) {
        return fileError(ownText("Die Datei kann nicht geschrieben werden"), path);
    }
    return Status::Ok();
}

} // namespace

Status readTextFile(const std::string& path, std::string& text) {
    return readTextFile(path, text, SIZE_MAX);
}

Status readTextFile(const std::string& path, std::string& text, size_t maxBytes) {
    text.clear();
    // O_NONBLOCK: opening a pipe must not hang before the check below refuses it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        return fileError(ownText("Die Datei kann nicht geöffnet werden"), path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return fileError(ownText("Die Datei kann nicht gelesen werden"), path);
    }
    if (!S_ISREG(st.st_mode)) {
        return Status::Error(ownText("\"%1\" ist keine gewöhnliche Datei", {shownPath(path)}));
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        return Status::Error(ownText("Die Datei \"%1\" ist zu groß (mehr als %2 Bytes)",
                                     {shownPath(path), std::to_string(maxBytes)}));
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            text.clear();
            return fileError(ownText("Die Datei kann nicht gelesen werden"), path);
        }
        if (n == 0) {
            break;
        }
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            text.clear();
            return Status::Error(ownText("Die Datei \"%1\" ist zu groß (mehr als %2 Bytes)",
                                         {shownPath(path), std::to_string(maxBytes)}));
        }
        text.append(buf, static_cast<size_t>(n));
    }
    return Status::Ok();
}

Status writeTextFile(const std::string& path, std::string_view text) {
    return replaceFile(path, text);
}

std::string resolveWriteTarget(const std::string& path) {
    std::string target = path;
    // A bounded walk: a loop of links ends with the last name tried, which then fails to open.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return target;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) {
            return target;
        }
        link.resize(static_cast<size_t>(n));
        target = link.front() == '/' ? link : folderOf(target) + link;
    }
    return target;
}

Status replaceFile(const std::string& path, std::string_view bytes, const std::string& tempPrefix,
                   const ReplaceFault& fault) {
    const std::string target = resolveWriteTarget(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) {
        return Status::Error(ownText("\"%1\" ist ein Ordner, keine Datei", {shownPath(path)}));
    }
    if (existed && !S_ISREG(old.st_mode)) {
        return writeInPlace(target, bytes);
    }
    // An injected fault behaves like a failing system call, errno included.
    auto fails = [&fault](ReplaceStep step) {
        if (fault && fault(step)) {
            errno = EIO;
            return true;
        }
        return false;
    };
    // The temporary file lies in the target's folder, so the rename cannot cross file systems.
    // Behind a link the prefix's folder may be another file system: use the target's folder.
    std::string temp = tempPrefix.empty() || target != path ? target + "~" : tempPrefix;
    // The writer's process id in the name tells a live temporary from one a killed writer left.
    temp += std::to_string(::getpid()) + ".XXXXXX";
    Fd fd(fails(ReplaceStep::OpenTemp) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return fileError(ownText("Die temporäre Datei kann nicht angelegt werden"), temp);
    }
    // Until the rename the target is untouched; a failure only has to remove the temporary.
    auto failWith = [&temp](const std::string& what, const std::string& name) {
        Status s = fileError(what, name);
        ::unlink(temp.c_str());
        return s;
    };
    // mkstemp makes the file private; the new file gets the old one's mode, or the usual one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~mask);
    if (::fchmod(fd.get(), mode) != 0) {
        return failWith(ownText("Die temporäre Datei kann nicht vorbereitet werden"), temp);
    }
    if (fails(ReplaceStep::Write) || !writeAll(fd.get(), bytes.data(), bytes.size())) {
        return failWith(ownText("Die Datei kann nicht geschrieben werden"), path);
    }
    if (fails(ReplaceStep::Flush) || ::fsync(fd.get()) != 0) {
        return failWith(ownText("Die Datei kann nicht gesichert werden"), path);
    }
    if (::close(fd.release()) != 0) {
        return failWith(ownText("Die Datei kann nicht geschrieben werden"), path);
    }
    // rename() replaces the target in one step: readers see the old or the new file.
    if (fails(ReplaceStep::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) {
        return failWith(ownText("Die Datei kann nicht ersetzt werden"), path);
    }
    syncFolderOf(target);
    return Status::Ok();
}

namespace {

bool isTempChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// The file name's end after its last '~' is six characters of mkstemp and, before them, the
/// writer's process id and a '.'. The id is 0 for an older name without one.
std::optional<long> temporaryWriter(std::string_view name) {
    const size_t tilde = name.rfind('~');
    if (tilde == std::string_view::npos || tilde == 0) {
        return std::nullopt;
    }
    const std::string_view tail = name.substr(tilde + 1);
    if (tail.size() < 6 || !std::all_of(tail.end() - 6, tail.end(), isTempChar)) {
        return std::nullopt;
    }
    if (tail.size() == 6) {
        return 0;
    }
    const std::string_view pid = tail.substr(0, tail.size() - 7);
    if (tail[tail.size() - 7] != '.' || pid.empty() || pid.size() > 9 ||
        !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stol(std::string(pid));
}

bool processIsGone(long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

int removeStaleTemporaries(const std::string& folder, std::span<const std::string> olderStems) {
    const std::string dirName = folder.empty() ? "." : folder;
    DIR* dir = ::opendir(dirName.c_str());
    if (dir == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        const auto writer = temporaryWriter(name);
        if (!writer) {
            continue;
        }
        // A name without a process id comes from an older version of the program; only the
        // data files' own temporaries are taken for such.
        const std::string_view before = std::string_view(name).substr(0, name.rfind('~'));
        const bool stale =
            *writer == 0
                ? std::any_of(olderStems.begin(), olderStems.end(),
                              [before](const std::string& s) { return before.starts_with(s); })
                : processIsGone(*writer);
        const std::string full = withSlash(dirName) + name;
        struct stat st {};
        if (stale && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::unlink(full.c_str()) == 0) {
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

std::string encodeText(std::string_view utf8) {
    bool fits = true;
    forEachCodePoint(utf8, [&fits](char32_t c) { fits = fits && cp1252Byte(c).has_value(); });
    if (fits) {
        return toCp1252(utf8);
    }
    std::string out = "\xEF\xBB\xBF";
    out.reserve(3 + utf8.size());
    forEachCodePoint(utf8, [&out](char32_t c) { appendUtf8(out, c); });
    return out;
}

std::string decodeText(std::string_view bytes) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&bytes](size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
    };
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        std::string out;
        forEachCodePoint(bytes.substr(3), [&out](char32_t c) { appendUtf8(out, c); });
        return out;
    }
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF")) {
        return fromCp1252(bytes);
    }
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t i) -> char32_t {
        return littleEndian ? byte(i) | (byte(i + 1) << 8) : (byte(i) << 8) | byte(i + 1);
    };
    size_t i = 2;
    while (i + 1 < bytes.size()) {
        const char32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < bytes.size()) {
            const char32_t low = unit(i);
            if (low >= 0xDC00 && low < 0xE000) {
                i += 2;
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        appendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
    if (i < bytes.size()) {
        appendUtf8(out, kReplacement); // an odd last byte
    }
    return out;
}

} // namespace tessaro

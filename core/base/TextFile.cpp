#include "base/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

Status fileError(const char* what, const std::string& path) {
    return Status::Error(std::string(what) + " \"" + path + "\": " + std::strerror(errno));
}

} // namespace

Status readTextFile(const std::string& path, std::string& text) {
    text.clear();
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        return fileError("Die Datei kann nicht geöffnet werden", path);
    }
    char buf[65536];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
        text.append(buf, n);
    }
    if (std::ferror(f.get()) != 0) {
        return fileError("Die Datei kann nicht gelesen werden", path);
    }
    return Status::Ok();
}

Status writeTextFile(const std::string& path, std::string_view text) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        return fileError("Die Datei kann nicht angelegt werden", path);
    }
    if (std::fwrite(text.data(), 1, text.size(), f.get()) != text.size()) {
        return fileError("Die Datei kann nicht geschrieben werden", path);
    }
    // fclose flushes the buffer; a full disk shows up only here.
    if (std::fclose(f.release()) != 0) {
        return fileError("Die Datei kann nicht geschrieben werden", path);
    }
    return Status::Ok();
}

Status replaceFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return fileError("Die Datei kann nicht angelegt werden", temp);
    }
    bool ok = true;
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        if (ok) {
            data += n;
            left -= static_cast<size_t>(n);
        }
    }
    // mkstemp creates the file for its owner only; the replaced file is an ordinary one.
    ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Status error = fileError("Die Datei kann nicht geschrieben werden", path);
        (void)::unlink(temp.c_str());
        return error;
    }
    return Status::Ok();
}

} // namespace tessaro

#include "base/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
    // Written beside the target and renamed over it: a reader or a crash sees the old file or
    // the new one, never half of it.
    const std::string temp = path + ".tmp~";
    File f(std::fopen(temp.c_str(), "wb"));
    if (!f) {
        return fileError("Die Datei kann nicht angelegt werden", path);
    }
    if (std::fwrite(text.data(), 1, text.size(), f.get()) != text.size() ||
        std::fflush(f.get()) != 0) {
        const Status error = fileError("Die Datei kann nicht geschrieben werden", path);
        std::fclose(f.release());
        std::remove(temp.c_str());
        return error;
    }
    // fclose flushes the buffer; a full disk shows up only here.
    if (std::fclose(f.release()) != 0) {
        const Status error = fileError("Die Datei kann nicht geschrieben werden", path);
        std::remove(temp.c_str());
        return error;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const Status error = fileError("Die Datei kann nicht ersetzt werden", path);
        std::remove(temp.c_str());
        return error;
    }
    return Status::Ok();
}

} // namespace tessaro

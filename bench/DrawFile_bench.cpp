// Reading a whole draw file of a million records with DrawFile::readAll, against a plain read()
// of the same bytes into a ready buffer: the price of turning bytes into records.
#include "ManyDraws.h"
#include "history/DrawFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kRecords = tessaro::bench::kManyDraws;

/// A draw file of kRecords records in a temporary folder, removed at exit.
class BigDrawFile {
public:
    BigDrawFile() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "tessaro-bench-XXXXXX").string();
        m_dir = ::mkdtemp(tmpl.data());
        m_path = m_dir + "/ZahlenGR.dat";
        tessaro::DrawFile file(m_path);
        if (!file.createEmpty().ok() || !file.append(tessaro::bench::manyDraws()).ok()) {
            std::abort();
        }
    }
    ~BigDrawFile() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    BigDrawFile(const BigDrawFile&) = delete;
    BigDrawFile& operator=(const BigDrawFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_dir;
    std::string m_path;
};

const BigDrawFile& bigFile() {
    static const BigDrawFile file;
    return file;
}

void BM_ReadAll(benchmark::State& state) {
    const tessaro::DrawFile file(bigFile().path());
    std::vector<tessaro::DrawRecord> records;
    for (auto _ : state) {
        if (!file.readAll(records).ok() || records.size() != kRecords) {
            state.SkipWithError("readAll failed");
            break;
        }
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(kRecords * tessaro::kDrawRecordSize));
}
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond);

// The reference: open, one read() loop into a buffer allocated once, close.
void BM_PlainRead(benchmark::State& state) {
    const std::string& path = bigFile().path();
    const size_t size = kRecords * tessaro::kDrawRecordSize;
    std::vector<char> buffer(size);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, buffer.data() + got, size - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<size_t>(n);
        }
        ::close(fd);
        if (got != size) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

} // namespace

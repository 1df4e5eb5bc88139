// Runs the real tessaro-cli binary and captures its exit code, standard output and error.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessaro::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') {
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}

/// Runs tessaro-cli with the arguments; env is a list of NAME=VALUE put before the command
/// (TESSARO_TODAY=YYYY-MM-DD fixes "today").
inline CliResult runCli(const std::vector<std::string>& args,
                        const std::vector<std::string>& env = {}) {
    char errName[] = "/tmp/tessaro-cli-err-XXXXXX";
    const int errFd = ::mkstemp(errName);
    std::string cmd;
    for (const auto& e : env) {
        cmd += e + " ";
    }
    cmd += shellQuote(TESSARO_CLI_PATH);
    for (const auto& a : args) {
        // Appended in two steps: " " + string trips GCC 12's -Wrestrict at -O3.
        cmd += ' ';
        cmd += shellQuote(a);
    }
    cmd += " 2>" + shellQuote(errName);
    CliResult result;
    FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) {
        result.out.append(buf.data(), n);
    }
    const int status = ::pclose(p);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* e = std::fopen(errName, "r")) {
        while ((n = std::fread(buf.data(), 1, buf.size(), e)) > 0) {
            result.err.append(buf.data(), n);
        }
        std::fclose(e);
    }
    ::close(errFd);
    std::remove(errName);
    return result;
}

} // namespace tessaro::test

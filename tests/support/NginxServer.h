// Debian's nginx in the foreground on a free loopback port, serving the day files that
// tessaro-feed --export wrote (through the location block it wrote beside them). For the tests
// and benchmarks that compare the feed with a general web server.
#pragma once

#include "ChildProcess.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tessaro::test {

inline constexpr const char* kNginxPath = "/usr/sbin/nginx";

inline bool nginxInstalled() {
    return ::access(kNginxPath, X_OK) == 0;
}

class NginxServer {
public:
    /// Starts nginx with its files in workDir (an existing folder) serving feedDir.
    NginxServer(const std::string& workDir, const std::string& feedDir, int workerConnections = 16)
        : m_workDir(workDir) {
        port = freeLoopbackPort();
        std::ofstream(workDir + "/nginx.conf") << config(feedDir, workerConnections);
        m_process = std::make_unique<ChildProcess>(
            std::vector<std::string>{kNginxPath, "-p", workDir + "/", "-e", workDir + "/error.log",
                                     "-c", workDir + "/nginx.conf"});
        if (!waitForLoopbackPort(port, std::chrono::seconds(5))) {
            port = 0;
        }
    }

    int port = 0; ///< 0 when nginx did not come up
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }
    /// nginx's error log, to show why it did not come up.
    std::string errors() const {
        std::ifstream in(m_workDir + "/error.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string config(const std::string& feedDir, int workerConnections) const {
        const std::string& d = m_workDir;
        return "daemon off;\n"
               "master_process off;\n"
               "worker_processes 1;\n"
               "pid " +
               d +
               "/nginx.pid;\n"
               "error_log " +
               d +
               "/error.log warn;\n"
               "events { worker_connections " +
               std::to_string(workerConnections) +
               "; }\n"
               "http {\n"
               "    access_log off;\n"
               "    client_body_temp_path " +
               d +
               "/body;\n"
               "    server {\n"
               "        listen 127.0.0.1:" +
               std::to_string(port) +
               ";\n"
               "        include " +
               feedDir +
               "/nginx-location.conf;\n"
               "    }\n"
               "}\n";
    }

    std::string m_workDir;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace tessaro::test

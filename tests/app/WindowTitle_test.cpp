// The main window's caption as the window manager sees it: the real program on a virtual X
// display, its top-level window's _NET_WM_NAME read back with xprop. Qt appends an application
// display name to every window title there, which the widget's own windowTitle() never shows.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tessaro {
namespace {

std::string output(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) {
        return out;
    }
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) {
        out.append(buf.data(), n);
    }
    (void)::pclose(p);
    return out;
}

bool haveTools() {
    return std::system("(command -v xvfb-run && command -v xwininfo && command -v xprop) "
                       ">/dev/null 2>&1") == 0;
}

TEST(WindowTitle, WindowManagerSeesExactlyTheCaption) {
    if (!haveTools()) {
        GTEST_SKIP() << "xvfb-run or x11-utils missing (scripts/install-deps.sh installs them)";
    }
    test::TempDir dir;
    // The program's named top-level window (WM_CLASS "tessaro"), once it is mapped.
    const std::string script =
        test::shellQuote(TESSARO_APP_PATH) + " --data " + test::shellQuote(dir.home()) +
        " >/dev/null 2>&1 & pid=$!\n"
        "for i in $(seq 200); do\n"
        "  id=$(xwininfo -root -tree | grep '(\"tessaro\" \"Tessaro\")' | grep -v '(has no name)'"
        " | awk '{print $1}' | head -n 1)\n"
        "  [ -n \"$id\" ] && break\n"
        "  sleep 0.05\n"
        "done\n"
        "[ -n \"$id\" ] && xprop -id \"$id\" _NET_WM_NAME\n"
        "kill $pid; wait $pid\n";
    const std::string command = "timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' env "
                                "-u QT_QPA_PLATFORM XDG_CONFIG_HOME=" +
                                test::shellQuote(dir.file("config")) + " sh -c " +
                                test::shellQuote(script) + " 2>&1";
    const std::string out = output(command);
    EXPECT_NE(out.find("_NET_WM_NAME(UTF8_STRING) = \"Brandels Tessaro Griechenland\"\n"),
              std::string::npos)
        << out;
}

} // namespace
} // namespace tessaro

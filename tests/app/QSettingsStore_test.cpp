// The desktop settings store: every value the program stores reads back as written, a value
// that does not parse as its kind is of the wrong kind, and a store that cannot be written
// leaves the previous file as it was.
#include "CliRunner.h"
#include "QSettingsStore.h"
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/Settings.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <variant>

namespace tessaro {
namespace {

// The in-memory store is the reference: the same state is stored into it and into the file, and
// every name it holds must read back from the file with the reader that fits its kind.
TEST(QSettingsStore, EveryStoredValueReadsBackAsWritten) {
    test::TempDir dir;
    const QString file = QString::fromStdString(dir.file("Quintar.conf"));
    test::ScriptedHost host;
    MainState state(host);
    state.sheet.setValue(3, 4, 17);
    // The leading zero must come back, so the lot number has to be kept as text, not as a number;
    // the space in the server address must also survive the file.
    state.options.lotNumber = "0815";
    state.options.updateServer = "http://127.0.0.1:8080/a b";
    (void)state.window.chartStartPicker.set(test::ymd(2003, 4, 5));
    state.settings.maxRunsThousands = 123;
    const WindowSize size{511, 622, true};

    MemorySettingsStore expected;
    ASSERT_TRUE(storeSettings(state, expected, size).ok());
    {
        app::QSettingsStore store(file);
        ASSERT_TRUE(storeSettings(state, store, size).ok());
    }
    app::QSettingsStore reread(file);
    // Each value is a variant, and the visit picks readInteger, readBoolean, readText or readDate
    // by the type it holds, with dates as the remaining case.
    for (const auto& [name, value] : expected.values) {
        SCOPED_TRACE(name);
        std::visit(
            [&, n = name](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) {
                    EXPECT_EQ(reread.readInteger(n).value, v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    EXPECT_EQ(reread.readBoolean(n).value, v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    EXPECT_EQ(reread.readText(n).value, v);
                } else {
                    EXPECT_EQ(reread.readDate(n).value, v);
                }
            },
            value);
    }
    // A name never written is Missing, while text in an entry read as an integer is WrongKind and
    // still reads as text.
    EXPECT_EQ(reread.readInteger("Nichtda").state, ReadState::Missing);
    reread.writeText("UpDown3", "drei");
    EXPECT_EQ(reread.readInteger("UpDown3").state, ReadState::WrongKind);
    EXPECT_EQ(reread.readText("UpDown3").value, "drei");
}

TEST(QSettingsStore, AFailedStoreKeepsThePreviousFile) {
    test::TempDir dir;
    const std::string path = dir.file("Quintar.conf");
    {
        app::QSettingsStore store(QString::fromStdString(path));
        store.writeText("Losnummer", "1111111");
        ASSERT_TRUE(store.commit().ok());
    }
    const std::string before = test::fileBytes(path);

    // A file size limit makes every write of the new file fail, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tiny);
    Status stored = Status::Ok();
    {
        app::QSettingsStore store(QString::fromStdString(path));
        store.writeText("Losnummer", std::string(4000, '9'));
        stored = store.commit();
    }
    // The old limit comes back before any check, so later output and tests can write files again.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(stored.ok());
    EXPECT_EQ(test::fileBytes(path), before);
    // Only Quintar.conf may remain in the folder, so exactly one entry is expected.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.home())) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "a temporary file was left behind";
}

} // namespace
} // namespace tessaro

namespace tessaro {
namespace {

/// "tessaro D FILE.qtf" with no display at all: loads the tips, stores every setting and ends.
TEST(CommandLineMode, StoresTheLoadedTipsWithoutADisplay) {
    test::TempDir dir;
    const std::string config = dir.file("config");
    const std::string tips = dir.file("tips.qtf");
    std::string sheet = "3,11,19,27,35,44\r\n";
    // Rows 2 to 12 are written empty, and the lot number follows on the line after the twelfth
    // row.
    for (int r = 2; r <= 12; ++r) {
        sheet += ",,,,,\r\n";
    }
    test::writeFile(tips, sheet + "1234567\r\n");
    // With every display variable removed, the program must finish headless; a hang ends through
    // timeout with a non-zero code, which fails the assertion.
    const std::string command = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                std::string("XDG_CONFIG_HOME=") + test::shellQuote(config) + " " +
                                test::shellQuote(TESSARO_APP_PATH) + " --data " +
                                test::shellQuote(dir.home()) + " D " + test::shellQuote(tips) +
                                " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The settings land under the config folder given as XDG_CONFIG_HOME, in Brandel/Quintar.conf.
    app::QSettingsStore stored(QString::fromStdString(config + "/Brandel/Quintar.conf"));
    EXPECT_EQ(stored.readText("Edit1").value, "3");
    EXPECT_EQ(stored.readText("Edit6").value, "44");
    EXPECT_EQ(stored.readText("Edit7").state, ReadState::Found); // row 2, empty
    EXPECT_EQ(stored.readText("Edit7").value, "");
    EXPECT_EQ(stored.readText("Losnummer").value, "1234567");
    EXPECT_EQ(stored.readInteger("UpDown7").value, 50);
}

} // namespace
} // namespace tessaro

namespace tessaro {
namespace {

/// The window's command line behaves as in any Qt program: --version and --help answer and end,
/// an unknown option is refused.
TEST(CommandLineMode, VersionHelpAndUnknownOptions) {
    // Standard error is merged into the captured output, and the result is the exit code, or -1
    // when the program did not exit normally.
    const auto run = [](const std::string& args, std::string& out) {
        const std::string command = "timeout 30 env QT_QPA_PLATFORM=offscreen " +
                                    test::shellQuote(TESSARO_APP_PATH) + " " + args + " 2>&1";
        FILE* p = ::popen(command.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n = 0;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) {
            out.append(buf.data(), n);
        }
        const int status = ::pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string version;
    EXPECT_EQ(run("--version", version), 0);
    EXPECT_NE(version.find("Tessaro"), std::string::npos) << version;
    std::string help;
    EXPECT_EQ(run("--help", help), 0);
    EXPECT_NE(help.find("--data"), std::string::npos) << help;
    std::string unknown;
    // For an unknown option, only a non-zero exit code is required; its message is not checked.
    EXPECT_NE(run("--gibtesnicht", unknown), 0);
}

} // namespace
} // namespace tessaro

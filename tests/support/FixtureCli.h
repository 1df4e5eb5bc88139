// tessaro-cli over a data folder that holds the generator's fixture history, with a fixed today.
#pragma once

#include "CliRunner.h"
#include "GeneratorFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro::test {

class FixtureCliTest : public ::testing::Test {
protected:
    TempDir dir;
    const DayNumber today = ymd(2024, 6, 1);

    void SetUp() override { writeDraws(dir.file("ZahlenGR.dat"), fixtureHistory()); }

    /// Runs tessaro-cli on the data folder.
    CliResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data", dir.home()});
        return runCli(args, {"TESSARO_TODAY=" + formatIso(today)});
    }
};

} // namespace tessaro::test

// The agent fixture itself: a child that becomes ready, one that exits early,
// and SIGTERM on stop.
#include "AgentProcess.h"

#include <gtest/gtest.h>

using namespace kxtest;

// The shell prints the ready text and then execs sleep, so the process that gets stopped is the
// sleeping child itself; start returns only once the text has appeared in the log.
TEST(AgentProcessTest, StartsWaitsForReadyAndStops) {
    TempDir dir;
    AgentProcess p;
    p.start("/bin/sh", {"-c", "echo ready; exec sleep 30"}, dir.path() / "log", "ready");
    EXPECT_TRUE(p.running());
    // stop reports a child killed by a signal as 128 plus the signal number, so this result shows
    // the child did not exit on its own.
    EXPECT_EQ(p.stop(), 128 + SIGTERM);
    EXPECT_FALSE(p.running());
}

TEST(AgentProcessTest, EarlyExitThrowsWithLog) {
    TempDir dir;
    AgentProcess p;
    try {
        p.start("/bin/sh", {"-c", "echo broken config; exit 3"}, dir.path() / "log", "ready");
        FAIL() << "start returned";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken config"), std::string::npos);
    }
    EXPECT_FALSE(p.running());
}

TEST(AgentProcessTest, FreePortAndCommand) {
    int port = freeUdpPort();
    EXPECT_GT(port, 1024);
    std::string out;
    EXPECT_EQ(runCommand({"printf", "%s", "x y"}, &out), 0);
    EXPECT_EQ(out, "x y");
    // false exits with 1, so runCommand returns the command's exit status.
    EXPECT_EQ(runCommand({"false"}), 1);
}

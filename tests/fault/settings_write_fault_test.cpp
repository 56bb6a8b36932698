// A save of the schedule that fails part way: a child process writes under a
// small file-size limit (SIGXFSZ ignored, so the write fails with EFBIG
// instead of killing the process). The child keeps running, every key is
// still attempted, the failure comes back with its reason, the old file is
// byte for byte as it was and no temporary file is left beside it.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "schedule/settings_file.h"
#include "tests/schedule/scratch_dir.h"

namespace zv {
namespace {

struct ChildResult {
    bool exited = false; // ended by itself, not by a signal
    int failures = -1;   // failed writes of the save, as the child counted them
    std::string reason;
};

// Runs SaveSchedule (or SaveDefaultSchedule) in a child whose files may not
// grow beyond `limit` bytes.
ChildResult SaveUnderLimit(const std::string &file, rlim_t limit, bool defaults)
{
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const WriteOutcome outcome =
            defaults ? SaveDefaultSchedule(file) : SaveSchedule(CommissionSchedule::Defaults(), file);
        const std::string report = std::to_string(outcome.failures) + "\n" + outcome.reason;
        [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    ChildResult result;
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (const size_t newline = report.find('\n'); newline != std::string::npos) {
        result.failures = std::stoi(report.substr(0, newline));
        result.reason = report.substr(newline + 1);
    }
    return result;
}

std::string StoredSchedule()
{
    std::string text = "; kept by hand\r\n[Schedule]\r\n";
    for (int n = 1; n <= ScheduleSize; ++n)
        text += ValueKey(n) + "=1\r\n"; // every key differs from what either save writes
    return text + "CusName=Ann Lee\r\n[Other]\r\nKeep=this\r\n";
}

TEST(SettingsWriteFault, ASaveCutShortLeavesTheOldFileAndSaysWhy)
{
    const std::string old = StoredSchedule();
    // No room at all, room for a few bytes, for half the file, and for all
    // but the last bytes of the new file.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{5}, rlim_t{old.size() / 2}, rlim_t{old.size() - 2}}) {
        for (const bool defaults : {false, true}) {
            SCOPED_TRACE("limit " + std::to_string(limit) + (defaults ? ", restore" : ", update"));
            test::ScratchDir dir;
            const std::string file = dir.File("ZV.INI");
            test::WriteBytes(file, old);

            const ChildResult result = SaveUnderLimit(file, limit, defaults);
            EXPECT_TRUE(result.exited) << "the program did not keep running";
            EXPECT_EQ(result.failures, ScheduleSize) << "every key is attempted, and each fails";
            EXPECT_FALSE(result.reason.empty());
            EXPECT_EQ(test::ReadBytes(file), old);
            EXPECT_EQ(test::Entries(dir.Path()).size(), 1u) << "a temporary file was left behind";
        }
    }
}

} // namespace
} // namespace zv

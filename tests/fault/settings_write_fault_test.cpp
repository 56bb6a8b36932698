// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Saves that go wrong in a real child process. A save cut short by a
// file-size limit (SIGXFSZ ignored, so the write fails with EFBIG instead of
// killing the process): the child keeps running, the failure comes back with
// its reason, the old file is byte for byte as it was and no temporary file
// is left beside it. A save killed (SIGKILL) at any moment: the file is the
// old one or the new one, never a mix, and the next save removes what the
// killed one left. Two copies of the program saving at once: neither undoes
// the other's keys. Another copy holding the settings directory for longer
// than a save waits: the save fails and says why, and the file is untouched.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "account/account_settings.h"
#include "schedule/schedule_table.h"
#include "schedule/settings_file.h"
#include "tests/fault/child_process.h"
#include "tests/schedule/ini_string.h"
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

// What the file holds when it was stored by hand, after an UPDATE of the
// default schedule and after a RESTORE: a save leaves one of these, whatever
// the file held before it, because each key's line is replaced in place.
struct ScheduleForms {
    std::string stored, updated, restored;
};

ScheduleForms Forms()
{
    test::ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    ScheduleForms forms;
    forms.stored = StoredSchedule();
    test::WriteBytes(file, forms.stored);
    EXPECT_FALSE(SaveSchedule(CommissionSchedule::Defaults(), file).Failed());
    forms.updated = test::ReadBytes(file);
    EXPECT_FALSE(SaveDefaultSchedule(file).Failed());
    forms.restored = test::ReadBytes(file);
    EXPECT_NE(forms.updated, forms.stored);
    EXPECT_NE(forms.updated, forms.restored);
    return forms;
}

TEST(SettingsWriteFault, AKilledSaveLeavesTheOldFileOrTheNewOneAndTheNextSaveClearsUp)
{
    const ScheduleForms forms = Forms();
    test::ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    test::WriteBytes(file, forms.stored);
    std::mt19937 random(20240917);
    int leftTemporaries = 0;
    for (int round = 0; round < 200; ++round) {
        // A child saving UPDATE and RESTORE in turn, killed at a moment of
        // its saving.
        test::Signal started;
        test::ChildProcess saver([&] {
            started.CloseReadEnd();
            started.Give();
            for (;;) {
                SaveSchedule(CommissionSchedule::Defaults(), file);
                SaveDefaultSchedule(file);
            }
            return 0;
        });
        started.CloseWriteEnd();
        ASSERT_TRUE(started.Await());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        saver.Kill();

        const std::string now = test::ReadBytes(file);
        ASSERT_TRUE(now == forms.stored || now == forms.updated || now == forms.restored)
            << "round " << round << ": the killed save left a mix of old and new keys";
        if (test::Entries(dir.Path()).size() > 1)
            ++leftTemporaries;
    }
    RecordProperty("RoundsThatLeftATemporary", leftTemporaries);

    // The next save removes every new file that a killed save left.
    ASSERT_FALSE(SaveSchedule(CommissionSchedule::Defaults(), file).Failed());
    EXPECT_EQ(test::Entries(dir.Path()), std::vector<std::string>{"ZV.INI"});
    EXPECT_EQ(test::ReadBytes(file), forms.updated);
}

TEST(SettingsWriteFault, TwoCopiesSavingAtOnceKeepEachOthersKeys)
{
    const ScheduleForms forms = Forms();
    constexpr int Saves = 8;
    auto cardOf = [](int i) {
        AccountCard card;
        card.CustomerName = "Ann Lee " + std::to_string(i);
        card.AccountNumber = "12-" + std::to_string(i);
        card.PhoneNumber = "555-01" + std::to_string(i);
        card.PortName = MenuPortName(1 + i % 4);
        return card;
    };
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::ScratchDir dir;
        const std::string file = dir.File("ZV.INI");
        test::WriteBytes(file, forms.stored);

        // One copy presses RESTORE, the other DONE, over and over, both
        // starting at the same moment.
        test::Signal go;
        test::ChildProcess restore([&] {
            go.CloseWriteEnd();
            go.Await();
            int failures = 0;
            for (int i = 0; i < Saves; ++i)
                failures += SaveDefaultSchedule(file).failures;
            return failures == 0 ? 0 : 1;
        });
        test::ChildProcess done([&] {
            go.CloseWriteEnd();
            go.Await();
            int failures = 0;
            for (int i = 0; i < Saves; ++i)
                failures += SaveAccountCard(cardOf(i), file).failures;
            return failures == 0 ? 0 : 1;
        });
        go.CloseWriteEnd();
        EXPECT_EQ(restore.Wait(), 0);
        EXPECT_EQ(done.Wait(), 0);

        // Every schedule key as RESTORE writes it, and the card as the last
        // DONE left it.
        CommissionSchedule loaded;
        LoadSchedule(loaded, file);
        EXPECT_EQ(loaded.Values(), CommissionSchedule::Defaults().Values());
        for (int n = 1; n <= ScheduleSize; ++n)
            ASSERT_EQ(test::ReadIniString(SettingsSection, ValueKey(n), "missing", file), DefaultText(n))
                << ValueKey(n);
        const AccountCard last = cardOf(Saves - 1);
        const AccountCard card = LoadAccountCard(file);
        EXPECT_EQ(card.CustomerName, last.CustomerName);
        EXPECT_EQ(card.AccountNumber, last.AccountNumber);
        EXPECT_EQ(card.PhoneNumber, last.PhoneNumber);
        EXPECT_EQ(card.PortName, last.PortName);
        EXPECT_EQ(test::Entries(dir.Path()), std::vector<std::string>{"ZV.INI"});
    }
}

TEST(SettingsWriteFault, ASaveFailsWhenAnotherHoldsTheDirectoryTooLong)
{
    test::ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    test::WriteBytes(file, StoredSchedule());

    // Another copy of the program in the middle of a save that does not end.
    test::Signal locked;
    test::Signal release;
    test::ChildProcess holder([&] {
        const int fd = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            return 1;
        locked.Give();
        release.Await();
        return 0;
    });
    ASSERT_TRUE(locked.Await());

    const WriteOutcome outcome = SaveSchedule(CommissionSchedule::Defaults(), file);
    EXPECT_EQ(outcome.failures, ScheduleSize);
    EXPECT_EQ(outcome.reason,
              "Another save into " + dir.Path() + " (another copy of the program) did not finish within 3 seconds.");
    EXPECT_EQ(test::ReadBytes(file), StoredSchedule());

    // Once the other save is over, saving works again.
    release.Give();
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_FALSE(SaveSchedule(CommissionSchedule::Defaults(), file).Failed());
    EXPECT_NE(test::ReadBytes(file), StoredSchedule());
}

} // namespace
} // namespace zv

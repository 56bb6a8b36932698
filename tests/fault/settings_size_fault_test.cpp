// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Settings files of sizes no settings file has. A sparse file of 64 GiB and
// one of 16 MiB and a byte that begins like a real one: loading the schedule
// or the card reads them as absent and says so, every save into them fails
// with its reason, and they stay as they were. A file of exactly 16 MiB is
// still read, and a save that would take it past the limit is refused. A
// file within the limit whose lines run to megabytes is loaded in a child
// process allowed only a few megabytes of memory more than it started with.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "account/account_card.h"
#include "account/account_settings.h"
#include "core/profile_file.h"
#include "schedule/settings_file.h"
#include "tests/fault/child_process.h"
#include "tests/schedule/scratch_dir.h"

namespace zv {
namespace {

constexpr std::uint64_t Limit = std::uint64_t{16} << 20;
const std::string Start = "[Schedule]\r\nValue1=5\r\nCusName=Ann Lee\r\n";

// A file that begins with Start and is filled up with a comment line to
// `size` bytes.
void MakeFile(const std::string &file, std::uint64_t size)
{
    std::string text = Start + ";";
    text.resize(static_cast<size_t>(size), 'x');
    test::WriteBytes(file, text);
}

void MakeSparse(const std::string &file, std::uint64_t size)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

struct FileFacts {
    ino_t inode = 0;
    off_t size = 0;
    blkcnt_t blocks = 0;
    bool operator==(const FileFacts &other) const
    {
        return inode == other.inode && size == other.size && blocks == other.blocks;
    }
};

FileFacts FactsOf(const std::string &file)
{
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return {st.st_ino, st.st_size, st.st_blocks};
}

struct SizeCase {
    const char *name;
    std::uint64_t size;
    bool sparse;
};

class SettingsSizeFault : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SettingsSizeFault, ATooLargeFileIsReadAsAbsentAndNeverSavedInto)
{
    const SizeCase &c = GetParam();
    test::ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    if (c.sparse)
        MakeSparse(file, c.size);
    else
        MakeFile(file, c.size);
    const FileFacts before = FactsOf(file);
    const std::string bytes = c.sparse ? std::string() : test::ReadBytes(file);

    CommissionSchedule schedule;
    const ReadOutcome read = LoadSchedule(schedule, file);
    EXPECT_TRUE(read.tooLarge);
    EXPECT_EQ(read.size, c.size);
    EXPECT_EQ(schedule.Values(), CommissionSchedule::Defaults().Values());
    ReadOutcome cardRead;
    const AccountCard card = LoadAccountCard(file, &cardRead);
    EXPECT_TRUE(cardRead.tooLarge);
    EXPECT_EQ(card.CustomerName, "");
    EXPECT_EQ(card.PortName, "    ");

    const std::string reason = "The file is " + std::to_string(c.size)
        + " bytes long, too large for a settings file (at most 16 MiB); it is left as it is.";
    const WriteOutcome update = SaveSchedule(CommissionSchedule::Defaults(), file);
    EXPECT_EQ(update.failures, ScheduleSize);
    EXPECT_EQ(update.reason, reason);
    const WriteOutcome restore = SaveDefaultSchedule(file);
    EXPECT_EQ(restore.failures, ScheduleSize);
    EXPECT_EQ(restore.reason, reason);
    const WriteOutcome done = SaveAccountCard(card, file);
    EXPECT_EQ(done.failures, static_cast<int>(CardFields().size()));
    EXPECT_EQ(done.reason, reason);

    EXPECT_TRUE(FactsOf(file) == before) << "the file was replaced or filled in";
    if (!c.sparse) {
        EXPECT_TRUE(test::ReadBytes(file) == bytes);
    }
    EXPECT_EQ(test::Entries(dir.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsSizeFault,
                         ::testing::Values(SizeCase{"Sparse64GiB", std::uint64_t{64} << 30, true},
                                           SizeCase{"SparseOneByteOver", Limit + 1, true},
                                           SizeCase{"OneByteOver", Limit + 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsSizeFault, AFileOfExactlyTheLimitIsReadAndKeptWithinIt)
{
    test::ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    MakeFile(file, Limit);
    CommissionSchedule schedule;
    EXPECT_FALSE(LoadSchedule(schedule, file).tooLarge);
    EXPECT_EQ(schedule.Value(1), 5.0f);
    EXPECT_EQ(LoadAccountCard(file).CustomerName, "Ann Lee");

    // Replacing a value by one as long keeps the size; anything longer is
    // refused.
    EXPECT_NE(WritePrivateProfileString("Schedule", "Value1", "6", file), 0);
    std::string reason;
    EXPECT_EQ(WritePrivateProfileString("Schedule", "Value1", "66", file, &reason), 0);
    EXPECT_EQ(reason, "The file would grow beyond 16 MiB, too large for a settings file; it is left as it is.");
    const WriteOutcome update = SaveSchedule(CommissionSchedule::Defaults(), file);
    EXPECT_EQ(update.failures, ScheduleSize);
    EXPECT_EQ(update.reason, reason);
    EXPECT_EQ(FactsOf(file).size, static_cast<off_t>(Limit));
    LoadSchedule(schedule, file);
    EXPECT_EQ(schedule.Value(1), 6.0f);
}

// The process's address space now, from /proc/self/status (VmSize, in kB).
rlim_t AddressSpace()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmSize:") {
            rlim_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

TEST(SettingsSizeFault, LoadingTakesLittleMemoryWhateverTheLinesHold)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
#endif
    test::ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    {
        // Two lines of 7 MiB (14 MiB, within the limit), written a piece at a
        // time so that the test itself holds no large block of memory.
        std::ofstream out(file, std::ios::binary);
        const std::string piece(64 * 1024, 'x');
        out << "; ";
        for (int i = 0; i < 112; ++i)
            out << piece;
        out << "\r\n[Schedule]\r\nCusName=";
        for (int i = 0; i < 112; ++i)
            out << piece;
        out << "\r\nValue1=5\r\nAccNum=12-345\r\n";
    }

    test::ChildProcess loader([&] {
        // Every block above 64 KiB gets address space of its own, not memory
        // the process freed earlier; then a few megabytes more than the
        // process has now: far less than the file.
        ::mallopt(M_MMAP_THRESHOLD, 64 * 1024);
        const rlim_t room = AddressSpace() + (4u << 20);
        const rlimit limit{room, room};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            return 4;
        try {
            CommissionSchedule schedule;
            LoadSchedule(schedule, file);
            const AccountCard card = LoadAccountCard(file);
            if (schedule.Value(1) != 5.0f || card.AccountNumber != "12-345"
                || card.CustomerName != std::string(LongestIniValue, 'x'))
                return 2;
        } catch (const std::bad_alloc &) {
            return 3;
        }
        return 0;
    });
    EXPECT_EQ(loader.Wait(), 0) << "3: out of memory, 2: wrong values";
}

} // namespace
} // namespace zv

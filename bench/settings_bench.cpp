// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Loading the schedule from a damaged settings file of 10 MB (one huge line
// before the section and one inside it) must stay well under a second, and
// so must saving it there (UPDATE: all 48 keys in one replacement of the
// file). Saving into an ordinary settings file is timed too: one pair of
// flushes to disk a save.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "schedule/settings_file.h"

namespace {

class TenMegabyteFile {
public:
    explicit TenMegabyteFile(bool withLongLines = true)
    {
        char pattern[] = "/tmp/zvbench-XXXXXX";
        if (!::mkdtemp(pattern)) {
            std::perror("zvbench: mkdtemp");
            std::abort();
        }
        dir_ = pattern;
        path_ = dir_ + "/ZV.INI";
        std::ofstream out(path_, std::ios::binary);
        const std::string huge(withLongLines ? 5 * 1024 * 1024 : 0, 'x');
        out << huge << "\r\n[Schedule]\r\n";
        for (int n = 1; n <= 24; ++n)
            out << "Value" << n << "= " << n << "\r\n";
        out << huge << "\r\n";
    }
    ~TenMegabyteFile()
    {
        ::unlink(path_.c_str());
        ::rmdir(dir_.c_str());
    }
    const std::string &Path() const { return path_; }

private:
    std::string dir_;
    std::string path_;
};

void LoadScheduleFromTenMegabytes(benchmark::State &state)
{
    const TenMegabyteFile file;
    zv::CommissionSchedule schedule;
    for (auto _ : state) {
        zv::LoadSchedule(schedule, file.Path());
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(LoadScheduleFromTenMegabytes)->Unit(benchmark::kMillisecond);

void SaveScheduleIntoTenMegabytes(benchmark::State &state)
{
    const TenMegabyteFile file;
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    for (auto _ : state) {
        if (zv::SaveSchedule(schedule, file.Path()).Failed())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveScheduleIntoTenMegabytes)->Unit(benchmark::kMillisecond);

void SaveScheduleIntoASettingsFile(benchmark::State &state)
{
    const TenMegabyteFile file(false);
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    for (auto _ : state) {
        if (zv::SaveSchedule(schedule, file.Path()).Failed())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveScheduleIntoASettingsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

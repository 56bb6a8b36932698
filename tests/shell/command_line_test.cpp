// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvcalc's command line as a shell sees it: the real program, started with no
// display at all, its standard output and error, and its exit status.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;    // exit status, or -1 when ended by a signal
    bool shown = false; // the program reported its main window shown
    std::string maps;   // what it had mapped into memory by then
    bool hung = false;  // still running after the guard's limit, and killed
};

// A private home, settings and runtime directory for one run.
class ScratchHome {
public:
    ScratchHome()
    {
        char pattern[] = "/tmp/zvcalc-cmdline-XXXXXX";
        if (mkdtemp(pattern))
            dir_ = pattern;
        mkdir((dir_ + "/runtime").c_str(), 0700);
    }
    ~ScratchHome() { std::filesystem::remove_all(dir_); }
    const std::string &Dir() const { return dir_; }

private:
    std::string dir_;
};

// Runs zvcalc with the arguments in an environment without DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM: only an option can give it a platform.
// When the program reports its window shown (ZV_REPORT_MAPPED), it is ended
// as the session ends it, with SIGTERM.
ProgramRun RunZvcalc(const std::vector<std::string> &arguments)
{
    ScratchHome home;
    std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin", "HOME=" + home.Dir(), "XDG_CONFIG_HOME=" + home.Dir() + "/config",
        "XDG_RUNTIME_DIR=" + home.Dir() + "/runtime", "LANG=C.UTF-8", "ZV_REPORT_MAPPED=1",
        // A bus address that leads nowhere, so that no bus is started for the program.
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + home.Dir() + "/no-bus"};
    for (const char *passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char *value = std::getenv(passed))
            environment.push_back(std::string(passed) + "=" + value);
    }
    std::vector<std::string> argv = {ZVCALC_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    ProgramRun run;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return run;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        close(out[1]);
        close(err[1]);
        std::vector<char *> args, env;
        for (auto &a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        for (auto &e : environment)
            env.push_back(e.data());
        env.push_back(nullptr);
        execve(args[0], args.data(), env.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);

    // Reads both pipes to their ends; a guard against a program that never ends.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string *into[2] = {&run.out, &run.err};
    int open = 2;
    int idleSeconds = 0;
    while (open > 0) {
        const int ready = poll(fds, 2, 1000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            if (++idleSeconds == 60) {
                run.hung = true;
                kill(pid, SIGKILL);
            }
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
        if (!run.shown && run.out.find("mapped ") != std::string::npos) {
            run.shown = true;
            std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
            run.maps.assign(std::istreambuf_iterator<char>(maps), {});
            kill(pid, SIGTERM);
        }
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string Directory(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

// The toolkit's print support and the set-up library that holds it are
// loaded only by Printer Setup, not for the window to show.
TEST(CommandLineTest, AStartLoadsNoPrintSupport)
{
    const ProgramRun run = RunZvcalc({"-platform", "offscreen"});
    ASSERT_TRUE(run.shown) << run.err;
    EXPECT_NE(run.maps.find("libQt6Widgets"), std::string::npos) << run.maps;
    EXPECT_EQ(run.maps.find("libQt6PrintSupport"), std::string::npos) << run.maps;
    EXPECT_EQ(run.maps.find("zvpagesetup"), std::string::npos) << run.maps;
}

TEST(CommandLineTest, VersionIsTheBuildsWithoutADisplay)
{
    for (const char *option : {"--version", "-v"}) {
        const ProgramRun run = RunZvcalc({option});
        EXPECT_EQ(run.status, 0) << option << "\n" << run.err;
        EXPECT_EQ(run.out, "zvcalc " ZV_PROJECT_VERSION "\n") << option;
        EXPECT_EQ(run.err, "") << option;
    }
}

TEST(CommandLineTest, HelpNamesTheOptionsAndWhereTheHelpFileIsWithoutADisplay)
{
    struct Case {
        const char *option;
        bool listsQtOptions;
    } cases[] = {{"--help", false}, {"-h", false}, {"--help-all", true}};
    for (const Case &c : cases) {
        const ProgramRun run = RunZvcalc({c.option});
        EXPECT_EQ(run.status, 0) << c.option << "\n" << run.err;
        EXPECT_EQ(run.err, "") << c.option;
        // Named as it is called, not by the path it was started with.
        EXPECT_EQ(run.out.rfind("Usage: zvcalc [options]\n", 0), 0u) << run.out;
        for (const char *listed : {"-h, --help", "--help-all", "-v, --version"})
            EXPECT_NE(run.out.find(listed), std::string::npos) << c.option << " lacks " << listed << "\n" << run.out;
        // The build tree's help file, beside the program.
        EXPECT_NE(run.out.find("help index  " + Directory(ZVCALC_PATH) + "/ZVHELP.HLP\n"), std::string::npos)
            << run.out;
        for (const char *qt : {"--platform <platformName[:options]>", "--style <style>", "--qwindowtitle <title>"}) {
            EXPECT_EQ(run.out.find(qt) != std::string::npos, c.listsQtOptions) << c.option << ": " << qt << "\n"
                                                                               << run.out;
        }
    }
}

// Qt's standard options reach the toolkit (no display is set, so -platform
// offscreen is what lets the program start at all); everything else is
// refused before the toolkit starts, with exit status 2.
TEST(CommandLineTest, TakesQtsOptionsAndRefusesEverythingElse)
{
    struct Case {
        std::vector<std::string> arguments;
        const char *refusal; // nullptr: the program starts
        const char *stderrHas;
    } cases[] = {
        {{"-platform", "offscreen"}, nullptr, ""},
        {{"--platform", "offscreen", "-widgetcount"}, nullptr, "Widgets left: 0"},
        {{"-platform", "offscreen", "-style", "windows"}, nullptr, ""},
        {{"-platform", "offscreen", "-style=fusion", "-reverse"}, nullptr, ""},
        {{"-platform", "offscreen", "--qwindowtitle", "Quote desk", "-qwindowgeometry", "400x300+10+10"}, nullptr, ""},
        {{"-platform", "offscreen", "-qwindowtitle", "-platform=x"}, nullptr, ""},
        {{"--frobnicate"}, "Unknown option 'frobnicate'.", ""},
        {{"-platform", "offscreen", "-x"}, "Unknown option 'x'.", ""},
        {{"-hv"}, "Unknown option 'hv'.", ""},
        {{"--version=2"}, "Unexpected value after '--version'.", ""},
        {{"-platform"}, "Missing value after '-platform'.", ""},
        {{"-platform=offscreen"}, "Qt's option -platform takes its value as the next argument", ""},
        {{"trades.csv"}, "Unexpected argument 'trades.csv'", ""},
        {{"-platform", "offscreen", "--", "-reverse"}, "Unexpected argument '-reverse'", ""},
    };
    for (const Case &c : cases) {
        std::string shown;
        for (const std::string &a : c.arguments)
            shown += " " + a;
        SCOPED_TRACE("zvcalc" + shown);
        const ProgramRun run = RunZvcalc(c.arguments);
        EXPECT_FALSE(run.hung);
        if (!c.refusal) {
            EXPECT_TRUE(run.shown) << run.err;
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.err.find(c.stderrHas), std::string::npos) << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_FALSE(run.shown);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("zvcalc: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Try 'zvcalc --help' for more information.\n"), std::string::npos) << run.err;
    }
}

} // namespace

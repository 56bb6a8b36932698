// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The settings file as the windows reach it. The application keeps one
// store for the run (AppState) and gives it to each window that reads or
// saves settings. Every handler that uses the file finds it afresh through
// the store, once: where the program's directory cannot be determined, that
// is a beep and the "System Error" message each time, and the fallback
// directory. What a load or a save then found goes back through the store to
// the user: a failed save each time, a file too large to be a settings file
// once in the run.
#include <set>
#include <string>
#include <utility>

#include "schedule/settings_file.h"

namespace zv {

class SettingsStore {
public:
    // The settings file as one handler found it.
    class File {
    public:
        const std::string &Path() const { return path_; }
        // After a load: a file too large to be read is told, once in the run.
        void Report(const ReadOutcome &outcome) const;
        // After a save: if it failed, one message naming the file and the
        // reason. The caller goes on as if the save had succeeded.
        void Report(const WriteOutcome &outcome) const;

    private:
        friend class SettingsStore;
        File(SettingsStore &store, std::string path)
            : store_(store)
            , path_(std::move(path))
        {
        }
        SettingsStore &store_;
        std::string path_;
    };

    // The program's directory followed by "/ZV.INI", found now.
    File Find();

private:
    std::set<std::string> toldTooLarge_;
};

} // namespace zv

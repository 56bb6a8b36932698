// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Application-wide set-up: the application's title, style and icon.
namespace zv {

// Application-wide set-up; needs the QApplication to exist. styleChosen: the
// command line named a widget style, which is then kept.
void InitialiseApplication(bool styleChosen = false);

} // namespace zv

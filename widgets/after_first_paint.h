// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Work that a window's first paint need not wait for but the user's first
// action must: RunAfterFirstPaint runs it once, queued right behind the
// window's first paint, or, should a key, a click or other input reach the
// program before that, just before that input is handled. Nothing runs if
// the window is destroyed first.
#include <functional>

class QWidget;

namespace zv {

void RunAfterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace zv

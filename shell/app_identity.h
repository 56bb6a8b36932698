// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// How the program names itself to the system: its name (the settings
// directory and the X window class), its version from the build, and the
// application id of its desktop entry, metainfo and icon.
namespace zv {

inline constexpr char AppName[] = "zvcalc";
inline constexpr char AppVersion[] = ZV_VERSION;
inline constexpr char AppId[] = "com.zvsoftware.CommissionCalculator";

} // namespace zv

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Credit, the about box: the program's name, version and maker, shown modally
// from Help > About. Nothing flows in or out; OK (Enter or space on it, or
// Esc) unloads the box, and every opening builds it afresh.
#include "widgets/window_model.h"

namespace zv {

class Credit : public Form {
    Q_OBJECT
public:
    Credit();

    void OnLoad() override;
    // Esc is OK.
    QAbstractButton *CancelButton() const override;

private:
    QAbstractButton *ok_ = nullptr;
};

// Help > About: a fresh box each time, shown modally until OK unloads it.
void ShowAbout();

} // namespace zv

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A frame: a group box whose inside is its own back colour. The style draws
// a group box's inside a shade darker than its colour; the labels on a
// frame paint the window's colour, so the frame is drawn in it too: border
// and caption as the style draws them, the inside plain.
#include <QGroupBox>

namespace zv {

class FrameBox : public QGroupBox {
public:
    FrameBox(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zv

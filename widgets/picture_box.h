// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A picture box: a label showing a picture drawn for the device pixel ratio
// of the screen its window is on, so that the picture is as sharp as the
// text beside it. It is drawn for the ratio the window will most likely have
// when the box is made (so a window that is never shown, such as a printed
// one, has it too), and drawn again if the window, once shown or moved to
// another screen, has another ratio.
#include <QLabel>
#include <functional>

namespace zv {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    // Draws the picture for a device pixel ratio; the pixmap carries it.
    using Drawing = std::function<QPixmap(qreal ratio)>;

    PictureBox(QWidget *parent, Drawing drawing);

protected:
    bool event(QEvent *event) override;

private:
    void DrawForScreen();

    Drawing drawing_;
    qreal ratio_ = 0;
};

} // namespace zv

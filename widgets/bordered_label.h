// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A label with a fixed single border. The style draws a plain frame in the
// label's text colour; this label's border stays in the window-frame colour
// whatever colour its text is given, so a figure turned red or dark red
// keeps a black border around it.
#include <QLabel>

namespace zv {

class BorderedLabel : public QLabel {
public:
    BorderedLabel(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zv

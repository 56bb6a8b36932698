// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The one builder of every window's controls: it makes them from the
// window's layout rows in their order, which is also the controls' order on
// the accessibility bus.
#include <QHash>
#include <QString>
#include <vector>

#include "widgets/control_row.h"

class QWidget;

namespace zv {

// The controls made from a window's rows, found by their design names.
class Controls {
public:
    template <class T>
    T *Get(const char *name) const
    {
        return qobject_cast<T *>(byName_.value(QString::fromLatin1(name)));
    }
    void Add(QWidget *control);

private:
    QHash<QString, QWidget *> byName_;
};

// Makes every row's control in the client area, or in the frame a row names
// (made by an earlier row), in the rows' order.
Controls BuildControls(QWidget *client, const std::vector<ControlRow> &rows);

} // namespace zv

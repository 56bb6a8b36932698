// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The one builder of every window's controls: it makes them from the
// window's layout rows in their order, which is also the controls' order on
// the accessibility bus, and hands them back by their design names.
#include <QObject>
#include <cstddef>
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
        return qobject_cast<T *>(Find(name));
    }
    void Add(const char *name, QWidget *control);

private:
    QObject *Find(const char *name) const;

    struct Made {
        const char *name;
        QWidget *control;
    };
    std::vector<Made> made_; // a window has a few dozen controls
};

// Makes every row's control in the client area, or in the frame a row names
// (made by an earlier row), in the rows' order; rows made by an earlier call
// with the same Controls may be named too.
void BuildControls(QWidget *client, const ControlRow *rows, std::size_t count, Controls &made);

template <std::size_t N>
void BuildControls(QWidget *client, const ControlRow (&rows)[N], Controls &made)
{
    BuildControls(client, rows, N, made);
}
inline void BuildControls(QWidget *client, const std::vector<ControlRow> &rows, Controls &made)
{
    BuildControls(client, rows.data(), rows.size(), made);
}

} // namespace zv

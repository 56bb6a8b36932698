// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/accessible_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zv {

namespace {

// Top-level windows made from a plain QWidget (the help window) and the
// program's own windows, dialogs underneath (every Form); message boxes and
// menus have their own classes, which the toolkit describes before it gets
// to QWidget.
QAccessibleInterface *WindowFactory(const QString &className, QObject *object)
{
    if ((className != QLatin1String("QWidget") && className != QLatin1String("zv::Form")) || !object
        || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->windowType() != Qt::Window && widget->windowType() != Qt::Dialog)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void UseAccessibleWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}

} // namespace zv

/*
 * Registers, once however often it is called, a factory that gives zv::Form widgets the accessible
 * role of a window.
 */
#include "shell/accessible_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zv {

namespace {

QAccessibleInterface *WindowFactory(const QString &className, QObject *object)
{
    // Qt also tries the names of base classes, so classes derived from Form match too.
    if (className != QLatin1String("zv::Form") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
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

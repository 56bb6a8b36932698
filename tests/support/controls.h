// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A window's control as a test reaches it: by the name the window's layout
// gives it (its objectName), as the printout and the screenshots find it too.
// A window without it stops the test with the name it lacked.
#include <QObject>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace zv::test {

template <class T>
T *Control(const QObject *window, const char *name)
{
    T *control = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!control) {
        std::fprintf(stderr, "%s has no control %s of the type asked for\n",
                     window ? qPrintable(window->objectName()) : "no window", name);
        std::abort();
    }
    return control;
}

} // namespace zv::test

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/support/modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace zv::test {

// Every 5 ms a timer scans the top-level widgets, which still happens while a modal box runs its
// own event loop. Poll records each new visible box, calls OnBox, then closes it; Take empties the
// record.
ModalWatcher::ModalWatcher()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start();
}

ModalWatcher::~ModalWatcher() = default;

std::vector<SeenBox> ModalWatcher::Take()
{
    std::vector<SeenBox> taken;
    taken.swap(boxes_);
    return taken;
}

void ModalWatcher::Poll()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible() || box->property("zvSeen").toBool())
            continue;
        // Marked before OnBox and the click, as either may run events and poll this box again.
        box->setProperty("zvSeen", true);
        SeenBox seen{box->windowTitle(), box->text(), box->icon()};
        boxes_.push_back(seen);
        if (OnBox)
            OnBox(seen);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }
}

} // namespace zv::test

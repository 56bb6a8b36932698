// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Watches for modal message boxes while a test runs: each one is recorded
// (title, text, icon) and closed with its OK button, so a test never hangs on
// a box and can check what the user would have been told.
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace zv::test {

struct SeenBox {
    QString title;
    QString text; // lines joined by "\n"
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ModalWatcher : public QObject {
    Q_OBJECT
public:
    ModalWatcher();
    ~ModalWatcher() override;

    const std::vector<SeenBox> &Boxes() const { return boxes_; }
    // Returns the boxes seen so far and forgets them.
    std::vector<SeenBox> Take();
    // Called with each box just before it is closed (to look at the program's
    // state while the box is up).
    std::function<void(const SeenBox &)> OnBox;

private:
    void Poll();
    QTimer timer_;
    std::vector<SeenBox> boxes_;
};

} // namespace zv::test

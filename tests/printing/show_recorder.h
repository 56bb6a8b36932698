// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Records every window that is shown while it exists (by object name), so a
// test can tell that printing showed nothing on the screen.
#include <QObject>
#include <QStringList>

namespace zv::test {

class ShowRecorder : public QObject {
public:
    ShowRecorder();
    ~ShowRecorder() override;
    QStringList Names() const { return names_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList names_;
};

} // namespace zv::test

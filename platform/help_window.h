// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The help engine's window: a non-modal top-level window that shows one topic
// of a help file at a time, with Contents and Back, or says why the file
// cannot be shown. Links move between the file's own topics only. F1 shows
// the index, Esc closes the window.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/help_file.h"

class QPushButton;
class QTextBrowser;
class QUrl;

namespace zv {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    void ShowIndex(const HelpFile &file);
    // The file could not be shown; the window says so.
    void ShowProblem(const QString &text);

    QTextBrowser *Browser() const { return browser_; }
    QString CurrentTopic() const { return current_; }
    void ShowTopic(const QString &id);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowContents();
    void Display(const HelpTopic &topic);
    void FollowLink(const QUrl &url);
    void Back();

    HelpFile file_;
    QString current_;
    QStringList history_;
    QTextBrowser *browser_ = nullptr;
    QPushButton *contents_ = nullptr;
    QPushButton *back_ = nullptr;
};

} // namespace zv

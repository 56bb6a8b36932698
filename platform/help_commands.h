// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Help > Index and F1 in the main window show the help index; F1 in another
// window shows that window's topic, or the index for a window without one
// (the window is the owner). CloseHelp closes the help window at shut-down.
#include <QString>

class QWidget;

namespace zv {

void ShowHelpIndex(QWidget *owner);
// The topic with that id, or the index for an empty id or one the file lacks.
void ShowHelpTopic(QWidget *owner, const QString &topicId);
void CloseHelp(QWidget *mainWindow);
// Where the help engine finds the help file that Help > Index shows, or empty.
QString HelpFileLocation();

} // namespace zv

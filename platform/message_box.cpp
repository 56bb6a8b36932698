// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zv {

// Shows a message box over the active window and blocks in exec until the user closes it.
void MsgBox(const QString &text, MsgIcon icon, const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    QString shown = text;
    // Done on a copy, as text is const: "a\r\nb" becomes "a\nb".
    shown.replace(LineBreak, QStringLiteral("\n"));
    box.setText(shown);
    // Keeps Qt from taking text with '<' or '&' for rich text.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace zv

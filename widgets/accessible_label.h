// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Labels that show a figure (the results, the clock line, the order form's
// amounts) as a screen reader sees them: the label is named after what it
// shows ("Stock Cost"), the caption label beside it labels it, and the figure
// is its text, read through the accessibility bus's Text interface
// ("2,500.00"). A new figure is announced as a text change.
#include <QString>

class QLabel;

namespace zv {

// Names the label and exposes what it shows as its accessible text; the
// caption, when given, is the label's labelled-by relation.
void SetAccessibleCaption(QLabel *label, const QString &name, QLabel *caption = nullptr);
// Shows the text in the label and, when it differs from the text shown,
// tells assistive technology which text went and which came.
void SetAccessibleText(QLabel *label, const QString &text);

} // namespace zv

#pragma once
// Result labels as a screen reader sees them: the label's caption is its
// accessible name ("Stock Cost") and the figure it shows is its value
// ("2,500.00"), so the reader announces "Stock Cost 2,500.00" and is told
// when the figure changes.
#include <QString>

class QLabel;

namespace zv {

// Names the label and exposes its text as its accessible value.
void SetAccessibleCaption(QLabel *label, const QString &name);
// Tells assistive technology that the label's figure has changed.
void NotifyAccessibleValue(QLabel *label);

} // namespace zv

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/look.h"

#include <QFontDatabase>

namespace zv {

namespace {

// Builds the fixed light palette and the serif and sans serif fonts of the windows. WindowPalette
// starts from nine base colours and then overrides single roles; calls without a colour group set
// all groups, so the Disabled ones have to come after them. SerifFont and DefaultFont each pick a
// family through FirstInstalled and leave size and style to MakeFont.
QString FirstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    // With none installed the last name is still returned, and Qt's font matching finds a face for
    // it. The list must not be empty.
    return families.last();
}

QFont MakeFont(const QString &family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QPalette WindowPalette()
{
    const QColor window(239, 239, 239), light(255, 255, 255), midlight(202, 202, 202), dark(159, 159, 159),
        mid(184, 184, 184), shadow(118, 118, 118), disabledText(190, 190, 190);
    // In order: window text, button, light, dark, mid, text, bright text, base and window, so
    // buttons and window share one grey.
    QPalette palette(Qt::black, window, light, dark, mid, Qt::black, Qt::white, Qt::white, window);
    palette.setColor(QPalette::Midlight, midlight);
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    QColor placeholder(Qt::black);
    // 128 of 255 is about half opaque, which shows black as a mid grey on the white base.
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    // The same as the active colour, so a selection looks alike when its window loses the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // A disabled text box takes the window's grey instead of white.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    return palette;
}

QFont SerifFont(double points, bool bold, bool italic)
{
    // Looked up on the first call only, which needs the QGuiApplication to exist; fonts installed
    // later go unnoticed.
    static const QString family =
        FirstInstalled({"Times New Roman", "Liberation Serif", "Tinos", "DejaVu Serif", "Serif"});
    QFont font = MakeFont(family, points, bold, italic);
    font.setStyleHint(QFont::Serif);
    return font;
}

QFont DefaultFont(double points, bool bold)
{
    static const QString family =
        FirstInstalled({"MS Sans Serif", "Arial", "Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"});
    QFont font = MakeFont(family, points, bold, false);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace zv

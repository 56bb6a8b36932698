/*
 * Picks the program's fonts from ordered lists of preferred families. Each list is searched at the
 * first call of its function and the family kept for the run, so a font installed later goes
 * unnoticed; a QGuiApplication must exist by then.
 */
#include "shell/look.h"

#include <QFontDatabase>

namespace zv {

namespace {

QString FirstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    // With none of them installed the last name is returned anyway, and Qt substitutes a font,
    // guided by the callers' style hint.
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

QFont SerifFont(double points, bool bold, bool italic)
{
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

/*
 * Draws a form's client area on a painter of any resolution by walking the live widgets.
 * PaintClient fills the background, then Children visits each child widget and Control chooses the
 * drawing method by widget type; a group box is drawn first and its own children after it. Text,
 * fonts and colours are read from the widgets at that moment, while places come from their
 * designed rectangles in twips, turned into device dots only when drawn.
 */
#include "shell/page_painter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "shell/controls.h"
#include "shell/twips.h"

namespace zv {

namespace {

// A frame's caption starts this far in from its left edge; a bordered
// label's and a text box's text this far in from their border.
constexpr int CaptionIndentTwips = 90;
constexpr int TextIndentTwips = 30;

class PagePainter {
public:
    PagePainter(QPainter &painter, double dpiX, double dpiY)
        : p_(painter), dpiX_(dpiX), dpiY_(dpiY)
    {
    }

    // The origin is the parent's top-left corner on the page, in twips, since designed places are
    // relative to the parent: a box at 300 in a frame at 1200 is drawn at 1500. A skipped control
    // takes its children with it.
    void Children(const QWidget *parent, int originX, int originY)
    {
        for (const QObject *object : parent->children()) {
            const auto *control = qobject_cast<const QWidget *>(object);
            // isHidden() is true only for a control hidden in its own right, so controls of a
            // window that is not on screen can still be drawn.
            if (!control || control->isHidden())
                continue;
            TwipsRect rect = DesignedRect(control);
            if (rect.width <= 0 || rect.height <= 0)
                continue; // not a designed control
            rect.left += originX;
            rect.top += originY;
            Control(control, rect);
        }
    }

private:
    QRect Device(const TwipsRect &rect) const { return TwipsToDevice(rect, dpiX_, dpiY_); }
    // One dot at 96 dpi, and 6 at 600 dpi (6.25 + 0.5, cut to a whole number). The lower limit of
    // 1 keeps lines from vanishing on a coarse device.
    int LineWidth() const { return std::max(1, static_cast<int>(dpiX_ / 96.0 + 0.5)); }

    void Control(const QWidget *control, const TwipsRect &rect)
    {
        if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            Frame(frame, rect);
            Children(frame, rect.left, rect.top);
        } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (!label->pixmap().isNull())
                Picture(label, rect);
            else
                Label(label, rect);
        } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
            TextBox(box, rect);
        }
        // Buttons and anything else have no place on a printed page.
    }

    // A control that does not fill its own background lets what was painted beneath it show
    // through, such as the colour of its frame.
    void Background(const QWidget *control, const QRect &area, QPalette::ColorRole role)
    {
        if (control->autoFillBackground() || role == QPalette::Base)
            p_.fillRect(area, control->palette().color(role));
    }

    // The four strips lie wholly inside the area. QRect's bottom() is the last row within it,
    // hence the + 1: with top 10, height 20 and w 2, bottom() is 29 and the strip covers rows 28
    // and 29.
    void Border(const QRect &area, const QColor &colour)
    {
        const int w = LineWidth();
        p_.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
        p_.fillRect(QRect(area.left(), area.bottom() + 1 - w, area.width(), w), colour);
        p_.fillRect(QRect(area.left(), area.top(), w, area.height()), colour);
        p_.fillRect(QRect(area.right() + 1 - w, area.top(), w, area.height()), colour);
    }

    void Frame(const QGroupBox *frame, const TwipsRect &rect)
    {
        const QRect area = Device(rect);
        Background(frame, area, QPalette::Window);
        p_.setFont(frame->font());
        // Taken from the painter after its font is set, so that the sizes are in the device's dots
        // and not the screen's.
        const QFontMetrics metrics = p_.fontMetrics();
        const QColor text = frame->palette().color(QPalette::WindowText);
        // The border runs through the middle of the caption line.
        QRect border = area;
        border.setTop(area.top() + metrics.height() / 2);
        Border(border, text);
        const QString caption = frame->title();
        if (caption.isEmpty())
            return;
        const int indent = Device({rect.left + CaptionIndentTwips, 0, 1, 1}).left();
        const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
        const QRect captionArea(indent, area.top(), metrics.horizontalAdvance(caption) + 2 * gap, metrics.height());
        // This fill breaks the border line behind the caption, so it must come after Border and
        // before the text.
        p_.fillRect(captionArea, frame->palette().color(QPalette::Window));
        p_.setPen(text);
        p_.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }

    void Label(const QLabel *label, const TwipsRect &rect)
    {
        const QRect area = Device(rect);
        Background(label, area, QPalette::Window);
        const QColor text = label->palette().color(QPalette::WindowText);
        QRect inner = area;
        if (label->frameShape() != QFrame::NoFrame) {
            Border(area, text);
            // The indent is the difference of two converted positions, so it follows the device:
            // 30 twips are 2 dots at 96 dpi. The 1, 1 is only a filler size.
            const int indent = Device({rect.left + TextIndentTwips, 0, 1, 1}).left() - area.left();
            inner.adjust(indent, LineWidth(), -indent, -LineWidth());
        }
        int flags = static_cast<int>(label->alignment());
        flags |= label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        p_.save();
        // Text too long for its label is cut at the edge and does not run over its neighbours;
        // save and restore keep the clip from affecting later controls.
        p_.setClipRect(area);
        p_.setFont(label->font());
        p_.setPen(text);
        p_.drawText(inner, flags, label->text());
        p_.restore();
    }

    void TextBox(const QLineEdit *box, const TwipsRect &rect)
    {
        const QRect area = Device(rect);
        const QPalette palette = box->palette();
        p_.fillRect(area, palette.color(QPalette::Base));
        QRect inner = area;
        const int indent = Device({rect.left + TextIndentTwips, 0, 1, 1}).left() - area.left();
        if (box->hasFrame()) {
            Border(area, palette.color(QPalette::Text));
            inner.adjust(LineWidth(), LineWidth(), -LineWidth(), -LineWidth());
        }
        // The indent applies with or without a border, unlike a label's.
        inner.adjust(indent, 0, -indent, 0);
        // Only the horizontal part is kept, because the single line is always centred vertically.
        const Qt::Alignment horizontal = box->alignment() & Qt::AlignHorizontal_Mask;
        p_.save();
        p_.setClipRect(area);
        p_.setFont(box->font());
        p_.setPen(palette.color(QPalette::Text));
        p_.drawText(inner, static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, box->text());
        p_.restore();
    }

    void Picture(const QLabel *picture, const TwipsRect &rect)
    {
        const QRect area = Device(rect);
        Background(picture, area, QPalette::Window);
        const QPixmap pixmap = picture->pixmap();
        // The picture keeps its natural size: its screen pixels, measured in twips.
        const QSizeF natural = pixmap.deviceIndependentSize();
        // A 32-pixel icon at 15 twips to the pixel is 480 twips, a third of an inch, so it covers
        // 200 dots at 600 dpi. A picture larger than its label is clipped, not shrunk.
        const QRect target = Device({rect.left, rect.top, PixelsToTwipsX(static_cast<int>(natural.width())),
                                     PixelsToTwipsY(static_cast<int>(natural.height()))});
        p_.save();
        p_.setClipRect(area);
        p_.setRenderHint(QPainter::LosslessImageRendering, true);
        // Without smoothing, the enlarged pixels keep their hard edges.
        p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p_.drawPixmap(target, pixmap);
        p_.restore();
    }

    QPainter &p_;
    double dpiX_, dpiY_;
};

} // namespace

// The painter's origin must be the page's top-left corner. Its font and pen may come back changed,
// since Frame sets them without restoring.
void PaintClient(QPainter &painter, const QWidget *client, double dpiX, double dpiY)
{
    const QRect page = TwipsToDevice({0, 0, PixelsToTwipsX(client->width()), PixelsToTwipsY(client->height())},
                                     dpiX, dpiY);
    if (client->autoFillBackground())
        painter.fillRect(page, client->palette().color(QPalette::Window));
    PagePainter(painter, dpiX, dpiY).Children(client, 0, 0);
}

} // namespace zv

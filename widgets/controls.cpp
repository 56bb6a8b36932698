// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVariant>
#include <utility>

#include "widgets/bordered_label.h"
#include "widgets/drawn_caption.h"
#include "widgets/frame_box.h"
#include "widgets/text_box.h"

namespace zv {

namespace {
constexpr char TwipsProperty[] = "zvTwips";

// A caption never loses the lower part of its letters: a label laid out lower
// than one line of its font is given that line's height on screen. Measuring
// a line loads the font, so a label is measured when it is first polished,
// just before it first shows: a window loaded hidden loads no fonts for it.
// One filter serves every label and leaves each once it has measured it.
class OneLineAtLeast : public QObject {
public:
    static void Watch(QLabel *label)
    {
        // Owned by the application object, so made afresh if that is.
        static QPointer<OneLineAtLeast> filter;
        if (!filter)
            filter = new OneLineAtLeast(QCoreApplication::instance());
        label->installEventFilter(filter);
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *label = static_cast<QLabel *>(watched);
            const int lineHeight = label->fontMetrics().height();
            if (label->height() < lineHeight)
                label->resize(label->width(), lineHeight);
            label->removeEventFilter(this);
        }
        return false;
    }
};
} // namespace

TwipsRect DesignedRect(const QWidget *control)
{
    return control->property(TwipsProperty).value<TwipsRect>();
}

void PlaceControl(QWidget *control, const TwipsRect &rect)
{
    control->setProperty(TwipsProperty, QVariant::fromValue(rect));
    control->setGeometry(TwipsToPixels(rect));
}

namespace {

void PaintText(QPalette &palette, const QColor &colour)
{
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
}

void PaintBack(QPalette &palette, const QColor &colour)
{
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
}

// A new control's text and background colours in one change of its palette
// (each change is resolved against its parent's and sent to it anew).
void SetColours(QWidget *control, const QColor &text, const QColor &back)
{
    QPalette palette = control->palette();
    PaintText(palette, text);
    PaintBack(palette, back);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetUpLabel(QLabel *label, const char *name, const TwipsRect &rect, const LabelStyle &style)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(style.font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.align);
    label->setWordWrap(true);
    label->setMargin(0);
    if (style.border)
        label->setIndent(2);
    SetColours(label, style.text, style.back);
    PlaceControl(label, rect);
}

} // namespace

void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    PaintText(palette, colour);
    control->setPalette(palette);
}

void SetBackColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    PaintBack(palette, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                  const LabelStyle &style)
{
    QLabel *label = style.border ? new BorderedLabel(caption, parent) : new QLabel(caption, parent);
    SetUpLabel(label, name, rect, style);
    if (!caption.isEmpty())
        OneLineAtLeast::Watch(label);
    return label;
}

QLabel *MakeDrawnLabel(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                       const Look &look, bool wordWrap)
{
    auto *label = new DrawnCaption(caption, look.Bordered(false), parent);
    SetUpLabel(label, name, rect, ToLabelStyle(look.Bordered(false)));
    label->setWordWrap(wordWrap);
    // Its first paint keeps it one line high at least, as every caption.
    return label;
}

QGroupBox *MakeFrame(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                     const QColor &text, const QColor &back, const QFont &font)
{
    auto *frame = new FrameBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFont(font);
    frame->setFocusPolicy(Qt::NoFocus);
    SetColours(frame, text, back);
    PlaceControl(frame, rect);
    return frame;
}

TextBox *MakeTextBox(QWidget *parent, const char *name, const TwipsRect &rect, const BoxStyle &style)
{
    auto *box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(style.font);
    box->setFrame(style.border);
    box->setTextMargins(1, 0, 1, 0);
    SetColours(box, style.text, style.back);
    PlaceControl(box, rect);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                        const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    button->setFocusPolicy(Qt::StrongFocus);
    // No button is ever drawn as its dialog's default one; Enter on a
    // focused button is the window's (Form) to pass on as a click.
    button->setAutoDefault(false);
    PlaceControl(button, rect);
    return button;
}

QLabel *MakePicture(QWidget *parent, const char *name, const TwipsRect &rect, PictureBox::Drawing drawing,
                    const QColor &back)
{
    auto *label = new PictureBox(parent, std::move(drawing));
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBackColour(label, back);
    PlaceControl(label, rect);
    return label;
}

} // namespace zv

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/accessible_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <algorithm>

namespace zv {

namespace {

// Set on a figure label: the caption label beside it, or the label itself
// when it has none.
constexpr char TextLabelProperty[] = "zvAccessibleText";

// Where a label's one line of text stands inside it, in its own coordinates,
// as QLabel lays it out: aligned within the contents rectangle, the indent
// on the aligned side.
QRect TextLine(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect area = label->contentsRect();
    // A negative indent is QLabel's default and means automatic: half the width of an x in a
    // framed label, otherwise none.
    const int indent = label->indent() >= 0 ? label->indent()
        : label->frameWidth() > 0           ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                            : 0;
    const int width = metrics.horizontalAdvance(label->text());
    const Qt::Alignment align = label->alignment();
    int left = area.left() + indent;
    // QRect's right() is the last pixel inside, hence the + 1. With an area from 0 to 99, no
    // indent and text 30 wide, left is 99 + 1 - 30 = 70, so the text fills 70 to 99.
    if (align & Qt::AlignRight)
        left = area.right() + 1 - indent - width;
    else if (align & Qt::AlignHCenter)
        left = area.left() + (area.width() - width) / 2;
    int top = area.top();
    if (align & Qt::AlignVCenter)
        top = area.top() + (area.height() - metrics.height()) / 2;
    else if (align & Qt::AlignBottom)
        top = area.bottom() + 1 - metrics.height();
    return QRect(left, top, width, metrics.height());
}

// A label whose text is what it shows: the Text interface carries it, so
// that the Linux accessibility bridge exports it, and text changes can be
// announced. Nothing in it is selectable or editable.
class TextLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextLabelAccessible(QLabel *label, QLabel *caption)
        : QAccessibleWidget(label, QAccessible::StaticText)
        , caption_(caption)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void *: the text interface is the second
        // base class, and its address differs from that of this object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // Name and figure are kept apart: the name says what the figure is, the value is the
        // figure itself.
        case QAccessible::Name: return Label()->accessibleName();
        case QAccessible::Value: return Shown();
        case QAccessible::Description: return Label()->accessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }

    // The caption comes first among what labels the figure (the toolkit adds
    // the frame around it).
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        // match is a set of flags, so Label may be asked for together with others. caption_ is
        // null when there was no caption or it has since been destroyed.
        if ((match & QAccessible::Label) && caption_) {
            if (QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(caption_.data()))
                found.prepend({caption, QAccessible::Label});
        }
        return found;
    }

    // QAccessibleTextInterface
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = Shown();
        const int size = static_cast<int>(shown.size());
        // Offsets outside the text are clamped, and a negative end means up to the end. For
        // "2,500.00" (size 8), offsets 2 and 5 give "500", 0 and -1 give the whole text, and 6 and
        // 3 give an empty string because end is raised to start.
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }

    QRect characterRect(int offset) const override
    {
        const QString shown = Shown();
        // The position just after the last character has no rectangle either.
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Label()->font());
        const QRect line = TextLine(Label());
        // The width of the text before the character gives its left edge; the result is then moved
        // from label to screen coordinates.
        const int left = line.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, line.top(), metrics.horizontalAdvance(shown.at(offset)), line.height());
        return local.translated(Label()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The point is in screen coordinates, as characterRect's results are, so the two compare
        // directly. A point beside the text gives -1.
        for (int i = 0, n = characterCount(); i < n; ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as a single run without attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The static cast relies on TextLabelFactory, which creates this class only for a QLabel.
    const QLabel *Label() const { return static_cast<const QLabel *>(widget()); }
    QString Shown() const { return Label()->text(); }

    // The caption is another widget and may be destroyed while this interface lives; the QPointer
    // then becomes null and relations() leaves it out.
    QPointer<QLabel> caption_;
};

// Qt offers an object's class names from the most derived upwards, so a subclass of QLabel gets
// here too, under its base's name. Returning null leaves the object to other factories or the
// toolkit's default.
QAccessibleInterface *TextLabelFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLabel") || !object)
        return nullptr;
    // A label that never went through SetAccessibleCaption lacks the property, which reads as
    // null, so it keeps the toolkit's own description.
    auto *caption = qobject_cast<QLabel *>(object->property(TextLabelProperty).value<QObject *>());
    if (!caption)
        return nullptr;
    auto *label = static_cast<QLabel *>(object);
    // The label standing in as its own caption only marks it as a figure; passing null keeps it
    // from being reported as labelling itself.
    return new TextLabelAccessible(label, caption == label ? nullptr : caption);
}

} // namespace

void SetAccessibleCaption(QLabel *label, const QString &name, QLabel *caption)
{
    // The initialiser of a static local runs once, on the first call, so later labels do not
    // install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(TextLabelFactory);
        return true;
    }();
    (void)installed;
    // Set before the name, since a name change can make Qt create and cache the label's interface,
    // and the factory decides by this property.
    label->setProperty(TextLabelProperty, QVariant::fromValue<QObject *>(caption ? caption : label));
    label->setAccessibleName(name);
}

void SetAccessibleText(QLabel *label, const QString &text)
{
    const QString old = label->text();
    if (old == text)
        return;
    label->setText(text);
    if (!QAccessible::isActive())
        return;
    // Sent after setText, so a reader that responds by querying the label finds the new figure.
    // The change starts at 0 and covers the whole text, even if one digit differs.
    QAccessibleTextUpdateEvent event(label, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace zv

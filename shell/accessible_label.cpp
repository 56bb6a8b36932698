/*
 * Gives chosen labels an accessible interface of their own. SetAccessibleCaption marks a label
 * with a dynamic property, ValueLabelFactory answers only for marked labels, and
 * ValueLabelAccessible reads the name and the text from the label whenever it is asked.
 */
#include "shell/accessible_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace zv {

namespace {

constexpr char ValueLabelProperty[] = "zvAccessibleValue";

class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName();
        case QAccessible::Value:
            return label->text();
        case QAccessible::Description:
            return label->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *ValueLabelFactory(const QString &className, QObject *object)
{
    // Returning nullptr leaves the object to Qt's other factories, so unmarked labels keep their
    // standard interface.
    if (className != QLatin1String("QLabel") || !object || !object->property(ValueLabelProperty).toBool())
        return nullptr;
    return new ValueLabelAccessible(static_cast<QLabel *>(object));
}

} // namespace

void SetAccessibleCaption(QLabel *label, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(ValueLabelFactory);
        return true;
    }();
    (void)installed;
    // The mark goes first: setting the name can make Qt create and cache the label's interface,
    // which would then be the standard one.
    label->setProperty(ValueLabelProperty, true);
    label->setAccessibleName(name);
}

void NotifyAccessibleValue(QLabel *label)
{
    if (!QAccessible::isActive())
        return;
    // The event carries the text as it is now, so callers change the label first.
    QAccessibleValueChangeEvent event(label, label->text());
    QAccessible::updateAccessibility(&event);
}

} // namespace zv

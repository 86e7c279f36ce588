#include "giftdialog/PageTabAccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace commonui {

namespace {

// The dynamic property that marks a button as a page tab; the buttons stay plain
// QPushButtons of the form.
const char kPageTabProperty[] = "commonui_pageTab";

class PageTabAccessible : public QAccessibleWidget
{
public:
    explicit PageTabAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return Button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.selected = Button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->property(kPageTabProperty).toBool())
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    // Only for the button's own class name, so the most derived class decides.
    if (!button || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new PageTabAccessible(button);
}

} // namespace

void MarkAsPageTab(QAbstractButton* button)
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed)
    button->setProperty(kPageTabProperty, true);
    // An interface made while the form was built (an active screen reader asks at
    // once) is dropped, so that the next question reaches the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
    if (made && made->role() != QAccessible::PageTab)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace commonui

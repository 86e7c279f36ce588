#pragma once
/**
 * @file
 * The page stack of the widget library, with tab buttons placed by the caller.
 */

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <CommonUI/ExtendWidgets/extendwidgets_export.h>

class QAbstractButton;
class QButtonGroup;

/**
 * Stack of pages whose tab buttons live wherever the caller puts them. Each page
 * becomes a direct child of the tab widget (code walks parent() chains from a page),
 * fills the widget and is visible only while current. The buttons become checkable
 * and mutually exclusive; checking one (a click) selects its page, and the current
 * page's button is always the checked one.
 *
 * Like QTabWidget, the first page added becomes current (currentChanged(0)); setting
 * the current index to itself or out of range does nothing. A page that is deleted
 * or re-parented elsewhere leaves the stack; its button stays with its owner.
 *
 * Part of the widget library; the gift dialog's main tabs and the backpack's tabs are
 * built on it. A Qt widget: owned by its parent, used on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CTabWidget : public QWidget
{
    Q_OBJECT

public:
    /// An empty stack.
    explicit CTabWidget(QWidget* parent = nullptr);
    /// Destroys the stack and its pages (its children); the buttons stay with their owners.
    ~CTabWidget() override;

    /// Adds `page` (re-parented to this widget, hidden unless it becomes current) with
    /// `tabButton` (made checkable, not re-parented). Returns the new page's index, or
    /// -1 (nothing added) for a null page or button, a page or button already in the
    /// stack, or the tab widget itself or one of its ancestors.
    int addTab(QWidget* page, QAbstractButton* tabButton);

    /// The number of pages.
    int count() const;
    /// The current page's index; -1 when empty.
    int currentIndex() const;
    /// The current page; null when empty.
    QWidget* currentWidget() const;
    /// The page at `index`; null when out of range.
    QWidget* widget(int index) const;
    /// The index of `page`; -1 when the widget is not a page.
    int indexOf(QWidget* page) const;
    /// The button of the page at `index`; null when out of range or when the button
    /// has been deleted.
    QAbstractButton* tabButton(int index) const;

public slots:
    /// Makes the page at `index` current, shows it, hides the others and checks its
    /// button; emits currentChanged(). Nothing happens for the current index or one out
    /// of range.
    void setCurrentIndex(int index);

signals:
    /// The current page changed: by setCurrentIndex(), a button click, the first
    /// addTab(), or a page at or before the current one leaving the stack (then `index`
    /// is the current index after the removal, -1 when the stack became empty).
    void currentChanged(int index);

protected:
    /// Drops a page from the stack when it is deleted or re-parented elsewhere.
    bool event(QEvent* event) override;
    /// Keeps every page filling the widget.
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tab
    {
        QWidget* page;
        // The page as a QObject, kept to recognise it in ChildRemoved while it is
        // being destroyed.
        const QObject* key;
        QPointer<QAbstractButton> button;
    };

    bool _CanAdd(QWidget* page, QAbstractButton* tabButton) const;
    void _OnButtonToggled(QAbstractButton* button, bool checked);
    void _ShowCurrent();
    void _RemoveAt(int index);

    QVector<Tab> m_tabs;
    QButtonGroup* m_pGroup = nullptr;
    int m_nCurrent = -1;
};

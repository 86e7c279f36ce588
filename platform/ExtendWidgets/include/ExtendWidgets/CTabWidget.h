#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

#include "ExtendWidgets/extendwidgets_export.h"

class QAbstractButton;
class QButtonGroup;

// Stack of pages whose tab buttons live wherever the caller puts them. Each page
// becomes a direct child of the tab widget (code walks parent() chains from a page),
// fills the widget and is visible only while current. The buttons become checkable
// and mutually exclusive; checking one (a click) selects its page, and the current
// page's button is always the checked one.
//
// Like QTabWidget, the first page added becomes current (currentChanged(0)); setting
// the current index to itself or out of range does nothing. A page that is deleted
// or re-parented elsewhere leaves the stack; its button stays with its owner.
class EXTENDWIDGETS_EXPORT CTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr);
    ~CTabWidget() override;

    // Returns the new page's index, or -1 (nothing added) for a null page or button,
    // a page or button already in the stack, or the tab widget itself.
    int addTab(QWidget* page, QAbstractButton* tabButton);

    int count() const;
    // -1 when empty.
    int currentIndex() const;
    QWidget* currentWidget() const;
    // Null when out of range.
    QWidget* widget(int index) const;
    // -1 when the widget is not a page.
    int indexOf(QWidget* page) const;
    // Null when out of range or when the button has been deleted.
    QAbstractButton* tabButton(int index) const;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent* event) override;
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

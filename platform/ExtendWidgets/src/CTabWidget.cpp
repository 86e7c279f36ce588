/*
 * Shows one page at a time, selected by a set of external checkable buttons held in an exclusive
 * QButtonGroup. Each page is reparented into the widget and sized to its contents rect. Checking a
 * button, whether by click or from code, selects its page through setCurrentIndex. A page that
 * leaves the widget, by reparenting or deletion, is dropped through the ChildRemoved event, and
 * the current index is adjusted. currentChanged reports every index change, with -1 when the last
 * page goes.
 */
#include "ExtendWidgets/CTabWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChildEvent>

CTabWidget::CTabWidget(QWidget* parent) : QWidget(parent)
{
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    // Toggled rather than clicked: a button checked from code selects its page too.
    connect(m_pGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &CTabWidget::_OnButtonToggled);
}

CTabWidget::~CTabWidget() = default;

int CTabWidget::addTab(QWidget* page, QAbstractButton* tabButton)
{
    if (!_CanAdd(page, tabButton))
        return -1;

    page->setParent(this); // hides it
    page->setGeometry(contentsRect());
    tabButton->setCheckable(true);
    // The page is stored twice: key keeps its address for matching the child in a ChildRemoved
    // event.
    m_tabs.append(Tab{page, page, tabButton});
    m_pGroup->addButton(tabButton);
    const int index = m_tabs.size() - 1;

    // The first page added becomes the current one.
    if (m_nCurrent < 0) {
        m_nCurrent = index;
        _ShowCurrent();
        emit currentChanged(index);
    } else {
        // Adding a button that was already checked would take the check from the
        // current page's button.
        _ShowCurrent();
    }
    return index;
}

int CTabWidget::count() const
{
    return m_tabs.size();
}

int CTabWidget::currentIndex() const
{
    return m_nCurrent;
}

QWidget* CTabWidget::currentWidget() const
{
    return widget(m_nCurrent);
}

QWidget* CTabWidget::widget(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs[index].page : nullptr;
}

int CTabWidget::indexOf(QWidget* page) const
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        // A null page never matches, so it gives -1.
        if (page && m_tabs[i].page == page)
            return i;
    }
    return -1;
}

QAbstractButton* CTabWidget::tabButton(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs[index].button.data() : nullptr;
}

void CTabWidget::setCurrentIndex(int index)
{
    // An out-of-range or unchanged index emits nothing.
    if (index < 0 || index >= m_tabs.size() || index == m_nCurrent)
        return;
    m_nCurrent = index;
    _ShowCurrent();
    emit currentChanged(index);
}

bool CTabWidget::event(QEvent* event)
{
    // Reparenting a page elsewhere or deleting it removes its tab.
    if (event->type() == QEvent::ChildRemoved) {
        const QObject* child = static_cast<QChildEvent*>(event)->child();
        for (int i = 0; i < m_tabs.size(); ++i) {
            if (m_tabs[i].key == child) {
                _RemoveAt(i);
                break;
            }
        }
    }
    return QWidget::event(event);
}

void CTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect area = contentsRect();
    for (const Tab& tab : qAsConst(m_tabs))
        tab.page->setGeometry(area);
}

bool CTabWidget::_CanAdd(QWidget* page, QAbstractButton* tabButton) const
{
    // A page that is this widget or one of its ancestors would make a parent cycle.
    if (!page || !tabButton || page == this || page->isAncestorOf(this))
        return false;
    for (const Tab& tab : m_tabs) {
        if (tab.page == page || tab.button == tabButton)
            return false;
    }
    return true;
}

void CTabWidget::_OnButtonToggled(QAbstractButton* button, bool checked)
{
    // The exclusive group also reports the unchecking of the previous button, which is ignored
    // here.
    if (!checked)
        return;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].button == button) {
            setCurrentIndex(i);
            return;
        }
    }
}

void CTabWidget::_ShowCurrent()
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (i != m_nCurrent)
            m_tabs[i].page->hide();
    }
    if (m_nCurrent < 0)
        return;
    const Tab& current = m_tabs[m_nCurrent];
    current.page->setGeometry(contentsRect());
    current.page->show();
    current.page->raise();
    if (current.button && !current.button->isChecked())
        current.button->setChecked(true); // toggles back into setCurrentIndex: a no-op
}

void CTabWidget::_RemoveAt(int index)
{
    if (QAbstractButton* button = m_tabs[index].button)
        m_pGroup->removeButton(button);
    m_tabs.remove(index);

    // With tabs 0 to 3 and current 2: removing 3 changes nothing. Removing 0 makes the current
    // index 1 and emits, even though the page is the same. Removing 2 keeps index 2, which now
    // holds the former tab 3.
    if (index > m_nCurrent) {
        return;
    } else if (index < m_nCurrent) {
        --m_nCurrent;
    } else {
        // The current page went: its successor (or the new last page) takes over.
        m_nCurrent = m_tabs.isEmpty() ? -1 : qMin(index, m_tabs.size() - 1);
        _ShowCurrent();
    }
    emit currentChanged(m_nCurrent);
}

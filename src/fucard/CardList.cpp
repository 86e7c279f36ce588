#include "fucard/CardList.h"

#include <QListWidget>
#include <QScrollBar>

#include "common/AccessibleItems.h"
#include "fucard/CardCellPainter.h"

namespace fucard {

namespace {

// One item per painted cell of a card or chest list.
class CardListAccessible : public commonui::PaintedItemsAccessible
{
public:
    CardListAccessible(QListWidget* list, const CardNamer* namer)
        : commonui::PaintedItemsAccessible(list), m_namer(namer)
    {
    }

    int ItemCount() const override { return List()->count(); }
    QString ItemName(int item) const override { return m_namer->CellName(item); }
    QString ItemDescription(int item) const override { return m_namer->CellDescription(item); }
    QRect ItemRect(int item) const override
    {
        const QListWidget* list = List();
        const QRect cell = list->visualItemRect(list->item(item)) & list->viewport()->rect();
        if (cell.isEmpty())
            return QRect();
        return cell.translated(list->viewport()->mapTo(list, QPoint(0, 0)));
    }
    // A click makes the cell current (nothing shows it) and has no other effect.
    void PressItem(int item) override { List()->setCurrentRow(item); }
    bool ItemSelected(int item) const override { return List()->item(item)->isSelected(); }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

    // The dialog holding the list; it outlives the list's interface.
    const CardNamer* m_namer;
};

const CardNamer* NamerOf(const QWidget* list)
{
    for (QWidget* w = list->parentWidget(); w; w = w->parentWidget()) {
        if (const auto* namer = dynamic_cast<const CardNamer*>(w))
            return namer;
    }
    return nullptr;
}

// Its own factory rather than a maker for every "QListWidget": other lists of the
// library keep whatever interface they get.
QAccessibleInterface* CardListFactory(const QString& className, QObject* object)
{
    auto* list = className == QLatin1String("QListWidget") ? qobject_cast<QListWidget*>(object) : nullptr;
    const CardNamer* namer = list ? NamerOf(list) : nullptr;
    return namer ? new CardListAccessible(list, namer) : nullptr;
}

} // namespace

QString CardNamer::CellDescription(int row) const
{
    Q_UNUSED(row)
    return QString();
}

CardNamer::~CardNamer() = default;

void SetUpCardList(QListWidget* list, CardCellPainter* painter)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&CardListFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    const QSize cell = painter->CellSize();
    // The application's style sheet styles the bar by this name.
    list->verticalScrollBar()->setObjectName(QStringLiteral("commonstyle2"));
    list->setFrameShape(QFrame::NoFrame);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFlow(QListView::TopToBottom);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(cell);
    list->setGridSize(cell);
    painter->setParent(list);
    list->setItemDelegate(painter);
}

} // namespace fucard

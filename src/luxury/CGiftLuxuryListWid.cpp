#include "luxury/CGiftLuxuryListWid.h"

#include <QScrollBar>

#include "com/ComMan.h"
#include "common/AccessibleItems.h"
#include "common/BeanTotal.h"
#include "common/TextTemplate.h"
#include "luxury/LuxuryTexts.h"
#include "sdk/IPropData.h"

namespace {

// The list's items are pictures without text: screen readers get one item per gift,
// named "<name>, <price>" from the host's catalogue by the item's gift id, described
// by what the gift's card shows, and pressed as a click.
class LuxuryListAccessible : public commonui::PaintedItemsAccessible
{
public:
    explicit LuxuryListAccessible(CGiftLuxuryListWid* list) : PaintedItemsAccessible(list) {}

    int ItemCount() const override { return List()->count(); }

    QString ItemName(int item) const override
    {
        const GiftInfoPtr gift = Gift(item);
        // A gift the catalogue no longer knows is still told apart by its id.
        if (!gift)
            return QString::number(GiftId(item));
        const unsigned price = static_cast<unsigned>(qMax(0, gift->price));
        return commonui::FillTemplate(luxurytext::GiftNameAndPrice(), {gift->name, beantotal::Format(price)});
    }

    // The card shows the gift's animation and its name.
    QString ItemDescription(int item) const override
    {
        const GiftInfoPtr gift = Gift(item);
        return gift ? gift->name : QString();
    }

    QRect ItemRect(int item) const override
    {
        const CGiftLuxuryListWid* list = List();
        const QRect cell = list->visualItemRect(list->item(item));
        if (!cell.isValid() || !list->viewport()->rect().intersects(cell))
            return QRect();
        return QRect(list->viewport()->mapTo(list, cell.topLeft()), cell.size());
    }

    void PressItem(int item) override { List()->ClickRow(item); }

    bool ItemSelected(int item) const override
    {
        const QListWidgetItem* entry = List()->item(item);
        return entry && entry->isSelected();
    }

    bool ItemFocused(int item) const override
    {
        const CGiftLuxuryListWid* list = List();
        return list->hasFocus() && list->currentRow() == item;
    }

private:
    CGiftLuxuryListWid* List() const { return static_cast<CGiftLuxuryListWid*>(widget()); }
    int GiftId(int item) const
    {
        const QListWidgetItem* entry = List()->item(item);
        return entry ? entry->data(CGiftLuxuryListWid::kGiftIdRole).toInt() : 0;
    }
    GiftInfoPtr Gift(int item) const
    {
        base::scoped_refptr<IPropData> props = com::Find<IPropData>();
        return props ? props->GetGiftInfo(GiftId(item)) : nullptr;
    }
};

// Qt builds the interface above for every CGiftLuxuryListWid.
void RegisterListAccessible()
{
    static const bool registered = [] {
        commonui::RegisterAccessible("CGiftLuxuryListWid", [](QWidget* view) -> QAccessibleInterface* {
            auto* list = qobject_cast<CGiftLuxuryListWid*>(view);
            return list ? new LuxuryListAccessible(list) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

CGiftLuxuryListWid::CGiftLuxuryListWid(QWidget* parent) : QListWidget(parent)
{
    // The application's style sheet styles the bar by this name.
    verticalScrollBar()->setObjectName(QStringLiteral("commonstyle2"));
    setFrameShape(QFrame::NoFrame);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFocusPolicy(Qt::NoFocus);
    // itemEntered fires only while the mouse is tracked.
    setMouseTracking(true);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(kIconWidth, kIconHeight));
    setGridSize(QSize(kGridWidth, kGridHeight));
    setStyleSheet(QStringLiteral("QListView {\tshow-decoration-selected: 1;background: transparent;}"));
    RegisterListAccessible();
}

CGiftLuxuryListWid::~CGiftLuxuryListWid() = default;

void CGiftLuxuryListWid::leaveEvent(QEvent* event)
{
    QListWidget::leaveEvent(event);
    emit sigLeaveEvent();
}

void CGiftLuxuryListWid::ClickRow(int row)
{
    QListWidgetItem* clicked = item(row);
    if (!clicked)
        return;
    const QModelIndex index = indexFromItem(clicked);
    setCurrentItem(clicked, QItemSelectionModel::ClearAndSelect);
    // The list passes these on as itemPressed and itemClicked.
    emit pressed(index);
    emit this->clicked(index);
    emit sigShowCard(clicked);
}

// The gift grids of the sample catalogue: the common gifts in the normal style (a few
// with counts, as the backpack shows them) and the lucky gifts in the lucky style
// with their animated marks and labels. Clicks, right-clicks and the cell under the
// mouse go to the room window's log.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "DemoPanel.h"
#include "RoomWindow.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "hostsim/HostSim.h"

namespace {

// Counts shown on some common gifts, by position in the catalogue: one small, the
// largest written out, and one that only fits as "…".
quint16 DemoCount(size_t position)
{
    switch (position) {
    case 1:
        return 3;
    case 4:
        return 99;
    case 7:
        return 520;
    default:
        return 0;
    }
}

std::vector<ItemInfo> Items(const std::vector<GiftInfoPtr>& gifts, bool withCounts)
{
    std::vector<ItemInfo> items;
    items.reserve(gifts.size());
    for (size_t i = 0; i < gifts.size(); ++i) {
        const GiftInfoPtr& gift = gifts[i];
        items.emplace_back();
        ItemInfo& item = items.back();
        item.m_nGiftId = gift->giftId;
        item.m_uPrice = static_cast<quint32>(gift->price);
        item.m_strImagePath = gift->imagePath;
        item.m_bLuckyMark = gift->luckyMark;
        item.m_bLuckyLabel = gift->luckyLabel;
        item.m_usCount = withCounts ? DemoCount(i) : 0;
    }
    return items;
}

GiftListView* Grid(QWidget* page, const std::vector<GiftInfoPtr>& gifts, bool lucky, RoomWindow* window)
{
    auto* model = new GiftListViewModel(page);
    // Made without a parent: the grid starts as a frameless window and becomes a
    // child when the page's layout takes it, as a container's tab widget does.
    auto* view = new GiftListView;
    if (lucky)
        view->InstallLuckyDelegate();
    else
        view->InstallNormalDelegate();
    view->SetBackgroundColor(QColor(QStringLiteral("#fbfbfb")));
    // The demo's panel changes width with the window: lay the cells out again.
    view->setResizeMode(QListView::Adjust);
    view->setModel(model);
    model->SetListView(view);
    std::vector<ItemInfo> items = Items(gifts, !lucky);
    model->setData(items);
    // Show the selection frame from the start on the common grid.
    if (!lucky)
        view->setCurrentIndex(model->index(0, 0));

    const QString kind = lucky ? QStringLiteral("幸运") : QStringLiteral("普通");
    QObject::connect(view, &GiftListView::itemClicked, window, [window, kind](int id, uint32 price) {
        window->Log(QStringLiteral("%1 itemClicked(%2, %3)").arg(kind).arg(id).arg(price));
    });
    QObject::connect(view, &GiftListView::itemRightClicked, window, [window, view, kind](int id, QPoint pos) {
        window->Log(
            QStringLiteral("%1 itemRightClicked(%2, %3,%4)").arg(kind).arg(id).arg(pos.x()).arg(pos.y()));
        auto* menu = new QMenu(view);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSection(QStringLiteral("礼物 %1").arg(id));
        menu->addAction(QStringLiteral("赠送"), window,
                        [window, id] { window->Log(QStringLiteral("右键菜单: 赠送 %1").arg(id)); });
        menu->popup(pos);
    });
    QObject::connect(view, &GiftListView::mouseEnter, window, [window, kind](int id, QPoint pos) {
        window->Log(QStringLiteral("%1 mouseEnter(%2, %3,%4)").arg(kind).arg(id).arg(pos.x()).arg(pos.y()));
    });
    return view;
}

class GiftGridDemo : public DemoPanel
{
public:
    int Order() const override { return 30; }
    QString Title() const override { return QStringLiteral("礼物格子"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral("普通礼物 (部分带数量)")));
        m_common = Grid(page, context.host->CommonGifts(), false, context.window);
        layout->addWidget(m_common, 3);
        layout->addWidget(new QLabel(QStringLiteral("幸运礼物 (动态角标与标签)")));
        m_lucky = Grid(page, context.host->LuckyGifts(), true, context.window);
        layout->addWidget(m_lucky, 2);
        m_page = page;
        return page;
    }

    // A click on a cell of each grid names that cell's gift and price, as the gift
    // dialog's send bar needs them.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        if (!m_page || !m_common || !m_lucky)
            return;
        context.window->Panels()->setCurrentWidget(m_page);
        QApplication::processEvents();
        CheckClick(m_common, QStringLiteral("普通"), log);
        CheckClick(m_lucky, QStringLiteral("幸运"), log);
    }

private:
    static void CheckClick(GiftListView* view, const QString& kind, WalkLog& log)
    {
        const QModelIndex cell = view->model()->index(qMin(2, view->model()->rowCount() - 1), 0);
        int clickedId = -1;
        uint32 clickedPrice = 0;
        const QMetaObject::Connection spy =
            QObject::connect(view, &GiftListView::itemClicked, [&](int id, uint32 price) {
                clickedId = id;
                clickedPrice = price;
            });
        const QPoint at = view->visualRect(cell).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
        QApplication::sendEvent(view->viewport(), &release);
        QObject::disconnect(spy);
        log.Check(cell.isValid() && clickedId == cell.data(GiftListViewModel::IdRole).toInt() &&
                      clickedPrice == cell.data(GiftListViewModel::PriceRole).toUInt(),
                  QStringLiteral("a click on a %1 grid cell names its gift and price").arg(kind));
    }

    QPointer<QWidget> m_page;
    QPointer<GiftListView> m_common;
    QPointer<GiftListView> m_lucky;
};

} // namespace

COMMONUI_DEMO_PANEL(GiftGridDemo)

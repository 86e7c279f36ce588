/*
 * Builds the fortune-card drop-down and fills it with what the host sends. The constructor lays
 * out the form, places the panel and gives each card one list row showing its not-held picture. It
 * then zeroes the bar and schedules one query. UpdateCards and SetFluValue store counts and
 * pictures in the item roles that FucardPainter defines, and write the label and bar text.
 * CellName and CellDescription read the same roles back for screen readers.
 */
#include "fucard/CFucardDlg.h"

#include <QTimer>

#include "com/ComMan.h"
#include "common/TextTemplate.h"
#include "fucard/FucardPainter.h"
#include "fucard/FucardTexts.h"
#include "sdk/IPropsController.h"
#include "ui_CFucardDlg.h"

// Order matters: setupUi creates the list and bar that _DropDownAt, _InitList and SetFluValue use,
// and SetFluValue(0) gives the bar its text before any host data arrives.
CFucardDlg::CFucardDlg(QWidget* parent) : CDropDownPanel(parent), m_pUi(new Ui::CFucardDlg)
{
    m_pUi->setupUi(this);
    _DropDownAt(QRect(0, 70, 275, 160));
    _InitList();
    m_pUi->PBFlucard->setRange(0, kFluMaximum);
    SetFluValue(0);
    // With the dialog as context: a dialog destroyed before then asks nothing.
    QTimer::singleShot(kQueryDelayMs, this, &CFucardDlg::OnQueryFucard);
}

CFucardDlg::~CFucardDlg() = default;

// card is 1-based, as in the file name; held picks the _1 picture, not held the _0 one.
QString CFucardDlg::_CardImage(int card, bool held)
{
    const QString pattern = held ? QStringLiteral("./res/skins/default/image/lucky/fucard_%1_1.png")
                                 : QStringLiteral("./res/skins/default/image/lucky/fucard_%1_0.png");
    return commonui::FillTemplate(pattern, {QString::number(card)});
}

void CFucardDlg::_InitList()
{
    QListWidget* list = m_pUi->mpListWidget;
    fucard::SetUpCardList(list, new FucardPainter(list));
    // Rows 0..kCardCount-1 stand for cards 1..kCardCount in order; UpdateCards and _Count rely on
    // this mapping.
    for (int card = 1; card <= kCardCount; ++card) {
        auto* item = new QListWidgetItem(list);
        item->setData(FucardPainter::kImageRole, _CardImage(card, false));
    }
}

void CFucardDlg::UpdateCards(std::vector<FucardItem> cards)
{
    QListWidget* list = m_pUi->mpListWidget;
    // 64 bits: five 32-bit counts (or more, with repeated kinds) may not fit in 32.
    quint64 total = 0;
    for (const FucardItem& card : cards) {
        // A record of kind kFirstCardType+2 lands in row 2 with card picture 3; two records of
        // that kind with counts 3 and 4 leave 4 in the cell but add 7 to the total.
        const int row = card.nType - kFirstCardType;
        if (row < 0 || row >= kCardCount)
            continue;
        if (QListWidgetItem* item = list->item(row)) {
            item->setData(FucardPainter::kCountRole, QVariant::fromValue<uint>(card.nCount));
            item->setData(FucardPainter::kImageRole, _CardImage(row + 1, card.nCount != 0));
        }
        total += card.nCount;
    }
    m_pUi->labelFluNum->setText(commonui::FillTemplate(fucardtext::Cards(), {QString::number(total)}));
    // Counts are written below their cells, outside what a changed item repaints.
    list->viewport()->update();
}

// A missing row reads as 0, so it is described as not held.
uint CFucardDlg::_Count(int row) const
{
    const QListWidgetItem* item = m_pUi->mpListWidget->item(row);
    return item ? item->data(FucardPainter::kCountRole).toUInt() : 0;
}

QString CFucardDlg::CellName(int row) const
{
    const QString count = commonui::FillTemplate(fucardtext::Cards(), {QString::number(_Count(row))});
    return commonui::FillTemplate(fucardtext::CardName(), {QString::number(row + 1), count});
}

QString CFucardDlg::CellDescription(int row) const
{
    return _Count(row) > 0 ? fucardtext::CardHeld() : fucardtext::CardNotHeld();
}

void CFucardDlg::SetFluValue(int value)
{
    // QProgressBar ignores a value outside its range and would keep the old fill.
    m_pUi->PBFlucard->setValue(qBound(0, value, kFluMaximum));
    // The text keeps the unclamped value: above kFluMaximum the bar is full but the real number is
    // printed.
    m_pUi->PBFlucard->setFormat(commonui::FillTemplate(fucardtext::TenThousands(), {QString::number(value)}));
}

void CFucardDlg::OnQueryFucard()
{
    auto controller = com::Find<IPropsController>();
    // Without a controller or service nothing is asked, and no retry is scheduled.
    if (!controller)
        return;
    if (IFortuneTaskService* service = controller->GetFortuneTaskService())
        service->QueryFucard();
}

#pragma once
// The fortune-card panel that drops down inside the fortune and task view: the five
// cards with the number held of each, the total, and today's fortune value as a
// bar reading "<value>W". It only shows what the host reports: 1.5 s after it is
// created it asks the host once to send the card data, and the fortune and task
// view pushes the answers in through UpdateCards and SetFluValue. A child widget,
// created hidden; it hides itself when its window loses activation.

#include <memory>
#include <vector>

#include "fucard/CDropDownPanel.h"
#include "fucard/CardList.h"
#include "sdk/HostRecords.h"
#include "sdk/IPropsController.h"

namespace Ui {
class CFucardDlg;
}

class CFucardDlg : public CDropDownPanel, public fucard::CardNamer
{
    Q_OBJECT

public:
    static constexpr int kFluMaximum = fortunevalue::kBarEnd;
    static constexpr int kFirstCardType = fortunecard::kKindFirst;
    static constexpr int kCardCount = fortunecard::kKindLast - fortunecard::kKindFirst + 1;

    explicit CFucardDlg(QWidget* parent = nullptr);
    ~CFucardDlg() override;

    // Applies the host's card list: kinds 20..24 set the count and picture of cards
    // 1..5 (the last record of a kind wins) and add to the total; other kinds are
    // skipped.
    void UpdateCards(std::vector<FucardItem> cards);
    // Today's fortune value in units of 10 000 beans: fills the bar (clamped to
    // 0..200) and prints the value as given.
    void SetFluValue(int value);

    // For a screen reader: "福卡<n> <count>张" as painted, and whether it is held.
    QString CellName(int row) const override;
    QString CellDescription(int row) const override;

public slots:
    // Asks the host's fortune-and-task service for the card data.
    void OnQueryFucard();

private:
    void _InitList();
    static QString _CardImage(int card, bool held);
    uint _Count(int row) const;

    std::unique_ptr<Ui::CFucardDlg> m_pUi;
};

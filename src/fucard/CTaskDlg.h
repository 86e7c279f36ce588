#pragma once
// The task panel that drops down inside the fortune and task view: one chest per
// period of the month ("1-10日", "11-20日", "21-月末") with a claim button under it,
// the days on which the task was met in the current period (a bar out of 5) and
// today's figure. It only shows what the host reports: 1.5 s after it is created it
// asks the host for the current period's task and the month's periods, and the view
// pushes the answers in. A claim button asks the host to pay out. A child widget,
// created hidden; it hides itself when its window loses activation and is never
// dragged.

#include <QPushButton>
#include <memory>

#include "fucard/CDropDownPanel.h"
#include "fucard/CardList.h"
#include "sdk/HostNotifications.h"

namespace Ui {
class CTaskDlg;
}

class CTaskDlg : public CDropDownPanel, public fucard::CardNamer
{
    Q_OBJECT

public:
    static constexpr int kDaysMaximum = 5;
    static constexpr int kPeriodCount = 3;

    // A period's claim state as the host reports it (notification 1151); any value
    // other than Claimable and NotYetMet counts as claimed.
    enum PeriodState
    {
        Claimable = notify::kPeriodClaimable,
        NotYetMet = notify::kPeriodNotYetMet,
        Claimed = notify::kPeriodClaimed,
    };

    explicit CTaskDlg(QWidget* parent = nullptr);
    ~CTaskDlg() override;

    // Days met in the current period: the bar (clamped to 0..5) reads "<days>天",
    // today's label "<days x 10>W".
    void SetTaskDays(int days);
    // Remembers the current period and shows each period's state.
    void SetPeriodStates(int current, int state1, int state2, int state3);
    // Shows `state` for the current period; does nothing while that is not 1..3.
    void SetCurPeriodState(int state);
    int CurrentPeriod() const { return m_nCurPeriod; }
    // For a screen reader: the chest's period and its state as its button shows it
    // (claimable, not yet met, claimed).
    QString CellName(int row) const override;

public slots:
    // Asks the host's task service to pay out (the host decides which period).
    void OnProgClicked();
    void OnQueryCurPeriodTask();
    void OnQueryMonthPeriodTask();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _InitList();
    void _ApplyState(int period, int state);
    QPushButton* _Button(int period) const;
    void _NameButton(int period);

    // The last state the host reported per period; -1 before the first report.
    int m_nStates[kPeriodCount] = {-1, -1, -1};

    std::unique_ptr<Ui::CTaskDlg> m_pUi;
    int m_nCurPeriod = 0;
};

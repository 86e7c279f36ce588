/*
 * Runs the task drop-down. The constructor builds and places the form, fills one chest row per
 * period, gives the three claim buttons the start look and schedules two host queries. Host
 * answers arrive through SetTaskDays, SetPeriodStates and SetCurPeriodState. Each period state
 * goes through _ApplyState, which restyles that period's button and enables or disables it,
 * records the state in m_nStates, opens the chest once claimed and renames the button. CellName
 * reads the button text and m_nStates back for screen readers, and a click only forwards a claim
 * to the host's task service.
 */
#include "fucard/CTaskDlg.h"

#include <QMouseEvent>
#include <QTimer>

#include "com/ComMan.h"
#include "common/TextTemplate.h"
#include "fucard/FucardTexts.h"
#include "fucard/TaskPainter.h"
#include "sdk/IPropsController.h"
#include "ui_CTaskDlg.h"

namespace {

const char* const kChestClosed = "./res/skins/default/image/lucky/taskchest_close.png";
const char* const kChestOpen = "./res/skins/default/image/lucky/taskchest_open.png";

// The construction look differs from the "not yet met" one by a blank; skins may
// match either text.
const char* const kStartStyle =
    "QPushButton{background-color:transparent;background-color:#ffdd8b;border-radius:8px;color: #ffffff;}";
const char* const kClaimableStyle =
    "QPushButton{background-color:transparent;background-color:#ff9219;border-radius:8px;color:#ffffff;}";
const char* const kNotYetMetStyle =
    "QPushButton{background-color:transparent;background-color:#ffdd8b;border-radius:8px;color:#ffffff;}";
const char* const kClaimedStyle =
    "QPushButton{background-color:transparent;background-color:#bdbdbd;border-radius:8px;color:#ffffff;}";

// Null when there is no controller, so every caller can skip the call with one check.
ITaskService* TaskService(const base::scoped_refptr<IPropsController>& controller)
{
    return controller ? controller->GetTaskService() : nullptr;
}

} // namespace

// setupUi must run first: _DropDownAt, _InitList and the button loop all use widgets the form
// creates.
CTaskDlg::CTaskDlg(QWidget* parent) : CDropDownPanel(parent), m_pUi(new Ui::CTaskDlg)
{
    m_pUi->setupUi(this);
    _DropDownAt(QRect(0, 85, 275, 145));
    _InitList();
    for (QPushButton* button : {m_pUi->m_btfirst, m_pUi->m_btsecond, m_pUi->m_btthird}) {
        // All three claim alike: the host knows which period may pay out.
        connect(button, &QPushButton::clicked, this, &CTaskDlg::OnProgClicked);
        button->setStyleSheet(QString::fromUtf8(kStartStyle));
        button->setText(fucardtext::Claim());
    }
    // Names are set after the text, since each name is built from the button's current text.
    for (int period = 1; period <= kPeriodCount; ++period)
        _NameButton(period);
    m_pUi->PBTask->setRange(0, kDaysMaximum);
    m_pUi->PBTask->setValue(0);
    m_pUi->PBTask->setFormat(commonui::FillTemplate(fucardtext::Days(), {QString::number(0)}));
    // With the dialog as context: a dialog destroyed before then asks nothing.
    QTimer::singleShot(kQueryDelayMs, this, &CTaskDlg::OnQueryCurPeriodTask);
    // Both queries share one delay and this dialog as context, so neither fires after the dialog
    // is destroyed.
    QTimer::singleShot(kQueryDelayMs, this, &CTaskDlg::OnQueryMonthPeriodTask);
}

CTaskDlg::~CTaskDlg() = default;

void CTaskDlg::_InitList()
{
    QListWidget* list = m_pUi->mpListWidget;
    fucard::SetUpCardList(list, new TaskPainter(list));
    // Row period-1 holds period's chest; _ApplyState and CellName depend on this mapping.
    for (int period = 1; period <= kPeriodCount; ++period) {
        auto* item = new QListWidgetItem(list);
        item->setData(TaskPainter::kImageRole, QString::fromLatin1(kChestClosed));
        item->setData(TaskPainter::kPeriodRole, period);
    }
}

// Periods are 1-based; any other number yields null, which callers use to ignore out-of-range
// periods.
QPushButton* CTaskDlg::_Button(int period) const
{
    switch (period) {
    case 1:
        return m_pUi->m_btfirst;
    case 2:
        return m_pUi->m_btsecond;
    case 3:
        return m_pUi->m_btthird;
    default:
        return nullptr;
    }
}

// The label shows ten ten-thousands per day: 3 days read as 30. qint64 keeps days*10 from
// overflowing int for large day counts.
void CTaskDlg::SetTaskDays(int days)
{
    // QProgressBar ignores a value outside its range and would keep the old fill.
    m_pUi->PBTask->setValue(qBound(0, days, kDaysMaximum));
    m_pUi->PBTask->setFormat(commonui::FillTemplate(fucardtext::Days(), {QString::number(days)}));
    m_pUi->labelTaskNum->setText(
        commonui::FillTemplate(fucardtext::TenThousands(), {QString::number(qint64(days) * 10)}));
}

// m_nCurPeriod is stored first, so a later SetCurPeriodState targets the period named here.
void CTaskDlg::SetPeriodStates(int current, int state1, int state2, int state3)
{
    m_nCurPeriod = current;
    _ApplyState(1, state1);
    _ApplyState(2, state2);
    _ApplyState(3, state3);
}

// Depends on SetPeriodStates having set m_nCurPeriod; a period outside 1..3 changes nothing.
void CTaskDlg::SetCurPeriodState(int state)
{
    _ApplyState(m_nCurPeriod, state);
}

void CTaskDlg::_ApplyState(int period, int state)
{
    QPushButton* button = _Button(period);
    if (!button)
        return;
    // Stored only once _Button has confirmed 1..3, so period-1 indexes 0..2.
    m_nStates[period - 1] = state;
    switch (state) {
    case Claimable:
        button->setStyleSheet(QString::fromUtf8(kClaimableStyle));
        button->setEnabled(true);
        break;
    case NotYetMet:
        button->setStyleSheet(QString::fromUtf8(kNotYetMetStyle));
        button->setEnabled(false);
        break;
    // Every state other than Claimable and NotYetMet is treated as claimed.
    default:
        // Once claimed, the text and the open chest stay whatever comes later.
        button->setStyleSheet(QString::fromUtf8(kClaimedStyle));
        button->setEnabled(false);
        button->setText(fucardtext::Claimed());
        if (QListWidgetItem* item = m_pUi->mpListWidget->item(period - 1))
            item->setData(TaskPainter::kImageRole, QString::fromLatin1(kChestOpen));
        break;
    }
    _NameButton(period);
}

void CTaskDlg::_NameButton(int period)
{
    // Three buttons read "领取" alike: the name says whose chest each one claims.
    QPushButton* button = _Button(period);
    // Uses the button's current text, so after a claim the name changes from the claim wording to
    // the claimed wording.
    button->setAccessibleName(commonui::FillTemplate(fucardtext::ClaimButtonName(),
                                                     {button->text(), TaskPainter::PeriodText(period)}));
}

QString CTaskDlg::CellName(int row) const
{
    // A row outside 0..2 has no button and gets an empty name.
    const int period = row + 1;
    const QPushButton* button = _Button(period);
    if (!button)
        return QString();
    // As the button shows it: "已领取" stays once claimed, whatever came later.
    QString state = fucardtext::NotYetMet();
    // A claim is read from the button text, not from m_nStates, since a later state may overwrite
    // the stored value.
    if (button->text() == fucardtext::Claimed())
        state = fucardtext::Claimed();
    else if (m_nStates[row] == Claimable)
        state = fucardtext::Claimable();
    return commonui::FillTemplate(fucardtext::ChestName(), {TaskPainter::PeriodText(period), state});
}

void CTaskDlg::OnProgClicked()
{
    auto controller = com::Find<IPropsController>();
    // No argument is passed: every button makes the same request.
    if (ITaskService* service = TaskService(controller))
        service->ClaimPeriodReward();
}

void CTaskDlg::OnQueryCurPeriodTask()
{
    auto controller = com::Find<IPropsController>();
    if (ITaskService* service = TaskService(controller))
        service->QueryCurPeriodTask();
}

void CTaskDlg::OnQueryMonthPeriodTask()
{
    auto controller = com::Find<IPropsController>();
    if (ITaskService* service = TaskService(controller))
        service->QueryMonthPeriodTask();
}

// Accepting the press keeps it from reaching the frame's own press handling.
void CTaskDlg::mousePressEvent(QMouseEvent* event)
{
    // The panel stays where the view dropped it: presses never start a drag.
    event->accept();
}

#include "fucard/CFulcardTaskView.h"

#include <QMetaObject>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

#include "com/ComMan.h"
#include "common/HtmlEscape.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "fucard/CFucardDlg.h"
#include "fucard/CFulcardWgt.h"
#include "fucard/CTaskDlg.h"
#include "fucard/CTaskWgt.h"
#include "fucard/FucardTexts.h"
#include "fucard/Widget.h"
#include "lucky/CLuckyExplainView.h"
#include "sdk/IPropsController.h"
#include "sdk/IRoomMainWndView.h"
#include "ui_CFulcardTaskView.h"

namespace {

constexpr int kFirstCardKind = notify::kFortuneAnimatedCardFirst;
constexpr int kLastCardKind = notify::kFortuneAnimatedCardLast;

const char* const kMarqueeHead =
    "<html><head><style type=\"text/css\">"
    ".bgcon{margin-top:-8px;margin-left:-8px;width:190px;height:16px;border-radius:8px;"
    "background-color:#B6E3FE;}"
    ".main{font-family:Microsoft YaHei;font-size:12px;color:#7cbff1;float:left;width:190px;"
    "margin-left:0px;margin-top:-12px;}"
    "</style></head><body><div class=\"bgcon\">";
const char* const kMarqueeTail = "</div></body></html>";

// An absent key, or one that holds no number, reads as `fallback`.
int Parameter(const notify::CNotificationMessage* message, const char* key, int fallback = 0)
{
    if (!message)
        return fallback;
    bool ok = false;
    const int value = message->GetValue(key).toInt(&ok);
    return ok ? value : fallback;
}

// Host byte strings are in the local 8-bit code page; text is taken as it is.
QString TextParameter(const notify::CNotificationMessage* message, const char* key)
{
    if (!message)
        return QString();
    const QVariant value = message->GetValue(key);
    if (value.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return commonui::DecodeLocal8Bit(bytes.constData(), bytes.size());
    }
    return value.toString();
}

QString Units(const QString& pattern, qint64 value)
{
    return commonui::FillTemplate(pattern, {QString::number(value)});
}

// The fortune-card service of the host's prop controller; null without either.
IFortuneTaskService* FortuneService(const base::scoped_refptr<IPropsController>& controller)
{
    return controller ? controller->GetFortuneTaskService() : nullptr;
}

} // namespace

CFulcardTaskView::CFulcardTaskView(QWidget* parent)
    : QWidget(parent),
      m_pObserver(std::make_unique<notify::CNotificationObserver<CFulcardTaskView>>(this, com::EM_COM_ROOM)),
      m_pUi(new Ui::CFulcardTaskView)
{
    for (unsigned id : {kMsgFortune, kMsgTaskDays, kMsgPeriodStates, kMsgWinner})
        m_pObserver->Register(kCategory, id);
    m_pUi->setupUi(this);

    m_pExplainView = new CLuckyExplainView(this);
    m_pFucardDlg = new CFucardDlg(parentWidget());
    m_pTaskDlg = new CTaskDlg(parentWidget());

    _InitBars();
    _InitWebView();

    connect(m_pUi->m_btExplain, &QPushButton::clicked, this, &CFulcardTaskView::OnExplain);
    connect(m_pUi->m_btRank, &QPushButton::clicked, this, &CFulcardTaskView::OnSendRank);
    connect(m_pUi->m_btFlucard, &QPushButton::clicked, this, &CFulcardTaskView::OnFlucard);
    connect(m_pUi->m_btTask, &QPushButton::clicked, this, &CFulcardTaskView::OnTask);
    // The four buttons show pictures only.
    m_pUi->m_btExplain->setAccessibleName(fucardtext::Explain());
    m_pUi->m_btRank->setAccessibleName(fucardtext::Rank());
    m_pUi->m_btFlucard->setAccessibleName(fucardtext::CardDetails());
    m_pUi->m_btTask->setAccessibleName(fucardtext::TaskDetails());
}

CFulcardTaskView::~CFulcardTaskView()
{
    // Unsubscribe first, so that no delivery reaches a half-destroyed view.
    m_pObserver.reset();
    // The card window has no parent: it would stay on top, animating, for ever.
    if (m_pCardAnimation) {
        m_pCardAnimation->StopAndClose();
        delete m_pCardAnimation.data();
    }
    // The dialogs live in the parent but serve only this view.
    delete m_pFucardDlg.data();
    delete m_pTaskDlg.data();
}

CFucardDlg* CFulcardTaskView::FucardDlg() const
{
    return m_pFucardDlg;
}

CTaskDlg* CFulcardTaskView::TaskDlg() const
{
    return m_pTaskDlg;
}

Widget* CFulcardTaskView::CardAnimation() const
{
    return m_pCardAnimation;
}

void CFulcardTaskView::_InitBars()
{
    m_pUi->m_PBTask->setRange(0, kTaskTarget);
    _SetBar(m_pUi->m_PBTask, 0);
    m_pUi->m_PBFlucard->setRange(0, kFluMaximum);
    _SetBar(m_pUi->m_PBFlucard, 0);
}

void CFulcardTaskView::_InitWebView()
{
    QWebView* web = m_pUi->m_webView;
    QWebFrame* frame = web->page()->mainFrame();
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    // The strip's picture shows through the page.
    QPalette palette = web->palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    web->page()->setPalette(palette);
    web->setAttribute(Qt::WA_OpaquePaintEvent, false);
    web->setHtml(_MarqueePage(QString()));
}

QString CFulcardTaskView::_MarqueePage(const QString& winnerLine)
{
    return QString::fromUtf8(kMarqueeHead) + winnerLine + QString::fromUtf8(kMarqueeTail);
}

void CFulcardTaskView::closeAll()
{
    m_pExplainView->hide();
    if (m_pFucardDlg)
        m_pFucardDlg->hide();
    if (m_pTaskDlg)
        m_pTaskDlg->hide();
}

// ---- buttons ----------------------------------------------------------------------

void CFulcardTaskView::OnExplain()
{
    m_pExplainView->move(mapToGlobal(QPoint(0, 0)) + QPoint(kExplainOffsetX, 0));
    m_pExplainView->show();
}

void CFulcardTaskView::OnSendRank()
{
    if (auto view = com::Find<IRoomMainWndView>())
        view->OpenPanel(roompanel::kRankPanel, roompanel::kRankPage, roompanel::kNoOption);
}

void CFulcardTaskView::OnFlucard()
{
    _ToggleDropDown(m_pFucardDlg, m_pTaskDlg);
}

void CFulcardTaskView::OnTask()
{
    _ToggleDropDown(m_pTaskDlg, m_pFucardDlg);
}

// The two dialogs exclude each other: `other` folds away, `panel` opens or closes.
void CFulcardTaskView::_ToggleDropDown(CCustomFrame* panel, CCustomFrame* other)
{
    if (other)
        other->Hide(EM_ANI_FADE);
    if (!panel)
        return;
    if (panel->isHidden()) {
        panel->Show(EM_ANI_FADE);
        // Above the pages the parent created after the strip.
        panel->raise();
    } else {
        panel->Hide(EM_ANI_FADE);
    }
}

// ---- notifications ----------------------------------------------------------------

HRESULT CFulcardTaskView::OnMsgNotified(unsigned category, unsigned msgId,
                                        notify::CNotificationMessage* message)
{
    if (category != kCategory)
        return E_FAIL;
    if (msgId != kMsgFortune && msgId != kMsgTaskDays && msgId != kMsgPeriodStates && msgId != kMsgWinner)
        return E_FAIL;
    _Dispatch(msgId, message); // the observer calls on the GUI thread only
    return S_OK;
}

void CFulcardTaskView::_Dispatch(unsigned msgId, const notify::CNotificationMessage* message)
{
    switch (msgId) {
    case kMsgFortune:
        _OnFortune(message);
        break;
    case kMsgTaskDays:
        _OnTaskDays(message);
        break;
    case kMsgPeriodStates:
        _OnPeriodStates(message);
        break;
    case kMsgWinner:
        _OnWinner(message);
        break;
    default:
        break;
    }
}

// What changed is told by the first parameter; the new state is read from the host's
// fortune-card service.
void CFulcardTaskView::_OnFortune(const notify::CNotificationMessage* message)
{
    const int kind = Parameter(message, notify::MSG_key_PTS_Parameter1);
    auto controller = com::Find<IPropsController>();
    IFortuneTaskService* service = FortuneService(controller);
    if (!service)
        return;
    switch (kind) {
    case kFortuneValue:
        _ShowFluValue(*controller, service->GetTodayFluValue());
        break;
    case kFortuneCardsChanged:
        _ApplyCards(service->GetFucardList());
        break;
    case kFortuneReward:
        _OnCardReward(Parameter(message, notify::MSG_key_PTS_Parameter2), service->GetFucardList());
        break;
    case kFortuneNewCard:
        _OnNewCard(Parameter(message, notify::MSG_key_PTS_Parameter2), service->GetFucardList());
        break;
    default:
        break;
    }
}

void CFulcardTaskView::_OnCardReward(int reward, const std::vector<FucardItem>& cards)
{
    auto* popup = new CFulcardWgt(this);
    popup->SetReward(reward);
    popup->show();
    _ApplyCards(cards);
}

void CFulcardTaskView::_OnNewCard(int kind, const std::vector<FucardItem>& cards)
{
    _PlayCard(kind);
    _ApplyCards(cards);
}

void CFulcardTaskView::_ShowFluValue(IPropsController& controller, int value)
{
    _SetBar(m_pUi->m_PBFlucard, value);
    if (m_pFucardDlg)
        m_pFucardDlg->SetFluValue(value);
    if (m_bTaskDone || value > kTaskTarget) {
        _SetBar(m_pUi->m_PBTask, kTaskTarget);
    } else if (value < kTaskTarget) {
        _SetBar(m_pUi->m_PBTask, value);
    } else {
        // The day's target was just reached: the host confirms it with 1150.
        if (ITaskService* tasks = controller.GetTaskService())
            tasks->QueryCurPeriodTask();
        _SetBar(m_pUi->m_PBTask, kTaskTarget);
    }
}

void CFulcardTaskView::_SetBar(QProgressBar* bar, int value)
{
    // QProgressBar ignores a value outside its range and would keep the old fill:
    // show the nearest end, and the real number as text.
    bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    bar->setFormat(Units(fucardtext::TenThousands(), value));
}

void CFulcardTaskView::_ApplyCards(const std::vector<FucardItem>& cards)
{
    if (!m_pFucardDlg)
        return;
    m_pFucardDlg->UpdateCards(cards);
    // Every record counts here, whatever its kind. 64 bits: several 32-bit counts
    // may not fit in 32.
    quint64 total = 0;
    for (const FucardItem& card : cards)
        total += card.nCount;
    m_pUi->m_labelFluNum->setText(commonui::FillTemplate(fucardtext::CardsHeld(), {QString::number(total)}));
}

void CFulcardTaskView::_OnTaskDays(const notify::CNotificationMessage* message)
{
    const int rewardFlag = Parameter(message, notify::MSG_key_PTS_Parameter1);
    const int daysNeeded = Parameter(message, notify::MSG_key_PTS_Parameter3, kDefaultDaysNeeded);
    const int daysDone = Parameter(message, notify::MSG_key_PTS_Parameter4);

    m_pUi->m_labelTaskDay->setText(Units(fucardtext::Days(), daysDone));
    if (rewardFlag == notify::kTaskRewardPaid) {
        auto* popup = new CTaskWgt(this);
        popup->show();
        if (m_pTaskDlg)
            m_pTaskDlg->SetCurPeriodState(CTaskDlg::Claimed);
    }
    if (m_pTaskDlg)
        m_pTaskDlg->SetTaskDays(daysDone);
    m_bTaskDone = daysDone >= daysNeeded;
    if (m_bTaskDone)
        _SetBar(m_pUi->m_PBTask, kTaskTarget);
}

void CFulcardTaskView::_OnPeriodStates(const notify::CNotificationMessage* message)
{
    if (!m_pTaskDlg)
        return;
    m_pTaskDlg->SetPeriodStates(Parameter(message, notify::MSG_key_PTS_Parameter1),
                                Parameter(message, notify::MSG_key_PTS_Parameter2),
                                Parameter(message, notify::MSG_key_PTS_Parameter3),
                                Parameter(message, notify::MSG_key_PTS_Parameter4));
}

void CFulcardTaskView::_OnWinner(const notify::CNotificationMessage* message)
{
    // The nickname is another user's text: escaped, and filled in the same pass as
    // the amount, so that neither is read as markup or as a placeholder.
    const QString nick = commonui::EscapeHtml(TextParameter(message, notify::MSG_key_PTS_Parameter2));
    const int amount = Parameter(message, notify::MSG_key_PTS_Parameter3);
    const QString text = commonui::FillTemplate(fucardtext::WinnerLine(), {nick, QString::number(amount)}) +
                         fucardtext::WinnerUnit();
    m_pUi->m_webView->setHtml(_MarqueePage(QStringLiteral("<marquee class=\"main\"><p>") + text +
                                           QStringLiteral("</p></marquee>")));
}

// ---- the card animation -----------------------------------------------------------

void CFulcardTaskView::_PlayCard(int kind)
{
    if (kind < kFirstCardKind || kind > kLastCardKind)
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    if (!m_pAnimationTimer) {
        m_pAnimationTimer = new QTimer(this);
        m_pAnimationTimer->setSingleShot(true);
        connect(m_pAnimationTimer, &QTimer::timeout, this, &CFulcardTaskView::fluCardAnimationClose);
        m_pAnimationTimer->start(kCardCloseMs);
    }
    // One card at a time: a newer card replaces one still playing.
    if (m_pCardAnimation)
        m_pCardAnimation->StopAndClose();
    // No parent: the card flies over the whole client, above other windows.
    auto* card = new Widget(nullptr);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->SetCard(kind);
    card->StartFlip();
    card->move(origin + QPoint(-500, 0));
    card->show();
    m_pCardAnimation = card;
    _MoveCard(card, origin);
}

void CFulcardTaskView::_MoveCard(Widget* card, const QPoint& origin)
{
    const QPoint start = origin + QPoint(-500, 0);
    const QPoint top = origin + QPoint(-500, -400);
    const QPoint end = origin + QPoint(350, 0);
    // Owned by the card window: it ends with it.
    auto* path = new QSequentialAnimationGroup(card);
    path->setObjectName(QStringLiteral("cardPath"));
    auto* up = new QPropertyAnimation(card, "pos");
    up->setDuration(500);
    up->setStartValue(start);
    up->setEndValue(top);
    path->addAnimation(up);
    path->addPause(500);
    path->addPause(1000);
    auto* aside = new QPropertyAnimation(card, "pos");
    aside->setDuration(500);
    aside->setStartValue(top);
    aside->setEndValue(end);
    path->addAnimation(aside);
    path->start();
}

void CFulcardTaskView::fluCardAnimationClose()
{
    if (m_pCardAnimation)
        m_pCardAnimation->StopAndClose();
    if (m_pAnimationTimer) {
        // This runs in the timer's own timeout.
        m_pAnimationTimer->deleteLater();
        m_pAnimationTimer = nullptr;
    }
}

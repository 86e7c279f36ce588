// The luxury gift window in the demo room. "奢华礼物" opens it, filled with the sample
// luxury gifts and the demo balance; clicking a user in the room's user list makes
// him the recipient (the host's current-target notice); resting the mouse on a gift
// shows its card; sending runs the checks and the words dialog, and what the host's
// prop sender received is written to the chat and the call log.

#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <CommonUI/CommonUI.h>

#include "ChatView.h"
#include "DemoPanel.h"
#include "RoomWindow.h"
#include "hostsim/HostSim.h"

namespace {

// A light skin for the window's object names, as a host's style sheet would give them.
// The close picture is a skin file of the sample install directory (the demo's
// working directory).
const char* kSkin = R"(
#GiftLuxury_Title QLabel { color: #333333; font-weight: bold; }
#GiftLuxury_Property QLabel { color: #555555; font-size: 11px; }
QComboBox#GiftLuxury_Count { border: 1px solid #b8d8ef; border-radius: 2px; padding: 0 2px; font-size: 11px; }
QComboBox#GiftLuxury_Count::drop-down { width: 12px; border: none; }
QPushButton#GiftLuxury_CloseBtn { border: none; image: url(./res/skins/default/image/luxury/close.png); }
QPushButton#GiftLuxury_CloseBtn:hover { image: url(./res/skins/default/image/luxury/close_hover.png); }
QToolButton#GiftLuxry_GiftButton { background: #7dcbf9; border: none; border-radius: 4px; color: white; font-weight: bold; }
QToolButton#GiftLuxry_GiftButton:hover { background: #65c0f9; }
QListView#GiftLuxry_ListWidget::item:selected { background: #d6ecfb; border-radius: 4px; }
QScrollBar#commonstyle2:vertical { width: 8px; background: #f2f8fd; margin: 0; }
QScrollBar#commonstyle2::handle:vertical { background: #9cd3f7; border-radius: 4px; min-height: 20px; }
QScrollBar#commonstyle2::add-line:vertical, QScrollBar#commonstyle2::sub-line:vertical { height: 0; }
#GiftPanel_Preview_bg { background: rgba(255, 255, 255, 240); border: 1px solid #9cd3f7; border-radius: 4px; }
QPushButton#common_button { background: #7dcbf9; color: white; border: none; border-radius: 3px; padding: 4px 14px; }
)";

// Opens a luxury gift dialog over the room window on demand and keeps one instance alive until it
// is closed. A balance spin box writes its value to the host and to the open dialog. Each send
// from the dialog is recorded as a host call that begins with kSendProp, and a queued handler
// turns each such call into a system line in the chat. WalkThrough runs a full send: it sets the
// balance, names 10002 as the current target, picks the first gift, answers the words dialog and
// checks the recorded call. Tour screenshots the dialog and then the card shown while the pointer
// rests on a gift.
const QString kSendProp = QStringLiteral("IPropSender.SendProp(");

class LuxuryDemo : public DemoPanel
{
public:
    int Order() const override { return 15; }
    QString Title() const override { return QStringLiteral("奢华礼物"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        m_context = context;
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral(
            "点“奢华礼物”打开窗口。在用户列表中点一位用户即成为赠予对象；鼠标在礼物上停留半秒显示预览；"
            "“赠送”依次检查后打开留言窗口，确定后由主机的赠送接口送出（见聊天区与调用日志）。"));
        note->setWordWrap(true);
        layout->addWidget(note);
        auto* row = new QHBoxLayout;
        auto* open = new QPushButton(QStringLiteral("奢华礼物"));
        auto* beans = new QSpinBox;
        // QSpinBox holds an int, so the range stays below INT_MAX (2147483647). The host's
        // unsigned balance is cast to int to give the box its starting value.
        beans->setRange(0, 2000000000);
        beans->setValue(static_cast<int>(context.host->BeanBalance()));
        beans->setPrefix(QStringLiteral("余额 "));
        beans->setAccessibleName(QStringLiteral("余额"));
        row->addWidget(open);
        row->addWidget(beans, 1);
        layout->addLayout(row);
        layout->addStretch(1);

        QObject::connect(open, &QPushButton::clicked, page, [this] { _Open(); });
        QObject::connect(beans, QOverload<int>::of(&QSpinBox::valueChanged), page, [this](int value) {
            m_context.host->SetBeanBalance(static_cast<unsigned>(value));
            // m_pDialog becomes null once a closed dialog is deleted, so a balance change with no
            // dialog open reaches only the host.
            if (m_pDialog)
                m_pDialog->SetUserBeans(value);
        });
        // What the words dialog sent, as the host would announce it.
        RoomWindow* window = context.window;
        QObject::connect(
            context.host, &hostsim::HostSim::SigCall, page,
            [window](const QString& call) {
                if (!call.startsWith(kSendProp))
                    return;
                // For a call "IPropSender.SendProp(10002, 3001, 1, …)", mid drops the prefix and
                // chopped(1) drops the closing parenthesis, which leaves the argument list. The
                // text is HTML-escaped because FormatSystemMsg takes HTML.
                const QString text =
                    QStringLiteral("奢华礼物已送出：%1").arg(call.mid(kSendProp.size()).chopped(1));
                window->Chat()->AppendLine(
                    CHtmlMsgTranslater::FormatSystemMsg(text.toHtmlEscaped(), ICON_CHAT_GIFT));
            },
            Qt::QueuedConnection);
        return page;
    }

    void AddPanelActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        menu->addAction(QStringLiteral("奢华礼物"), [this] { _Open(); });
    }

    void AddHostEventActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        menu->addAction(QStringLiteral("奢华礼物：换房间 (ChangeRoom)"), [this] {
            // ChangeRoom reaches only an open dialog; with none open, the action does nothing.
            if (m_pDialog)
                m_pDialog->ChangeRoom();
        });
    }

    // A luxury gift to the chat target, sent with words through the words dialog.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        hostsim::HostSim* host = context.host;
        _Open();
        // The dialog read its balance when it was opened, so the new balance goes to it directly
        // as well as to the host. The spin box keeps its old value.
        host->SetBeanBalance(10000000);
        m_pDialog->SetUserBeans(10000000);
        // Sends the current-target notice that a click in the user list would give. The nick is
        // empty if the host knows no user 10002.
        host->SendCurrentUserChanged(10002, host->User(10002) ? host->User(10002)->nick : QString());
        auto* list = m_pDialog->findChild<QListWidget*>(QStringLiteral("GiftLuxry_ListWidget"));
        log.Check(list && list->count() > 0, QStringLiteral("the luxury gifts are listed"));
        if (!list || list->count() == 0)
            return;
        list->setCurrentRow(0);
        if (auto* count = m_pDialog->findChild<QComboBox*>(QStringLiteral("GiftLuxury_Count")))
            count->setCurrentText(QStringLiteral("1"));
        bool asked = false;
        QString seen;
        // Registered before the click that opens the words dialog. The handler notes whether that
        // dialog came, gathers its class name and label texts for the failure message, types the
        // words, and confirms through its OnYes slot or else closes it.
        AnswerNextModal([&asked, &seen](QWidget* dialog) {
            asked = dialog->inherits("CAddWordsAlertDlg");
            seen = QLatin1String(dialog->metaObject()->className());
            for (QLabel* label : dialog->findChildren<QLabel*>())
                seen += QLatin1Char(' ') + label->text();
            if (auto* words = dialog->findChild<QTextEdit*>(QStringLiteral("edit_words")))
                words->setPlainText(QStringLiteral("祝你生日快乐"));
            if (!QMetaObject::invokeMethod(dialog, "OnYes"))
                dialog->close();
        });
        // Counting before the click means the check demands exactly one new SendProp call.
        const int before = host->CountCalls(kSendProp);

        auto* send = m_pDialog->findChild<QToolButton*>(QStringLiteral("GiftLuxry_GiftButton"));
        if (send)
            send->click();
        QString sent;
        // The loop keeps overwriting sent, so it ends holding the last matching call.
        for (const QString& call : host->Calls())
            if (call.startsWith(kSendProp))
                sent = call;
        // The check passes only if the words dialog was the one answered, the call begins with
        // target 10002 and the chosen values, and the typed words appear in quotes.
        log.Check(asked && host->CountCalls(kSendProp) == before + 1 &&
                      sent.startsWith(kSendProp + QStringLiteral("10002, 3001, 1, ")) &&
                      sent.contains(QStringLiteral("\"祝你生日快乐\"")),
                  QStringLiteral("sent to 10002 with the words typed in the words dialog%1")
                      .arg(asked ? QString() : QStringLiteral(" (instead: %1)").arg(seen)));
        m_pDialog->close();
        // Leaves the host's balance at 1234567 instead of the 10000000 used for the send; the spin
        // box is not updated.
        host->SetBeanBalance(1234567);
    }

    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        _Open();
        shoot(QStringLiteral("luxury"), m_pDialog);
        // The card: the pointer rests on the second gift past the half-second delay.
        // Beside the room window, so that the pointer is over this window alone.
        m_pDialog->move(context.window->frameGeometry().topRight() + QPoint(20, 0));
        auto* list = m_pDialog->findChild<QListWidget*>(QStringLiteral("GiftLuxry_ListWidget"));
        if (list && list->count() > 1) {
            // The item's rect is in viewport coordinates, so the viewport maps its centre to a
            // global position for the cursor.
            QCursor::setPos(list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center()));
            // A local event loop runs timers and painting for 800 ms, longer than the half-second
            // hover delay, so the card can appear before the lookup.
            QEventLoop wait;
            QTimer::singleShot(800, &wait, &QEventLoop::quit);
            wait.exec();
            auto* card = m_pDialog->findChild<QWidget*>(QStringLiteral("CLuxuryGiftPreview"));
            if (card && card->isVisible())
                shoot(QStringLiteral("luxury-card"), card);
        }
        // With WA_DeleteOnClose set, closing deletes the dialog and clears m_pDialog. The next
        // _Open builds a fresh one.
        m_pDialog->close();
    }

private:
    void _Open()
    {
        if (!m_pDialog) {
            // Parented to the room window. The skin, the common container and the balance are
            // applied once, when the dialog is created.
            m_pDialog = new CLuxuryGiftUIDlg(m_context.window);
            m_pDialog->setAttribute(Qt::WA_DeleteOnClose);
            m_pDialog->setStyleSheet(QString::fromUtf8(kSkin));
            m_pDialog->InitCommonContainer();
            m_pDialog->SetUserBeans(static_cast<int>(m_context.host->BeanBalance()));
            const QRect area = m_context.window->geometry();
            // Centres the dialog on the room window by moving its own centre onto the window's
            // centre.
            m_pDialog->move(area.center() - m_pDialog->rect().center());
            m_context.window->Log(QStringLiteral("→ 打开奢华礼物窗口"));
        }
        // Runs on every call, so opening again brings the existing dialog to the front instead of
        // making a second one.
        m_pDialog->show();
        m_pDialog->raise();
        m_pDialog->activateWindow();
    }

    DemoContext m_context;
    // Guarded pointer: it becomes null when the dialog is deleted, and every use first checks it
    // or goes through _Open.
    QPointer<CLuxuryGiftUIDlg> m_pDialog;
};

COMMONUI_DEMO_PANEL(LuxuryDemo)

} // namespace

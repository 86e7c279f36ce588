// The gift panel in the demo room: room mode (or private chat), the sample catalogue,
// a balance box, and every SigSendGift / SigFlashPreview written as a chat line. Its
// backpack holds sample owned gifts, stamps and coupons; using one writes the signal
// as a chat line too.

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include <CommonUI/CommonUI.h>

#include "ChatView.h"
#include "DemoPanel.h"
#include "RoomWindow.h"
#include "gift/CUserCombox.h"
#include "hostsim/HostSim.h"

namespace {

// A light skin for the panel's skin names, as a host's style sheet would give them.
const char* kSkin = R"(
#GiftPanel { background: #fbfbfb; }
#GiftPanel_Tab1_bg { background: #e9f4fd; }
QPushButton#GiftPanel_Tab1 { color: #3263ae; border: none; padding: 2px; }
QPushButton#GiftPanel_Tab1:checked { background: #ffffff; font-weight: bold; }
#GiftPanel_bg2 { background: #f2f8fd; }
QPushButton#Gift_Category_Tab { border: none; color: #555555; padding: 2px 4px; }
QPushButton#Gift_Category_Tab:checked { color: #038c7a; border-bottom: 2px solid #038c7a; }
QToolButton#GiftPanel_GiftButton { background: #7dcbf9; border-radius: 4px; color: white; }
QToolButton#GiftPanel_GiftButton:hover { background: #65c0f9; }
#GiftPanel_Preview_bg { background: rgba(255, 255, 255, 235); border: 1px solid #9cd3f7; border-radius: 4px; }
QPushButton#common_button { background: #7dcbf9; color: white; border: none; border-radius: 3px; padding: 4px 14px; }
)";

// Builds one backpack entry. Start and end are copied as given and stay empty when omitted, as
// most entries below leave them.
PropInPackage Owned(std::uint32_t id, int count, const char* start = "", const char* end = "")
{
    PropInPackage item;
    item.propId = id;
    item.count = count;
    item.startTime = start;
    item.endTime = end;
    return item;
}

// Formats a signal and its arguments the way the log shows calls. For example,
// Call("SigUseStampInPackage", {"10002", "4"}) gives "SigUseStampInPackage(10002, 4)".
QString Call(const char* signal, const QStringList& args)
{
    return QLatin1String(signal) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Each backpack signal leaves two traces: a readable system line in the chat with the gift icon,
// and the raw call in the room window's log.
void Announce(RoomWindow* window, const QString& call, const QString& text)
{
    // The text is escaped before FormatSystemMsg, so whatever it holds shows in the chat literally
    // instead of being read as HTML.
    window->Chat()->AppendLine(CHtmlMsgTranslater::FormatSystemMsg(text.toHtmlEscaped(), ICON_CHAT_GIFT));
    window->Log(call);
}

// The backpack of the sample user: gifts (a lucky one, one about to expire, a flash
// and an SVGA one, whose animations play on every update), stamps and coupons of the
// three kinds; a mall button in the header; the three signals as chat lines.
void FillBackpack(CGiftUIDlg* dialog, RoomWindow* window)
{
    // The container belongs to the dialog, so a rebuilt dialog has an empty backpack until this
    // function runs again.
    CPackageContainer* backpack = dialog->GetPackageContainer();
    // Six owned gifts, one of them with a start and end window. Owned(1007, 70000) gives the grid
    // a count far wider than the small ones.
    backpack->UpdateGiftInPackage({Owned(1001, 99), Owned(1003, 2), Owned(4004, 6), Owned(1005, 1),
                                   Owned(1008, 3, "2024-06-01 00:00", "2024-06-08 00:00"),
                                   Owned(1007, 70000)});
    backpack->UpdateStampInPackage(
        {Owned(1, 1), Owned(2, 3, "2024-06-01", "2024-06-30"), Owned(4, 2), Owned(6, 1, "2024-06-01", "")});
    // Each coupon is paired with a number that groups it into one of the three kinds. Two coupons
    // share the first, one has the second, and two share the third.
    backpack->UpdateCouponInPackage({{Owned(7001, 1), 1},
                                     {Owned(7002, 2, "2024-06-01", "2024-07-01"), 1},
                                     {Owned(8001, 1), 2},
                                     {Owned(9001, 5), 3},
                                     {Owned(9002, 1), 3}});
    // The mall button borrows the category tab's object name, so the skin's Gift_Category_Tab rule
    // styles it like the tabs.
    auto* mall = new QPushButton(QStringLiteral("商城"));
    mall->setObjectName(QStringLiteral("Gift_Category_Tab"));
    backpack->addWidgetOnRight(mall);
    QObject::connect(mall, &QPushButton::clicked, backpack, &CPackageContainer::OnClickedBuyPackage);

    // The dialog is the context of every connection here, so the lambdas are dropped when _Rebuild
    // deletes the dialog and never outlive it.
    QObject::connect(dialog, &CGiftUIDlg::SigUseGiftInPackage, dialog,
                     [window](uint32 to, int giftId, int count, bool fromPackage) {
                         Announce(window,
                                  Call("SigUseGiftInPackage",
                                       {QString::number(to), QString::number(giftId), QString::number(count),
                                        QLatin1String(fromPackage ? "true" : "false")}),
                                  QStringLiteral("包裹：送出礼物 ") + QString::number(giftId) +
                                      QStringLiteral(" x ") + QString::number(count) +
                                      QStringLiteral(" 给 ") + QString::number(to));
                     });
    QObject::connect(dialog, &CGiftUIDlg::SigUseStampInPackage, dialog, [window](uint32 to, int stampId) {
        Announce(window, Call("SigUseStampInPackage", {QString::number(to), QString::number(stampId)}),
                 QStringLiteral("包裹：给 ") + QString::number(to) + QStringLiteral(" 盖印章 ") +
                     QString::number(stampId));
    });
    QObject::connect(dialog, &CGiftUIDlg::SigUseCouponInPackage, dialog, [window](uint16 propId, int kind) {
        Announce(window, Call("SigUseCouponInPackage", {QString::number(propId), QString::number(kind)}),
                 QStringLiteral("包裹：使用奖券 ") + QString::number(propId) + QStringLiteral("（类别 ") +
                     QString::number(kind) + QStringLiteral("）"));
    });
}

// What a client does with SigSendGift: buys through the props controller, takes the
// beans off the balance, and asks for the full-screen animation of an SVGA gift.
void Purchase(hostsim::HostSim* host, CGiftUIDlg* dialog, bool privateChat, uint32 to, int propId, int count,
              bool marquee)
{
    // Without a props controller or a sender, no SendProp call is made, yet the balance below
    // still drops when the gift is known.
    base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
    if (IPropSender* sender = props ? props->GetPropSender() : nullptr)
        sender->SendProp(to, propId, count, marquee, QString(), 0);
    base::scoped_refptr<IPropData> data = com::Find<IPropData>();
    if (GiftInfoPtr gift = data ? data->GetGiftInfo(propId) : nullptr) {
        // Price and count are clamped at zero and multiplied in 64 bits. For example, 10000 × 50 =
        // 500000.
        const quint64 total = quint64(qMax(gift->price, 0)) * quint64(qMax(count, 0));
        const quint64 balance = privateChat ? host->ImBeanBalance() : host->BeanBalance();
        // A total at or above the balance leaves 0 instead of wrapping. For example, 1000000 −
        // 10000 leaves 990000, which the walk-through checks.
        const unsigned left = static_cast<unsigned>(balance > total ? balance - total : 0);
        // Private chat spends the chat balance and room mode spends the room balance. The dialog
        // is then shown whichever one changed.
        if (privateChat)
            host->SetImBeanBalance(left);
        else
            host->SetBeanBalance(left);
        dialog->SetUserBeans(left);
    }
    // The animation is looked up only when the prop data service exists.
    FlashGiftPtr animation = data ? data->GetAnimatedGift(propId) : nullptr;
    base::scoped_refptr<ISvgaController> svga = com::Find<ISvgaController>();
    // Only an animation of kind 2 is played, and only when an SVGA controller is found. It is
    // centred on the dialog's screen.
    if (animation && animation->kind == 2 && svga) {
        // With no screen the dialog falls back to a 1920×1080 rectangle, whose centre is (960,
        // 540).
        const QRect screen = dialog->screen() ? dialog->screen()->geometry() : QRect(0, 0, 1920, 1080);
        svga->Play(animation->svgaPath.toStdString(), screen.center().x(), screen.center().y());
    }
}

// Answers a refusal box and remembers that one came.
std::function<void(QWidget*)> Dismiss(bool* shown)
{
    // The flag is written through the pointer when the box appears, so it must outlive the send
    // call. A QDialog is rejected; any other widget is closed.
    return [shown](QWidget* dialog) {
        *shown = true;
        if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
        else
            dialog->close();
    };
}

class GiftPanelDemo : public DemoPanel
{
public:
    int Order() const override { return 10; }
    QString Title() const override { return QStringLiteral("礼物"); }

    // The context is stored first because _Rebuild reads the host and window from it.
    QWidget* CreateWidget(DemoContext& context) override
    {
        m_context = context;
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* controls = new QHBoxLayout;
        auto* privateChat = new QCheckBox(QStringLiteral("私聊模式"));
        auto* beans = new QSpinBox;
        // The spin box works in int, so its range stops at 2000000000. The host's balance is cast
        // down to fit it.
        beans->setRange(0, 2000000000);
        beans->setValue(static_cast<int>(context.host->BeanBalance()));
        beans->setPrefix(QStringLiteral("余额 "));
        beans->setAccessibleName(QStringLiteral("余额"));
        controls->addWidget(privateChat);
        controls->addWidget(beans, 1);
        layout->addLayout(controls);
        m_pSlot = new QVBoxLayout;
        layout->addLayout(m_pSlot, 1);
        // _Rebuild runs before m_pPrivate and m_pBeans are set, which works because it reads
        // neither.
        _Rebuild(false);

        m_pPrivate = privateChat;
        m_pBeans = beans;
        // Toggling the box deletes the dialog and builds a new one in the other mode.
        QObject::connect(privateChat, &QCheckBox::toggled, page, [this](bool on) { _Rebuild(on); });
        // The spin box writes the same value to both balances, so from here the room and chat
        // balances move together. The current dialog is updated as well.
        QObject::connect(beans, QOverload<int>::of(&QSpinBox::valueChanged), page, [this](int value) {
            m_context.host->SetBeanBalance(static_cast<unsigned>(value));
            m_context.host->SetImBeanBalance(static_cast<unsigned>(value));
            if (m_pDialog)
                m_pDialog->SetUserBeans(static_cast<unsigned>(value));
        });
        return page;
    }

    void AddHostEventActions(QMenu* menu, DemoContext& context) override
    {
        // Both host events act on whichever dialog exists at the time, and do nothing while there
        // is none.
        menu->addAction(QStringLiteral("包裹有新物品 (红点)"), [this] {
            if (m_pDialog)
                m_pDialog->ShowPackageNewOrExpire(true);
        });
        menu->addAction(QStringLiteral("换房间 (ChangeRoom)"), [this] {
            if (m_pDialog)
                m_pDialog->ChangeRoom();
        });
        Q_UNUSED(context)
    }

    // The road of one gift, in room mode and in private chat, with the refusals and
    // the confirmation of a large total.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        hostsim::HostSim* host = context.host;
        context.window->Panels()->setCurrentWidget(m_pDialog->parentWidget());
        const unsigned to = 10002;
        const int gift = 1008; // 10000 beans, with an SVGA animation
        // Counting SendProp calls, and not reading the last one, is how the refusal steps prove
        // that nothing was bought.
        auto sends = [host] { return host->CountCalls(QStringLiteral("IPropSender.SendProp(")); };
        // Setting the spin box also fires its valueChanged handler, which writes both balances
        // again and updates the dialog.
        auto setBalance = [this, host](unsigned beans) {
            host->SetBeanBalance(beans);
            host->SetImBeanBalance(beans);
            m_pBeans->setValue(static_cast<int>(beans));
        };

        setBalance(1000000);
        const int plays = host->CountCalls(QStringLiteral("ISvgaController.Play("));
        m_pDialog->OnSendClicked(to, gift, 1);
        log.Check(host->HasCall(QStringLiteral("IPropSender.SendProp(10002, 1008, 1, false, \"\", 0)")),
                  QStringLiteral("room mode: a gift to 10002 is bought through the props controller"));
        log.Check(host->BeanBalance() == 990000, QStringLiteral("room mode: the balance drops by the price"));
        log.Check(host->CountCalls(QStringLiteral("ISvgaController.Play(")) == plays + 1,
                  QStringLiteral("room mode: the gift's full-screen animation is requested"));

        // One count serves both refusals. The second comparison still holds because the first
        // refusal added no call.
        int before = sends();
        bool refused = false;
        setBalance(0);
        // The answer is registered before the send, because the refusal box appears during
        // OnSendClicked.
        AnswerNextModal(Dismiss(&refused));
        m_pDialog->OnSendClicked(to, gift, 1);
        log.Check(refused && sends() == before, QStringLiteral("refusal: not enough beans, nothing bought"));

        // User 10003 is removed for this step and put back afterwards, if it existed, so later
        // steps and panels see the same users.
        setBalance(1000000);
        const std::optional<hostsim::SimUser> leaver = host->User(10003);
        host->RemoveUser(10003);
        refused = false;
        AnswerNextModal(Dismiss(&refused));
        m_pDialog->OnSendClicked(10003, gift, 1);
        log.Check(refused && sends() == before,
                  QStringLiteral("refusal: the recipient left, nothing bought"));
        if (leaver)
            host->SetUser(*leaver);

        // 50 × 10000 = 500000 beans calls for a confirmation. The answer ticks every checkbox in
        // the prompt and accepts, so SendProp carries true for the marquee.
        setBalance(10000000);
        bool confirmed = false;
        AnswerNextModal([&confirmed](QWidget* dialog) {
            confirmed = dialog->inherits("CSysPromptDlg");
            for (QCheckBox* marquee : dialog->findChildren<QCheckBox*>())
                marquee->setChecked(true);
            if (auto* prompt = qobject_cast<QDialog*>(dialog))
                prompt->accept();
        });
        m_pDialog->OnSendClicked(to, gift, 50);
        log.Check(confirmed &&
                      host->HasCall(QStringLiteral("IPropSender.SendProp(10002, 1008, 50, true, \"\", 0)")),
                  QStringLiteral("500000 beans: confirmed with the marquee option, bought with it"));

        // The host's notices reach the recipient boxes: a cloak hides the nickname, a
        // user who leaves is dropped.
        const QString nick = host->User(10004) ? host->User(10004)->nick : QString();
        host->SendCurrentUserChanged(10004, nick);
        // The boxes are searched afresh on each check. everyBox fails when there are none, so an
        // empty dialog cannot pass vacuously.
        auto boxes = [this] { return m_pDialog->findChildren<CUserCombox*>(); };
        auto everyBox = [&boxes](const std::function<bool(CUserCombox*)>& holds) {
            const QList<CUserCombox*> all = boxes();
            return !all.isEmpty() && std::all_of(all.begin(), all.end(), holds);
        };
        log.Check(everyBox([](CUserCombox* box) { return box->GetCurrentUin() == 10004; }),
                  QStringLiteral("1053: the chat target becomes the recipient"));
        // The recipient first gets operation 3 and then operation 4, and the nickname is compared
        // with the one saved before either.
        host->SendPropOperate(3, 10004);
        log.Check(everyBox([&nick](CUserCombox* box) {
                      return !box->RecentUsers().isEmpty() && box->RecentUsers().first().second != nick;
                  }),
                  QStringLiteral("1060 (3): the cloaked recipient's nickname is hidden"));
        host->SendPropOperate(4, 10004);
        log.Check(everyBox([&nick](CUserCombox* box) { return box->RecentUsers().first().second == nick; }),
                  QStringLiteral("1060 (4): uncloaked, the nickname is back"));
        // As with 10003, user 10004 is restored after the leave notice so the user list ends as it
        // began.
        const std::optional<hostsim::SimUser> gone = host->User(10004);
        host->RemoveUser(10004);
        host->SendUserLeft(10004);
        log.Check(everyBox([](CUserCombox* box) { return box->GetCurrentUin() == 0; }),
                  QStringLiteral("1023: a recipient who leaves is dropped"));
        if (gone)
            host->SetUser(*gone);

        // Checking the box rebuilds the dialog synchronously, so m_pDialog is already the
        // private-chat dialog on the next lines.
        m_pPrivate->setChecked(true);
        setBalance(100000);
        before = sends();
        m_pDialog->OnSendClicked(to, 1001, 1);
        log.Check(sends() == before + 1 && host->ImBeanBalance() < 100000,
                  QStringLiteral("private chat: a gift is bought with the chat balance"));
        // Unchecking rebuilds a room-mode dialog, and the balance ends at a fixed value instead of
        // the one the walk-through started from.
        m_pPrivate->setChecked(false);
        setBalance(1234567);
    }

    // The backpack's three pages, each on the gift panel's tab.
    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        // Only the page of the tab whose text matches is opened. Each of the backpack's first
        // three pages is then shot with the whole window.
        if (!m_pDialog)
            return;
        context.window->Panels()->setCurrentWidget(m_pDialog->parentWidget());
        for (QPushButton* tab : m_pDialog->findChildren<QPushButton*>(QStringLiteral("GiftPanel_Tab1")))
            if (tab->text() == QStringLiteral("包裹"))
                tab->click();
        CPackageContainer* backpack = m_pDialog->GetPackageContainer();
        const char* const pages[] = {"backpack-gifts", "backpack-stamps", "backpack-coupons"};
        for (int i = 0; i < 3; ++i) {
            backpack->setCurrentIndex(i);
            shoot(QLatin1String(pages[i]), context.window);
        }
        m_pDialog->ChangeRoom(); // back to the first tabs
    }

private:
    // The old dialog is deleted together with all its connections. The new one gets the skin, the
    // mode, the room balance and the backpack before it is wired up.
    void _Rebuild(bool privateChat)
    {
        delete m_pDialog;
        m_pDialog = new CGiftUIDlg;
        m_pDialog->setStyleSheet(QString::fromUtf8(kSkin));
        m_pDialog->Initialize(privateChat ? GIFT_VIEW_PRIVATE_CHAT : GIFT_VIEW_ROOM);
        m_pDialog->SetUserBeans(m_context.host->BeanBalance());
        m_pSlot->addWidget(m_pDialog);
        RoomWindow* window = m_context.window;
        hostsim::HostSim* host = m_context.host;
        // A raw copy for the lambda. The connection's context is the same dialog, so the lambda is
        // disconnected when that dialog is destroyed.
        CGiftUIDlg* dialog = m_pDialog;
        QObject::connect(m_pDialog, &CGiftUIDlg::SigSendGift, m_pDialog,
                         [window, host, dialog, privateChat](uint32 to, int propId, int count, bool marquee) {
                             // A recipient of 0 is written with the whole-room label instead of a
                             // nickname. The marquee flag adds a suffix.
                             QString nick;
                             UtilFunction::GetUserNick(to, nick);
                             const QString text = QStringLiteral("送出礼物 %1 x %2 给 %3%4")
                                                      .arg(propId)
                                                      .arg(count)
                                                      .arg(to ? QStringLiteral("%1(%2)").arg(nick).arg(to)
                                                              : QStringLiteral("全场"))
                                                      .arg(marquee ? QStringLiteral("，上跑道") : QString());
                             window->Chat()->AppendLine(
                                 CHtmlMsgTranslater::FormatSystemMsg(text.toHtmlEscaped(), ICON_CHAT_GIFT));
                             window->Log(QStringLiteral("SigSendGift(%1, %2, %3, %4)")
                                             .arg(to)
                                             .arg(propId)
                                             .arg(count)
                                             .arg(marquee ? "true" : "false"));
                             // The chat line and the log come first, then the purchase that
                             // changes the balances.
                             Purchase(host, dialog, privateChat, to, propId, count, marquee);
                         });
        // Previews only write a line with the system icon. Nothing is bought.
        QObject::connect(m_pDialog, &CGiftUIDlg::SigFlashPreview, m_pDialog, [window](int id) {
            window->Chat()->AppendLine(CHtmlMsgTranslater::FormatSystemMsg(
                QStringLiteral("预览动感礼物 %1").arg(id), ICON_CHAT_SYSTEM));
            window->Log(QStringLiteral("SigFlashPreview(%1)").arg(id));
        });
        FillBackpack(m_pDialog, window);
    }

    DemoContext m_context;
    // Owned by the page's layout. Each rebuilt dialog is added here.
    QVBoxLayout* m_pSlot = nullptr;
    QCheckBox* m_pPrivate = nullptr;
    QSpinBox* m_pBeans = nullptr;
    // A QPointer, so it becomes null if the dialog is destroyed elsewhere. The menu actions' null
    // checks rely on that.
    QPointer<CGiftUIDlg> m_pDialog;
};

COMMONUI_DEMO_PANEL(GiftPanelDemo)

} // namespace

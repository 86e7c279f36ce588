/*
 * Builds the demo room: the chat column and its input, the user list and panel tabs beside it, and
 * a dock that logs the host's calls. The constructor wires the chat view's link signals and the
 * user list to the host, then builds menus, fills users and creates panels. Panels come from the
 * registered factories, sorted by Order(), and all share one DemoContext naming the host and this
 * window. RunTour and RunWalkThrough replay the panels for pictures and checks.
 */
#include "RoomWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>

#include <CommonUI/CommonUI.h>

#include <algorithm>

#include "AccessibleAudit.h"
#include "ChatView.h"
#include "hostsim/HostSim.h"

RoomWindow::RoomWindow(hostsim::HostSim* host, QWidget* parent) : QMainWindow(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("CommonUI 演示房间"));
    resize(1100, 720);

    auto* chatColumn = new QWidget;
    auto* chatLayout = new QVBoxLayout(chatColumn);
    chatLayout->setContentsMargins(4, 4, 4, 4);
    m_chat = new ChatView;
    chatLayout->addWidget(m_chat, 1);
    auto* inputRow = new QHBoxLayout;
    m_input = new QLineEdit;
    m_input->setPlaceholderText(QStringLiteral("说点什么…"));
    m_input->setAccessibleName(QStringLiteral("聊天输入"));
    auto* send = new QPushButton(QStringLiteral("发送"));
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(send);
    chatLayout->addLayout(inputRow);
    connect(send, &QPushButton::clicked, this, &RoomWindow::_SendOwnLine);
    connect(m_input, &QLineEdit::returnPressed, this, &RoomWindow::_SendOwnLine);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(4, 4, 4, 4);
    sideLayout->addWidget(new QLabel(QStringLiteral("房间用户（点击设为聊天对象）")));
    m_users = new QListWidget;
    sideLayout->addWidget(m_users, 1);
    m_panels = new QTabWidget;
    m_panels->setObjectName(QStringLiteral("DemoPanels"));
    sideLayout->addWidget(m_panels, 2);

    auto* splitter = new QSplitter;
    splitter->addWidget(chatColumn);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);

    m_calls = new QPlainTextEdit;
    m_calls->setReadOnly(true);
    m_calls->setAccessibleName(QStringLiteral("主机调用记录"));
    // Only the newest 500 lines are kept; older ones drop off the top.
    m_calls->setMaximumBlockCount(500);
    auto* dock = new QDockWidget(QStringLiteral("库对主机的调用"), this);
    dock->setWidget(m_calls);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // Queued, so each call is logged from the event loop after the host's emitting code has
    // returned, not in the middle of it.
    connect(
        m_host, &hostsim::HostSim::SigCall, this, [this](const QString& call) { Log(call); },
        Qt::QueuedConnection);

    connect(m_users, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // _FillUsers stores the uin under UserRole and the nick under UserRole + 1.
        const unsigned uin = item->data(Qt::UserRole).toUInt();
        m_host->SendCurrentUserChanged(uin, item->data(Qt::UserRole + 1).toString());
        statusBar()->showMessage(QStringLiteral("当前聊天对象: %1").arg(uin), 3000);
    });
    connect(m_chat, &ChatView::SigUserNameClicked, this, &RoomWindow::_OnUserNameClicked);
    connect(m_chat, &ChatView::SigFlashLinkClicked, this,
            [this](int id) { statusBar()->showMessage(QStringLiteral("播放动感礼物 %1").arg(id), 3000); });
    connect(m_chat, &ChatView::SigAllowEnterClicked, this, [this](unsigned uin) {
        statusBar()->showMessage(QStringLiteral("允许 %1 进入房间").arg(uin), 3000);
    });
    connect(m_chat, &ChatView::SigFansNoticeClicked, this,
            [this](int) { statusBar()->showMessage(QStringLiteral("已通知粉丝"), 3000); });

    // _BuildMenus has to come before _BuildPanels, because panels add their entries to m_panelMenu
    // and m_eventMenu, which would otherwise still be null.
    _BuildMenus();
    _FillUsers();
    _BuildPanels();
}

void RoomWindow::_BuildMenus()
{
    m_panelMenu = menuBar()->addMenu(QStringLiteral("面板"));
    QMenu* events = m_eventMenu = menuBar()->addMenu(QStringLiteral("主机事件"));
    events->addAction(QStringLiteral("所选用户离开房间 (1023)"), this, [this] {
        // _SelectedUin gives 0 when no row is current, so with no selection the event is not sent.
        if (const unsigned uin = _SelectedUin()) {
            m_host->SendUserLeft(uin);
            Log(QStringLiteral("→ 1023 user left: %1").arg(uin));
        }
    });
    events->addAction(QStringLiteral("所选用户隐身 (1060, 3)"), this, [this] {
        if (const unsigned uin = _SelectedUin())
            m_host->SendPropOperate(3, uin);
    });
    events->addAction(QStringLiteral("所选用户取消隐身 (1060, 4)"), this, [this] {
        if (const unsigned uin = _SelectedUin())
            m_host->SendPropOperate(4, uin);
    });
    QMenu* chat = menuBar()->addMenu(QStringLiteral("聊天"));
    chat->addAction(QStringLiteral("重放示例对话"), this, &RoomWindow::PlayConversation);
}

void RoomWindow::_FillUsers()
{
    // Rebuilt from scratch on each call; each row reads "nick (uin)".
    m_users->clear();
    for (unsigned uin : m_host->UserUins()) {
        QString nick;
        UtilFunction::GetUserNick(uin, nick);
        auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(nick).arg(uin), m_users);
        item->setData(Qt::UserRole, uin);
        item->setData(Qt::UserRole + 1, nick);
    }
}

unsigned RoomWindow::_SelectedUin() const
{
    const QListWidgetItem* item = m_users->currentItem();
    // 0 stands for "no selection"; callers test for it.
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void RoomWindow::Log(const QString& text)
{
    m_calls->appendPlainText(text);
}

QStringList RoomWindow::RunTour(const QString& dir)
{
    QDir().mkpath(dir);
    // Pictures of an earlier tour would mix with this one's numbering.
    QDir folder(dir);
    // Only files shaped like "07-name.png" are removed; anything else in the folder stays.
    for (const QString& old : folder.entryList({QStringLiteral("[0-9][0-9]-*.png")}, QDir::Files))
        folder.remove(old);
    QStringList written;
    m_unnamedAccessibles.clear();
    int n = 0;
    // Each picture's panel is also walked as a screen reader would.
    auto audit = [this](const QString& name, QWidget* widget) {
        for (const QString& line : testsupport::UnnamedAccessibles(widget))
            m_unnamedAccessibles << name + QStringLiteral(": ") + line;
    };
    // One counter numbers every picture, so the order is the room, then each tab, then each
    // panel's tour views. The third picture becomes "03-name.png". A null widget or a failed save
    // still uses up its number but is left out of the returned list.
    auto save = [&](const QString& name, QWidget* widget) {
        QCoreApplication::processEvents();
        const QString file =
            QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(++n, 2, 10, QLatin1Char('0')).arg(name));
        if (widget && widget->grab().save(file, "PNG"))
            written << file;
    };
    auto tour = [&](const QString& name, QWidget* widget) {
        save(name, widget);
        if (widget)
            audit(name, widget);
    };
    // The room picture shows whichever tab is current before the loop switches tabs.
    save(QStringLiteral("room"), this);
    for (int i = 0; i < m_panels->count(); ++i) {
        m_panels->setCurrentIndex(i);
        save(QStringLiteral("tab-") + m_panels->tabText(i), this);
        // The picture is the whole window, but only the tab's own widget is audited.
        audit(m_panels->tabText(i), m_panels->currentWidget());
    }
    for (const auto& panel : m_demoPanels)
        panel->Tour(m_context, tour);
    return written;
}

int RoomWindow::RunWalkThrough()
{
    WalkLog log;
    for (const auto& panel : m_demoPanels) {
        // Only the lines this panel added are printed, each prefixed with the panel's title.
        const std::size_t before = log.Lines().size();
        panel->WalkThrough(m_context, log);
        for (std::size_t i = before; i < log.Lines().size(); ++i)
            std::printf("walk-through [%s] %s\n", qPrintable(panel->Title()), qPrintable(log.Lines()[i]));
    }
    std::printf("walk-through: %d checks, %d failed\n", static_cast<int>(log.Lines().size()), log.Failures());
    std::fflush(stdout);
    // A run with no checks at all counts as one failure, so an empty walk-through cannot pass;
    // otherwise 0 means every check passed.
    return log.Lines().empty() ? 1 : log.Failures();
}

void RoomWindow::_BuildPanels()
{
    m_context.host = m_host;
    m_context.window = this;
    for (const DemoPanelFactory& make : DemoPanelFactories())
        m_demoPanels.push_back(make());
    // stable_sort keeps panels with equal Order in registration order. Across files, that order
    // follows static initialization, which the language leaves unspecified.
    std::stable_sort(m_demoPanels.begin(), m_demoPanels.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (const auto& panel : m_demoPanels) {
        // A panel that returns no widget gets no tab but still adds its menu entries.
        if (QWidget* widget = panel->CreateWidget(m_context))
            m_panels->addTab(widget, panel->Title());
        panel->AddPanelActions(m_panelMenu, m_context);
        panel->AddHostEventActions(m_eventMenu, m_context);
    }
    // A placeholder tab keeps the tab widget from ever being empty; a tour then photographs the
    // placeholder.
    if (m_panels->count() == 0)
        m_panels->addTab(new QLabel(QStringLiteral("库的面板会出现在这里。")), QStringLiteral("面板"));
}

void RoomWindow::_OnUserNameClicked(unsigned uin, const QString& name)
{
    // The menu lives on the stack: exec blocks in its own event loop, and the chosen action's
    // lambda runs before exec returns.
    QMenu menu(this);
    menu.addSection(QStringLiteral("%1 (%2)").arg(name).arg(uin));
    menu.addAction(QStringLiteral("设为聊天对象"), this,
                   [this, uin, name] { m_host->SendCurrentUserChanged(uin, name); });
    menu.addAction(QStringLiteral("@TA"), this,
                   [this, name] { m_input->insert(QStringLiteral("@%1 ").arg(name)); });
    menu.exec(QCursor::pos());
}

void RoomWindow::_SendOwnLine()
{
    const QString text = m_input->text().trimmed();
    // Input that is empty or only whitespace sends nothing and stays as it is.
    if (text.isEmpty())
        return;
    const unsigned me = UtilFunction::GetCurrentLoginUin();
    // The text is HTML-escaped before it is wrapped, so markup the user typed shows literally.
    m_chat->AppendLine(CHtmlMsgTranslater::FormatCurrentTime() +
                       CHtmlMsgTranslater::FormatNickAndPrefix(me, QString(), NICK_COLOR_UNKNOWN) +
                       CHtmlMsgTranslater::AddParaGraph(text.toHtmlEscaped()));
    m_input->clear();
}

void RoomWindow::PlayConversation()
{
    using T = CHtmlMsgTranslater;
    const QList<unsigned> uins = m_host->UserUins();
    const unsigned me = UtilFunction::GetCurrentLoginUin();
    m_chat->AppendLine(
        T::FormatSystemMsg(QStringLiteral("欢迎来到演示房间，请文明聊天。"), ICON_CHAT_SYSTEM));
    QString notice = QStringLiteral("今晚八点有抽奖活动！");
    m_chat->AppendLine(T::FormatRoomNotice(notice));
    auto nickOf = [this](unsigned uin) {
        const auto user = m_host->User(uin);
        return user ? user->nick : QString();
    };
    // The logged-in user is skipped. Users with a colour vest get the vest formatter, which takes
    // the text itself; the others get nick and prefix plus a separate paragraph.
    for (unsigned uin : uins) {
        if (uin == me)
            continue;
        QString line = T::FormatCurrentTime();
        if (T::IsHaveColorVest(uin))
            line += T::FormatNickAndPrefixColorVestFrom(uin, nickOf(uin), NICK_COLOR_UNKNOWN,
                                                        QStringLiteral("：大家好！"));
        else
            line += T::FormatNickAndPrefix(uin, nickOf(uin), NICK_COLOR_UNKNOWN) +
                    T::AddParaGraph(QStringLiteral("大家好！"));
        m_chat->AppendLine(line);
    }
    // Only with at least two users: the second sends the first a gift line, and the last one
    // knocks.
    if (uins.size() >= 2) {
        const unsigned a = uins.at(1), b = uins.at(0);
        m_chat->AppendLine(T::FormatNickAndPrefixColorVest(a, nickOf(a), NICK_COLOR_UNKNOWN, b, nickOf(b),
                                                           NICK_COLOR_UNKNOWN, QStringLiteral("送给"),
                                                           QStringLiteral("一朵玫瑰")));
        m_chat->AppendLine(T::FormatKnockRoom(uins.last(), nickOf(uins.last())));
    }
    m_chat->AppendLine(T::AddFontColor(QStringLiteral("收到一个动感礼物 "), 0x00E06000ul) +
                       T::FormatFlashLink(2001, QStringLiteral("烟花")));
    m_chat->AppendLine(T::FormatSystemMsg(QStringLiteral("你已连续上麦 300 分钟 ") + T::FormatVMikeNotice(0),
                                          ICON_CHAT_GIFT));
    // The own line comes last and has the same shape _SendOwnLine produces.
    m_chat->AppendLine(T::FormatCurrentTime() + T::FormatNickAndPrefix(me, QString(), NICK_COLOR_UNKNOWN) +
                       T::AddParaGraph(QStringLiteral("欢迎各位！")));
}

// The VIP and mic-time prompts: their forms, the pages their links open (caught by a
// URL handler, nothing opens on the desktop) and what a missing host component
// leaves behind. Every prompt runs through the picker's real modal loop.

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "TestSupport.h"
#include "emotion/CEmotionDlg.h"
#include "emotion/CEmotionMikePromptDlg.h"
#include "emotion/CEmotionPromptDlg.h"
#include "hostsim/HostSim.h"

using hostsim::HostSim;

namespace {

// The exact style sheet both prompts' link buttons must carry, compared character for character,
// tabs and newlines included, so any whitespace change in the dialog's sheet fails promptForms.
const QString kLinkStyle =
    QStringLiteral("QPushButton {\n\tborder: 0px;\n\tcolor: blue;\n}\nQPushButton:pressed "
                   "{\n\tmargin-top:1px; \n\tmargin-left: 1px;\n}");

// Gives CEmotionDlg a default constructor with no parent, so each test's picker is a top-level
// window that cleanup must delete explicitly.
class TestPicker : public CEmotionDlg
{
public:
    TestPicker() : CEmotionDlg(nullptr) {}
};

QtMessageHandler s_previousHandler = nullptr;

// Swallows only warnings starting with "This plugin does not support" and hands every other
// message to the handler saved in initTestCase, so ordinary warnings still reach the test log.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Guards the case where no earlier handler was recorded, so there is nothing to forward to.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// One case of promptForms().
struct PromptFormCase
{
    // Chooses ShowVipHint over ShowJianHint and the expected class name; the other fields are the
    // exact size, label text, link button name and caption, and the caption of common_button.
    bool vip = false;
    QSize size;
    QString text;
    QString link;
    QString linkText;
    QString mainText;
};

} // namespace

// Needed so QTest::addColumn and QFETCH can carry the whole struct through a QVariant in one
// column.
Q_DECLARE_METATYPE(PromptFormCase)

// Stands in for the desktop: records what would have been opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs in the order QDesktopServices handed them over; init clears it because the catcher
    // lives across tests.
    QList<QUrl> opened;
public slots:
    // Registered by the name "Open" in initTestCase, so this must stay a slot with this name and a
    // single QUrl parameter.
    void Open(const QUrl& url) { opened << url; }
};

class TestEmotionPrompts : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    // Recreated in init and deleted in cleanup, before the host.
    TestPicker* m_picker = nullptr;
    // A member rather than a per-test object, so the handlers registered in initTestCase point at
    // a live object until cleanupTestCase unsets them.
    UrlCatcher m_urls;

    struct Outcome
    {
        // True when the prompt was still visible right after the click, meaning the button's
        // handler did not close it.
        bool stayedOpen = false;
    };

    // Shows the picker, runs the prompt, presses `button` in it; a prompt that is
    // still open after the press is closed by hand and reported.
    Outcome RunPrompt(bool vip, const QString& button)
    {
        Outcome outcome;
        ModalHelper modal;
        // Runs while the prompt's modal loop is active; `button` is captured by value.
        modal.Run([&outcome, button](QWidget* prompt) {
            auto* pressed = prompt->findChild<QPushButton*>(button);
            // A failed QVERIFY2 returns only from this lambda.
            QVERIFY2(pressed, qPrintable(button));
            QTest::mouseClick(pressed, Qt::LeftButton);
            // Read immediately after the click, so only a close done synchronously in the click
            // handler counts as closed.
            outcome.stayedOpen = prompt->isVisible();
            // The manual close ends the modal loop; without it the Show...Hint call below would
            // not return.
            if (outcome.stayedOpen)
                prompt->close();
        });
        // The picker is shown first so the tests can see that the prompt hides it.
        m_picker->ShowDialog(QPoint(100, 100));
        if (vip)
            m_picker->ShowVipHint();
        else
            m_picker->ShowJianHint();
        // Wrapped in an immediately invoked lambda because QCOMPARE returns on failure and this
        // function must return an Outcome; a failure here is still recorded, and the caller's
        // checks still run.
        [&] {
            QCOMPARE(modal.Dialogs().size(), 1);
            // Confirms which prompt class ran, matching the hint method chosen by `vip`.
            QCOMPARE(modal.Dialogs().first().className,
                     QLatin1String(vip ? "CEmotionPromptDlg" : "CEmotionMikePromptDlg"));
            // Compared with an empty list so any recorded failure is printed in the mismatch
            // message.
            QCOMPARE(modal.Failures(), QStringList());
        }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        // Saves the previous handler so cleanupTestCase can restore it. It then routes http, https
        // and file links to m_urls, so openUrl never reaches the desktop.
        s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices);
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "Open");
    }

    void cleanupTestCase()
    {
        // Undoes both registrations from initTestCase: the three scheme handlers first, then the
        // message handler.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        qInstallMessageHandler(s_previousHandler);
    }

    void init()
    {
        m_host = new HostSim;
        m_host->Install();
        // Each test starts from the same host state. The VIP page and the ANCHOR template hold %1
        // and %2, the account id is 10001 and the ticket is fixed; some tests override the
        // template, the ticket or the VIP value per row.
        m_host->SetConfigValue(QStringLiteral("Eph"), QStringLiteral("VIP"),
                               QStringLiteral("https://example.com/vip"));
        m_host->SetConfigValue(QStringLiteral("Eph"), QStringLiteral("ANCHOR"),
                               QStringLiteral("https://example.com/anchor/apply?uin=%1&ticket=%2"));
        // This number is what replaces %1 in every expected application URL below.
        m_host->SetCommunityAccountId(10001);
        m_host->SetLoginTicket(QStringLiteral("T0k3n"));
        m_picker = new TestPicker;
        m_urls.opened.clear();
    }

    void cleanup()
    {
        // The picker goes before the host, and then no top-level window may remain, so a prompt
        // left undeleted fails the test that created it.
        delete m_picker;
        m_picker = nullptr;
        delete m_host;
        m_host = nullptr;
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    void promptForms_data()
    {
        QTest::addColumn<PromptFormCase>("row");
        {
            PromptFormCase row;
            row.vip = true;
            // Exact sizes: the VIP prompt is 395 wide, the mic-time prompt 300, and both are 174
            // high.
            row.size = QSize(395, 174);
            row.text = QStringLiteral("<img src=':/ico/warning.png'/>此表情为VIP专用, 请升级会员后再试!");
            row.link = QStringLiteral("pbnWhatisVip");
            row.linkText = QStringLiteral("什么是VIP?");
            row.mainText = QStringLiteral("开通会员");
            QTest::newRow("VIP") << row;
        }
        {
            PromptFormCase row;
            row.vip = false;
            row.size = QSize(300, 174);
            row.text = QStringLiteral("此表情为【麦客】用户专用，若您上麦时长已达300分钟，"
                                      "立即申请成为麦客，享受专属表情吧！");
            row.link = QStringLiteral("pbnMike");
            row.linkText = QStringLiteral("申请麦客");
            row.mainText = QStringLiteral("确定");
            QTest::newRow("mic time") << row;
        }
    }

    void promptForms()
    {
        QFETCH(PromptFormCase, row);

        ModalHelper modal;
        modal.Run([&](QWidget* widget) {
            // Both prompt classes must derive from CDialogFrame; if the cast fails, QVERIFY
            // returns from the lambda before any dereference.
            auto* prompt = qobject_cast<CDialogFrame*>(widget);
            QVERIFY(prompt);
            // The prompt is parented to the picker, yet at this moment the picker itself must
            // already be hidden.
            QCOMPARE(prompt->parentWidget(), m_picker);
            QVERIFY(m_picker->isHidden());
            QCOMPARE(prompt->size(), row.size);
            QCOMPARE(prompt->objectName(),
                     QLatin1String(row.vip ? "CEmotionPromptDlg" : "CEmotionMikePromptDlg"));
            QVERIFY(prompt->windowFlags().testFlag(Qt::Tool));
            QCOMPARE(prompt->TitleCaption(), QStringLiteral("系统提示"));
            QCOMPARE(prompt->windowTitle(), QStringLiteral("系统提示"));
            QVERIFY(!prompt->IsMaxEnabled());
            QVERIFY(!prompt->IsStretchEnabled());
            // findChild results are dereferenced directly: the frame's close button must exist and
            // show, and the min and max buttons must exist and stay hidden.
            QVERIFY(prompt->findChild<QWidget*>(QStringLiteral("DialogFrame_CloseButton"))->isVisible());
            QVERIFY(!prompt->findChild<QWidget*>(QStringLiteral("DialogFrame_MinButton"))->isVisible());
            QVERIFY(!prompt->findChild<QWidget*>(QStringLiteral("DialogFrame_MaxButton"))->isVisible());

            auto* layout = prompt->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
            // Margins and spacing are compared exactly, so a layout change in either prompt's form
            // fails here.
            QCOMPARE(layout->contentsMargins(), QMargins(15, 45, 15, 15));
            QCOMPARE(layout->spacing(), 6);
            QCOMPARE(prompt->findChild<QLabel*>(QStringLiteral("label"))->text(), row.text);
            auto* linkButton = prompt->findChild<QPushButton*>(row.link);
            QCOMPARE(linkButton->text(), row.linkText);
            QCOMPARE(linkButton->styleSheet(), kLinkStyle);
            // The link look comes from kLinkStyle (no border, blue text), not from setFlat.
            QVERIFY(!linkButton->isFlat());
            auto* main = prompt->findChild<QPushButton*>(QStringLiteral("common_button"));
            QVERIFY(main);
            QCOMPARE(main->text(), row.mainText);
            QCOMPARE(main->minimumSize(), QSize(90, 30));
            // Closing ends the modal loop so the hint call below returns.
            prompt->close();
        });
        // The conditional is used only to pick which hint runs.
        row.vip ? m_picker->ShowVipHint() : m_picker->ShowJianHint();
        // Exactly one modal dialog ran for this row.
        QCOMPARE(modal.Dialogs().size(), 1);
        QCOMPARE(modal.Failures(), QStringList());
        // Destroyed once it returns.
        QCOMPARE(m_picker->findChildren<CDialogFrame*>().size(), 0);
    }

    // The VIP label's img tag points at this resource; a null QPixmap means the picture cannot be
    // loaded.
    void warningSignIsALibraryPicture() { QVERIFY(!QPixmap(QStringLiteral(":/ico/warning.png")).isNull()); }

    void whatIsVipOpensTheForumTopicAndCloses()
    {
        // The "what is VIP" link opens a fixed forum topic rather than the configured VIP page.
        // Only the path ending and the https scheme are checked, so the host is not pinned.
        const Outcome outcome = RunPrompt(true, QStringLiteral("pbnWhatisVip"));
        QVERIFY(!outcome.stayedOpen);
        QCOMPARE(m_urls.opened.size(), 1);
        QVERIFY(m_urls.opened.first().toString().endsWith(
            QStringLiteral("/bbs_topic.do?forumID=48&postID=1614205")));
        QCOMPARE(m_urls.opened.first().scheme(), QStringLiteral("https"));
        QVERIFY(m_picker->isHidden());
    }

    void openVipOpensTheConfiguredPage()
    {
        // Clears earlier calls so only the press is counted: it reads Eph/VIP exactly once and
        // opens that value unchanged.
        m_host->ClearCalls();
        const Outcome outcome = RunPrompt(true, QStringLiteral("common_button"));
        QVERIFY(!outcome.stayedOpen);
        QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/vip"))});
        QCOMPARE(m_host->Calls(),
                 QStringList{QStringLiteral("IClientConfig.GetConfigValue(\"Eph\", \"VIP\")")});
        QVERIFY(m_picker->isHidden());
    }

    void okClosesTheMicTimePrompt()
    {
        m_host->ClearCalls();
        // OK on the mic-time prompt closes it with no page opened and no host call at all.
        const Outcome outcome = RunPrompt(false, QStringLiteral("common_button"));
        QVERIFY(!outcome.stayedOpen);
        QVERIFY(m_urls.opened.isEmpty());
        QVERIFY(m_host->Calls().isEmpty());
    }

    void applicationPageFromTheTemplate_data()
    {
        // %1 takes the account id and %2 the ticket, whichever comes first. `expected` is the
        // QUrl::toEncoded form, so with 10001 and T0k3n the both-placeholders row gives
        // uin=10001&ticket=T0k3n.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QByteArray>("expected");
        const QString both = QStringLiteral("https://example.com/anchor/apply?uin=%1&ticket=%2");
        QTest::newRow("both placeholders")
            << both << QStringLiteral("T0k3n")
            << QByteArray("https://example.com/anchor/apply?uin=10001&ticket=T0k3n");
        QTest::newRow("no placeholder")
            << QStringLiteral("https://example.com/anchor") << QStringLiteral("T0k3n")
            << QByteArray("https://example.com/anchor");
        QTest::newRow("only the number")
            << QStringLiteral("https://example.com/a?uin=%1") << QStringLiteral("T0k3n")
            << QByteArray("https://example.com/a?uin=10001");
        QTest::newRow("only the text")
            << QStringLiteral("https://example.com/a?t=%2") << QStringLiteral("T0k3n")
            << QByteArray("https://example.com/a?t=T0k3n");
        QTest::newRow("text first") << QStringLiteral("https://example.com/a?t=%2&u=%1")
                                    << QStringLiteral("ab")
                                    << QByteArray("https://example.com/a?t=ab&u=10001");
        // %3 is not filled, and its literal % is encoded as %25, giving x=%253.
        QTest::newRow("other placeholders stay")
            << QStringLiteral("https://example.com/a?u=%1&t=%2&x=%3") << QStringLiteral("ab")
            << QByteArray("https://example.com/a?u=10001&t=ab&x=%253");
        // The ticket is percent-encoded before insertion: &, =, # and space become %26, %3D, %23
        // and %20, so it cannot add a query item or a fragment.
        QTest::newRow("text with query characters")
            << both << QStringLiteral("a&admin=1#top b")
            << QByteArray("https://example.com/anchor/apply?uin=10001&ticket=a%26admin%3D1%23top%20b");
        // A ticket reading %1 is not substituted a second time; it comes out as %251.
        QTest::newRow("text with a placeholder")
            << both << QStringLiteral("%1")
            << QByteArray("https://example.com/anchor/apply?uin=10001&ticket=%251");
        // Non-ASCII text is encoded as its UTF-8 bytes, three bytes here.
        QTest::newRow("Chinese text")
            << both << QStringLiteral("麦")
            << QByteArray("https://example.com/anchor/apply?uin=10001&ticket=%E9%BA%A6");
        // A null ticket leaves an empty value after ticket=, and one URL is still opened.
        QTest::newRow("empty text") << both << QString()
                                    << QByteArray("https://example.com/anchor/apply?uin=10001&ticket=");
    }

    void applicationPageFromTheTemplate()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, ticket);
        QFETCH(QByteArray, expected);
        m_host->SetConfigValue(QStringLiteral("Eph"), QStringLiteral("ANCHOR"), pattern);
        m_host->SetLoginTicket(ticket);
        m_host->ClearCalls();

        const Outcome outcome = RunPrompt(false, QStringLiteral("pbnMike"));
        QVERIFY(!outcome.stayedOpen);
        QCOMPARE(m_urls.opened.size(), 1);
        // toEncoded compares exact bytes, so encoding differences that toString would hide still
        // fail.
        QCOMPARE(m_urls.opened.first().toEncoded(), expected);
        // Exactly these three host calls, in this order: the template first, then the account id,
        // then the ticket.
        QCOMPARE(m_host->Calls(),
                 (QStringList{QStringLiteral("IClientConfig.GetConfigValue(\"Eph\", \"ANCHOR\")"),
                              QStringLiteral("ICommunityLoginManager.GetAccountId()"),
                              QStringLiteral("ICommunityLoginManager.GetLoginTicket()")}));
        QVERIFY(m_picker->isHidden());
    }

    void missingComponentLeavesThePromptOpen_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::addColumn<QString>("button");
        // An interface name goes to RemoveComponent; "scope N" goes to RemoveScope with N.
        QTest::addColumn<QString>("missing"); // an interface name, or "scope N"
        QTest::newRow("VIP page, no configuration")
            << true << QStringLiteral("common_button") << QStringLiteral("IClientConfig");
        QTest::newRow("VIP page, no scope 0")
            << true << QStringLiteral("common_button") << QStringLiteral("scope 0");
        QTest::newRow("application page, no configuration")
            << false << QStringLiteral("pbnMike") << QStringLiteral("IClientConfig");
        QTest::newRow("application page, no scope 0")
            << false << QStringLiteral("pbnMike") << QStringLiteral("scope 0");
        // Only the application page depends on the community login; the VIP page reads nothing but
        // the configuration.
        QTest::newRow("application page, no community login")
            << false << QStringLiteral("pbnMike") << QStringLiteral("ICommunityLoginManager");
        QTest::newRow("application page, no scope 3")
            << false << QStringLiteral("pbnMike") << QStringLiteral("scope 3");
    }

    void missingComponentLeavesThePromptOpen()
    {
        QFETCH(bool, vip);
        QFETCH(QString, button);
        QFETCH(QString, missing);
        // mid(6) skips "scope " (six characters), so "scope 3" gives RemoveScope(3).
        if (missing.startsWith(QLatin1String("scope ")))
            m_host->RemoveScope(missing.mid(6).toInt());
        else
            QVERIFY(m_host->RemoveComponent(missing.toLatin1().constData()));

        const Outcome outcome = RunPrompt(vip, button);
        // With a component missing, the press leaves the prompt open and opens nothing; RunPrompt
        // then closes it by hand.
        QVERIFY(outcome.stayedOpen);
        QVERIFY(m_urls.opened.isEmpty());
        QVERIFY(m_picker->isHidden());
    }

    void emptyConfiguredPageClosesWithoutOpening()
    {
        // An empty VIP value still closes the prompt, but no URL reaches the catcher.
        m_host->SetConfigValue(QStringLiteral("Eph"), QStringLiteral("VIP"), QString());
        const Outcome outcome = RunPrompt(true, QStringLiteral("common_button"));
        QVERIFY(!outcome.stayedOpen);
        QVERIFY(m_urls.opened.isEmpty());
    }
};

// Builds the test's main function; the .moc include is needed because Q_OBJECT classes are
// declared in this .cpp.
QTEST_MAIN(TestEmotionPrompts)
#include "tst_emotionprompts.moc"

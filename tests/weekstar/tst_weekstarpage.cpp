// The week-star page: the address it reads from config/eph.cfg beside this test's
// executable, the links it hands to the desktop (only web links), and where it
// shows and when it hides. Pages are local (files and qrc:); an application proxy on
// a closed local port keeps any web request on this machine.

#include <QCursor>
#include <QDesktopServices>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

#include "TestSupport.h"
#include "log/Log.h"
#include "weekstar/CWeekStarDlg.h"

namespace {

// Each of these schemes is routed to m_recorder instead of the desktop. The list includes schemes
// the dialog refuses, so a refused link that still reached QDesktopServices would show up in the
// recording and fail the test.
const QStringList kSchemes{"http", "https", "file", "qrc", "weekstar-app", "mailto"};

} // namespace

class TestWeekStarPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pages;
    // Collects the URLs handed to QDesktopServices through its Open slot. It is cleared before
    // each test.
    UrlRecorder m_recorder;

    // The same path is shared by every test, so init deletes the file and each test starts as the
    // "no file" case unless it writes one.
    static QString ConfigPath()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/config/eph.cfg");
    }

    // True only if the whole content was written. The file is closed when it goes out of scope,
    // before any dialog reads it.
    static bool WriteConfig(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(ConfigPath()).absolutePath());
        QFile file(ConfigPath());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // Expands "%PAGE%" in the pageAddress rows. It points at the page written in initTestCase,
    // whose title is "file page".
    QString FilePageUrl() const
    {
        return QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("page.html"))).toString();
    }

    // Looks the view up by object name and returns null if none exists; formAndFlags checks that
    // it is found.
    static QWebView* View(CWeekStarDlg& dialog)
    {
        return dialog.findChild<QWebView*>(QStringLiteral("webView"));
    }

private slots:
    void initTestCase()
    {
        // This is set before any dialog exists, so even the first load in a dialog's constructor
        // goes through the proxy.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
        QVERIFY(m_pages.isValid());
        QFile page(m_pages.filePath(QStringLiteral("page.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>file page</title></head><body>week star</body></html>");
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "Open");
    }

    void cleanupTestCase()
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
        // Removes the config directory that WriteConfig created beside the executable.
        QDir(QFileInfo(ConfigPath()).absolutePath()).removeRecursively();
    }

    void init()
    {
        QFile::remove(ConfigPath());
        m_recorder.urls.clear();
    }

    void cleanup()
    {
        // browserUrls installs a hook that captures its local list by reference. It is removed
        // here so the hook never outlives that list.
        SetLogCaptureHook(nullptr);
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(QLatin1Char('\n'))));
    }

    void formAndFlags()
    {
        CWeekStarDlg dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("CWeekStarDlg"));
        // This is the form's size before it is shown; showing it widens it to 422 (see
        // showsCentredAboveItsParent).
        QCOMPARE(dialog.size(), QSize(412, 255));
        QWebView* view = View(dialog);
        QVERIFY(view);
        QCOMPARE(view->minimumSize(), QSize(402, 60));
        QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Delegating all links sends clicks to the dialog instead of navigating the frame, which
        // clickedLinksOpenOnlyWebAddresses relies on.
        QCOMPARE(view->page()->linkDelegationPolicy(), QWebPage::DelegateAllLinks);
        QCOMPARE(view->page()->mainFrame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->page()->mainFrame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
    }

    // What the configuration names is the page asked for; a failed read or an
    // address naming no page leaves the view blank.
    void pageAddress_data()
    {
        QTest::addColumn<QByteArray>("config"); // "%PAGE%" stands for the local page's file URL
        QTest::addColumn<QString>("requested"); // "%PAGE%", "%DEFAULT%" or an address
        QTest::addColumn<QString>("title");     // of the page shown in the end
        const QString blank = QStringLiteral("about:blank");
        QTest::newRow("no file") << QByteArray() << blank << "";
        QTest::newRow("comments only") << QByteArray(";ACTIVITY_PROP=%PAGE%\n") << blank << "";
        // A tab before the first line makes the whole file go unread, even though the [Eph] lines
        // after it are well formed.
        QTest::newRow("first line starts with a tab")
            << QByteArray("\t;x\n[Eph]\nACTIVITY_PROP=%PAGE%\n") << blank << "";
        QTest::newRow("file page") << QByteArray("[Eph]\nACTIVITY_PROP=%PAGE%\n") << "%PAGE%"
                                   << "file page";
        QTest::newRow("crlf") << QByteArray("[Eph]\r\nACTIVITY_PROP=%PAGE%\r\n") << "%PAGE%"
                              << "file page";
        QTest::newRow("case-insensitive names") << QByteArray("[EPH]\nactivity_prop=%PAGE%\n") << "%PAGE%"
                                                << "file page";
        QTest::newRow("qrc page") << QByteArray("[Eph]\nACTIVITY_PROP=qrc:/weekstar-test/links.html\n")
                                  << "qrc:/weekstar-test/links.html"
                                  << "week star links";
        QTest::newRow("value keeps what follows a semicolon")
            << QByteArray("[Eph]\nACTIVITY_PROP=%PAGE%;x\n") << "%PAGE%;x"
            << "";
        QTest::newRow("blank after the name: default page")
            << QByteArray("[Eph]\nACTIVITY_PROP =%PAGE%\n") << "%DEFAULT%"
            << "";
        QTest::newRow("no such name: default page") << QByteArray("[Eph]\nOTHER=%PAGE%\n") << "%DEFAULT%"
                                                    << "";
        // This row and the two after it find the name but get an empty, relative or space-only
        // address. The view stays on about:blank, unlike a missing name, which falls back to the
        // default page.
        QTest::newRow("empty value") << QByteArray("[Eph]\nACTIVITY_PROP=\n") << blank << "";
        QTest::newRow("relative address")
            << QByteArray("[Eph]\nACTIVITY_PROP=weekStar.html\n") << blank << "";
        QTest::newRow("blank address") << QByteArray("[Eph]\nACTIVITY_PROP= \n") << blank << "";
    }

    void pageAddress()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, requested);
        QFETCH(QString, title);
        if (!config.isEmpty())
            QVERIFY(WriteConfig(config.replace("%PAGE%", FilePageUrl().toUtf8())));
        requested.replace(QStringLiteral("%PAGE%"), FilePageUrl());
        requested.replace(QStringLiteral("%DEFAULT%"), QLatin1String(CWeekStarDlg::kDefaultPageUrl));

        CWeekStarDlg dialog;
        QWebFrame* frame = View(dialog)->page()->mainFrame();
        // The request is checked right after construction, so the constructor must already have
        // started the load.
        QCOMPARE(frame->requestedUrl(), QUrl(requested));
        // Local pages are waited for by title. A default-page row only checks the request, since
        // the proxy keeps that page from loading, and a blank row checks that the frame really
        // sits on about:blank.
        if (!title.isEmpty())
            QTRY_COMPARE(frame->title(), title);
        else if (requested == QLatin1String("about:blank"))
            QCOMPARE(frame->url(), QUrl(requested));
    }

    void defaultAddressIsTheWeekStarPage()
    {
        const QUrl url(QLatin1String(CWeekStarDlg::kDefaultPageUrl));
        QVERIFY(url.isValid());
        // The default page must be a web address with this path, so it passes the same
        // IsBrowserUrl test as links do.
        QCOMPARE(url.path(), QStringLiteral("/home/weekStar.html"));
        QVERIFY(CWeekStarDlg::IsBrowserUrl(url));
    }

    void browserUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("refusal"); // the logged record; empty when the link opens
        QTest::newRow("http") << "http://www.example.com/a"
                              << "";
        QTest::newRow("https") << "https://www.example.com/a?b=c#d"
                               << "";
        QTest::newRow("capital scheme") << "HTTPS://WWW.EXAMPLE.COM/"
                                        << "";
        QTest::newRow("http without host") << "http:rank"
                                           << "weekstar link refused http:rank";
        QTest::newRow("http empty host") << "http:///rank"
                                         << "weekstar link refused http:///rank";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "weekstar link refused file:///etc/passwd";
        QTest::newRow("qrc") << "qrc:/weekstar-test/links.html"
                             << "weekstar link refused qrc:/weekstar-test/links.html";
        QTest::newRow("custom protocol") << "weekstar-app:run"
                                         << "weekstar link refused weekstar-app:run";
        QTest::newRow("mailto") << "mailto:someone@example.com"
                                << "weekstar link refused mailto:someone@example.com";
        QTest::newRow("relative") << "rank.html"
                                  << "weekstar link refused rank.html";
        // An empty link is refused too, and its record ends right after "refused ".
        QTest::newRow("empty") << ""
                               << "weekstar link refused ";
        // The page chooses the address: logged percent-encoded, as sent.
        QTest::newRow("chinese path") << "file:///周星/页.html"
                                      << "weekstar link refused file:///%E5%91%A8%E6%98%9F/%E9%A1%B5.html";
    }

    void browserUrls()
    {
        QFETCH(QString, url);
        QFETCH(QString, refusal);
        QStringList logged;
        SetLogCaptureHook([&logged](int, const std::wstring& tag, const std::wstring& text) {
            if (tag == L"weekstar;") // the refusal, not the diagnostics of missing files
                logged << QString::fromStdWString(text);
        });
        CWeekStarDlg dialog;
        // The slot is called directly, the same one a delegated click on the page reaches.
        dialog.slotOpenADsUrl(QUrl(url));
        const bool opened = refusal.isEmpty();
        // An opened link gives exactly one recorded URL and no record. A refused one gives no URL
        // and exactly one "weekstar;" record.
        QCOMPARE(m_recorder.urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(m_recorder.urls.first(), QUrl(url));
        QCOMPARE(logged, opened ? QStringList() : QStringList{refusal});
    }

    // Every link of the page clicked through the DOM: only web links reach the
    // desktop, and the page stays where it is.
    void clickedLinksOpenOnlyWebAddresses()
    {
        QVERIFY(WriteConfig("[Eph]\nACTIVITY_PROP=qrc:/weekstar-test/links.html\n"));
        CWeekStarDlg dialog;
        QWebFrame* frame = View(dialog)->page()->mainFrame();
        // The page must finish loading before the script can find its anchors.
        QTRY_COMPARE(frame->title(), QStringLiteral("week star links"));
        // A synthetic click is dispatched on every anchor; because of delegation, each one comes
        // to the dialog as a link request.
        frame->evaluateJavaScript(QStringLiteral("var links = document.getElementsByTagName('a');"
                                                 "for (var i = 0; i < links.length; ++i) {"
                                                 "  var e = document.createEvent('MouseEvents');"
                                                 "  e.initMouseEvent('click', true, true, window, 1, 0, 0, "
                                                 "0, 0, false, false, false, false, 0, null);"
                                                 "  links[i].dispatchEvent(e);"
                                                 "}"));
        // Exactly these three links reach the recorder, in this order; every other link the page
        // holds is refused.
        QTRY_COMPARE(m_recorder.urls.size(), 3);
        QCOMPARE(m_recorder.urls,
                 (QList<QUrl>{QUrl("http://www.example.com/rank?week=1"),
                              QUrl("https://www.example.com/rank"), QUrl("http://www.example.com/UPPER")}));
        // Delegated clicks do not navigate, so the frame still shows the links page with its
        // title.
        QCOMPARE(frame->url(), QUrl("qrc:/weekstar-test/links.html"));
        QCOMPARE(frame->title(), QStringLiteral("week star links"));
    }

    void showsCentredAboveItsParent()
    {
        QWidget parent;
        parent.setGeometry(300, 200, 400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QPoint parentTopLeft = parent.mapToGlobal(QPoint(0, 0));
        QCOMPARE(parentTopLeft, QPoint(300, 200));
        auto* dialog = new CWeekStarDlg(&parent);
        dialog->show();
        // The shadow band comes on top of the form's margins: the view's minimum width
        // makes the shown pop-up 10 pixels wider than the form.
        QCOMPARE(dialog->size(), QSize(422, 255));
        // x = parent left 300 + half its width 200 − half the pop-up's width 211 = 289, and y =
        // 200 − 255 = −55, so the pop-up sits centred just above the parent.
        QCOMPARE(dialog->pos(), QPoint(300 + 200 - 422 / 2, 200 - 255));
        // The pop-up's bottom edge touches the parent's top, with no gap and no overlap.
        QCOMPARE(dialog->frameGeometry().bottom() + 1, parentTopLeft.y());
    }

    // The parent is a child widget: its own geometry() is in its window's
    // coordinates, while the pop-up is placed on the screen.
    void showsAboveAChildParentInScreenCoordinates()
    {
        QWidget window;
        window.setGeometry(300, 200, 600, 500);
        auto* button = new QWidget(&window);
        button->setGeometry(100, 400, 80, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* dialog = new CWeekStarDlg(button);
        dialog->show();
        // The button's screen top-left is (400, 600). x = 400 + 40 (half its 80 width) − 211 =
        // 229, and y = 600 − 255 = 345.
        QCOMPARE(dialog->pos(), QPoint(300 + 100 + 40 - 422 / 2, 200 + 400 - 255));
    }

    void leaveHidesUnlessThePointerIsOverTheParent_data()
    {
        // The button's screen top-left is (400, 600) and it is 80 by 30, so x 0..79 and y 0..29
        // count as over it.
        QTest::addColumn<QPoint>("pointer"); // relative to the parent's top-left
        QTest::addColumn<bool>("visible");
        QTest::newRow("inside") << QPoint(10, 10) << true;
        QTest::newRow("last pixel inside") << QPoint(79, 29) << true;
        QTest::newRow("just right") << QPoint(80, 10) << false;
        QTest::newRow("below") << QPoint(10, 30) << false;
        QTest::newRow("far away") << QPoint(-500, -500) << false;
    }

    void leaveHidesUnlessThePointerIsOverTheParent()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, visible);
        QWidget window;
        window.setGeometry(300, 200, 600, 500);
        auto* button = new QWidget(&window);
        button->setGeometry(100, 400, 80, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* dialog = new CWeekStarDlg(button);
        dialog->show();
        QCursor::setPos(QPoint(300 + 100, 200 + 400) + pointer);
        // This confirms the platform actually moved the pointer; otherwise the visibility check
        // would test nothing.
        QCOMPARE(QCursor::pos(), QPoint(300 + 100, 200 + 400) + pointer);
        // A Leave event is sent directly, and the dialog decides from where the pointer is at that
        // moment.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dialog, &leave);
        QCOMPARE(dialog->isVisible(), visible);
    }

    void leaveWithoutParentHides()
    {
        // With no parent there is no area to stay open over, so the Leave hides the dialog even
        // with the pointer on its own centre.
        CWeekStarDlg dialog;
        dialog.show();
        QCursor::setPos(dialog.geometry().center());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&dialog, &leave);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestWeekStarPage)
#include "tst_weekstarpage.moc"

// The object names and timers of docs/testing.md against the library: for every
// documented (panel, object name, widget) the panel, built as a host builds it, holds a
// widget of that name that is a widget of that class; every documented timer interval
// is the one the library uses.

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "../gift/GiftDialogFixture.h"
#include "DocTable.h"
#include "ExtendWidgets/CCustomFrame.h"
#include "ExtendWidgets/CCustomMsgBox.h"
#include "TestSupport.h"
#include "emotion/CEmotionDlg.h"
#include "fucard/CFucardDlg.h"
#include "fucard/CFulcardTaskView.h"
#include "fucard/CTaskDlg.h"
#include "gift/CAddWordsAlertDlg.h"
#include "giftdialog/CGiftUIDlg.h"
#include "giftdialog/CSysPromptDlg.h"
#include "lucky/CLuckyGiftPanel.h"
#include "luxury/CLuxuryGiftUIDlg.h"
#include "package/CPackageContainer.h"
#include "weekstar/CWeekStarDlg.h"
#include "widgets/CFontSelectDlg.h"
#include "widgets/CGameFloatWidget.h"

using testsupport::DocRow;

namespace {

// A panel as a host has it, and the widget to search from. Panels that need a parent
// get one, owned here too.
struct Built
{
    // Deletes the whole built tree when Built goes away; it stays null for the process-wide
    // picker, which must outlive the test.
    std::unique_ptr<QWidget> owner;
    // The widget findChildren searches from: either the owner itself or a child of the owner.
    QWidget* root = nullptr;
};

using Factory = std::function<Built()>;

// Makes the panel a top-level widget that owns itself, forwarding any constructor arguments.
template <class W, class... Args> Built Own(Args&&... args)
{
    Built built;
    auto* widget = new W(std::forward<Args>(args)...);
    built.owner.reset(widget);
    built.root = widget;
    return built;
}

// A child panel under a plain parent, the way hosts float it over a window.
template <class W> Built Child()
{
    // The parent is a bare widget owned by Built, and the panel is destroyed as its child.
    Built built;
    built.owner = std::make_unique<QWidget>();
    built.root = new W(built.owner.get());
    return built;
}

// Keyed by the page's Panel column. Each call returns a new map, and every factory builds a fresh
// panel.
std::map<QString, Factory> Factories()
{
    return {
        {QStringLiteral("CGiftUIDlg"),
         [] {
             Built built = Own<CGiftUIDlg>();
             // Initialize runs before the search, so widgets created during initialization are
             // found too.
             static_cast<CGiftUIDlg*>(built.root)->Initialize(GIFT_VIEW_ROOM);
             return built;
         }},
        {QStringLiteral("CPackageContainer"), [] { return Own<CPackageContainer>(); }},
        {QStringLiteral("CLuxuryGiftUIDlg"), [] { return Own<CLuxuryGiftUIDlg>(); }},
        {QStringLiteral("CEmotionDlg"),
         [] {
             Built built; // the process-wide picker: not owned here
             built.root = CEmotionDlg::Instance();
             return built;
         }},
        {QStringLiteral("CFontSelectDlg"),
         [] {
             Built built;
             built.owner = std::make_unique<QWidget>();
             built.root = new CFontSelectDlg(QStringLiteral("DocTest"), built.owner.get());
             return built;
         }},
        {QStringLiteral("CLuckyGiftPanel"), [] { return Child<CLuckyGiftPanel>(); }},
        {QStringLiteral("CGameFloatWidget"), [] { return Child<CGameFloatWidget>(); }},
        {QStringLiteral("CWeekStarDlg"), [] { return Child<CWeekStarDlg>(); }},
        {QStringLiteral("CCustomMsgBox"),
         [] { return Own<CCustomMsgBox>(CCustomMsgBox::ML_WARNING, unsigned(CCustomMsgBox::BM_FIRST)); }},
        {QStringLiteral("CSysPromptDlg"),
         [] { return Own<CSysPromptDlg>(QStringLiteral("系统提示"), QStringLiteral("text"), 2); }},
        {QStringLiteral("CAddWordsAlertDlg"),
         [] {
             // 3001, "跑车", "辆" and 1000 match the luxury gift that init registers with the host.
             return Own<CAddWordsAlertDlg>(QStringLiteral("小明"), 10002u, 3001, QStringLiteral("跑车"), 1,
                                           QStringLiteral("辆"), quint64(1000), QString());
         }},
    };
}

} // namespace

// Each row builds its panel afresh and destroys it at the end of that row; cleanup fails on any
// leftover top-level widget.
class TestDocObjectNames : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    QVector<DocRow> m_rows;

private slots:
    // The table is read once for all rows. An empty table fails instead of passing with zero rows.
    void initTestCase()
    {
        m_rows = testsupport::DocTable(QStringLiteral("testing.md"), QStringLiteral("Panel"));
        QVERIFY(!m_rows.isEmpty());
    }

    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        // The fixture gifts and the single luxury gift give the panels content, which the Luxury
        // hover reader needs to find a list item.
        giftdialogfixture::Populate(*m_host);
        m_host->SetLuxuryGifts(
            {giftdialogfixture::Gift(3001, 0, 1000, QStringLiteral("跑车"), QStringLiteral("辆"))});
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        // The message names every leftover widget.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(QStringLiteral(", "))));
    }

    void documentedNameExists_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("widgetClass");
        for (const DocRow& row : m_rows)
            QTest::addRow("%s %s %s", qPrintable(row.value(0)), qPrintable(row.value(1)),
                          qPrintable(row.value(2)))
                << row.value(0) << row.value(1) << row.value(2);
    }

    void documentedNameExists()
    {
        QFETCH(QString, panel);
        QFETCH(QString, name);
        QFETCH(QString, widgetClass);
        // Built per row, so no panel is shared between rows.
        const std::map<QString, Factory> factories = Factories();
        QVERIFY2(factories.count(panel), qPrintable(QStringLiteral("no way to build '%1'").arg(panel)));
        const Built built = factories.at(panel)();
        QVERIFY(built.root);
        // findChildren searches recursively but excludes the root itself, so a name carried only
        // by the panel widget is not found.
        const QList<QWidget*> named = built.root->findChildren<QWidget*>(name);
        QVERIFY2(!named.isEmpty(), qPrintable(QStringLiteral("%1 holds no widget '%2'").arg(panel, name)));
        QStringList classes;
        bool found = false;
        // Several widgets may share a name; the row passes if any one of them inherits
        // widgetClass. inherits compares meta-object class names.
        for (QWidget* widget : named) {
            classes << QLatin1String(widget->metaObject()->className());
            found = found || widget->inherits(widgetClass.toLatin1().constData());
        }
        QVERIFY2(found, qPrintable(QStringLiteral("%1's '%2' is %3, not a %4")
                                       .arg(panel, name, classes.join(QStringLiteral(", ")), widgetClass)));
    }

    // Each Timer table row gives the timer's name and a text whose leading number is its interval
    // in ms.
    void documentedTimerInterval_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("interval");
        for (const DocRow& row : testsupport::DocTable(QStringLiteral("testing.md"), QStringLiteral("Timer")))
            QTest::addRow("%s", qPrintable(row.value(0))) << row.value(0) << row.value(1);
    }

    // The interval a documented timer really runs with: the live timer where a host can
    // reach it, else the constant the library starts it with.
    void documentedTimerInterval()
    {
        QFETCH(QString, timer);
        QFETCH(QString, interval);
        // This timer has no QTimer or constant to read here.
        if (timer == QLatin1String("SVGA hand-over"))
            QSKIP("a back-off inside the worker thread, not a QTimer (tests/svga drives it)");
        // The pattern is anchored only at the start, so a cell "300 ms, once" yields 300.
        const QRegularExpressionMatch ms = QRegularExpression(QStringLiteral("^(\\d+) ms")).match(interval);
        QVERIFY2(ms.hasMatch(), qPrintable(interval));
        const int documented = ms.captured(1).toInt();

        // Each reader returns the interval in ms, or -1 when it cannot see the timer; -1 never
        // equals a documented value, because the pattern only accepts digits.
        const std::map<QString, std::function<int()>> used{
            {QStringLiteral("Emoticon loading"), [] { return CEmotionDlg::kLoadIntervalMs; }},
            {QStringLiteral("Fortune-card query"), [] { return CFucardDlg::kQueryDelayMs; }},
            {QStringLiteral("Task queries"), [] { return CTaskDlg::kQueryDelayMs; }},
            {QStringLiteral("Card animation"), [] { return CFulcardTaskView::kCardCloseMs; }},
            {QStringLiteral("Frame fade"), [] { return CCustomFrame::kAnimationMs; }},
            {QStringLiteral("Popup leave"),
             [] {
                 QWidget parent;
                 CFontSelectDlg fonts(QStringLiteral("DocTest"), &parent);
                 const int picker = CEmotionDlg::Instance()->LeaveCloseDelay();
                 // The font popup and the picker must agree on the delay; if they differ the
                 // result is -1.
                 return picker == fonts.LeaveCloseDelay() ? picker : -1;
             }},
            {QStringLiteral("Luxury hover"),
             [] {
                 CLuxuryGiftUIDlg dialog;
                 // InitCommonContainer fills the list from the host's luxury gifts, and the hover
                 // timer is read only after an item is entered.
                 dialog.InitCommonContainer();
                 auto* list = dialog.findChild<QListWidget*>(QStringLiteral("GiftLuxry_ListWidget"));
                 auto* hover = dialog.findChild<QTimer*>(QStringLiteral("m_pTimerHover"));
                 if (!list || list->count() == 0 || !hover)
                     return -1;
                 emit list->itemEntered(list->item(0));
                 // Counts only a running single-shot timer, so an idle or repeating timer yields
                 // -1.
                 return hover->isActive() && hover->isSingleShot() ? hover->interval() : -1;
             }},
            {QStringLiteral("Lucky countdown"),
             [] {
                 QWidget parent;
                 auto* panel = new CLuckyGiftPanel(&parent);
                 std::vector<_lucky_prop_ex_bonus_user> ranking;
                 // Starts the countdown with an empty ranking. The interval read is that of the
                 // first active repeating timer among the panel's children.
                 panel->SetLuckyGiftInfo(ranking, 0, 0, 0, 0, 5);
                 for (QTimer* running : panel->findChildren<QTimer*>())
                     if (running->isActive() && !running->isSingleShot())
                         return running->interval();
                 return -1;
             }},
        };
        QVERIFY2(used.count(timer), qPrintable(QStringLiteral("no way to read the timer '%1'").arg(timer)));
        // Fails when the reader returns -1 or a different interval.
        QCOMPARE(used.at(timer)(), documented);
    }
};

QTEST_MAIN(TestDocObjectNames)
#include "tst_doc_objectnames.moc"

// A grid out of sight does no animation work: its lucky marks pause while it is
// hidden and go on when it is shown again; marks of cells scrolled out of the view
// pause until scrolled back.

#include <QMovie>
#include <QtTest>

#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "hostsim/HostSim.h"

class TestGiftIdle : public QObject
{
    Q_OBJECT

private slots:
    void hiddenGridPausesItsMarks()
    {
        hostsim::HostSim host;
        QVERIFY(host.LoadSampleData(hostsim::HostSim::DefaultSampleDir())); // 20002: a 4-frame mark
        host.Install();

        GiftListView view;
        view.InstallLuckyDelegate();
        auto* model = new GiftListViewModel(&view);
        view.setModel(model);
        model->SetListView(&view);
        std::vector<ItemInfo> items(2);
        for (int i = 0; i < 2; ++i) {
            items[i].m_nGiftId = 4001 + i;
            items[i].m_bLuckyMark = true;
        }
        model->setData(items);
        view.resize(200, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The marks are made by the first paint.
        QTRY_COMPARE(model->findChildren<ItemInfo*>().size(), 2);
        QTRY_VERIFY(model->findChildren<ItemInfo*>().at(0)->Movie());
        QMovie* movie = model->findChildren<ItemInfo*>().at(0)->Movie();
        QSignalSpy frames(movie, &QMovie::frameChanged);
        QTRY_VERIFY(frames.count() >= 2); // running while shown

        view.hide();
        for (ItemInfo* item : model->findChildren<ItemInfo*>())
            if (item->Movie())
                QCOMPARE(item->Movie()->state(), QMovie::Paused);
        frames.clear();
        QTest::qWait(400); // more than three frame delays of 120 ms
        QCOMPARE(frames.count(), 0);

        view.show();
        QCOMPARE(movie->state(), QMovie::Running);
        QTRY_VERIFY(frames.count() >= 1);
        view.hide();
    }

    void marksScrolledOutOfSightPause()
    {
        hostsim::HostSim host;
        QVERIFY(host.LoadSampleData(hostsim::HostSim::DefaultSampleDir()));
        host.Install();

        GiftListView view;
        view.InstallLuckyDelegate();
        auto* model = new GiftListViewModel(&view);
        view.setModel(model);
        model->SetListView(&view);
        std::vector<ItemInfo> items(60);
        for (int i = 0; i < 60; ++i) {
            items[i].m_nGiftId = 4001 + i;
            items[i].m_bLuckyMark = true;
        }
        model->setData(items);
        view.resize(260, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto movieOf = [model](int row) { return model->findChildren<ItemInfo*>().at(row)->Movie(); };
        QTRY_VERIFY(movieOf(0));
        QMovie* first = movieOf(0);
        QCOMPARE(first->state(), QMovie::Running);

        view.scrollToBottom();
        QTRY_VERIFY(movieOf(59)); // the last cell painted, its mark made
        QVERIFY(!view.visualRect(model->index(0, 0)).intersects(view.viewport()->rect()));
        QCOMPARE(first->state(), QMovie::Paused);
        QCOMPARE(movieOf(59)->state(), QMovie::Running);
        QSignalSpy frames(first, &QMovie::frameChanged);
        QTest::qWait(400);
        QCOMPARE(frames.count(), 0);

        // Hiding and showing the grid keeps the scrolled-away mark paused.
        view.hide();
        view.show();
        QCOMPARE(first->state(), QMovie::Paused);
        QCOMPARE(movieOf(59)->state(), QMovie::Running);

        view.scrollToTop();
        QCOMPARE(first->state(), QMovie::Running);
        QCOMPARE(movieOf(59)->state(), QMovie::Paused);
        QTRY_VERIFY(frames.count() >= 1);
    }
};

QTEST_MAIN(TestGiftIdle)
#include "tst_giftidle.moc"

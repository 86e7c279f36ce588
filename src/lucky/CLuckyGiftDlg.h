#pragma once
// The lucky-treasure ranking: a painted, frameless, always-on-top tool window owned
// by the treasure panel. It lists the host's ranking (rank, nickname, share) and
// tells the logged-in user how far behind the next rank, or how far ahead of the
// second, they are. The user's own score is merged into the list.

#include <QPixmap>
#include <QWidget>
#include <vector>

#include "sdk/HostRecords.h"

class CLuckyGiftDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kInitialWidth = 262;
    static constexpr int kWidth = 248;
    static constexpr int kHeight = 365;
    static constexpr int kTallHeight = 550;
    // Up to this many entries get tall rows and the short window.
    static constexpr size_t kShortListMax = 5;

    explicit CLuckyGiftDlg(QWidget* parent = nullptr);
    ~CLuckyGiftDlg() override;

    // Replaces the list with a copy of `list` (best first) and sizes the window for
    // it. Does not repaint by itself.
    void SetRanking(std::vector<_lucky_prop_ex_bonus_user>& list);
    // Stores the user's own score, updates or inserts the user's entry and
    // recomputes every share.
    void SetMyScore(unsigned int score);

    const std::vector<_lucky_prop_ex_bonus_user>& Ranking() const { return m_ranking; }
    unsigned int MyScore() const { return m_nMyScore; }
    unsigned int MyUin() const { return m_nMyUin; }
    // The line above the list for the current ranking; empty when none is shown.
    QString StatusText() const;
    // Where row `index` is painted (rank to share), in the dialog's coordinates.
    QRect RowRect(int index) const;

signals:
    // The mouse left the ranking (before it decides whether to hide): the panel
    // that opened it hides it too, unless the mouse went back onto the panel.
    void SigMouseLeft();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape closes the ranking.
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _MergeMyScore(unsigned int score);
    bool _InsertMe(size_t position, unsigned int score);
    void _RecomputeShares();
    void _PaintFrame(QPainter& painter) const;
    void _PaintEntries(QPainter& painter) const;
    int _RowHeight() const;

    QPixmap m_pFramePix;
    QPixmap m_pRankBgPix;
    std::vector<_lucky_prop_ex_bonus_user> m_ranking;
    unsigned int m_nMyScore = 0;
    unsigned int m_nMyUin = 0;
};

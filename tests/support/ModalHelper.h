#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers modal dialogs through the real modal loop. While it lives, a timer polls
// for QApplication::activeModalWidget(); its ticks also run inside the nested loop of
// an exec() that the code under test calls synchronously. Each new modal dialog is
// recorded, then gets the next queued answer. A dialog that finds no answer queued
// is recorded, reported in Failures() and closed, so that a test never hangs; so is
// a dialog that is still the active modal widget some ticks after its answer
// (kDefaultStuckPolls unless SetStuckPolls says otherwise).
class ModalHelper : public QObject
{
    Q_OBJECT

public:
    struct SeenDialog
    {
        QString className;
        QString title;
        // The "MsgBox_Content" label's text if the dialog has one, else the texts of
        // its visible, non-empty labels joined by "\n" (the title-bar caption is left
        // out: it is the title).
        QString text;
    };
    using Action = std::function<void(QWidget* dialog)>;

    static constexpr int kPollMs = 10;
    static constexpr int kDefaultStuckPolls = 200;

    explicit ModalHelper(QObject* parent = nullptr);
    ~ModalHelper() override;

    // Queue answers for the next modal dialogs, in order.
    // Clicks the QAbstractButton with this object name.
    void PressButton(const QString& objectName);
    // Clicks the message box button "MsgBox_Button<bit>".
    void PressMsgBoxButton(int bit);
    // Closes the dialog like the window's close button.
    void Reject();
    // Any action on the dialog (tick a box, then click); the action must close it.
    void Run(Action action);

    // Ticks an answered dialog may stay the active modal widget before it is closed
    // and reported.
    void SetStuckPolls(int polls);

    // Every modal dialog met so far, in order.
    const QList<SeenDialog>& Dialogs() const;
    // Queued answers not used yet.
    int Pending() const;
    // What went wrong while answering (unknown button, unexpected dialog).
    const QStringList& Failures() const;

private:
    void _Poll();
    void _Answer(QWidget* dialog);
    void _Record(QWidget* dialog);
    void _CheckStuck(QWidget* dialog);

    QTimer m_timer;
    QQueue<Action> m_answers;
    QList<SeenDialog> m_seen;
    QStringList m_failures;
    // The dialog answered last, while it is still on screen: not answered twice.
    QPointer<QWidget> m_pAnswered;
    int m_nStuckPolls = 0;
    int m_nStuckLimit = kDefaultStuckPolls;
};

// Visible top-level widgets, described as "Class(objectName) 'title'"; tests check
// in cleanup() that none is left over.
QStringList LeftoverTopLevels();

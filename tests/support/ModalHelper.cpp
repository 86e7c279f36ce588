/*
 * Answers modal dialogs on behalf of a test: a timer polls every kPollMs for the active modal
 * widget, records each newly seen one and applies the next queued answer to it. Answers must be
 * queued before the code that opens the dialogs runs. A dialog with no answer left, a button that
 * is missing, or a dialog still open m_nStuckLimit polls after its answer is written to the
 * failures and forced closed, so a modal loop cannot hang the test. Tests read Dialogs, Pending
 * and Failures afterwards.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QWidget>

namespace {
QString DialogText(QWidget* dialog)
{
    // The message box's content label is preferred; otherwise every visible, non-empty label
    // except the frame caption is joined, one per line.
    if (auto* content = dialog->findChild<QLabel*>(QStringLiteral("MsgBox_Content")))
        return content->text();
    QStringList texts;
    const auto labels = dialog->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->isVisible() && !label->text().isEmpty() &&
            label->objectName() != QLatin1String("DialogFrame_Caption"))
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// Ends a dialog whatever its close handling says (a message box without an escape
// button ignores close()).
void ForceClose(QWidget* dialog)
{
    // reject ends a QDialog's exec loop; close then handles other widgets and any dialog that is
    // still visible.
    if (auto* asDialog = qobject_cast<QDialog*>(dialog))
        asDialog->reject();
    if (dialog->isVisible())
        dialog->close();
}

QString Describe(const QWidget* widget)
{
    return QStringLiteral("%1(%2) '%3'")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), widget->windowTitle());
}
} // namespace

ModalHelper::ModalHelper(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalHelper::_Poll);
    m_timer.start();
}

ModalHelper::~ModalHelper() = default;

void ModalHelper::PressButton(const QString& objectName)
{
    // The button is looked up only when the dialog appears; a button that is hidden or disabled is
    // reported as a failure and is not clicked.
    m_answers.enqueue([this, objectName](QWidget* dialog) {
        auto* button = dialog->findChild<QAbstractButton*>(objectName);
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
        m_failures << QStringLiteral("no clickable button '%1' in %2").arg(objectName, Describe(dialog));
        ForceClose(dialog);
    });
}

void ModalHelper::PressMsgBoxButton(int bit)
{
    PressButton(QStringLiteral("MsgBox_Button%1").arg(bit));
}

void ModalHelper::Reject()
{
    m_answers.enqueue([](QWidget* dialog) { dialog->close(); });
}

void ModalHelper::Run(Action action)
{
    m_answers.enqueue(std::move(action));
}

void ModalHelper::SetStuckPolls(int polls)
{
    // qMax keeps the limit at least one, so zero or a negative number makes the first poll after
    // an answer report the dialog stuck.
    m_nStuckLimit = qMax(1, polls);
}

const QList<ModalHelper::SeenDialog>& ModalHelper::Dialogs() const
{
    return m_seen;
}

int ModalHelper::Pending() const
{
    return m_answers.size();
}

const QStringList& ModalHelper::Failures() const
{
    return m_failures;
}

void ModalHelper::_Poll()
{
    // Once the answered dialog is hidden it is forgotten, so the same widget shown again is
    // recorded and answered again.
    if (m_pAnswered && !m_pAnswered->isVisible())
        m_pAnswered = nullptr;
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    // The answered dialog is still open: polls are counted rather than answering it a second time.
    if (dialog == m_pAnswered) {
        _CheckStuck(dialog);
        return;
    }
    _Record(dialog);
    _Answer(dialog);
}

void ModalHelper::_Answer(QWidget* dialog)
{
    m_pAnswered = dialog;
    // The stuck count starts again for each newly answered dialog.
    m_nStuckPolls = 0;
    if (m_answers.isEmpty()) {
        m_failures << QStringLiteral("unexpected modal dialog %1").arg(Describe(dialog));
        ForceClose(dialog);
        return;
    }
    const Action action = m_answers.dequeue();
    action(dialog);
}

void ModalHelper::_CheckStuck(QWidget* dialog)
{
    // With a limit of 3, the third poll that still finds the answered dialog open records the
    // failure and forces it closed; the reset means a dialog that survives is reported again after
    // three more polls.
    if (++m_nStuckPolls < m_nStuckLimit)
        return;
    m_failures << QStringLiteral("%1 stayed open after its answer").arg(Describe(dialog));
    m_nStuckPolls = 0;
    ForceClose(dialog);
}

void ModalHelper::_Record(QWidget* dialog)
{
    m_seen.append(SeenDialog{QLatin1String(dialog->metaObject()->className()), dialog->windowTitle(),
                             DialogText(dialog)});
}

// Lists the top-level widgets still visible, each as class(objectName) 'title', so a test can
// check that nothing was left open.
QStringList LeftoverTopLevels()
{
    QStringList leftovers;
    const auto widgets = QApplication::topLevelWidgets();
    for (const QWidget* widget : widgets) {
        if (widget->isVisible())
            leftovers << Describe(widget);
    }
    return leftovers;
}

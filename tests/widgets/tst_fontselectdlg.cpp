// The chat input's font popup, driven by real clicks and keys: what each change
// stores in FontInfo, saves through the simulated host and applies to the input,
// and how a saved choice is restored.

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "ExtendWidgets/CTextInput.h"
#include "TestSupport.h"
#include "hostsim/HostSim.h"
#include "widgets/CFontSelectDlg.h"

using hostsim::HostSim;

namespace {

// The name has non-ASCII characters, a space and a slash; every save made by the fixture's dialog
// is recorded under it, and other popups with the same name find it there.
const QString kName = QStringLiteral("聊天 输入/1");
// Prefix shared by every save call the host records; Saves() counts calls by it.
const QString kSaveCall = QStringLiteral("IClientConfig.SaveFontInfo(");

// The handler in place before the test case installed its own; initTestCase fills it and
// cleanupTestCase puts it back.
QtMessageHandler s_previousHandler = nullptr;

// Discards only the warnings that begin with the platform's "does not support" text, so they do
// not fill the test output.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Forwards everything else to the handler that was there before, if there was one.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// What the simulated host records for a save under kName.
QString SaveCall(const FontInfo& info)
{
    // The expected record text, in the order bold, italic, underline, family, size and colour
    // name. For example, bold and underline in "DejaVu Serif" at 16 in blue 200 give:
    // FontInfo(true, false, true, "DejaVu Serif", 16, "#0000c8").
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("IClientConfig.SaveFontInfo(\"%1\", FontInfo(%2, %3, %4, \"%5\", %6, \"%7\"))")
        .arg(kName, flag(info.bold), flag(info.italic), flag(info.underline), info.font.family(),
             QString::number(info.size), info.color.name());
}

FontInfo MakeInfo(bool bold, bool italic, bool underline, const QString& family, int size, QColor color)
{
    FontInfo info;
    info.bold = bold;
    info.italic = italic;
    info.underline = underline;
    // The font carries only the family. Size and style live in the separate fields, so info.font
    // keeps QFont's defaults (not italic).
    info.font = QFont(family);
    info.size = size;
    info.color = color;
    return info;
}

} // namespace

class TestFontSelectDlg : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    // Parent of the dialog; deleting it in cleanup also removes the dialog and its input.
    QWidget* m_owner = nullptr;
    CFontSelectDlg* m_dlg = nullptr;
    QStringList m_operations; // what the input applied, in order

    // Looks up a dialog control by object name anywhere under the dialog, giving null if the name
    // is absent.
    template <class T> T* Child(const char* name) const { return m_dlg->findChild<T*>(QLatin1String(name)); }
    CTextInput* Input() const { return m_dlg->GetTextEdit(); }
    // Number of recorded host calls matching the save prefix, counted at the moment it is called.
    int Saves() const { return m_host->CountCalls(kSaveCall); }

    void ShowDialog()
    {
        // The dialog is shown at (100, 100) and the test waits until it is exposed, so real clicks
        // and keys reach its controls.
        m_dlg->ShowDialog(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg));
    }

    // Each change is saved before it reaches the input: record the number of saves
    // at the moment the input applies it.
    QList<int> m_savesAtApply;
    void FollowInput(CTextInput* input)
    {
        connect(input, &CTextInput::SigFormatApplied, this, [this](const QString& operation) {
            m_operations << operation;
            // If a change is saved first, the first apply sees 1 save, the second sees 2, and so
            // on.
            m_savesAtApply << Saves();
        });
    }

    // The dialog's FontInfo is the one saved last, whole, under the dialog's name.
    void VerifySaved(const FontInfo& expected)
    {
        // The info is checked three ways: in the dialog, in the host's stored record, and in the
        // text of the last host call.
        QCOMPARE(m_dlg->GetFontInfo(), expected);
        const std::optional<FontInfo> saved = m_host->SavedFontInfo(kName);
        QVERIFY(saved);
        QCOMPARE(*saved, expected);
        // Being the last call means nothing else was asked of the host after the save.
        QCOMPARE(m_host->Calls().last(), SaveCall(expected));
    }

    // Runs the colour dialog: picks `color` and presses OK, or presses Cancel.
    QColor ChooseColour(const QColor& color, bool accept)
    {
        QColor shownFirst;
        // The helper runs the callback on the modal colour dialog that the click below opens,
        // while the click is still blocked in it.
        ModalHelper modal;
        modal.Run([&](QWidget* widget) {
            auto* dialog = qobject_cast<QColorDialog*>(widget);
            QVERIFY(dialog);
            // Records the colour the dialog opened with, so callers can check it starts from the
            // colour in effect.
            shownFirst = dialog->currentColor();
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (accept)
                dialog->setCurrentColor(color);
            QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        QTest::mouseClick(Child<QToolButton>("m_pbnColor"), Qt::LeftButton);
        // QCOMPARE returns from the function it is in. Inside this immediately run void lambda it
        // can be used here, although ChooseColour returns a QColor.
        [&] {
            QCOMPARE(modal.Dialogs().size(), 1);
            QCOMPARE(modal.Failures(), QStringList());
        }();
        return shownFirst;
    }

    // Opens the size list and confirms the entry `text` with Enter.
    void PickSizeFromList(const QString& text)
    {
        auto* sizes = Child<QComboBox>("m_fontSizesComboBox");
        sizes->showPopup();
        QAbstractItemView* view = sizes->view();
        // The popup opens asynchronously, so the test waits until it is visible before choosing in
        // it.
        QTRY_VERIFY(view->isVisible());
        // The entry is found by its text, for example "28", which is the last of the 9–28 list.
        view->setCurrentIndex(sizes->model()->index(sizes->findText(text), 0));
        QTest::keyClick(view, Qt::Key_Return);
        // The popup must have closed, so the choice has been committed to the box.
        QTRY_VERIFY(!view->isVisible());
    }

private slots:
    // Installed once for the whole test case, not per test.
    void initTestCase() { s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices); }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void init()
    {
        m_host = new HostSim;
        m_host->Install();
        m_owner = new QWidget;
        // The dialog is created under the given name, and its parent is the owner widget.
        m_dlg = new CFontSelectDlg(kName, m_owner);
        m_operations.clear();
        m_savesAtApply.clear();
        // Each new dialog has a new input, so its signal is connected again for every test.
        FollowInput(Input());
    }

    void cleanup()
    {
        delete m_owner; // the dialog and its input with it
        m_dlg = nullptr;
        delete m_host;
        m_host = nullptr;
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    void freshDialogAndForm()
    {
        // A fresh dialog has no styles, the default family, size 9 and black.
        const FontInfo info = m_dlg->GetFontInfo();
        QCOMPARE(info, MakeInfo(false, false, false, QStringLiteral("微软雅黑"), 9, Qt::black));
        QCOMPARE(info.font.family(), QStringLiteral("微软雅黑"));
        QVERIFY(!info.font.italic());
        // The input is placed under the dialog's owner, not under the dialog itself.
        QCOMPARE(Input()->parent(), m_owner);
        QVERIFY(m_host->Calls().isEmpty()); // nothing read, nothing saved

        QCOMPARE(m_dlg->objectName(), QStringLiteral("CFontSelectDlg"));
        QCOMPARE(m_dlg->minimumSize(), QSize(300, 44));
        QCOMPARE(m_dlg->maximumSize(), QSize(300, 44));
        auto* layout = m_dlg->findChild<QHBoxLayout*>();
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
        auto* fonts = Child<QFontComboBox>("m_fontComboBox");
        QCOMPARE(fonts->maximumWidth(), 110);
        QVERIFY(!fonts->isEditable());
        auto* sizes = Child<QComboBox>("m_fontSizesComboBox");
        QStringList entries;
        for (int i = 0; i < sizes->count(); ++i)
            entries << sizes->itemText(i);
        QStringList expected;
        // The size list holds the 20 entries from 9 to 28.
        for (int size = 9; size <= 28; ++size)
            expected << QString::number(size);
        QCOMPARE(entries, expected);

        // All four tool buttons, including the colour button, are checkable, start unchecked and
        // are 20 × 20.
        for (const char* name : {"m_pbnBold", "m_pbnItalic", "m_pbnUnderline", "m_pbnColor"}) {
            auto* button = Child<QToolButton>(name);
            QVERIFY2(button, name);
            QVERIFY(button->isCheckable());
            QVERIFY(!button->isChecked());
            QCOMPARE(button->maximumSize(), QSize(20, 20));
            QCOMPARE(button->iconSize(), QSize(20, 20));
            QVERIFY(!button->icon().isNull());
            QVERIFY(button->styleSheet().contains(QLatin1String("url(:/Speaker/speaker/hover-mask.png)")));
            QVERIFY(button->styleSheet().contains(QLatin1String("url(:/Speaker/speaker/select-mask.png)")));
        }
        for (const char* path : {":/textedit/textedit/bold.png", ":/textedit/textedit/italic.png",
                                 ":/textedit/textedit/underline.png", ":/textedit/textedit/fontColor.png",
                                 ":/Speaker/speaker/hover-mask.png", ":/Speaker/speaker/select-mask.png"})
            QVERIFY2(!QPixmap(QLatin1String(path)).isNull(), path);
    }

    void styleButtonsSaveThenApply_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("flag"); // 0 bold, 1 italic, 2 underline
        QTest::newRow("bold") << QStringLiteral("m_pbnBold") << QStringLiteral("SetBold") << 0;
        QTest::newRow("italic") << QStringLiteral("m_pbnItalic") << QStringLiteral("SetItalic") << 1;
        QTest::newRow("underline") << QStringLiteral("m_pbnUnderline") << QStringLiteral("SetUnderline") << 2;
    }

    void styleButtonsSaveThenApply()
    {
        QFETCH(QString, button);
        QFETCH(QString, operation);
        QFETCH(int, flag);
        ShowDialog();
        auto* toggle = m_dlg->findChild<QToolButton*>(button);
        FontInfo expected = m_dlg->GetFontInfo();
        // The first click turns the style on and the second turns it off. Each click saves the
        // whole info and then applies it.
        for (bool on : {true, false}) {
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(toggle->isChecked(), on);
            (flag == 0 ? expected.bold : flag == 1 ? expected.italic : expected.underline) = on;
            VerifySaved(expected);
            QCOMPARE(flag == 0   ? Input()->IsBold()
                     : flag == 1 ? Input()->IsItalic()
                                 : Input()->IsUnderline(),
                     on);
        }
        QCOMPARE(m_operations, (QStringList{operation, operation}));
        // The first apply happened after one save and the second after two.
        QCOMPARE(m_savesAtApply, (QList<int>{1, 2}));
        QCOMPARE(Saves(), 2);
        m_dlg->hide();
    }

    void sizeChosenByKeysAndFromTheList()
    {
        ShowDialog();
        auto* sizes = Child<QComboBox>("m_fontSizesComboBox");
        sizes->setFocus();
        // From the first entry, 9, Down selects 10.
        QTest::keyClick(sizes, Qt::Key_Down);
        QCOMPARE(sizes->currentText(), QStringLiteral("10"));
        FontInfo expected = MakeInfo(false, false, false, QStringLiteral("微软雅黑"), 10, Qt::black);
        VerifySaved(expected);
        QCOMPARE(Input()->FontSize(), 10u);
        QCOMPARE(m_operations, QStringList{QStringLiteral("SetFontSize")});
        QCOMPARE(m_savesAtApply, QList<int>{1});

        // The size in effect, chosen again, neither saves nor reaches the input.
        PickSizeFromList(QStringLiteral("10"));
        QCOMPARE(Saves(), 1);
        QCOMPARE(m_operations.size(), 1);

        PickSizeFromList(QStringLiteral("28"));
        expected.size = 28;
        VerifySaved(expected);
        QCOMPARE(Input()->FontSize(), 28u);
        QCOMPARE(m_operations.size(), 2);
        m_dlg->hide();
    }

    void familyChosenByKeys()
    {
        ShowDialog();
        auto* fonts = Child<QFontComboBox>("m_fontComboBox");
        const QString before = fonts->currentFont().family();
        fonts->setFocus();
        // Steps down, or up from the last entry, so the family always changes whatever the current
        // index is.
        QTest::keyClick(fonts, fonts->currentIndex() + 1 < fonts->count() ? Qt::Key_Down : Qt::Key_Up);
        const QString family = fonts->currentFont().family();
        QVERIFY(family != before);
        VerifySaved(MakeInfo(false, false, false, family, 9, Qt::black));
        QCOMPARE(Input()->FontFamily(), family);
        QCOMPARE(m_operations, QStringList{QStringLiteral("SetFont")});
        QCOMPARE(m_savesAtApply, QList<int>{1});
        m_dlg->hide();
    }

    void colourAcceptedThenCancelled()
    {
        ShowDialog();
        const QColor chosen(0x33, 0x66, 0xff);
        // The colour dialog first opens on the default black; OK stores and applies the chosen
        // colour.
        QCOMPARE(ChooseColour(chosen, true), QColor(Qt::black));
        VerifySaved(MakeInfo(false, false, false, QStringLiteral("微软雅黑"), 9, chosen));
        QCOMPARE(Input()->FontColor(), chosen);
        QCOMPARE(m_operations, QStringList{QStringLiteral("SetFontColor")});
        QCOMPARE(m_savesAtApply, QList<int>{1});

        // Cancel leaves the colour, the save count and the input's format as they were.
        QCOMPARE(ChooseColour(QColor(Qt::red), false), chosen); // opens on the colour in effect
        QCOMPARE(m_dlg->GetFontInfo().color, chosen);
        QCOMPARE(Saves(), 1);
        QCOMPARE(m_operations.size(), 1);
        QCOMPARE(Input()->FontColor(), chosen);
        m_dlg->hide();
    }

    void setFontInfoShowsAndAppliesInOneStep()
    {
        const FontInfo info =
            MakeInfo(true, false, true, QStringLiteral("DejaVu Serif"), 16, QColor(0, 0, 200));
        // Restoring a complete info sets every control and the input at once.
        m_dlg->SetFontInfo(info);

        QCOMPARE(m_dlg->GetFontInfo(), info);
        QVERIFY(Child<QToolButton>("m_pbnBold")->isChecked());
        QVERIFY(!Child<QToolButton>("m_pbnItalic")->isChecked());
        QVERIFY(Child<QToolButton>("m_pbnUnderline")->isChecked());
        QCOMPARE(Child<QFontComboBox>("m_fontComboBox")->currentFont().family(),
                 QStringLiteral("DejaVu Serif"));
        QCOMPARE(Child<QComboBox>("m_fontSizesComboBox")->currentText(), QStringLiteral("16"));
        // Only the family box may have reported its change; the buttons and the size
        // box did not, and the input got everything in one SetTextFormat.
        QCOMPARE(m_operations.last(), QStringLiteral("SetTextFormat"));
        // At most the family box's own change plus the final SetTextFormat.
        QVERIFY(m_operations.size() <= 2);
        // Any save made while restoring must carry the whole restored info, never a partial one.
        for (const QString& call : m_host->Calls())
            QCOMPARE(call, SaveCall(info));
        QCOMPARE(Input()->IsBold(), true);
        QCOMPARE(Input()->IsUnderline(), true);
        QCOMPARE(Input()->FontFamily(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(Input()->FontSize(), 16u);
        QCOMPARE(Input()->FontColor(), QColor(0, 0, 200));

        // Later changes start from the restored choice.
        ShowDialog();
        QTest::mouseClick(Child<QToolButton>("m_pbnBold"), Qt::LeftButton);
        FontInfo expected = info;
        expected.bold = false;
        VerifySaved(expected);
        QVERIFY(!Input()->IsBold());
        QCOMPARE(Input()->FontSize(), 16u);
        m_dlg->hide();
    }

    void setFontInfoKeepsAFamilyThatIsNotInstalled()
    {
        const QString missing = QStringLiteral("微软雅黑");
        // The test needs a family that is not installed here, so it is skipped when this one is.
        if (QFontDatabase().families().contains(missing))
            QSKIP("the family is installed here: the family box reports no substitute");
        auto* fonts = Child<QFontComboBox>("m_fontComboBox");
        // Records whether the family box reports switching to another family while the info is
        // restored.
        QSignalSpy reported(fonts, &QFontComboBox::currentFontChanged);
        const FontInfo info = MakeInfo(true, true, false, missing, 12, QColor(200, 0, 0));

        m_dlg->SetFontInfo(info);
        QVERIFY(reported.count() > 0); // the box did report a substitute
        QVERIFY(fonts->currentFont().family() != missing);

        // The dialog keeps the requested family in its info, even though its box shows a
        // substitute.
        QCOMPARE(m_dlg->GetFontInfo(), info);
        QCOMPARE(m_dlg->GetFontInfo().font.family(), missing);
        for (const QString& call : m_host->Calls())
            QCOMPARE(call, SaveCall(info));
        // A save record may not exist here; if it does, it must hold the requested info, not the
        // substitute.
        if (const std::optional<FontInfo> saved = m_host->SavedFontInfo(kName))
            QCOMPARE(*saved, info);
        QCOMPARE(Input()->FontFamily(), missing);
        QCOMPARE(m_operations.last(), QStringLiteral("SetTextFormat"));
    }

    void savedChoiceRestoresIntoANewPopupOfTheSameName()
    {
        ShowDialog();
        QTest::mouseClick(Child<QToolButton>("m_pbnItalic"), Qt::LeftButton);
        auto* sizes = Child<QComboBox>("m_fontSizesComboBox");
        sizes->setFocus();
        // Three steps down from 9 give 12.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(sizes, Qt::Key_Down);
        ChooseColour(QColor(0, 128, 0), true);
        m_dlg->hide();
        const FontInfo chosen = m_dlg->GetFontInfo();
        QCOMPARE(chosen.size, 12);

        QWidget owner;
        // A second popup with the same name starts fresh. The saved record is fed to it by hand,
        // as the host would when restoring.
        CFontSelectDlg second(kName, &owner);
        const std::optional<FontInfo> saved = m_host->SavedFontInfo(kName);
        QVERIFY(saved);
        second.SetFontInfo(*saved);
        QCOMPARE(second.GetFontInfo(), chosen);
        QVERIFY(second.findChild<QToolButton*>(QStringLiteral("m_pbnItalic"))->isChecked());
        QCOMPARE(second.findChild<QComboBox*>(QStringLiteral("m_fontSizesComboBox"))->currentText(),
                 QStringLiteral("12"));
        CTextInput* input = second.GetTextEdit();
        QVERIFY(input->IsItalic());
        QCOMPARE(input->FontSize(), 12u);
        QCOMPARE(input->FontColor(), QColor(0, 128, 0));
        // Restoring into the new popup leaves the stored record unchanged.
        QCOMPARE(*m_host->SavedFontInfo(kName), chosen);
    }

    void twoNamesAreSavedApart()
    {
        QWidget owner;
        CFontSelectDlg privateChat(QStringLiteral("PrivateInput"), &owner);
        // The click goes to the fixture's dialog; nothing may be saved under the other name.
        QTest::mouseClick(Child<QToolButton>("m_pbnBold"), Qt::LeftButton);
        QVERIFY(!m_host->SavedFontInfo(QStringLiteral("PrivateInput")));

        QTest::mouseClick(privateChat.findChild<QToolButton*>(QStringLiteral("m_pbnUnderline")),
                          Qt::LeftButton);
        const FontInfo room = *m_host->SavedFontInfo(kName);
        QVERIFY(room.bold && !room.underline);
        const FontInfo other = *m_host->SavedFontInfo(QStringLiteral("PrivateInput"));
        QVERIFY(!other.bold && other.underline);
        // Each input follows only its own dialog: the underline set on the other popup does not
        // reach this one.
        QVERIFY(!Input()->IsUnderline());
        QVERIFY(privateChat.GetTextEdit()->IsUnderline());
    }

    void withoutConfigurationTheInputStillFollows()
    {
        // With the configuration component gone, the change still reaches the dialog and the
        // input, but no host call is made.
        QVERIFY(m_host->RemoveComponent("IClientConfig"));
        QTest::mouseClick(Child<QToolButton>("m_pbnBold"), Qt::LeftButton);
        QVERIFY(m_dlg->GetFontInfo().bold);
        QVERIFY(Input()->IsBold());
        QVERIFY(m_host->Calls().isEmpty());
    }

    void inputOwnership()
    {
        // Without a parent the dialog takes its input along...
        auto* lonely = new CFontSelectDlg(QStringLiteral("x"), nullptr);
        QPointer<CTextInput> input = lonely->GetTextEdit();
        // A dialog without a parent leaves its input without a parent too, and deletes it with
        // itself.
        QVERIFY(input && !input->parent());
        delete lonely;
        QVERIFY(!input);

        // ...unless the host has placed the input somewhere by then.
        QWidget holder;
        auto* placed = new CFontSelectDlg(QStringLiteral("y"), nullptr);
        QPointer<CTextInput> kept = placed->GetTextEdit();
        // Once the input has a parent of its own, deleting the dialog leaves it alone; it goes
        // later with its holder.
        kept->setParent(&holder);
        delete placed;
        QVERIFY(kept);
    }
};

QTEST_MAIN(TestFontSelectDlg)
#include "tst_fontselectdlg.moc"

// The balance and account checks, the send confirmation and the words dialog,
// answered through the real modal loop.

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "TestSupport.h"
#include "gift/CAddWordsAlertDlg.h"
#include "gift/CPopupManager.h"
#include "giftdialog/CSysPromptDlg.h"
#include "hostsim/HostSim.h"

namespace {

// "common_button" names both buttons of the two dialogs: find them by their text.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text)
{
    // Goes through the children named "common_button" in findChildren order and returns the first
    // whose text matches exactly, or nullptr when none does; the callers call click() or
    // isHidden() on the result directly.
    for (QPushButton* b : dialog->findChildren<QPushButton*>(QStringLiteral("common_button")))
        if (b->text() == text)
            return b;
    return nullptr;
}

// The exact rich text that the not-enough-beans box must show, tabs and markup included; every
// balance row with a nonzero answer compares the whole string, so any change in spacing or in the
// link breaks those rows.
const QString kNotEnough =
    QStringLiteral("<p>&nbsp;<img src=':/ico/warning.png'/>\t\t<span style=' font-size:12pt; color: #555555; "
                   "font-weight:500;'>您的趣豆余额不足</span></p>\t\t<p style='color: #555555; line-height: "
                   "150%;'>抱歉, 您的趣豆"
                   "余额不足以支付本次购买, 请您<a "
                   "href=https://pay.example.com/quivraself/china-pay-money.action?dinnerId=&which=old"
                   " target=_blank>充值</a>后再试\t\t</span></p>");

// One case of wordsLimit().
struct WordsLimitCase
{
    QString initial;
    // A negative value puts the cursor after the last UTF-16 unit of the initial text; wordsLimit
    // works this out before typing.
    int cursor = 0; // -1: end
    QString typed;
    QString expected;
    // The remaining count as text, put into the "%1" of the label's template.
    QString left;
};

// One case of balance(); a field a row does not set keeps the value below.
struct BalanceCase
{
    // Selects CheckImBeanBalance against the private-chat balance of 50 instead of
    // CheckBeanBalance against 1000, the two balances init sets.
    bool im = false;
    unsigned price = 0;
    // Rows with answer 8 expect no mall call and rows with answer 1 expect one, so the button
    // number decides whether recharging follows.
    int answer = 0; // 0: no box expected; else the button pressed
    bool result = false;
    // Expected number of recorded "IPropMallView.OpenMallView(0, null)" calls.
    int mallCalls = 0;
};

} // namespace

// Registers the row structs so addColumn and QFETCH can carry them through QVariant.
Q_DECLARE_METATYPE(WordsLimitCase)
Q_DECLARE_METATYPE(BalanceCase)

class TestGiftDialogs : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    QWidget* m_parent = nullptr;

private slots:
    void init()
    {
        // init runs before every test function and every data row, so each row gets a new host and
        // earlier component removals or recorded calls do not carry over.
        m_host = new hostsim::HostSim;
        m_host->Install();
        m_host->SetBeanBalance(1000);
        m_host->SetImBeanBalance(50);
        m_parent = new QWidget;
    }

    void cleanup()
    {
        // Deleting the parent first also deletes any widget parented to it, so the leftover check
        // afterwards can only report widgets left without a parent.
        delete m_parent;
        delete m_host;
        // The failure message joins the leftover names, and the list is computed twice because
        // QVERIFY2 evaluates its message separately.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    void uinValidity_data()
    {
        QTest::addColumn<unsigned>("uin");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << 0u << false;
        // 9999 and 10000 bracket the lowest valid account number; the largest unsigned value
        // checks that the upper end is still accepted.
        QTest::newRow("9999") << 9999u << false;
        QTest::newRow("10000") << 10000u << true;
        QTest::newRow("max") << 4294967295u << true;
    }

    void uinValidity()
    {
        QFETCH(unsigned, uin);
        QFETCH(bool, valid);
        ModalHelper modal;
        // A button is armed only when the error box is expected, and the dialog count then shows
        // whether a box appeared at all.
        if (!valid)
            modal.PressMsgBoxButton(1);
        QCOMPARE(CPopupManager::CheckUinValid(uin, m_parent), valid);
        QCOMPARE(modal.Dialogs().size(), valid ? 0 : 1);
        if (!valid)
            QCOMPARE(modal.Dialogs().at(0).text, QStringLiteral("您输入的账号有误，请重新输入"));
        QVERIFY(modal.Failures().isEmpty());
    }

    void balance_data()
    {
        QTest::addColumn<BalanceCase>("row");
        {
            BalanceCase row;
            // Price 0 and a price equal to the 1000 balance both pass with no box, because answer
            // stays 0.
            row.price = 0u;
            row.result = true;
            QTest::newRow("free passes") << row;
        }
        {
            BalanceCase row;
            row.price = 1000u;
            row.result = true;
            QTest::newRow("equal passes") << row;
        }
        {
            BalanceCase row;
            row.price = 1001u;
            row.answer = 8;
            row.result = false;
            QTest::newRow("one short, closed") << row;
        }
        {
            BalanceCase row;
            row.price = 1001u;
            row.answer = 1;
            row.result = false;
            row.mallCalls = 1;
            QTest::newRow("one short, recharge") << row;
        }
        {
            BalanceCase row;
            // The largest unsigned price must still be refused, so the comparison may not wrap
            // into a pass.
            row.price = 4294967295u;
            row.answer = 8;
            row.result = false;
            QTest::newRow("largest price") << row;
        }
        {
            BalanceCase row;
            row.im = true;
            // The private-chat rows use the balance of 50: 50 passes silently and 51 shows the
            // box.
            row.price = 50u;
            row.result = true;
            QTest::newRow("private chat equal") << row;
        }
        {
            BalanceCase row;
            row.im = true;
            row.price = 51u;
            row.answer = 1;
            row.result = false;
            row.mallCalls = 1;
            QTest::newRow("private chat short") << row;
        }
    }

    void balance()
    {
        QFETCH(BalanceCase, row);
        ModalHelper modal;
        // The answer arms the box and also sets the expected dialog count, 1 when nonzero and 0
        // when zero.
        if (row.answer)
            modal.PressMsgBoxButton(row.answer);
        const bool ok = row.im ? CPopupManager::CheckImBeanBalance(row.price, m_parent)
                               : CPopupManager::CheckBeanBalance(row.price, m_parent);
        QCOMPARE(ok, row.result);
        QCOMPARE(modal.Dialogs().size(), row.answer ? 1 : 0);
        if (row.answer)
            QCOMPARE(modal.Dialogs().at(0).text, kNotEnough);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropMallView.OpenMallView(0, null)")), row.mallCalls);
        QVERIFY(modal.Failures().isEmpty());
    }

    void missingWealthRefusesSilently_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("room beans") << "IUserWealth";
        QTest::newRow("private-chat beans") << "IP2PGiftPropController";
    }

    void missingWealthRefusesSilently()
    {
        QFETCH(QString, component);
        // RemoveComponent takes a C string, hence the Latin-1 conversion of the row's name.
        m_host->RemoveComponent(component.toLatin1().constData());
        ModalHelper modal;
        // Any component other than "IUserWealth" selects the private-chat check.
        const bool im = component != QLatin1String("IUserWealth");
        // With the wealth component gone, a price of 1 is refused and a price of 0 passes, and
        // neither may record a dialog.
        QVERIFY(!(im ? CPopupManager::CheckImBeanBalance(1, m_parent)
                     : CPopupManager::CheckBeanBalance(1, m_parent)));
        QVERIFY(im ? CPopupManager::CheckImBeanBalance(0, m_parent)
                   : CPopupManager::CheckBeanBalance(0, m_parent));
        QVERIFY(modal.Dialogs().isEmpty());
    }

    void rechargeWithoutMallAnswersFalse()
    {
        m_host->RemoveComponent("IPropMallView");
        ModalHelper modal;
        // Button 1 is the answer that led to one mall call in the balance rows; with the mall
        // component removed the box still appears, but the call answers false.
        modal.PressMsgBoxButton(1);
        QVERIFY(!CPopupManager::OpenBeanNotEnough(m_parent));
        QCOMPARE(modal.Dialogs().size(), 1);
    }

    void confirmationResults_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        // Cancelling and closing the window give the same result; confirming with the marquee box
        // checked is the only way to get the third result.
        QTest::newRow("cancel") << "cancel" << int(CSysPromptDlg::RESULT_CANCELLED);
        QTest::newRow("window closed") << "close" << int(CSysPromptDlg::RESULT_CANCELLED);
        QTest::newRow("confirm") << "yes" << int(CSysPromptDlg::RESULT_CONFIRMED);
        QTest::newRow("confirm with marquee") << "marquee" << int(CSysPromptDlg::RESULT_CONFIRMED_MARQUEE);
    }

    void confirmationResults()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        // Title "系统提示" and mode 2 are passed in; the checks below expect the fixed title "赠送礼物",
        // and mode 2 shows both the cancel button and the marquee box.
        CSysPromptDlg dlg(QStringLiteral("系统提示"), QStringLiteral("<b>x</b><!--"), 2);
        dlg.SetIcon(2);
        ModalHelper modal;
        if (answer == "close") {
            // Closing the window is simulated by rejecting it, not by pressing a button.
            modal.Reject();
        } else {
            // The lambda captures answer by value because it runs later, inside the modal loop
            // that dlg.Run starts.
            modal.Run([answer](QWidget* d) {
                if (answer == "marquee")
                    d->findChild<QCheckBox*>(QStringLiteral("m_checkboxMarquee"))->setChecked(true);
                ButtonWithText(d, answer == "cancel" ? QStringLiteral("取消") : QStringLiteral("确定"))
                    ->click();
            });
        }
        QCOMPARE(dlg.Run(), result);
        QVERIFY(modal.Failures().isEmpty());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("赠送礼物"));
        auto* text = dlg.findChild<QLabel*>(QStringLiteral("m_labelText"));
        QCOMPARE(text->textFormat(), Qt::PlainText); // the text names another user
        // Tags and an unclosed comment must come back verbatim, which confirms that the label
        // shows plain text.
        QCOMPARE(text->text(), QStringLiteral("<b>x</b><!--"));
        // The test expects the icon label to be hidden even after SetIcon(2).
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("m_labelIcon"))->isHidden());
    }

    void confirmationModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("marqueeShown");
        // Mode 0 hides both controls and mode 1 shows only cancel; modes 2 and 7 show both, so the
        // rows expect every mode from 2 up to behave alike.
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << true << true;
        QTest::newRow("7") << 7 << true << true;
    }

    void confirmationModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, cancelShown);
        QFETCH(bool, marqueeShown);
        CSysPromptDlg dlg(QString(), QString(), mode);
        QCOMPARE(!ButtonWithText(&dlg, QStringLiteral("取消"))->isHidden(), cancelShown);
        QCOMPARE(!dlg.findChild<QCheckBox*>(QStringLiteral("m_checkboxMarquee"))->isHidden(), marqueeShown);
    }

    void wordsDialogShowsTheChoice()
    {
        // The nickname holds markup and "%3" so that the label check can show neither is
        // interpreted or substituted; 9000000000 does not fit in 32 bits.
        CAddWordsAlertDlg dlg(QStringLiteral("<i>小明</i>%3"), 10002, 3001, QStringLiteral("跑车"), 2,
                              QStringLiteral("辆"), 9000000000ull, QStringLiteral("祝你快乐"));
        auto* who = dlg.findChild<QLabel*>(QStringLiteral("lab_nickanduin"));
        // The label is built as nickname, the account in parentheses, then count, unit and gift
        // name.
        QCOMPARE(who->text(), QStringLiteral("<i>小明</i>%3(10002) 2辆 跑车"));
        QCOMPARE(who->textFormat(), Qt::PlainText);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lab_value"))->text(),
                 QStringLiteral("9000000000 趣豆"));
        QCOMPARE(dlg.findChild<QTextEdit*>(QStringLiteral("edit_words"))->toPlainText(),
                 QStringLiteral("祝你快乐"));
        QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("赠送礼物"));
    }

    void wordsLimit_data()
    {
        QTest::addColumn<WordsLimitCase>("row");
        // Twenty CJK characters, each a single UTF-16 unit, which fills the 20-character limit
        // exactly.
        const QString twenty = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
        {
            WordsLimitCase row;
            row.initial = twenty;
            row.cursor = -1;
            row.typed = "X";
            row.expected = twenty;
            // A full text accepts nothing more: the typed character is removed and 0 remain.
            row.left = "0";
            QTest::newRow("typing past 20 at the end") << row;
        }
        // The typed characters go again.
        {
            WordsLimitCase row;
            row.initial = twenty;
            row.cursor = 5;
            row.typed = "AB";
            row.expected = twenty;
            row.left = "0";
            QTest::newRow("typing past 20 in the middle") << row;
        }
        {
            WordsLimitCase row;
            row.initial = QStringLiteral("你好");
            row.cursor = -1;
            row.typed = "!";
            row.expected = QStringLiteral("你好!");
            // 2 initial characters plus 1 typed make 3, so 20 − 3 = 17 remain.
            row.left = "17";
            QTest::newRow("under the limit") << row;
        }
        {
            WordsLimitCase row;
            row.initial = QStringLiteral("😀😀😀");
            row.cursor = -1;
            row.typed = "a";
            row.expected = QStringLiteral("😀😀😀a");
            // Each emoji takes two UTF-16 units but counts as one character, so 3 + 1 = 4 and 16
            // remain.
            row.left = "16";
            QTest::newRow("emoji count once") << row;
        }
        {
            WordsLimitCase row;
            // 19 characters plus one emoji make 20; a second emoji would make 21 and must go
            // whole, never half a surrogate pair.
            row.initial = (twenty.left(19) + QStringLiteral("😀"));
            row.cursor = -1;
            row.typed = QStringLiteral("😀");
            row.expected = (twenty.left(19) + QStringLiteral("😀"));
            row.left = "0";
            QTest::newRow("emoji are never split") << row;
        }
    }

    void wordsLimit()
    {
        QFETCH(WordsLimitCase, row);
        CAddWordsAlertDlg dlg(QStringLiteral("n"), 10002, 1, QStringLiteral("g"), 1, QStringLiteral("个"), 1,
                              row.initial);
        auto* edit = dlg.findChild<QTextEdit*>(QStringLiteral("edit_words"));
        QTextCursor c = edit->textCursor();
        // The cursor position is in UTF-16 units, so "end" means the plain text's size, not its
        // character count.
        c.setPosition(row.cursor < 0 ? edit->toPlainText().size() : row.cursor);
        edit->setTextCursor(c);
        edit->insertPlainText(row.typed);
        QCOMPARE(edit->toPlainText(), row.expected);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lab_leftword"))->text(),
                 QStringLiteral("你还可以输入%1个字!").arg(row.left));
    }

    void longInitialWordsAreCutOnTheFirstChange()
    {
        // The words given at construction may already be too long and the cursor may
        // stand at the start: the excess then comes off the end.
        const QString long25 = QStringLiteral("abcdefghijklmnopqrstuvwxy");
        CAddWordsAlertDlg dlg(QStringLiteral("n"), 10002, 1, QStringLiteral("g"), 1, QStringLiteral("个"), 1,
                              long25);
        auto* edit = dlg.findChild<QTextEdit*>(QStringLiteral("edit_words"));
        QTextCursor c = edit->textCursor();
        // Position 2 lies between "ab" and "c".
        c.setPosition(2);
        edit->setTextCursor(c);
        edit->insertPlainText(QStringLiteral("Z"));
        // 26 characters: the three before the cursor ("abZ") go, then three from the end.
        QCOMPARE(edit->toPlainText(), QStringLiteral("cdefghijklmnopqrstuv"));
        // The cursor ends at 0 because everything before it was removed.
        QCOMPARE(edit->textCursor().position(), 0);
    }

    void pastingIsPlainAndCut()
    {
        CAddWordsAlertDlg dlg(QStringLiteral("n"), 10002, 1, QStringLiteral("g"), 1, QStringLiteral("个"), 1,
                              QString());
        auto* edit = dlg.findChild<QTextEdit*>(QStringLiteral("edit_words"));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        auto* mime = new QMimeData;
        // The HTML holds bold text and the plain text has 23 characters; the result must use the
        // plain text cut to 20 and carry no bold weight.
        mime->setHtml(QStringLiteral("<b>1234567890</b>1234567890ABC"));
        mime->setText(QStringLiteral("12345678901234567890ABC"));
        QApplication::clipboard()->setMimeData(mime);
        edit->paste();
        QCOMPARE(edit->toPlainText(), QStringLiteral("12345678901234567890"));
        QVERIFY(!edit->toHtml().contains(QStringLiteral("font-weight:600")));
    }

    void sendingWithWords()
    {
        auto* dlg = new CAddWordsAlertDlg(QStringLiteral("小明"), 10002, 3001, QStringLiteral("跑车"), 2,
                                          QStringLiteral("辆"), 100, QStringLiteral("祝你快乐"));
        ModalHelper modal;
        // The marquee box is checked before confirming, which should show up as true in the
        // recorded send.
        modal.Run([](QWidget* d) {
            d->findChild<QCheckBox*>(QStringLiteral("m_checkboxMarquee"))->setChecked(true);
            ButtonWithText(d, QStringLiteral("确定"))->click();
        });
        QCOMPARE(dlg->exec(), int(QDialog::Accepted));
        // The recorded send holds the account, gift id, count, marquee flag, words and a final 0.
        QVERIFY(
            m_host->HasCall(QStringLiteral("IPropSender.SendProp(10002, 3001, 2, true, \"祝你快乐\", 0)")));
        delete dlg;
    }

    void withoutSenderTheDialogStaysOpen()
    {
        // With the sender service removed, confirming must neither close the dialog nor record any
        // call whose name starts with "IPropSender.".
        m_host->RemoveService(QStringLiteral("IPropSender"));
        CAddWordsAlertDlg dlg(QStringLiteral("小明"), 10002, 3001, QStringLiteral("跑车"), 2,
                              QStringLiteral("辆"), 100, QString());
        dlg.show();
        ButtonWithText(&dlg, QStringLiteral("确定"))->click();
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropSender.")), 0);
        // Cancel still closes the dialog and rejects it.
        ButtonWithText(&dlg, QStringLiteral("取消"))->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
};

// Generates main, which creates the application object and runs every private slot of the class as
// a test.
QTEST_MAIN(TestGiftDialogs)
#include "tst_giftdialogs.moc"

/*
 * Implements the confirmation dialog for a gift sent with words. The constructor fills the labels
 * and wires the buttons. OnTextChanged enforces the 20-code-point limit by trimming text and
 * re-setting it, which re-enters the same slot once more. OnYes reads the words and the marquee
 * choice and hands them to the host's prop sender before closing.
 */
#include "gift/CAddWordsAlertDlg.h"

#include <QTextCursor>

#include "com/ComMan.h"
#include "common/TextTemplate.h"
#include "gift/GiftTexts.h"
#include "sdk/IPropsController.h"
#include "ui_CAddWordsAlertDlg.h"

namespace {

int CodePoints(const QString& text)
{
    // Counts code points, not UTF-16 units, so an emoji stored as a surrogate pair counts as one
    // character.
    return text.toUcs4().size();
}

// Start of the code point that ends just before `pos` (a surrogate pair counts once).
int PreviousCodePoint(const QString& text, int pos)
{
    // A lone or misordered surrogate is stepped over as a single unit.
    if (pos >= 2 && text.at(pos - 1).isLowSurrogate() && text.at(pos - 2).isHighSurrogate())
        return pos - 2;
    return pos - 1;
}

} // namespace

CAddWordsAlertDlg::CAddWordsAlertDlg(const QString& nick, unsigned uin, int propId, const QString& giftName,
                                     int count, const QString& unit, quint64 totalPrice, const QString& words,
                                     QWidget* parent)
    : CDialogFrame(parent), ui(new Ui::CAddWordsAlertDlg), m_nUin(uin), m_nPropId(propId), m_nCount(count),
      m_strWords(words)
{
    ui->setupUi(this);
    SetDialogFrameLayout();
    // The recipient's nickname is another user's text: plain text only.
    ui->lab_nickanduin->setTextFormat(Qt::PlainText);
    ui->lab_nickanduin->setText(
        commonui::FillTemplate(QStringLiteral("%1(%2) %3%4 %5"),
                               {nick, QString::number(uin), QString::number(count), unit, giftName}));
    ui->lab_value->setText(commonui::FillTemplate(gifttext::WordsTotal(), {QString::number(totalPrice)}));
    // Pasted rich text is taken as plain text, so the count below sees only characters.
    ui->edit_words->setAcceptRichText(false);
    ui->edit_words->setPlainText(words);
    connect(ui->m_pbnNO, &QPushButton::clicked, this, &CAddWordsAlertDlg::OnNo);
    connect(ui->m_pbnYES, &QPushButton::clicked, this, &CAddWordsAlertDlg::OnYes);
    ui->m_pbnNO->setObjectName(QStringLiteral("common_button"));
    ui->m_pbnYES->setObjectName(QStringLiteral("common_button"));
    EnableStretch(false);
    SetOnlyCloseButton();
    SetTitleCaption(gifttext::SendGiftCaption());
    setWindowTitle(gifttext::SendGiftCaption());
    connect(ui->edit_words, &QTextEdit::textChanged, this, &CAddWordsAlertDlg::OnTextChanged);
    setAttribute(Qt::WA_TranslucentBackground);
}

CAddWordsAlertDlg::~CAddWordsAlertDlg()
{
    delete ui;
}

void CAddWordsAlertDlg::OnTextChanged()
{
    QString text = ui->edit_words->toPlainText();
    const int n = CodePoints(text);
    ui->lab_leftword->setText(
        commonui::FillTemplate(gifttext::WordsLeft(), {QString::number(kMaxWords - n)}));
    if (n <= kMaxWords)
        return;

    // Remove the excess just before the cursor; when fewer characters lie before it
    // (words given at construction), take the rest from the end. Surrogate pairs go whole.
    int excess = n - kMaxWords;
    // The trim starts at the cursor. Example: 23 code points with the cursor at 10 gives an excess
    // of 3; start walks back to 7, and [7,10) is removed.
    int end = ui->edit_words->textCursor().position();
    int start = end;
    while (excess > 0 && start > 0) {
        start = PreviousCodePoint(text, start);
        --excess;
    }
    text.remove(start, end - start);
    // This loop runs only when the cursor was too near the start. Example: cursor at 1 with an
    // excess of 3 removes [0,1), then chops 2 code points from the end.
    while (excess > 0 && !text.isEmpty()) {
        // A trailing surrogate pair is chopped as 2 units so that no half pair is left.
        text.chop(PreviousCodePoint(text, text.size()) == text.size() - 2 ? 2 : 1);
        --excess;
    }
    // This fires textChanged again; by then the count is within kMaxWords, so that call only
    // refreshes the label.
    ui->edit_words->setPlainText(text);
    QTextCursor cursor = ui->edit_words->textCursor();
    // The cursor is put back where the removal began, clamped in case the end was chopped.
    cursor.setPosition(qMin(start, text.size()));
    ui->edit_words->setTextCursor(cursor);
}

void CAddWordsAlertDlg::OnYes()
{
    const bool marquee = ui->m_checkboxMarquee->isChecked();
    const QString words = ui->edit_words->toPlainText();
    base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
    IPropSender* sender = props ? props->GetPropSender() : nullptr;
    // Without the host's sender nothing is sent and the dialog stays open.
    if (!sender)
        return;
    sender->SendProp(m_nUin, m_nPropId, m_nCount, marquee, words, 0);
    accept();
}

void CAddWordsAlertDlg::OnNo()
{
    reject();
}

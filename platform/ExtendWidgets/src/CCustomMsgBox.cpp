/*
 * Builds a fixed-width message box on the frameless dialog frame: a level icon, a word-wrapped
 * rich-text message and a row of buttons chosen by a bit mask. Each button ends the dialog with
 * its own mask bit, so Exec returns the bit of the button pressed. Call SetContent and
 * SetButtonText before Exec, because Exec fits the height to the content that is present at that
 * moment.
 */
#include "ExtendWidgets/CCustomMsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 32;

// Any bit other than the first three, BM_FOURTH included, falls through to the last text.
QString DefaultButtonText(int bit)
{
    switch (bit) {
    case CCustomMsgBox::BM_FIRST:
        return QStringLiteral("确定");
    case CCustomMsgBox::BM_SECOND:
        return QStringLiteral("是");
    case CCustomMsgBox::BM_THIRD:
        return QStringLiteral("否");
    default:
        return QStringLiteral("取消");
    }
}

// Any other level, the information level among them, gets the information icon.
QStyle::StandardPixmap LevelIcon(CCustomMsgBox::MessageLevel level)
{
    switch (level) {
    case CCustomMsgBox::ML_QUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case CCustomMsgBox::ML_WARNING:
        return QStyle::SP_MessageBoxWarning;
    case CCustomMsgBox::ML_ERROR:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}
} // namespace

CCustomMsgBox::CCustomMsgBox(MessageLevel level, unsigned buttonMask, QWidget* parent)
    : CDialogFrame(parent), m_eLevel(level)
{
    SetOnlyCloseButton();
    SetTitleCaption(QStringLiteral("系统提示"));
    setFixedWidth(kWidth);

    m_pLabelIcon = new QLabel(this);
    m_pLabelIcon->setObjectName(QStringLiteral("MsgBox_Icon"));
    m_pLabelIcon->setFixedSize(kIconSize, kIconSize);
    m_pLabelIcon->setPixmap(style()->standardIcon(LevelIcon(level), nullptr, this).pixmap(kIconSize));

    m_pLabelContent = new QLabel(this);
    m_pLabelContent->setObjectName(QStringLiteral("MsgBox_Content"));
    // Links in the message open in the system browser. The interaction flags allow only mouse
    // access to links, so the text itself cannot be selected.
    m_pLabelContent->setTextFormat(Qt::RichText);
    m_pLabelContent->setWordWrap(true);
    m_pLabelContent->setOpenExternalLinks(true);
    m_pLabelContent->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

    auto* message = new QHBoxLayout;
    message->setSpacing(12);
    message->addWidget(m_pLabelIcon, 0, Qt::AlignTop);
    message->addWidget(m_pLabelContent, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    _BuildButtons(buttonMask, buttons);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 0, 18, 14);
    root->setSpacing(14);
    root->addLayout(message, 1);
    root->addLayout(buttons);
    // This must come after the root layout is installed, because it reads layout() and moves its
    // top margin below the title bar.
    SetDialogFrameLayout();
}

CCustomMsgBox::~CCustomMsgBox() = default;

CCustomMsgBox::MessageLevel CCustomMsgBox::Level() const
{
    return m_eLevel;
}

void CCustomMsgBox::SetContent(const QString& richText)
{
    m_pLabelContent->setText(richText);
}

// A button that the mask did not create is ignored.
void CCustomMsgBox::SetButtonText(ButtonMask button, const QString& text)
{
    if (QPushButton* target = m_buttons.value(button))
        target->setText(text);
}

int CCustomMsgBox::Exec(Qt::AlignmentFlag align, bool modal)
{
    return _Run(Qt::Alignment(align), modal);
}

int CCustomMsgBox::Exec(int align, bool modal)
{
    // The plain int overload wraps raw alignment bits, for example Qt::AlignRight | Qt::AlignTop.
    return _Run(Qt::Alignment(QFlag(align)), modal);
}

void CCustomMsgBox::_BuildButtons(unsigned buttonMask, QHBoxLayout* row)
{
    const unsigned known = BM_FIRST | BM_SECOND | BM_THIRD | BM_FOURTH;
    // A mask with no known bit still gets the first button, so m_buttons is never empty and the
    // first() call below has an entry.
    if ((buttonMask & known) == 0)
        buttonMask = BM_FIRST;
    for (int bit = BM_FIRST; bit <= BM_FOURTH; bit <<= 1) {
        if (!(buttonMask & unsigned(bit)))
            continue;
        auto* button = new QPushButton(DefaultButtonText(bit), this);
        button->setObjectName(QStringLiteral("MsgBox_Button%1").arg(bit));
        button->setMinimumSize(72, 28);
        // done(bit) makes exec() return the mask bit. With BM_SECOND | BM_THIRD, exec returns one
        // of those two bits, or 0 (Rejected) when the title-bar close button is used.
        connect(button, &QPushButton::clicked, this, [this, bit] { done(bit); });
        row->addWidget(button);
        m_buttons.insert(bit, button);
    }
    // Enter answers with the first button.
    m_buttons.first()->setDefault(true);
}

void CCustomMsgBox::_FitHeight()
{
    QLayout* root = layout();
    // Activating the layout first makes the size hints reflect the current text.
    root->activate();
    // The word-wrapped label makes the height depend on the width, so the height is computed for
    // the fixed kWidth.
    const int height =
        root->hasHeightForWidth() ? root->totalHeightForWidth(kWidth) : root->totalSizeHint().height();
    setFixedHeight(qMax(kMinHeight, height));
}

int CCustomMsgBox::_Run(Qt::Alignment align, bool modal)
{
    // A missing horizontal part defaults to left, and a missing vertical part defaults to vertical
    // centre.
    if (!(align & Qt::AlignHorizontal_Mask))
        align |= Qt::AlignLeft;
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    m_pLabelContent->setAlignment(align);
    _FitHeight();
    // When modal is false, the dialog blocks only its parent window chain.
    setWindowModality(modal ? Qt::ApplicationModal : Qt::WindowModal);
    return exec();
}

#include "widgets/CFontSelectDlg.h"

#include <QColorDialog>
#include <QSignalBlocker>

#include "ExtendWidgets/CTextInput.h"
#include "sdk/HostSdk.h"
#include "ui_CFontSelectDlg.h"
#include "widgets/WidgetTexts.h"

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 44;
constexpr int kSmallestSize = 9;
constexpr int kLargestSize = 28;
} // namespace

CFontSelectDlg::CFontSelectDlg(const QString& name, QWidget* parent)
    : CPopupWindow(parent), m_pUi(new Ui::CFontSelectDlg), m_strName(name)
{
    // The bar's form fills all of its 300 x 44 with its own margins; a shadow band
    // around it would squeeze the boxes to half their height.
    SetShadowMargin(0);
    m_pUi->setupUi(this);
    setFixedSize(kWidth, kHeight);
    m_pTextInput = new CTextInput(parent);

    connect(m_pUi->m_pbnBold, &QToolButton::clicked, this, &CFontSelectDlg::OnBold);
    connect(m_pUi->m_pbnItalic, &QToolButton::clicked, this, &CFontSelectDlg::OnItalic);
    connect(m_pUi->m_pbnUnderline, &QToolButton::clicked, this, &CFontSelectDlg::OnUnderline);
    connect(m_pUi->m_fontComboBox, &QFontComboBox::currentFontChanged, this, &CFontSelectDlg::OnFontChanged);
    connect(m_pUi->m_fontSizesComboBox, &QComboBox::textActivated, this, &CFontSelectDlg::OnFontSizeChanged);
    connect(m_pUi->m_pbnColor, &QToolButton::clicked, this, &CFontSelectDlg::OnColorChanged);

    for (int size = kSmallestSize; size <= kLargestSize; ++size)
        m_pUi->m_fontSizesComboBox->addItem(QString::number(size));
    _NameControls();
}

// The boxes have no label beside them and the toggles show icons only.
void CFontSelectDlg::_NameControls()
{
    m_pTextInput->setAccessibleName(widgettext::ChatInput());
    m_pUi->m_fontComboBox->setAccessibleName(widgettext::FontFamily());
    m_pUi->m_fontSizesComboBox->setAccessibleName(widgettext::FontSize());
    m_pUi->m_pbnBold->setAccessibleName(widgettext::Bold());
    m_pUi->m_pbnItalic->setAccessibleName(widgettext::Italic());
    m_pUi->m_pbnUnderline->setAccessibleName(widgettext::Underline());
    m_pUi->m_pbnColor->setAccessibleName(widgettext::FontColour());
}

CFontSelectDlg::~CFontSelectDlg()
{
    // A parentless input belongs to nobody else; one the host placed somewhere
    // belongs to its new parent.
    if (m_pTextInput && !m_pTextInput->parent())
        delete m_pTextInput.data();
    delete m_pUi;
}

FontInfo CFontSelectDlg::GetFontInfo() const
{
    return m_fontInfo;
}

CTextInput* CFontSelectDlg::GetTextEdit() const
{
    return m_pTextInput;
}

void CFontSelectDlg::ShowDialog(QPoint pos)
{
    CPopupWindow::show(pos);
}

void CFontSelectDlg::SetFontInfo(const FontInfo& info)
{
    m_fontInfo = info;
    {
        const QSignalBlocker blocker(this);
        m_bRestoring = true;
        m_pUi->m_pbnBold->setChecked(info.bold);
        m_pUi->m_pbnItalic->setChecked(info.italic);
        m_pUi->m_pbnUnderline->setChecked(info.underline);
        // May run OnFontChanged, possibly with a substitute family.
        m_pUi->m_fontComboBox->setCurrentFont(info.font);
        m_pUi->m_fontSizesComboBox->setCurrentText(QString::number(info.size));
        m_bRestoring = false;
    }
    if (m_pTextInput)
        m_pTextInput->SetTextFormat(info.bold, info.italic, info.underline, info.font.family(),
                                    static_cast<unsigned>(info.size), info.color);
}

void CFontSelectDlg::OnBold(bool checked)
{
    m_fontInfo.bold = checked;
    MergeInfo();
    if (m_pTextInput)
        m_pTextInput->SetBold(checked);
}

void CFontSelectDlg::OnItalic(bool checked)
{
    m_fontInfo.italic = checked;
    MergeInfo();
    if (m_pTextInput)
        m_pTextInput->SetItalic(checked);
}

void CFontSelectDlg::OnUnderline(bool checked)
{
    m_fontInfo.underline = checked;
    MergeInfo();
    if (m_pTextInput)
        m_pTextInput->SetUnderline(checked);
}

void CFontSelectDlg::OnFontChanged(const QFont& font)
{
    // While a choice is restored, the box reports what it could show: for a family
    // that is not installed that is a substitute, which must not replace the
    // choice in the dialog, the configuration or the input.
    if (!m_bRestoring)
        m_fontInfo.font = font;
    MergeInfo();
    if (m_pTextInput)
        m_pTextInput->SetFont(m_fontInfo.font.family());
}

void CFontSelectDlg::OnFontSizeChanged(const QString& text)
{
    const int size = text.toInt();
    if (size == m_fontInfo.size)
        return;
    m_fontInfo.size = size;
    MergeInfo();
    if (m_pTextInput)
        m_pTextInput->SetFontSize(static_cast<unsigned>(size));
}

void CFontSelectDlg::OnColorChanged()
{
    const QColor color = QColorDialog::getColor(m_fontInfo.color, this, QString(), {});
    if (!color.isValid())
        return;
    m_fontInfo.color = color;
    MergeInfo();
    if (m_pTextInput)
        m_pTextInput->SetFontColor(color);
}

void CFontSelectDlg::MergeInfo()
{
    if (base::scoped_refptr<IClientConfig> config = com::Find<IClientConfig>())
        config->SaveFontInfo(m_strName, m_fontInfo);
}

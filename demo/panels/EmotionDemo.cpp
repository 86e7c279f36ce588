// The chat input of the demo room with the library's emoticon picker and font bar:
// the input is the font bar's own CTextInput, picks land in it as pictures, the
// "发送" button writes it into the chat. The series are locked until the user is
// marked as VIP or "麦客": a locked pick shows the library's prompt, whose links go
// to the pages of the host's configuration. Font choices are kept across restarts.

#include <QCheckBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <CommonUI/CommonUI.h>
#include <ExtendWidgets/CTextInput.h>

#include "ChatView.h"
#include "DemoPanel.h"
#include "RoomWindow.h"
#include "emotion/CEmotionItem.h"
#include "hostsim/HostSim.h"

namespace {

// The host's skin for the picker's skin names; the prompts, children of the picker,
// take it too.
const char* kSkin = R"(
QTabWidget#EmotionDialog::pane { border: 1px solid #9cd3f7; background: #ffffff; top: -1px; }
QTabBar#EmotionDialog::tab { color: #3263ae; background: #e9f4fd; border: 1px solid #9cd3f7;
                             padding: 4px 10px; margin-right: 2px; }
QTabBar#EmotionDialog::tab:selected { background: #ffffff; border-bottom-color: #ffffff; font-weight: bold; }
QTableWidget#EmotionDialog { background: #ffffff; border: none; }
QScrollBar#commonstyle2:vertical { width: 8px; background: #f2f8fd; margin: 0; }
QScrollBar#commonstyle2::handle:vertical { background: #9cd3f7; border-radius: 4px; min-height: 20px; }
QScrollBar#commonstyle2::add-line:vertical, QScrollBar#commonstyle2::sub-line:vertical { height: 0; }
QPushButton#common_button { background: #7dcbf9; color: white; border: none; border-radius: 3px; padding: 4px 14px; }
QPushButton#common_button:hover { background: #65c0f9; }
)";

// One name serves as the CFontSelectDlg's key, the settings group "font/RoomChatInput", and the
// key for the host's saved font record.
const QString kFontName = QStringLiteral("RoomChatInput");

// The two series: ids 201.. need VIP membership, 301.. the "麦客" status.
bool IsVipSeries(int id)
{
    // Half-open ranges: 201–299 are VIP and 301–399 are 麦客, while 200, 300 and 400 belong to
    // neither.
    return id >= 201 && id < 300;
}
bool IsMikeSeries(int id)
{
    return id >= 301 && id < 400;
}

// The host keeps the chat input's font in its own settings file.
QSettings& Settings()
{
    // Created on first call and shared by LoadFont and StoreFont.
    static QSettings settings(QStringLiteral("CommonUI"), QStringLiteral("commonui-demo"));
    return settings;
}

bool LoadFont(FontInfo& info)
{
    QSettings& s = Settings();
    s.beginGroup(QStringLiteral("font/") + kFontName);
    // Whether "family" is present decides if anything was stored. When it is absent, info is left
    // untouched and false is returned. A missing size alone falls back to 9.
    const bool found = s.contains(QStringLiteral("family"));
    if (found) {
        info.bold = s.value(QStringLiteral("bold")).toBool();
        info.italic = s.value(QStringLiteral("italic")).toBool();
        info.underline = s.value(QStringLiteral("underline")).toBool();
        info.font = QFont(s.value(QStringLiteral("family")).toString());
        info.size = s.value(QStringLiteral("size"), 9).toInt();
        // The colour comes back from the name string StoreFont wrote, such as "#ff0000".
        info.color = QColor(s.value(QStringLiteral("color")).toString());
    }
    s.endGroup();
    return found;
}

void StoreFont(const FontInfo& info)
{
    QSettings& s = Settings();
    // Writes the same keys LoadFont reads, under the same group.
    s.beginGroup(QStringLiteral("font/") + kFontName);
    s.setValue(QStringLiteral("bold"), info.bold);
    s.setValue(QStringLiteral("italic"), info.italic);
    s.setValue(QStringLiteral("underline"), info.underline);
    s.setValue(QStringLiteral("family"), info.font.family());
    s.setValue(QStringLiteral("size"), info.size);
    s.setValue(QStringLiteral("color"), info.color.name());
    s.endGroup();
}

// The input's content as chat HTML: text escaped, emoticons as pictures, all in the
// chosen font.
QString InputAsHtml(CTextInput* input, const FontInfo& font)
{
    QString body;
    for (QTextBlock block = input->document()->begin(); block.isValid(); block = block.next()) {
        // A <br/> goes before every block but the first, so the paragraphs "a" and "b" become
        // "a<br/>b".
        if (block != input->document()->begin())
            body += QStringLiteral("<br/>");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Image fragments carry the gif path _OnPicked inserted as their name; FormatImage
            // turns it back into a chat picture.
            if (fragment.charFormat().isImageFormat())
                body += CHtmlMsgTranslater::FormatImage(fragment.charFormat().toImageFormat().name(), true);
            else
                body += fragment.text().toHtmlEscaped();
        }
    }
    QString family = font.font.family();
    // Quotes and semicolons are stripped so the family cannot end the quoted font-family value or
    // the declaration. A family written A'B becomes AB before escaping.
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char(';'));
    // Bold, 12 pt, red yields "font-family:'X';font-size:12pt;color:#ff0000;font-weight:bold;"
    // with no italic or underline parts.
    const QString style = QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;%4%5%6")
                              .arg(family.toHtmlEscaped(), QString::number(font.size), font.color.name(),
                                   font.bold ? QStringLiteral("font-weight:bold;") : QString(),
                                   font.italic ? QStringLiteral("font-style:italic;") : QString(),
                                   font.underline ? QStringLiteral("text-decoration:underline;") : QString());
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, body);
}

class EmotionDemo : public DemoPanel
{
public:
    int Order() const override { return 60; }
    QString Title() const override { return QStringLiteral("聊天输入"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        // Kept for later calls: _RestoreFont and _LinkTargets read the host from it and _Send
        // reads the window, so it must be set before they run.
        m_context = context;
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);

        auto* tools = new QHBoxLayout;
        m_pBtEmotion = new QToolButton;
        m_pBtEmotion->setText(QStringLiteral("表情"));
        m_pBtFont = new QToolButton;
        m_pBtFont->setText(QStringLiteral("字体"));
        auto* privateView = new QCheckBox(QStringLiteral("私聊视图 (类型 1)"));
        m_pVip = new QCheckBox(QStringLiteral("我是VIP"));
        m_pMike = new QCheckBox(QStringLiteral("我是麦客"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_pBtEmotion, m_pBtFont, privateView, m_pVip, m_pMike})
            tools->addWidget(w);
        tools->addStretch(1);
        layout->addLayout(tools);

        // The dialog owns the input, but adding the input to the page's layout reparents it into
        // the page.
        m_pFontDlg = new CFontSelectDlg(kFontName, page);
        CTextInput* input = m_pFontDlg->GetTextEdit();
        input->setPlaceholderText(QStringLiteral("在这里输入，表情和字体从上面的按钮选"));
        layout->addWidget(input, 1);
        _RestoreFont();

        auto* sendRow = new QHBoxLayout;
        sendRow->addWidget(new QLabel(_LinkTargets()), 1);
        auto* send = new QPushButton(QStringLiteral("发送"));
        sendRow->addWidget(send);
        layout->addLayout(sendRow);

        QObject::connect(m_pBtEmotion, &QToolButton::clicked, page, [this] { _OpenPicker(); });
        QObject::connect(m_pBtFont, &QToolButton::clicked, page, [this] {
            // Opens the bar above the button by moving up by the dialog's own height.
            m_pFontDlg->ShowDialog(m_pBtFont->mapToGlobal(QPoint(0, -m_pFontDlg->height())));
        });
        QObject::connect(privateView, &QCheckBox::toggled, page, [this](bool on) {
            m_viewType = on ? EMOTION_VIEW_NO_JIANBAO : EMOTION_VIEW_ALL;
            // Only a picker that has already been opened is reinitialized here; otherwise the next
            // _OpenPicker applies m_viewType.
            if (m_bPickerUsed)
                CEmotionDlg::Instance()->Initialize(m_viewType);
        });
        QObject::connect(send, &QPushButton::clicked, page, [this] { _Send(); });
        return page;
    }

    void AddPanelActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        menu->addAction(QStringLiteral("表情选择器"), [this] {
            // The QPointer is null before CreateWidget and after the page is destroyed, so the
            // entry then does nothing.
            if (m_pBtEmotion)
                _OpenPicker();
        });
        menu->addAction(QStringLiteral("字体栏"), [this] {
            if (m_pBtFont)
                m_pBtFont->click();
        });
    }

    // The picker (its grids filled by the background loading) and the font bar.
    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        if (!m_pBtEmotion)
            return;
        QTabWidget* tabs = context.window->Panels();
        // Brings this panel's tab to the front before the picker opens over its button.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(m_pBtEmotion))
                tabs->setCurrentIndex(i);
        _OpenPicker();
        // Wait runs a nested event loop, so the loading timers and painting go on meanwhile.
        Wait(1500); // a few loading ticks
        shoot(QStringLiteral("emoticon-picker"), CEmotionDlg::Instance());
        CEmotionDlg::Instance()->hide();
        if (m_pBtFont) {
            m_pBtFont->click();
            Wait(100);
            shoot(QStringLiteral("font-bar"), m_pFontDlg);
            m_pFontDlg->hide();
        }
    }

    // An emoticon picked in the picker lands in the input as a picture; bold chosen
    // in the font bar is applied to the input and saved with the host.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        hostsim::HostSim* host = context.host;
        CTextInput* input = m_pFontDlg->GetTextEdit();
        input->clear();
        _OpenPicker();
        CEmotionDlg* picker = CEmotionDlg::Instance();
        CEmotionItem* item = nullptr;
        // Polls for the first visible item, every 50 ms for up to 3000 ms, because the grids fill
        // while the picker is open.
        for (int waited = 0; !item && waited < 3000; waited += 50) {
            for (CEmotionItem* candidate : picker->findChildren<CEmotionItem*>())
                if (candidate->isVisible() && !item)
                    item = candidate;
            if (!item)
                Wait(50);
        }
        log.Check(item != nullptr, QStringLiteral("the picker shows its emoticons"));
        if (item) {
            const QPoint centre = item->rect().center();
            // Only a press is sent, and the input is read right after sendEvent, so the check
            // relies on the pick being handled within the press. An item from a locked series
            // would show a prompt instead of a picture.
            QMouseEvent press(QEvent::MouseButtonPress, centre, item->mapToGlobal(centre), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(item, &press);
            log.Check(input->toHtml().contains(QLatin1String("<img")) && !picker->isVisible(),
                      QStringLiteral("a picked emoticon lands in the input and the picker closes"));
        }
        auto* bold = m_pFontDlg->findChild<QToolButton*>(QStringLiteral("m_pbnBold"));
        const bool wasBold = m_pFontDlg->GetFontInfo().bold;
        // Calls are counted before the click; the check then expects exactly one more.
        const int saves = host->CountCalls(QStringLiteral("IClientConfig.SaveFontInfo("));
        if (bold)
            bold->click();
        // Passes only if the dialog's bold flag flipped, the input's current weight flipped the
        // same way, and the host recorded exactly one save.
        log.Check(bold && m_pFontDlg->GetFontInfo().bold != wasBold &&
                      (input->currentCharFormat().fontWeight() > QFont::Normal) != wasBold &&
                      host->CountCalls(QStringLiteral("IClientConfig.SaveFontInfo(")) == saves + 1,
                  QStringLiteral("bold from the font bar is applied to the input and saved"));
        if (bold)
            bold->click(); // back as it was
        input->clear();
    }

private:
    static void Wait(int ms)
    {
        // A local loop that a single-shot timer quits after ms; every pending event, user input
        // included, is processed meanwhile.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The host connects before every showing: the picker drops its receivers after
    // each pick. The first opening starts the loading, so the grids fill while open.
    void _OpenPicker()
    {
        CEmotionDlg* picker = CEmotionDlg::Instance();
        if (!m_bPickerUsed) {
            picker->setStyleSheet(QString::fromUtf8(kSkin));
            m_bPickerUsed = true;
        }
        picker->Initialize(m_viewType);
        // Removes the earlier lambda connected to this button before adding a new one, so one pick
        // cannot run _OnPicked twice. Using the button as context ends the connection when the
        // button goes.
        QObject::disconnect(picker, &CEmotionDlg::SigAddEmotion, m_pBtEmotion, nullptr);
        QObject::connect(picker, &CEmotionDlg::SigAddEmotion, m_pBtEmotion,
                         [this](const QString& gifPath, int id) { _OnPicked(gifPath, id); });
        // Placed above the button, offset by the picker's height.
        picker->ShowDialog(m_pBtEmotion->mapToGlobal(QPoint(0, -picker->height())));
    }

    void _OnPicked(const QString& gifPath, int id)
    {
        // Every pick is logged, locked ones included.
        m_context.window->Log(QStringLiteral("SigAddEmotion(\"%1\", %2)").arg(gifPath).arg(id));
        CEmotionDlg* picker = CEmotionDlg::Instance();
        // The prompts run a modal loop: not inside the picker's press handler.
        if (IsVipSeries(id) && !m_pVip->isChecked()) {
            // The zero-delay timer starts the prompt's modal loop only after the picker's handler
            // has returned.
            QTimer::singleShot(0, picker, &CEmotionDlg::ShowVipHint);
            return;
        }
        if (IsMikeSeries(id) && !m_pMike->isChecked()) {
            QTimer::singleShot(0, picker, &CEmotionDlg::ShowJianHint);
            return;
        }
        QTextImageFormat picture;
        picture.setName(gifPath);
        CTextInput* input = m_pFontDlg->GetTextEdit();
        // The picture goes in at the input's cursor under the gif path, which InputAsHtml later
        // reads back.
        input->textCursor().insertImage(picture);
        input->setFocus();
    }

    void _RestoreFont()
    {
        FontInfo info;
        // The result is ignored: with nothing stored, the default FontInfo is handed to the
        // dialog.
        LoadFont(info);
        m_pFontDlg->SetFontInfo(info);
        // From now on every choice the bar saves is kept for the next start. Queued:
        // the host reports the call before it stores the value.
        hostsim::HostSim* host = m_context.host;
        // Tied to the dialog, so the connection ends when the dialog is destroyed.
        QObject::connect(
            host, &hostsim::HostSim::SigCall, m_pFontDlg,
            [host](const QString& call) {
                if (!call.startsWith(QLatin1String("IClientConfig.SaveFontInfo(")))
                    return;
                // If the host has no saved record under this name, nothing is written.
                if (const std::optional<FontInfo> saved = host->SavedFontInfo(kFontName))
                    StoreFont(*saved);
            },
            Qt::QueuedConnection);
    }

    QString _LinkTargets() const
    {
        hostsim::HostSim* host = m_context.host;
        // Reads the two configuration values the prompts link to, once, when the page is built.
        return QStringLiteral("VIP 页: %1\n麦客申请: %2")
            .arg(host->ConfigValue(QStringLiteral("Eph"), QStringLiteral("VIP")),
                 host->ConfigValue(QStringLiteral("Eph"), QStringLiteral("ANCHOR")));
    }

    void _Send()
    {
        CTextInput* input = m_pFontDlg->GetTextEdit();
        // An empty document has no text and no pictures; whitespace-only input is still sent.
        if (input->document()->isEmpty())
            return;
        const unsigned me = UtilFunction::GetCurrentLoginUin();
        m_context.window->Chat()->AppendLine(
            CHtmlMsgTranslater::FormatCurrentTime() +
            CHtmlMsgTranslater::FormatNickAndPrefix(me, QString(), NICK_COLOR_UNKNOWN) +
            CHtmlMsgTranslater::AddParaGraph(InputAsHtml(input, m_pFontDlg->GetFontInfo())));
        // Cleared only after the line has been appended.
        input->clear();
    }

    DemoContext m_context;
    // QPointer for widgets the page owns, so they read as null once the page is deleted.
    QPointer<QToolButton> m_pBtEmotion;
    QPointer<QToolButton> m_pBtFont;
    QCheckBox* m_pVip = nullptr;
    QCheckBox* m_pMike = nullptr;
    QPointer<CFontSelectDlg> m_pFontDlg;
    // Set by the private-view checkbox and passed to Initialize on each opening.
    EmotionViewType m_viewType = EMOTION_VIEW_ALL;
    // Set on the first _OpenPicker, so the skin is applied once and the checkbox knows whether to
    // reinitialize the picker.
    bool m_bPickerUsed = false;
};

// Registers the panel at static initialization; the registrar sits in the anonymous namespace, so
// its variable is local to this file.
COMMONUI_DEMO_PANEL(EmotionDemo)

} // namespace

// The chat input's emoticon picker and font bar, as a host uses them. The host serves
// the emoticon catalogue ("IEmotionManager") and stores font choices
// ("IClientConfig"); the picker fills in the background, the user picks an emoticon
// (SigAddEmotion), then formats the chat input with the font bar and types.

#include "FakeHost.h"

#include <CommonUI/ExtendWidgets/CTextInput.h>

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using namespace fakehost;

namespace {

// Basic emoticons 1 to 13 (two grid rows of 12); entry 2 has id 0 and cannot be chosen.
class Emotions : public IEmotionManager
{
public:
    void GetEmotionList(int category, std::vector<EmotionEntryPtr>& entries) override
    {
        entries.clear();
        for (int n = 1; category == 0 && n <= 13; ++n) {
            EmotionEntryPtr entry(new EmotionEntry);
            entry->id = n == 2 ? 0 : n;
            entry->tip = QStringLiteral("表情%1").arg(n);
            entry->staticImagePath = QStringLiteral("/emotions/%1.png").arg(n);
            entry->gifPath = QStringLiteral("/emotions/%1.gif").arg(n);
            entries.push_back(entry);
        }
    }
};

// Where the client keeps the font choice of each input.
class Config : public IClientConfig
{
public:
    QString savedName;
    FontInfo saved;
    int saves = 0;
    QString GetConfigValue(const QString&, const QString&) override { return QString(); }
    void GetPluginList(std::vector<PluginInfo>&) override {}
    void SaveFontInfo(const QString& name, const FontInfo& info) override
    {
        savedName = name;
        saved = info;
        ++saves;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Checks check;
    com::RegisterComponent<IEmotionManager>(new Emotions);
    auto* config = new Config;
    com::RegisterComponent<IClientConfig>(config);

    // The picker: one per process, filled two rows per tick once initialised.
    CEmotionDlg* picker = CEmotionDlg::Instance();
    picker->Initialize(EMOTION_VIEW_ALL);
    // The grids carry the skin name "EmotionDialog"; the basic one is on the first tab.
    auto* tabs = picker->findChild<QTabWidget*>(QStringLiteral("EmotionDialog"));
    check(tabs->tabText(0) == QStringLiteral("基础表情"), "the first tab holds the basic emoticons");
    auto* basic = tabs->widget(0)->findChild<QTableWidget*>();
    check(QTest::qWaitFor([basic] { return basic->cellWidget(1, 0) != nullptr; }),
          "the basic grid fills with the host's 13 emoticons");
    QString pickedPath;
    int pickedId = -1;
    auto connectPicker = [&] { // the picker forgets its receivers after each pick
        QObject::connect(picker, &CEmotionDlg::SigAddEmotion, picker, [&](const QString& gif, int id) {
            pickedPath = gif;
            pickedId = id;
        });
    };
    connectPicker();
    picker->ShowDialog(QPoint(100, 100));
    QTest::mouseClick(basic->cellWidget(0, 1), Qt::LeftButton); // entry 2, id 0
    check(pickedId == -1 && picker->isVisible(),
          "an entry with id 0 cannot be chosen: the picker stays open");
    QTest::mouseClick(basic->cellWidget(1, 0), Qt::LeftButton); // entry 13
    check(pickedId == 13 && pickedPath == QStringLiteral("/emotions/13.gif"),
          "SigAddEmotion(\"/emotions/13.gif\", 13)");
    check(!picker->isVisible(), "the picker closes after a pick");
    pickedId = -1;
    picker->ShowDialog(QPoint(100, 100));
    QTest::mouseClick(basic->cellWidget(0, 0), Qt::LeftButton);
    check(pickedId == -1, "without connecting again the next pick reaches nobody");
    connectPicker();
    picker->ShowDialog(QPoint(100, 100));
    QTest::mouseClick(basic->cellWidget(0, 0), Qt::LeftButton);
    check(pickedId == 1, "connected again before showing, the host hears the next pick");

    // The font bar creates the chat input it formats, with the same parent.
    QWidget chatWindow;
    CFontSelectDlg fontBar(QStringLiteral("ChatInput"), &chatWindow);
    CTextInput* input = fontBar.GetTextEdit();
    chatWindow.show();
    fontBar.ShowDialog(chatWindow.mapToGlobal(QPoint(0, 0)));
    fontBar.findChild<QToolButton*>(QStringLiteral("m_pbnBold"))->click();
    check(input->IsBold(), "bold: the chat input writes bold");
    check(config->saves == 1 && config->savedName == QStringLiteral("ChatInput") && config->saved.bold,
          "bold: the choice is saved under the bar's name");
    auto* sizes = fontBar.findChild<QComboBox*>(QStringLiteral("m_fontSizesComboBox"));
    QTest::keyClick(sizes, Qt::Key_Down); // 9 -> 10, as the user steps through the box
    check(input->FontSize() == 10 && config->saved.size == 10, "size 10: applied and saved");

    // The host restores a saved choice; the bar shows it and the input takes it.
    FontInfo restored;
    restored.italic = true;
    restored.size = 14;
    restored.color = QColor(0xd0, 0x30, 0x30);
    fontBar.SetFontInfo(restored);
    check(fontBar.findChild<QToolButton*>(QStringLiteral("m_pbnItalic"))->isChecked(),
          "restored: the bar shows italic");
    check(!input->IsBold() && input->IsItalic() && input->FontSize() == 14 &&
              input->FontColor() == restored.color,
          "restored: the input takes italic, size 14 and the colour");
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("hello"));
    QTextCursor typed(input->document());
    typed.setPosition(3);
    check(input->toPlainText() == QStringLiteral("hello") && typed.charFormat().fontItalic() &&
              typed.charFormat().foreground().color() == restored.color,
          "typed text comes out in the chosen format");

    delete picker; // the library never deletes the picker; the host does at exit
    com::ResetRegistry();
    return check.ExitCode();
}

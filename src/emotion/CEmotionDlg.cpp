#include "emotion/CEmotionDlg.h"

#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <utility>

#include "common/LogCodes.h"
#include "emotion/CEmotionItem.h"
#include "emotion/CEmotionMikePromptDlg.h"
#include "emotion/CEmotionPromptDlg.h"
#include "emotion/EmotionGridAccessible.h"
#include "emotion/EmotionTexts.h"
#include "log/Log.h"
#include "sdk/HostSdk.h"
#include "sys/Sys.h"
#include "ui_CEmotionDlg.h"

namespace {

// Per category, indexed by the emotion::kCategory... numbers: grid columns and cell
// size. The loader places entries by these columns, not by the grid's own column count.
constexpr std::array<int, CEmotionDlg::kCategoryCount> kColumns = {12, 6, 6};
constexpr std::array<int, CEmotionDlg::kCategoryCount> kCellSize = {27, 53, 53};

const QString kSkinName = QStringLiteral("EmotionDialog");
const QString kScrollBarSkinName = QStringLiteral("commonstyle2");

void NameForSkin(QTableWidget* table)
{
    table->setObjectName(kSkinName);
    table->verticalScrollBar()->setObjectName(kScrollBarSkinName);
}

// Rows that the entries fill, but never more than the grid has: a widget set on a
// row past the end is not placed and would show, as a child of the grid, over its
// corner.
int PlaceableRows(std::size_t entryCount, int columns, int gridRows)
{
    const std::size_t needed = (entryCount + columns - 1) / columns;
    return static_cast<int>(std::min<std::size_t>(needed, static_cast<std::size_t>(qMax(0, gridRows))));
}

} // namespace

CEmotionDlg* CEmotionDlg::_instance = nullptr;

CEmotionDlg* CEmotionDlg::Instance()
{
    if (!_instance)
        _instance = new CEmotionDlg(nullptr);
    return _instance;
}

CEmotionDlg::CEmotionDlg(QWidget* parent) : CPopupWindow(parent), m_pUi(new Ui::CEmotionDlg)
{
    m_pUi->setupUi(this);

    m_pUi->tabWidget->setObjectName(kSkinName);
    m_pUi->tabWidget->tabBar()->setObjectName(kSkinName);
    m_pUi->pTitleWidget->setObjectName(kSkinName);
    NameForSkin(m_pUi->m_pTableCommon);
    NameForSkin(m_pUi->m_pTableVip);
    // The strip lies over the tab bar for the skin's look only; presses must reach
    // the tabs underneath.
    m_pUi->pTitleWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pUi->pTitleWidget->raise();

    // The grids take no focus: a screen reader picks through their items' press action.
    const std::array<std::pair<QTableWidget*, QString>, kCategoryCount> grids = {{
        {m_pUi->m_pTableCommon, emotiontext::BasicGrid()},
        {m_pUi->m_pTableVip, emotiontext::FirstSeriesGrid()},
        {m_pUi->m_pTableJianbao, emotiontext::SecondSeriesGrid()},
    }};
    for (const auto& grid : grids) {
        emotionaccess::MakeGridAccessible(grid.first);
        grid.first->setAccessibleName(grid.second);
    }

    m_pUi->tabWidget->addTab(m_pUi->pCommonPlace, emotiontext::BasicTab());
    m_pUi->tabWidget->addTab(m_pUi->pVipPlace, emotiontext::FirstSeriesTab());
    // Until the first Initialize makes it the third tab, the page is a plain child
    // of the dialog and would lie over the tab pages.
    m_pUi->pJianbaoPlace->hide();

    m_loadTimer.setInterval(kLoadIntervalMs);
    connect(&m_loadTimer, &QTimer::timeout, this, &CEmotionDlg::_OnLoadEmotion);
}

CEmotionDlg::~CEmotionDlg()
{
    m_loadTimer.stop();
    if (_instance == this)
        _instance = nullptr;
    delete m_pUi;
}

bool CEmotionDlg::Initialize(EmotionViewType type)
{
    if (!m_initialized) {
        const std::uint32_t start = sys::TickCount();
        _AddJianbaoTab();
        m_loadTimer.start();
        _InitCommonEmotion();
        _InitVipEmotion();
        _InitJianbaoEmotion();
        LogWrite(commonui::kLogCode, commonui::kTimeLogTag, L"EMOTION Intialized time:%d",
                 static_cast<int>(sys::TickCount() - start));
        m_initialized = true;
    }
    if (type != m_viewType)
        _ApplyViewType(type);
    return true;
}

void CEmotionDlg::_AddJianbaoTab()
{
    NameForSkin(m_pUi->m_pTableJianbao);
    m_pUi->tabWidget->addTab(m_pUi->pJianbaoPlace, emotiontext::SecondSeriesTab());
}

void CEmotionDlg::_ApplyViewType(EmotionViewType type)
{
    m_pUi->m_pTableJianbao->setVisible(type != EMOTION_VIEW_NO_JIANBAO);
    m_viewType = type;
    // The timer may have stopped while view type 1 kept the third series out; its
    // grid would stay empty for good.
    if (type != EMOTION_VIEW_NO_JIANBAO && !m_loadedAll[emotion::kCategorySecondSeries] &&
        !m_loadTimer.isActive())
        m_loadTimer.start();
}

void CEmotionDlg::ShowDialog(QPoint pos)
{
    CPopupWindow::show(pos);
}

void CEmotionDlg::ShowVipHint()
{
    hide();
    QPointer<CEmotionPromptDlg> prompt = new CEmotionPromptDlg(this);
    prompt->exec();
    delete prompt;
}

void CEmotionDlg::ShowJianHint()
{
    hide();
    QPointer<CEmotionMikePromptDlg> prompt = new CEmotionMikePromptDlg(this);
    prompt->exec();
    delete prompt;
}

void CEmotionDlg::OnItemClicked(const QString& gifPath, int nId)
{
    if (nId == 0)
        return;
    emit SigAddEmotion(gifPath, nId);
    disconnect(this, &CEmotionDlg::SigAddEmotion, nullptr, nullptr);
    hide();
}

void CEmotionDlg::_OnLoadEmotion()
{
    // Every step runs on every tick, even after an earlier one reported completion.
    bool complete = _InitContinousEmotion(m_pUi->m_pTableCommon, emotion::kCategoryBasic);
    complete = _InitContinousEmotion(m_pUi->m_pTableVip, emotion::kCategoryFirstSeries) && complete;
    if (m_viewType != EMOTION_VIEW_NO_JIANBAO)
        complete = _InitContinousEmotion(m_pUi->m_pTableJianbao, emotion::kCategorySecondSeries) && complete;
    if (complete)
        m_loadTimer.stop();
}

bool CEmotionDlg::_InitContinousEmotion(QTableWidget* table, int category)
{
    std::vector<EmotionEntryPtr> entries;
    {
        base::scoped_refptr<IEmotionManager> manager = com::Find<IEmotionManager>();
        if (!manager)
            return false;
        manager->GetEmotionList(category, entries);
    }
    const int columns = kColumns[category];
    const int rows = PlaceableRows(entries.size(), columns, table->rowCount());
    int& next = m_loadedRows[category];
    for (int filled = 0; filled < kRowsPerStep && next < rows; ++filled, ++next)
        _FillRow(table, entries, next, columns);
    if (next < rows)
        return false;
    table->setFocusPolicy(Qt::NoFocus);
    m_loadedAll[category] = true;
    return true;
}

void CEmotionDlg::_FillRow(QTableWidget* table, const std::vector<EmotionEntryPtr>& entries, int row,
                           int columns)
{
    for (int column = 0; column < columns; ++column) {
        const std::size_t index = static_cast<std::size_t>(row) * columns + column;
        if (index >= entries.size())
            break;
        if (!entries[index])
            continue;
        const EmotionEntry& entry = *entries[index];
        auto* item = new CEmotionItem(entry.id, entry.staticImagePath, entry.gifPath, entry.tip, table);
        connect(item, &CEmotionItem::OnClicked, this, &CEmotionDlg::OnItemClicked);
        table->setCellWidget(row, column, item);
    }
}

void CEmotionDlg::_InitCommonEmotion()
{
    _ResetGrid(m_pUi->m_pTableCommon, emotion::kCategoryBasic);
}

void CEmotionDlg::_InitVipEmotion()
{
    _ResetGrid(m_pUi->m_pTableVip, emotion::kCategoryFirstSeries);
}

void CEmotionDlg::_InitJianbaoEmotion()
{
    _ResetGrid(m_pUi->m_pTableJianbao, emotion::kCategorySecondSeries);
}

void CEmotionDlg::_ResetGrid(QTableWidget* table, int category)
{
    const int size = kCellSize[category];
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
        // Headers clamp the section size to a minimum taken from the widest glyph
        // of their font; with a CJK font that is wider than a cell.
        header->setMinimumSectionSize(size);
        header->setDefaultSectionSize(size);
    }
    m_loadedRows[category] = 0;
}

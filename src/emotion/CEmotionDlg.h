#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include "ExtendWidgets/CPopupWindow.h"
#include "commonui_export.h"
#include "sdk/HostRecords.h"

class QTableWidget;

namespace Ui {
class CEmotionDlg;
}

// How the host shows the picker. Only 1 has its own behaviour: the grid of the
// third series is hidden (its tab stays) and that series is left out of loading.
// Every other value shows all three grids.
enum EmotionViewType
{
    EMOTION_VIEW_ALL = 0,
    EMOTION_VIEW_NO_JIANBAO = 1,
};

// The chat input's emoticon picker: one process-wide popup (Instance()) with three
// tabs of emoticon grids filled from the host's "IEmotionManager" in the background.
//
// The first Initialize adds the third tab and starts a 300 ms timer; each tick
// places at most two more rows per grid, looking the host component up afresh, so
// the picker can be shown while it fills. A grid takes at most as many emoticons as
// its rows and columns hold; the rest are not shown. Without the component the
// timer keeps retrying.
//
// A pick (a press of any mouse button on an emoticon whose id is not 0) emits
// SigAddEmotion, then disconnects every receiver of that signal and hides the
// picker: the host connects again before each ShowDialog. The popup base hides the
// picker when the pointer leaves it or on Escape; nothing in the library deletes it.
class COMMONUI_EXPORT CEmotionDlg : public CPopupWindow
{
    Q_OBJECT

public:
    static constexpr int kLoadIntervalMs = 300;
    static constexpr int kRowsPerStep = 2;
    static constexpr int kCategoryCount = 3;

    // The picker; created, without a parent, on the first call. GUI thread only.
    static CEmotionDlg* Instance();
    ~CEmotionDlg() override;

    // Prepares the picker (the first call starts the loading) and switches the view
    // type. Always true.
    bool Initialize(EmotionViewType type);
    // Shows the popup with its top-left corner at a global position.
    void ShowDialog(QPoint pos);
    // Hide the picker and run the VIP or the mic-time prompt modally.
    void ShowVipHint();
    void ShowJianHint();

signals:
    void SigAddEmotion(const QString& gifPath, int nId);

protected:
    explicit CEmotionDlg(QWidget* parent = nullptr);

protected slots:
    void OnItemClicked(const QString& gifPath, int nId);
    void _OnLoadEmotion();

protected:
    // Drives the background loading; derived pickers (tests, benchmarks) may stop it
    // and tick by hand.
    QTimer m_loadTimer;

private:
    bool _InitContinousEmotion(QTableWidget* table, int category);
    void _FillRow(QTableWidget* table, const std::vector<EmotionEntryPtr>& entries, int row, int columns);
    void _InitCommonEmotion();
    void _InitVipEmotion();
    void _InitJianbaoEmotion();
    void _ResetGrid(QTableWidget* table, int category);
    void _AddJianbaoTab();
    void _ApplyViewType(EmotionViewType type);

    Ui::CEmotionDlg* m_pUi = nullptr;
    EmotionViewType m_viewType = EMOTION_VIEW_ALL;
    std::array<int, kCategoryCount> m_loadedRows{};
    // Which grids reported completion; lets a later Initialize resume a grid that
    // view type 1 kept from loading.
    std::array<bool, kCategoryCount> m_loadedAll{};
    bool m_initialized = false;

    static CEmotionDlg* _instance;
};

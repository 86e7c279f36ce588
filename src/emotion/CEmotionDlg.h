#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include <CommonUI/ExtendWidgets/CPopupWindow.h>
#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/HostRecords.h>

class QTableWidget;

namespace Ui {
class CEmotionDlg;
}

/**
 * @file
 * @brief CEmotionDlg, the chat input's emoticon picker, and its view types.
 */

/// How the host shows the picker. Only 1 has its own behaviour: the grid of the
/// third series is hidden (its tab stays) and that series is left out of loading.
/// Every other value shows all three grids.
enum EmotionViewType
{
    EMOTION_VIEW_ALL = 0,        ///< All three grids shown and loaded.
    EMOTION_VIEW_NO_JIANBAO = 1, ///< Third series ("贱宝系列") hidden and not loaded.
};

/**
 * The chat input's emoticon picker: one process-wide popup (Instance()) with three
 * tabs of emoticon grids filled from the host's "IEmotionManager" in the background.
 *
 * The first Initialize adds the third tab and starts a 300 ms timer; each tick
 * places at most two more rows per grid, looking the host component up afresh, so
 * the picker can be shown while it fills. A grid takes at most as many emoticons as
 * its rows and columns hold; the rest are not shown. Without the component the
 * timer keeps retrying.
 *
 * A pick (a press of any mouse button on an emoticon whose id is not 0) emits
 * SigAddEmotion, then disconnects every receiver of that signal and hides the
 * picker: the host connects again before each ShowDialog. The popup base hides the
 * picker when the pointer leaves it or on Escape; nothing in the library deletes it.
 * It has no parent and owns its grids, items and prompts. GUI thread only.
 */
class COMMONUI_EXPORT CEmotionDlg : public CPopupWindow
{
    Q_OBJECT

public:
    /// Interval of the background loading timer, in milliseconds.
    static constexpr int kLoadIntervalMs = 300;
    /// Grid rows each category fills per timer tick, at most.
    static constexpr int kRowsPerStep = 2;
    /// Number of emoticon series (tabs): 0 common, 1 VIP, 2 "贱宝系列".
    static constexpr int kCategoryCount = 3;

    /// The picker; created, hidden and without a parent, on the first call, and kept
    /// for the process (the library never deletes it; the caller does not own it).
    /// GUI thread only; not guarded.
    static CEmotionDlg* Instance();
    /// Stops the loading; a later Instance() then makes a new picker.
    ~CEmotionDlg() override;

    /// Prepares the picker (the first call adds the third tab and starts the loading)
    /// and switches the view type; the same type again does nothing. Switching away
    /// from type 1 resumes loading of a third grid that type 1 kept out. Always true.
    bool Initialize(EmotionViewType type);
    /// Shows the popup with its top-left corner at a global position.
    void ShowDialog(QPoint pos);
    /// Hides the picker and runs the VIP prompt modally (parented to the picker,
    /// deleted when it returns); it links to the VIP explanation and to the
    /// membership page the host's "IClientConfig" names.
    void ShowVipHint();
    /// Hides the picker and runs the mic-time ("麦客") prompt modally, like
    /// ShowVipHint(); it links to the application page built from "IClientConfig"
    /// and "ICommunityLoginManager".
    void ShowJianHint();

signals:
    /// The user picked an emoticon (id not 0): its animated image path and id.
    /// Emitted once per pick, after which every receiver is disconnected and the
    /// picker hides.
    void SigAddEmotion(const QString& gifPath, int nId);

protected:
    /// Builds the hidden picker with two tabs and no entries; only Instance() and
    /// derived classes create one. `parent` owns it (Instance() passes none).
    explicit CEmotionDlg(QWidget* parent = nullptr);

protected slots:
    /// Connected to every emoticon's click: for `nId` 0 nothing; otherwise emits
    /// SigAddEmotion(gifPath, nId), disconnects all its receivers and hides.
    void OnItemClicked(const QString& gifPath, int nId);
    /// One tick of the loading timer: one load step for each shown series (common,
    /// VIP, and the third unless the view type is 1); stops the timer once every
    /// step that ran reports its grid complete.
    void _OnLoadEmotion();

private:
    friend struct EmotionDlgProbe; // CEmotionDlg_p.h: suites and benchmarks tick by hand
    // Drives the background loading.
    QTimer m_loadTimer;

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

#pragma once
/**
 * @file
 * @brief CWeekStarDlg, the pop-up showing the week-star web page.
 */

#include <QUrl>

#include <CommonUI/ExtendWidgets/CShadowDialog.h>
#include <CommonUI/commonui_export.h>

namespace Ui {
class CWeekStarDlg;
}

/**
 * A borderless pop-up that shows the week-star web page above its parent widget and
 * hides itself once the pointer has left both the pop-up and the parent. The page
 * address is "ACTIVITY_PROP" of section "Eph" in config/eph.cfg under the
 * application's directory, else the operator's week-star page; without a readable
 * configuration (or with an empty or relative address) the page stays blank. Links
 * clicked in the page open in the system's browser, and only web links (http and
 * https) do.
 *
 * A frameless, stay-on-top tool window the host creates with the widget it stands
 * above as parent (which owns it) and shows. Uses no host component; reads the
 * configuration file once, at construction. GUI thread only.
 */
class COMMONUI_EXPORT CWeekStarDlg : public CShadowDialog
{
    Q_OBJECT

public:
    /// The page shown when the configuration names none.
    static const char kDefaultPageUrl[];
    /// The configuration file, relative to the application's directory.
    static const char kConfigPath[];

    /// Builds the hidden pop-up and loads the configured page; `parent` owns it.
    explicit CWeekStarDlg(QWidget* parent = nullptr);
    /// The web view goes with the dialog.
    ~CWeekStarDlg() override;

    /// True for the addresses handed to the browser: valid http or https with a host.
    static bool IsBrowserUrl(const QUrl& url);

public slots:
    /// Connected to the page's link clicks: opens a web link (IsBrowserUrl()) with
    /// the system's default browser; other links (local files, programs, custom
    /// protocols) are logged and dropped.
    void slotOpenADsUrl(QUrl url);

protected:
    /// Centres the pop-up above the parent, its bottom edge on the parent's top edge;
    /// without a parent it stays where it is.
    void showEvent(QShowEvent* event) override;
    /// Hides unless the pointer is over the parent.
    void leaveEvent(QEvent* event) override;

private:
    void _LoadConfiguredPage();
    QRect _ParentScreenRect() const;

    Ui::CWeekStarDlg* m_pUi = nullptr;
};

#pragma once
// A borderless pop-up that shows the week-star web page above its parent widget and
// hides itself once the pointer has left both the pop-up and the parent. The page
// address is "ACTIVITY_PROP" of section "Eph" in config/eph.cfg under the
// application's directory, else the operator's week-star page; without a readable
// configuration the page stays blank. Links clicked in the page open in the
// system's browser, and only web links (http and https) do.

#include <QUrl>

#include "ExtendWidgets/CShadowDialog.h"
#include "commonui_export.h"

namespace Ui {
class CWeekStarDlg;
}

class COMMONUI_EXPORT CWeekStarDlg : public CShadowDialog
{
    Q_OBJECT

public:
    // The page shown when the configuration names none.
    static const char kDefaultPageUrl[];
    // The configuration file, relative to the application's directory.
    static const char kConfigPath[];

    explicit CWeekStarDlg(QWidget* parent = nullptr);
    ~CWeekStarDlg() override;

    // True for the addresses handed to the browser: valid http or https with a host.
    static bool IsBrowserUrl(const QUrl& url);

public slots:
    // Opens a web link with the system's default browser; other links (local files,
    // programs, custom protocols) are logged and dropped.
    void slotOpenADsUrl(QUrl url);

protected:
    // Centres the pop-up above the parent, its bottom edge on the parent's top edge.
    void showEvent(QShowEvent* event) override;
    // Hides unless the pointer is over the parent.
    void leaveEvent(QEvent* event) override;

private:
    void _LoadConfiguredPage();
    QRect _ParentScreenRect() const;

    Ui::CWeekStarDlg* m_pUi = nullptr;
};

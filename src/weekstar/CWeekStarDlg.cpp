/*
 * Shows a remote web page in a frameless, stay-on-top pop-up placed above its parent and hidden
 * when the pointer leaves it. The constructor sets the window flags, routes every link click to
 * slotOpenADsUrl, then reads the page address from an INI file next to the executable and loads
 * it. A missing file is reported and nothing loads. showEvent positions the pop-up from the
 * parent's screen rectangle, and leaveEvent uses the same rectangle to decide whether to stay
 * open.
 */
#include "weekstar/CWeekStarDlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QWebFrame>
#include <QWebPage>
#include <string>

#include "common/HostFiles.h"
#include "common/LogCodes.h"
#include "common/TextCodec.h"
#include "log/Log.h"
#include "sdk/IClientConfig.h"
#include "ui_CWeekStarDlg.h"
#include "weekstar/CIniFile.h"

const char CWeekStarDlg::kDefaultPageUrl[] = "https://www.example.com/home/weekStar.html";
const char CWeekStarDlg::kConfigPath[] = "/config/eph.cfg";

CWeekStarDlg::CWeekStarDlg(QWidget* parent) : CShadowDialog(parent), m_pUi(new Ui::CWeekStarDlg)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    QWebPage* page = m_pUi->webView->page();
    // With DelegateAllLinks the view follows no link itself; each click reaches slotOpenADsUrl
    // instead, so the check there is the only way a link leaves the page.
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    page->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    page->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    connect(m_pUi->webView, &QWebView::linkClicked, this, &CWeekStarDlg::slotOpenADsUrl);

    _LoadConfiguredPage();
}

CWeekStarDlg::~CWeekStarDlg()
{
    delete m_pUi;
}

void CWeekStarDlg::_LoadConfiguredPage()
{
    // kConfigPath begins with a slash, and applicationDirPath has none at its end, so the two join
    // directly.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1String(kConfigPath);
    CIniFile file(QFile::encodeName(path).toStdString());
    if (!file.Load()) {
        commonui::NoteMissingHostFile(path);
        return;
    }
    const QUrl url(commonui::DecodeLocal8Bit(
        file.ValueOf(config::kSectionEph, config::kKeyWeekStarPage, kDefaultPageUrl)));
    // An empty or relative address names no page: the view stays blank.
    if (!url.isValid() || url.isRelative())
        return;
    m_pUi->webView->load(url);
}

bool CWeekStarDlg::IsBrowserUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    // Requiring a host also rejects addresses such as "http:foo", which has a path but no host;
    // "file:" and "mailto:" fail on the scheme.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The page is remote content: a link to a file, a program or a protocol handler
// must not reach the desktop through it.
void CWeekStarDlg::slotOpenADsUrl(QUrl url)
{
    if (!IsBrowserUrl(url)) {
        // The address as sent on the wire (percent-encoded), passed wide through "%ls".
        const std::wstring text = url.toString(QUrl::FullyEncoded).toStdWString();
        LogWrite(commonui::kLogCode, L"weekstar;", L"weekstar link refused %ls", text.c_str());
        return;
    }
    QDesktopServices::openUrl(url);
}

QRect CWeekStarDlg::_ParentScreenRect() const
{
    const QWidget* parent = parentWidget();
    // Precondition: a parent exists, and both callers check this first; mapToGlobal gives the
    // parent's top-left corner in the screen coordinates the top-level pop-up moves in.
    return QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
}

void CWeekStarDlg::showEvent(QShowEvent* event)
{
    if (parentWidget()) {
        const QRect parent = _ParentScreenRect();
        // Example: parent at (100,500), width 400; pop-up 200x300 gives x = 100+200-100 = 200 and
        // y = 500-300 = 200, so the pop-up's bottom edge sits on the parent's top edge.
        move(parent.left() + parent.width() / 2 - width() / 2, parent.top() - height());
    }
    CShadowDialog::showEvent(event);
}

void CWeekStarDlg::leaveEvent(QEvent* event)
{
    CShadowDialog::leaveEvent(event);
    // Moving from the pop-up onto the parent keeps it open; leaving to anywhere else hides it.
    if (parentWidget() && _ParentScreenRect().contains(QCursor::pos()))
        return;
    hide();
}

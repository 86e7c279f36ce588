/*
 * Shows chat lines in a web page loaded from a resource and turns clicks in that page into
 * signals. Lines appended before the page has loaded are queued, then replayed in order when
 * loading finishes, after which SigReady is emitted. The page's script reaches the view's click
 * slots through the "demoHost" object.
 */
#include "ChatView.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QWebFrame>

namespace {

// The library writes badge paths the way the client's Windows installation lays
// them out ("C:\client\res\common\..."); on other systems the demo host turns the
// backslashes of local file URLs into separators before loading them.
class LocalFileAccess : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
#ifndef Q_OS_WIN
        if (request.url().scheme() == QLatin1String("file")) {
            QString path = request.url().path(QUrl::FullyDecoded);
            // Only paths holding backslashes are rewritten, so "C:\client\res\a.png" loads as
            // "C:/client/res/a.png"; any other request passes through unchanged.
            if (path.contains(QLatin1Char('\\'))) {
                path.replace(QLatin1Char('\\'), QLatin1Char('/'));
                QNetworkRequest fixed(request);
                fixed.setUrl(QUrl::fromLocalFile(path));
                return QNetworkAccessManager::createRequest(op, fixed, data);
            }
        }
#endif
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

} // namespace

ChatView::ChatView(QWidget* parent) : QWebView(parent)
{
    page()->setNetworkAccessManager(new LocalFileAccess(this));
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    // The window object is reset on each load, so demoHost is re-added every time that happens
    // rather than once.
    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            [this] { page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("demoHost"), this); });
    connect(this, &QWebView::loadFinished, this, [this](bool) {
        m_ready = true;
        for (const QString& line : qAsConst(m_pending))
            AppendLine(line);
        m_pending.clear();
        emit SigReady();
    });
    QFile page(QStringLiteral(":/demo/chat/chat.html"));
    page.open(QIODevice::ReadOnly);
    // A file base URL: the lines' href="#" links stay on the page, and local badge
    // pictures may load.
    setHtml(QString::fromUtf8(page.readAll()), QUrl(QStringLiteral("file:///demo/chat.html")));
}

void ChatView::AppendLine(const QString& html)
{
    // Until loadFinished, lines are kept and replayed by that handler in the order they arrived.
    if (!m_ready) {
        m_pending << html;
        return;
    }
    QString quoted = html;
    // The line goes inside a single-quoted script string: backslashes are doubled first so the
    // escapes added next stay single, and it's becomes it\'s.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QChar(0x2028), QLatin1String("\\u2028"))
        .replace(QChar(0x2029), QLatin1String("\\u2029"));
    page()->mainFrame()->evaluateJavaScript(QStringLiteral("appendLine('%1')").arg(quoted));
}

void ChatView::userNameClicked(const QString& target, const QString& name)
{
    // The uin is the part before the first '/': "10002/showmenu" gives 10002, and a non-numeric
    // part gives 0.
    emit SigUserNameClicked(target.section(QLatin1Char('/'), 0, 0).toUInt(), name);
}

void ChatView::flashLinkClicked(const QString& id)
{
    emit SigFlashLinkClicked(id.toInt());
}

void ChatView::allowEnterClicked(const QString& uin)
{
    emit SigAllowEnterClicked(uin.toUInt());
}

void ChatView::fansNoticeClicked(const QString& value)
{
    emit SigFansNoticeClicked(value.toInt());
}

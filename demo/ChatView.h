#pragma once
// The demo room's chat view: a web page of the host's own (script functions for the
// links the library builds, a style sheet for the vest layout) into which chat lines
// built with CHtmlMsgTranslater are appended.

#include <QWebView>

class ChatView : public QWebView
{
    Q_OBJECT
public:
    explicit ChatView(QWidget* parent = nullptr);

    // Appends one line of HTML; lines given before the page finished loading wait.
    void AppendLine(const QString& html);
    bool IsReady() const { return m_ready; }

signals:
    void SigReady();
    void SigUserNameClicked(unsigned uin, const QString& name);
    void SigFlashLinkClicked(int id);
    void SigAllowEnterClicked(unsigned uin);
    void SigFansNoticeClicked(int value);

public slots:
    // Called from the page's script.
    void userNameClicked(const QString& target, const QString& name);
    void flashLinkClicked(const QString& id);
    void allowEnterClicked(const QString& uin);
    void fansNoticeClicked(const QString& value);

private:
    bool m_ready = false;
    QStringList m_pending;
};

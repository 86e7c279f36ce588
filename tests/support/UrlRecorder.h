#pragma once
// Catches the URLs the code under test hands to the desktop:
//   UrlRecorder r; QDesktopServices::setUrlHandler("https", &r, "Open");

#include <QList>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls << url; }
};

// docs/registry.md against the SDK: the scope numbers and names, and every host
// interface with the scope it is looked up in.

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include "DocTable.h"
#include "log/Log.h"
#include "sdk/HostSdk.h"

using testsupport::DocRow;
using testsupport::DocTable;

namespace {

// Pairs the name that the type's InterfaceName returns with its kScope.
template <class I> QPair<QString, int> Entry()
{
    return {QString::fromLatin1(I::InterfaceName()), I::kScope};
}

// Every interface with its scope as the compiler sees them.
QMap<QString, int> SdkInterfaces()
{
    // An interface listed twice collapses into a single map entry, with the later insert winning.
    const QList<QPair<QString, int>> entries{
        Entry<IClientConfig>(),          Entry<IPixmapManager>(),      Entry<IEmotionManager>(),
        Entry<IMainGuideUIView>(),       Entry<IPropData>(),           Entry<IRoomIOManager>(),
        Entry<IPropsController>(),       Entry<IRoomMainWndView>(),    Entry<IPropMallView>(),
        Entry<ITextEditView>(),          Entry<IUserListManager>(),    Entry<IPTPUserListManager>(),
        Entry<IRoomInfoManager>(),       Entry<IPTPRoomInfoManager>(), Entry<IRoomLoginManager>(),
        Entry<IUserListView>(),          Entry<IUserWealth>(),         Entry<ISvgaController>(),
        Entry<ICommunityLoginManager>(), Entry<IMyContantInfo>(),      Entry<IP2PGiftPropController>(),
    };
    QMap<QString, int> map;
    for (const auto& entry : entries)
        map.insert(entry.first, entry.second);
    return map;
}

// The interfaces the installed SDK headers declare, read from the headers: an
// interface added there and missing from the map above (and so from the check of the
// page) shows up here.
QMap<QString, int> DeclaredInterfaces()
{
    // A declaration such as "COMMONUI_INTERFACE(IFoo, 1)" yields IFoo with scope 1; any whitespace
    // after the comma is allowed.
    static const QRegularExpression declaration(QStringLiteral("COMMONUI_INTERFACE\\((\\w+),\\s*(\\d+)\\)"));
    QMap<QString, int> declared;
    // COMMONUI_SDK_DIR is a build-time path. Only .h files directly in it are read, and a file
    // that cannot be opened is skipped.
    QDir dir(QStringLiteral(COMMONUI_SDK_DIR));
    for (const QString& file : dir.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile in(dir.filePath(file));
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString text = QString::fromUtf8(in.readAll());
        auto matches = declaration.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            // A name declared twice keeps the scope found last.
            declared.insert(match.captured(1), match.captured(2).toInt());
        }
    }
    return declared;
}

// Decimal only; ok is set to false for a cell that is not a whole number.
int Number(const QString& cell, bool* ok)
{
    return cell.toInt(ok, 10);
}

// Enables every code and tag and keeps each write as "code tag text", so the test can compare the
// lines with the page.
class Recorder : public ILogController
{
public:
    bool IsEnabled(int, const wchar_t*) override { return true; }
    void Write(int code, const wchar_t* tag, const wchar_t* text) override
    {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(code)
                     .arg(QString::fromWCharArray(tag), QString::fromWCharArray(text));
    }
    QStringList lines;
};

// An unreadable page gives an empty string, and every contains check on it then fails.
QString Page(const QString& file)
{
    QFile in(testsupport::DocsDir() + QLatin1Char('/') + file);
    return in.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(in.readAll()) : QString();
}

} // namespace

class TestDocRegistry : public QObject
{
    Q_OBJECT

private slots:
    void scopesAreTheSdkScopes()
    {
        const QMap<QString, int> sdk{{QStringLiteral("com::EM_COM_APP"), com::EM_COM_APP},
                                     {QStringLiteral("com::EM_COM_MAIN"), com::EM_COM_MAIN},
                                     {QStringLiteral("com::EM_COM_ROOM"), com::EM_COM_ROOM},
                                     {QStringLiteral("com::EM_COM_COMMUNITY"), com::EM_COM_COMMUNITY}};
        // The four names above must cover every scope the SDK counts.
        QCOMPARE(sdk.size(), com::kScopeCount);
        QSet<int> numbers;
        // Row cells are the scope number, then the qualified scope name.
        for (const DocRow& row : DocTable(QStringLiteral("registry.md"), QStringLiteral("Number"))) {
            const QString name = row.value(1);
            QVERIFY2(sdk.contains(name), qPrintable(QStringLiteral("unknown scope name %1").arg(name)));
            bool ok = false;
            const int number = Number(row.value(0), &ok);
            QVERIFY2(ok, qPrintable(row.join(QLatin1Char('|'))));
            QCOMPARE(number, sdk.value(name));
            // A number listed twice fails, and the size check after the loop makes every scope
            // appear.
            QVERIFY2(!numbers.contains(number), qPrintable(QStringLiteral("scope %1 twice").arg(number)));
            numbers.insert(number);
        }
        QCOMPARE(numbers.size(), com::kScopeCount);
    }

    void everyInterfaceWithItsScope()
    {
        const QMap<QString, int> sdk = SdkInterfaces();
        // An interface declared in the headers but missing from SdkInterfaces, or the reverse,
        // fails before the page is checked.
        QCOMPARE(DeclaredInterfaces(), sdk);
        QMap<QString, int> documented;
        for (const DocRow& row : DocTable(QStringLiteral("registry.md"), QStringLiteral("Interface"))) {
            const QString name = row.value(0);
            QVERIFY2(sdk.contains(name), qPrintable(QStringLiteral("no interface %1 in the SDK").arg(name)));
            QVERIFY2(!documented.contains(name), qPrintable(QStringLiteral("%1 listed twice").arg(name)));
            bool ok = false;
            // ok is checked on the next line, so a bad number fails there.
            documented.insert(name, Number(row.value(1), &ok));
            QVERIFY2(ok, qPrintable(row.join(QLatin1Char('|'))));
        }
        QCOMPARE(documented, sdk);
    }

    // The two diagnostics the page quotes are the ones the registry writes, with the
    // code and the tag it names.
    void diagnosticsAreTheQuotedOnes()
    {
        Recorder log;
        SetLogController(&log);
        // The registry is reset and only the room scope is created, so the two lookups are
        // expected to write exactly two diagnostics.
        com::ResetRegistry();
        com::CreateScope(com::EM_COM_ROOM);
        (void)com::Find<IUserWealth>();
        (void)com::Find<IMyContantInfo>(); // scope 3 is not set up
        // The local Recorder is uninstalled and the registry reset before any assertion, so a
        // failure cannot leave the logger pointing at a destroyed object.
        SetLogController(nullptr);
        com::ResetRegistry();

        QCOMPARE(log.lines.size(), 2);
        const QString page = Page(QStringLiteral("registry.md"));
        QVERIFY(page.contains(QStringLiteral("code 37 and the tag \"component;\"")));
        for (QString line : log.lines) {
            // Each line must carry code 37 and the tag "component;", followed by text that the
            // page quotes verbatim between double quotes.
            QVERIFY2(line.startsWith(QStringLiteral("37 component; ")), qPrintable(line));
            const QString text = line.mid(QStringLiteral("37 component; ").size());
            QVERIFY2(page.contains(QLatin1Char('"') + text + QLatin1Char('"')), qPrintable(text));
        }
    }
};

QTEST_MAIN(TestDocRegistry)
#include "tst_doc_registry.moc"

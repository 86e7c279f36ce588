// The logging call and the operating-system layer.

#include <QByteArray>
#include <QString>
#include <QtTest>
#include <cwchar>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "CTypeLocaleScope.h"
#include "log/Log.h"
#include "sys/Sys.h"

namespace {

// Whether LogWrite(code, tag, format, T) compiles.
template <class T, class = void> struct LogTakes : std::false_type
{
};
// This specialization is chosen only when the LogWrite call with a T argument is well-formed;
// otherwise substitution fails quietly and the false primary template remains, so the
// static_asserts below test which arguments are accepted without ever making a call.
template <class T>
struct LogTakes<T, std::void_t<decltype(LogWrite(37, L"", L"%d", std::declval<T>()))>> : std::true_type
{
};

// Printed the same by every C library.
static_assert(LogTakes<int>::value && LogTakes<unsigned>::value && LogTakes<double>::value, "numbers");
// The array reference stands for a wide string literal of two characters plus its terminator, such
// as L"ab".
static_assert(LogTakes<const wchar_t*>::value && LogTakes<wchar_t*>::value &&
                  LogTakes<const wchar_t (&)[3]>::value,
              "wide strings");
static_assert(LogTakes<const void*>::value, "pointers");
// Narrow strings: a wide format's "%s" reads a wide string with the Windows C library.
static_assert(!LogTakes<const char*>::value && !LogTakes<char*>::value &&
                  !LogTakes<const char (&)[3]>::value && !LogTakes<const unsigned char*>::value,
              "narrow strings must be refused at compile time");
// Objects cannot pass through a variadic call.
static_assert(!LogTakes<std::wstring>::value && !LogTakes<QString>::value && !LogTakes<QByteArray>::value,
              "objects must be refused at compile time");

// One record as handed to a controller or capture hook; tag and text are copied into owned strings
// so that they outlive the pointers passed in.
struct Captured
{
    int code;
    std::wstring tag;
    std::wstring text;
};

class RecordingController : public ILogController
{
public:
    // Every tag asked about is kept; only the tag "OFF;" is refused, which lets a test see that a
    // refused tag is asked once and never written.
    bool IsEnabled(int, const wchar_t* tag) override
    {
        asked.push_back(tag);
        return std::wcscmp(tag, L"OFF;") != 0;
    }
    void Write(int code, const wchar_t* tag, const wchar_t* text) override
    {
        records.push_back({code, tag, text});
    }

    std::vector<std::wstring> asked;
    std::vector<Captured> records;
};

} // namespace

class TestPlatformLayers : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test: a controller living on a test's stack must not stay installed once
    // that test returns.
    void cleanup()
    {
        SetLogController(nullptr);
        SetLogCaptureHook(nullptr);
    }

    void logFormatsAndHandsOverCodeTagAndText()
    {
        RecordingController controller;
        SetLogController(&controller);
        LogWrite(37, L"TIME_LIST;", L"GIFT Intialized time:%d", 125);
        QCOMPARE(controller.records.size(), size_t(1));
        QCOMPARE(controller.records[0].code, 37);
        QVERIFY(controller.records[0].tag == L"TIME_LIST;");
        QVERIFY(controller.records[0].text == L"GIFT Intialized time:125");
    }

    void logSkipsTagsTheControllerDoesNotWant()
    {
        RecordingController controller;
        SetLogController(&controller);
        LogWrite(37, L"OFF;", L"%d", 1);
        // One question and no record show that the controller was consulted and that nothing was
        // written after it said no.
        QCOMPARE(controller.asked.size(), size_t(1));
        QVERIFY(controller.records.empty());
    }

    void logCutsOverlongTextInsideTheBuffer()
    {
        RecordingController controller;
        SetLogController(&controller);
        // The 5000-character argument makes the formatted text longer than the buffer; the test
        // requires only that the delivered text stays below kLogBufferChars.
        const std::wstring longArg(5000, L'x');
        LogWrite(37, L"file path;", L"weekstar %ls pix suc", longArg.c_str());
        QCOMPARE(controller.records.size(), size_t(1));
        QVERIFY(controller.records[0].text.size() < size_t(kLogBufferChars));
    }

    // A wide string through "%ls" is copied as it is: no conversion through the C
    // locale, which the host process chooses (a narrow string through "%s" is cut
    // short at its first non-ASCII byte in the "C" locale).
    void wideTextComesOutWhateverTheCLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("UTF-8") << QByteArray("C.UTF-8");
        QTest::newRow("C") << QByteArray("C");
    }

    void wideTextComesOutWhateverTheCLocale()
    {
        QFETCH(QByteArray, locale);
        std::vector<Captured> seen;
        SetLogCaptureHook([&seen](int code, const std::wstring& tag, const std::wstring& text) {
            seen.push_back({code, tag, text});
        });
        // The path holds non-ASCII characters, the case in which a locale-dependent conversion and
        // a plain copy give different results.
        const std::wstring path = QStringLiteral("/tmp/周星/背景.png").toStdWString();
        {
            CTypeLocaleScope scope(locale.constData());
            // If the C library does not know the locale, the test fails instead of passing without
            // the switch.
            QVERIFY(scope.Switched());
            LogWrite(37, L"file path;", L"weekstar %ls pix faild", path.c_str());
        }
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(QString::fromStdWString(seen[0].text),
                 QStringLiteral("weekstar /tmp/周星/背景.png pix faild"));
    }

    void defaultControllerIsSilentWithoutHookOrEnvironment()
    {
        // The first check holds only when COMMONUI_LOG is absent, so the test is skipped when it
        // is set.
        if (qEnvironmentVariableIsSet("COMMONUI_LOG"))
            QSKIP("COMMONUI_LOG is set");
        QVERIFY(!GetLogController()->IsEnabled(37, L"TIME_LIST;"));
        // Installing a capture hook, even one that does nothing, is enough for the default
        // controller to report the tag as enabled.
        SetLogCaptureHook([](int, const std::wstring&, const std::wstring&) {});
        QVERIFY(GetLogController()->IsEnabled(37, L"TIME_LIST;"));
    }

    void tickCountAdvances()
    {
        const std::uint32_t start = sys::TickCount();
        QTest::qWait(30);
        // Unsigned subtraction stays correct across a wrap of the 32-bit counter: a start of
        // 0xFFFFFFF0 and an end of 0x0E give 30.
        const std::uint32_t elapsed = sys::TickCount() - start;
        // The lower bound of 25 allows for timer granularity below the 30 ms wait; the upper bound
        // rejects values far larger than that wait.
        QVERIFY2(elapsed >= 25 && elapsed < 5000, qPrintable(QString::number(elapsed)));
    }

    void findsProcessByItsFullExecutableName()
    {
        // This executable's name is longer than the kernel's 15-character short name,
        // so a match proves the lookup reads the full name.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(self.size() > 15);
        const auto pids = sys::FindProcessesByExeName(self);
        QVERIFY(std::find(pids.begin(), pids.end(), QCoreApplication::applicationPid()) != pids.end());
        QVERIFY(sys::IsProcessRunning(self));
        // The first 15 characters alone must not match, so the lookup compares whole names and not
        // prefixes.
        QVERIFY(!sys::IsProcessRunning(self.left(15)));
        QVERIFY(!sys::IsProcessRunning(self.toUpper())); // case-sensitive
        // An empty name matches no process.
        QVERIFY(!sys::IsProcessRunning(QString()));
    }

    void primaryScreenMetrics()
    {
        QVERIFY(sys::PrimaryScreenWidth() > 0);
        QVERIFY(sys::PrimaryScreenHeight() > 0);
    }

    void classShadowIsWindowsOnly()
    {
#ifndef Q_OS_WIN
        QWidget w;
        w.show();
        // Outside Windows the call reports false even for a shown widget; winId gives it a native
        // handle first.
        QVERIFY(!sys::RemoveClassDropShadow(w.winId()));
#endif
    }
};

QTEST_MAIN(TestPlatformLayers)
#include "tst_platform_layers.moc"

// Other users' text escaped for the chat HTML: exact escaped strings, and in a real
// page hostile nicknames arrive as text, in attributes and as a script argument,
// exactly as typed, without running anything or adding elements.

#include <QSignalSpy>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include "common/HtmlEscape.h"

namespace {

// Hostile and awkward texts, shared by the page tests.
void AddHostileRows()
{
    // Only the text column is added; each page test derives its expected values from the text
    // itself, so one set of rows serves both.
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("小明abc");
    // In the page, this text sits inside f('...') in the onclick handler. Unescaped, it would end
    // the string literal and run its own statement.
    QTest::newRow("closes the quote and calls") << QStringLiteral("');window.pwned=1;('");
    QTest::newRow("closes the attribute") << QStringLiteral("\" onmouseover=\"window.pwned=1\" x=\"");
    QTest::newRow("element with a handler") << QStringLiteral("<img src=x onerror=window.pwned=1>");
    QTest::newRow("closes the element") << QStringLiteral("</div><script>window.pwned=1</script>");
    // The JavaScript escaping doubles a backslash and also prefixes the quote. A backslash typed
    // before a quote therefore cannot cancel the escape of that quote.
    QTest::newRow("backslash before the quote") << QStringLiteral("\\');window.pwned=1;//");
    // The HTML parser decodes character references in the onclick attribute before the script sees
    // it. The ampersand must stay escaped, or &#39; would turn into a live quote.
    QTest::newRow("entity of a quote") << QStringLiteral("&#39;);window.pwned=1;//&quot;");
    QTest::newRow("entity of a backslash") << QStringLiteral("&#92;');window.pwned=1;//");
    QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc");
    // U+2028 and U+2029 end a line in older JavaScript string literals, so they must reach the
    // handler escaped.
    QTest::newRow("line separators") << QStringLiteral("a\u2028b\u2029c");
    QTest::newRow("control characters") << QStringLiteral("a") + QChar(1) + QChar(0x1f) + QStringLiteral("b");
    // The page is built with QString::arg. This row checks that %1 and %2 inside the text come out
    // as typed rather than being filled in.
    QTest::newRow("placeholders") << QStringLiteral("%1%2");
}

} // namespace

class TestHtmlEscape : public QObject
{
    Q_OBJECT

    // A page with the text in an element, in an attribute and as the argument of a
    // click handler, clicked through the DOM; the values the page holds afterwards.
    struct PageResult
    {
        QString content;
        QString attribute;
        QString argument;
        // Counts every element under body. The template has exactly one div, so any value above 1
        // means the text added markup.
        int elements = 0;
        // Every hostile row sets window.pwned if its script runs. The page starts it at 0.
        bool scriptRan = false;
    };

    static PageResult RenderAndClick(const QString& text)
    {
        // %1 appears twice, as the title attribute and as the div content, and both take the HTML
        // escaping. %2 is the argument inside f('...') and takes the combined
        // JavaScript-and-attribute escaping.
        const QString html = QStringLiteral("<html><head><script>"
                                            "window.pwned = 0; window.got = null;"
                                            "function f(s) { window.got = s; }"
                                            "</script></head><body>"
                                            "<div id=\"t\" title=\"%1\" onclick=\"f('%2')\">%1</div>"
                                            "</body></html>")
                                 .arg(commonui::EscapeHtml(text), commonui::EscapeJsArgInAttribute(text));
        QWebPage page;
        // The spy is attached before setHtml, so a loadFinished emitted during setHtml itself is
        // still caught. The test only waits when nothing has arrived yet.
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->setHtml(html);
        if (loaded.isEmpty())
            loaded.wait();
        QWebFrame* frame = page.mainFrame();
        // A synthesized click runs the onclick handler, so f stores the argument exactly as the
        // parser and script engine read it.
        frame->evaluateJavaScript(
            QStringLiteral("var e = document.createEvent('MouseEvents');"
                           "e.initMouseEvent('click', true, true, window, 1, 0, 0, 0, 0,"
                           " false, false, false, false, 0, null);"
                           "document.getElementById('t').dispatchEvent(e);"));
        PageResult result;
        result.content =
            frame->evaluateJavaScript(QStringLiteral("document.getElementById('t').textContent")).toString();
        result.attribute =
            frame->evaluateJavaScript(QStringLiteral("document.getElementById('t').title")).toString();
        result.argument = frame->evaluateJavaScript(QStringLiteral("window.got")).toString();
        result.elements = frame
                              ->evaluateJavaScript(QStringLiteral("document.body.getElementsByTagName('*')"
                                                                  ".length"))
                              .toInt();
        result.scriptRan = frame->evaluateJavaScript(QStringLiteral("window.pwned")).toInt() != 0;
        return result;
    }

    // The HTML parser turns CR LF and lone CR into LF in text and attributes alike;
    // that is the page's reading of any text, not the escaping's.
    static QString AsParsed(QString text)
    {
        // CR LF is replaced first so it becomes one LF rather than two. For example, "a\nb\r\nc"
        // turns into "a\nb\nc".
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), '\n');
    }

private slots:
    void escapeHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ordinary text") << QStringLiteral("小明 abc 123") << QStringLiteral("小明 abc 123");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("markup") << QStringLiteral("<b>x</b>") << QStringLiteral("&lt;b&gt;x&lt;/b&gt;");
        QTest::newRow("ampersand") << QStringLiteral("a&b") << QStringLiteral("a&amp;b");
        // Text that already looks like an entity is escaped again, so "&amp;" is shown literally
        // instead of as "&".
        QTest::newRow("entity stays text")
            << QStringLiteral("&amp;&#39;") << QStringLiteral("&amp;amp;&amp;#39;");
        QTest::newRow("double quote") << QStringLiteral("\"x\"") << QStringLiteral("&quot;x&quot;");
        // For double-quoted attributes and element content only: a single quote is kept.
        QTest::newRow("single quote") << QStringLiteral("O'Neil") << QStringLiteral("O'Neil");
        QTest::newRow("script element") << QStringLiteral("<script>alert(1)</script>")
                                        << QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
        // Placeholders are left alone; only the angle brackets change.
        QTest::newRow("placeholders") << QStringLiteral("%1<%2>") << QStringLiteral("%1&lt;%2&gt;");
    }

    void escapeHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(commonui::EscapeHtml(text), escaped);
    }

    void escapeJsArgInAttribute_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ordinary text") << QStringLiteral("小明 abc") << QStringLiteral("小明 abc");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("single quote") << QStringLiteral("O'Neil") << QStringLiteral("O\\'Neil");
        // The quote is escaped for JavaScript and then for the attribute. The parser turns &quot;
        // back into a quote, and the script reads \" as ".
        QTest::newRow("double quote") << QStringLiteral("\"") << QStringLiteral("\\&quot;");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\\\b");
        // The input is a backslash followed by a quote. The backslash doubles to two, and the
        // quote gains its own backslash, giving three backslashes and then the quote.
        QTest::newRow("backslash before a quote") << QStringLiteral("\\'") << QStringLiteral("\\\\\\'");
        QTest::newRow("markup") << QStringLiteral("</a><b>") << QStringLiteral("&lt;/a&gt;&lt;b&gt;");
        QTest::newRow("ampersand") << QStringLiteral("&#39;") << QStringLiteral("&amp;#39;");
        // Line feed and carriage return use the short escapes \n and \r.
        QTest::newRow("line feed and return") << QStringLiteral("a\nb\rc") << QStringLiteral("a\\nb\\rc");
        QTest::newRow("line separators")
            << QStringLiteral("\u2028\u2029") << QStringLiteral("\\u2028\\u2029");
        QTest::newRow("control characters")
            << QString(QChar(0)) + QChar(0x1f) + QChar('\t') << QStringLiteral("\\u0000\\u001f\\u0009");
        // Space and DEL fall outside the range that gets escaped.
        QTest::newRow("space and delete stay") << QStringLiteral(" \x7f") << QStringLiteral(" \x7f");
    }

    void escapeJsArgInAttribute()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(commonui::EscapeJsArgInAttribute(text), escaped);
    }

    void hostileTextStaysTextInThePage_data() { AddHostileRows(); }

    void hostileTextStaysTextInThePage()
    {
        QFETCH(QString, text);
        const PageResult page = RenderAndClick(text);
        // Only the template's div may exist, so no element was injected.
        QCOMPARE(page.elements, 1);
        QVERIFY(!page.scriptRan);
        // The parser normalizes line breaks in content and attributes, so the expected text is
        // normalized the same way.
        QCOMPARE(page.content, AsParsed(text));
        QCOMPARE(page.attribute, AsParsed(text));
    }

    void scriptReceivesExactlyTheText_data() { AddHostileRows(); }

    void scriptReceivesExactlyTheText()
    {
        QFETCH(QString, text);
        const PageResult page = RenderAndClick(text);
        // Even text that reaches the handler intact must not have run its own script.
        QVERIFY(!page.scriptRan);
        QCOMPARE(page.argument, text); // escaped for the script: no line-break rewriting
    }
};

// QTEST_MAIN supplies main(), which runs each private slot, repeating the data-driven ones once
// per row.
QTEST_MAIN(TestHtmlEscape)
#include "tst_htmlescape.moc"

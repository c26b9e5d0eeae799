/*
 * Data-driven Qt tests pin down how SampleName cleans a typed name, judges whether it may name a
 * sample, and decides whether it would lead out of the folder. Each _data slot declares columns
 * and adds rows, and QtTest runs the paired slot once per row, which pulls the columns with QFETCH
 * and compares against SampleName. trimmed should touch only the ends of a name. problem should
 * return nothing for an acceptable name, and otherwise a message quoting the name with a reason.
 * escapesFolder is a narrower check than problem.
 */
#include "samples/SampleName.h"

#include <QtTest>

using quendry::SampleName;

class SampleNameTest : public QObject {
    Q_OBJECT

private slots:
    void trimmedRemovesBlanksAndControlsOnly_data();
    void trimmedRemovesBlanksAndControlsOnly();
    void acceptedNames_data();
    void acceptedNames();
    void refusedNames_data();
    void refusedNames();
    void escapingNames_data();
    void escapingNames();
};

void SampleNameTest::trimmedRemovesBlanksAndControlsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks around") << QStringLiteral("  memo 3  ") << QStringLiteral("memo 3");
    // Tab, CR and LF lead and the codes 0x01 and 0x1f trail; all of them go while the word stays.
    QTest::newRow("controls around") << QStringLiteral("\t\r\nnotes\x01\x1f") << QStringLiteral("notes");
    QTest::newRow("inner blanks kept") << QStringLiteral("a  b") << QStringLiteral("a  b");
    QTest::newRow("only blanks") << QStringLiteral(" \t ") << QString();
    // The row expects U+00A0 to survive at both ends, so trimming must count only blanks and
    // controls, not every Unicode space.
    QTest::newRow("no-break space is text") << QStringLiteral("\u00a0memo\u00a0") << QStringLiteral("\u00a0memo\u00a0");
}

void SampleNameTest::trimmedRemovesBlanksAndControlsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(SampleName::trimmed(typed), name);
}

void SampleNameTest::acceptedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blank inside") << QStringLiteral("memo 3");
    QTest::newRow("not Latin") << QStringLiteral("Заметка");
    QTest::newRow("dots inside and at the end") << QStringLiteral("a.b.");
    // Reserved device names match the whole stem only, so "console" passes although it begins with
    // "con".
    QTest::newRow("device name inside a longer word") << QStringLiteral("console");
    // Numbered devices are reserved with one digit only: "lpt9" is refused below while "COM10"
    // passes.
    QTest::newRow("COM with two digits") << QStringLiteral("COM10");
    // ASCII characters take one byte each, so maximumBytes of them sit exactly at the limit; the
    // "too long" row adds one more.
    QTest::newRow("longest") << QString(SampleName::maximumBytes, QLatin1Char('x'));
}

void SampleNameTest::acceptedNames()
{
    QFETCH(QString, name);
    // problem returns an empty optional when it finds nothing to object to.
    QCOMPARE(SampleName::problem(name), std::nullopt);
}

void SampleNameTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("parent folder") << QStringLiteral("../notes") << QStringLiteral("\"/\", which separates folders");
    QTest::newRow("subfolder") << QStringLiteral("a/b") << QStringLiteral("\"/\", which separates folders");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("\"\\\", which separates folders");
    QTest::newRow("colon") << QStringLiteral("c:notes") << QStringLiteral("contains \":\"");
    QTest::newRow("star") << QStringLiteral("a*") << QStringLiteral("contains \"*\"");
    QTest::newRow("question mark") << QStringLiteral("why?") << QStringLiteral("contains \"?\"");
    QTest::newRow("double quote") << QStringLiteral("say \"hi\"") << QStringLiteral("contains \"\"\"");
    QTest::newRow("angle bracket") << QStringLiteral("a<b") << QStringLiteral("contains \"<\"");
    QTest::newRow("bar") << QStringLiteral("a|b") << QStringLiteral("contains \"|\"");
    QTest::newRow("control inside") << QStringLiteral("a\tb") << QStringLiteral("control character");
    QTest::newRow("one dot") << QStringLiteral(".") << QStringLiteral("dots only");
    QTest::newRow("two dots") << QStringLiteral("..") << QStringLiteral("dots only");
    QTest::newRow("leading dot") << QStringLiteral(".hidden") << QStringLiteral("begin with a dot");
    QTest::newRow("device") << QStringLiteral("CON") << QStringLiteral("reserves");
    QTest::newRow("device in lower case") << QStringLiteral("nul") << QStringLiteral("reserves");
    QTest::newRow("device with extension") << QStringLiteral("aux.notes") << QStringLiteral("reserves");
    // A blank before the extension does not hide the device name "prn".
    QTest::newRow("device with blank") << QStringLiteral("prn .x") << QStringLiteral("reserves");
    QTest::newRow("numbered device") << QStringLiteral("lpt9") << QStringLiteral("reserves");
    QTest::newRow("too long") << QString(SampleName::maximumBytes + 1, QLatin1Char('x')) << QStringLiteral("too long");
    // U+0416 takes two bytes in UTF-8, so the count in characters stays under the limit while the
    // bytes exceed it: were maximumBytes 10, 6 such characters would take 12 bytes.
    QTest::newRow("too long in bytes") << QString(SampleName::maximumBytes / 2 + 1, QChar(0x0416))
                                       << QStringLiteral("too long");
}

void SampleNameTest::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const auto problem = SampleName::problem(name);
    QVERIFY(problem.has_value());
    // Every message must quote the whole name and give the reason, e.g. for "a*" both the name
    // "a*" in double quotes and the phrase contains "*".
    QVERIFY2(problem->contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(*problem));
    QVERIFY2(problem->contains(reason), qPrintable(*problem));
}

void SampleNameTest::escapingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("escapes");
    QTest::newRow("plain") << QStringLiteral("notes") << false;
    // ".." is refused by problem but does not count as escaping, since it is taken as a file name
    // inside the folder.
    QTest::newRow("dots become a file name") << QStringLiteral("..") << false;
    QTest::newRow("parent folder") << QStringLiteral("../notes") << true;
    // The backslash counts as a separator here too, whatever the platform.
    QTest::newRow("backslash") << QStringLiteral("..\\notes") << true;
    // An empty name and a name holding a NUL character both count as escaping.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("nul character") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << true;
}

void SampleNameTest::escapingNames()
{
    QFETCH(QString, name);
    QFETCH(bool, escapes);
    QCOMPARE(SampleName::escapesFolder(name), escapes);
}

QTEST_GUILESS_MAIN(SampleNameTest)
#include "SampleName_test.moc"

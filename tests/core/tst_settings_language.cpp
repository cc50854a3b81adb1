/*
 * Checks how a locale becomes a language index and how that index takes effect in translated text.
 * Rows of locales go through Settings::languageForLocale, and rows of indexes through
 * installTranslator, whose result is read back with QCoreApplication::translate. Translators act
 * on the whole application and not on one Settings object, so the last test switches languages on
 * one object to see that the former translator goes.
 */
#include "common/testenvironment.h"
#include "core/settings.h"

#include <QLocale>

// The interface language: the index chosen from a locale and the translator it installs.
class TestSettingsLanguage : public QObject
{
    Q_OBJECT
private slots:
    void languageForLocale_data();
    void languageForLocale();
    void installTranslator_data();
    void installTranslator();
    void changingTwiceLeavesOneTranslator();
};

void TestSettingsLanguage::languageForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 0;
    QTest::newRow("Polish") << QLocale(QLocale::Polish) << 1;
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::Canada) << 2;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria) << 3;
    // The language is given as a number cast to QLocale::Language and has to share index 3 with
    // German.
    QTest::newRow("Swiss German (167)") << QLocale(QLocale::Language(167)) << 3;
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Belgium) << 4;
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Mexico) << 5;
    QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << 6;
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << 7;
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese) << 8;
    // Index 0 is English and also the fallback, so an untranslated language and the C locale both
    // give it.
    QTest::newRow("Italian has no translation") << QLocale(QLocale::Italian) << 0;
    QTest::newRow("C locale") << QLocale::c() << 0;
}

void TestSettingsLanguage::languageForLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, language);
    QCOMPARE(Settings::languageForLocale(locale), language);
}

void TestSettingsLanguage::installTranslator_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("studentName");
    QTest::newRow("English") << 0 << QStringLiteral("Example Student");
    QTest::newRow("Polish") << 1 << QStringLiteral("Przykładowy uczeń");
    QTest::newRow("German") << 3 << QStringLiteral("Beispielschüler");
    QTest::newRow("Arabic") << 7 << QStringLiteral("طالب نموذجي");
    // languageForLocale can return 5, yet the text stays the English source, just as for index 42.
    QTest::newRow("Spanish shows the source") << 5 << QStringLiteral("Example Student");
    QTest::newRow("unknown index 42") << 42 << QStringLiteral("Example Student");
}

void TestSettingsLanguage::installTranslator()
{
    QFETCH(int, language);
    QFETCH(QString, studentName);
    Settings settings;
    settings.Language = language;
    settings.installTranslator();
    // translate() returns the source text when no installed translator knows it, which is what the
    // untranslated rows rely on.
    QCOMPARE(QCoreApplication::translate("Settings", "Example Student"), studentName);
}

void TestSettingsLanguage::changingTwiceLeavesOneTranslator()
{
    Settings settings;
    settings.Language = 1;
    settings.installTranslator();
    settings.Language = 3;
    settings.installTranslator();
    // Qt asks the latest translator first, so German answers here whether or not Polish is still
    // installed.
    QCOMPARE(QCoreApplication::translate("Settings", "Pen"), QStringLiteral("Stift"));
    // Had the Polish translator stayed, it would answer now.
    settings.Language = 42;
    settings.installTranslator();
    QCOMPARE(QCoreApplication::translate("Settings", "Pen"), QStringLiteral("Pen"));
}

TAVRIN_TEST_MAIN(TestSettingsLanguage)
#include "tst_settings_language.moc"

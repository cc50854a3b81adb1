/*
 * Asks KeyMap for the character and the long-press list of a key and compares them with expected
 * code points. Each of the two table-driven tests takes its rows from the function of the same
 * name ending in _data, which Qt Test runs first. The other two walk the key codes in three
 * languages and turn language names into languages and back. The tests share no fields and need no
 * set-up, so they can run in any order.
 */
#include "common/testenvironment.h"
#include "textinput/keymap.h"

// What each key types in each language with shift and caps lock, and the accented forms a
// long press offers.
class TestKeyMap : public QObject
{
    Q_OBJECT
private slots:
    void keyCharacter_data();
    void keyCharacter();
    void longPressAlternatives_data();
    void longPressAlternatives();
    void everyLayoutHoldsTheSameKeys();
    void languageNames();
};

// Letter keys go by the code of their capital, 81 being Q, and the others by the character they
// type without shift, 49 being 1 and 96 the backtick.
void TestKeyMap::keyCharacter_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<uint>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("capsLock");
    QTest::addColumn<uint>("expected");
    // Plain ints, because the "lang" column is declared as int and QFETCH needs exactly the
    // declared type.
    const int en = KeyMap::English;
    const int ar = KeyMap::Arabic;
    const int ru = KeyMap::Russian;
    QTest::newRow("q") << en << 81u << false << false << 0x71u;
    QTest::newRow("q shift") << en << 81u << true << false << 0x51u;
    QTest::newRow("q caps lock") << en << 81u << false << true << 0x51u;
    // Shift and caps lock act as an exclusive or on a letter: either one gives Q (0x51), both
    // together give q (0x71) again.
    QTest::newRow("q both cancel") << en << 81u << true << true << 0x71u;
    QTest::newRow("1 caps lock") << en << 49u << false << true << 0x31u;
    // Caps lock does not count for a digit key: alone it leaves 1 (0x31), and with shift the
    // result is the plain shifted "!" (0x21).
    QTest::newRow("1 caps lock and shift") << en << 49u << true << true << 0x21u;
    // 0x439 is the small letter, so caps lock alone does not raise Russian letters.
    QTest::newRow("russian q caps lock") << ru << 81u << false << true << 0x439u;
    QTest::newRow("russian z shift") << ru << 90u << true << false << 0x42Fu;
    QTest::newRow("russian 3 shift") << ru << 51u << true << false << 0x33u;
    // One code point that stands for two joined letters, so the result still fits in a single
    // QChar.
    QTest::newRow("arabic t shift") << ar << 84u << true << false << 0xFEFAu;
    QTest::newRow("arabic q caps lock") << ar << 81u << false << true << 0x636u;
    // Caps lock changes nothing in Arabic, but shift still counts while it is on: 0x61F is the
    // Arabic question mark.
    QTest::newRow("arabic / shift and caps") << ar << 47u << true << true << 0x61Fu;
    QTest::newRow("english ` shift") << en << 96u << true << false << 0x7Eu;
    // An unknown key or language gives a null QChar, whose code is 0.
    QTest::newRow("no such key") << en << 999u << false << false << 0u;
    QTest::newRow("no such language") << int(KeyMap::OtherLang) << 81u << false << false << 0u;
}

void TestKeyMap::keyCharacter()
{
    QFETCH(int, lang);
    QFETCH(uint, key);
    QFETCH(bool, shift);
    QFETCH(bool, capsLock);
    QFETCH(uint, expected);
    const QChar character
            = KeyMap::instance()->keyCharacter(KeyMap::KeyLang(lang), key, shift, capsLock);
    // Compared as numbers, so that a null character meets the 0 of the last two rows.
    QCOMPARE(uint(character.unicode()), expected);
}

void TestKeyMap::longPressAlternatives_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<uint>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("capsLock");
    QTest::addColumn<QList<uint>>("expected");
    const QList<uint> eLower{0xE8, 0xE9, 0xEA, 0xEB, 0x113, 0x115, 0x117, 0x119, 0x11B};
    // The capitals have no common distance from the small letters: 0xE8 to 0xC8 is 0x20 down, but
    // 0x113 to 0x112 only one.
    const QList<uint> eUpper{0xC8, 0xC9, 0xCA, 0xCB, 0x112, 0x114, 0x116, 0x118, 0x11A};
    const int en = KeyMap::English;
    QTest::newRow("e") << en << 69u << false << false << eLower;
    QTest::newRow("e shift") << en << 69u << true << false << eUpper;
    QTest::newRow("e caps lock") << en << 69u << false << true << eUpper;
    QTest::newRow("e both") << en << 69u << true << true << eLower;
    // QList compares element by element, so the order of the alternatives is checked as well, here
    // a falling one.
    QTest::newRow("l") << en << 76u << false << false << QList<uint>{0x142, 0x13E, 0x13C, 0x13A};
    QTest::newRow("z shift") << en << 90u << true << false << QList<uint>{0x179, 0x17B, 0x17D};
    // Sharp s stays 0xDF with shift, while the other three alternatives become capitals.
    QTest::newRow("s keeps sharp s")
            << en << 83u << true << false << QList<uint>{0xDF, 0x15A, 0x15C, 0x15E};
    QTest::newRow("q has none") << en << 81u << false << false << QList<uint>{};
    QTest::newRow("russian e has none")
            << int(KeyMap::Russian) << 69u << false << false << QList<uint>{};
    QTest::newRow("arabic a has none")
            << int(KeyMap::Arabic) << 65u << true << false << QList<uint>{};
}

void TestKeyMap::longPressAlternatives()
{
    QFETCH(int, lang);
    QFETCH(uint, key);
    QFETCH(bool, shift);
    QFETCH(bool, capsLock);
    QFETCH(QList<uint>, expected);
    QCOMPARE(KeyMap::instance()->longPressAlternatives(KeyMap::KeyLang(lang), key, shift, capsLock),
             expected);
}

void TestKeyMap::everyLayoutHoldsTheSameKeys()
{
    // The 47 character keys of the keyboard, in every language, and nothing beside them.
    const QList<uint> codes{96, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 45, 61, 81, 87, 69,
                            82, 84, 89, 85, 73, 79, 80, 91, 93, 92, 65, 83, 68, 70, 71, 72,
                            74, 75, 76, 59, 39, 90, 88, 67, 86, 66, 78, 77, 44, 46, 47};
    QCOMPARE(codes.size(), 47);
    // A map built on the spot gives the same service as the shared instance, so the test does not
    // touch that one.
    KeyMap map;
    for (KeyMap::KeyLang lang : {KeyMap::English, KeyMap::Arabic, KeyMap::Russian}) {
        for (uint code : codes) {
            QVERIFY2(!map.keyCharacter(lang, code, false, false).isNull(),
                     qPrintable(QStringLiteral("%1 %2").arg(lang).arg(code)));
            QVERIFY(!map.keyCharacter(lang, code, true, false).isNull());
        }
        // One code outside the list is probed: 'Q' + 100 is 81 + 100 = 181.
        QVERIFY(map.keyCharacter(lang, 'Q' + 100, false, false).isNull());
    }
}

void TestKeyMap::languageNames()
{
    QCOMPARE(KeyMap::keyLangNames(),
             (QStringList{QStringLiteral("English"), QStringLiteral("العربية"),
                          QStringLiteral("Русский")}));
    // Each name must lead to a language that gives the same name back.
    for (const QString &name : KeyMap::keyLangNames())
        QCOMPARE(KeyMap::keyLangName(KeyMap::keyLangFromName(name)), name);
    // The lookup minds case, so "english" is no known name and ends at OtherLang, whose own name
    // is empty.
    QCOMPARE(KeyMap::keyLangFromName(QStringLiteral("english")), KeyMap::OtherLang);
    QCOMPARE(KeyMap::keyLangName(KeyMap::OtherLang), QString());
}

TAVRIN_TEST_MAIN(TestKeyMap)
#include "tst_keymap.moc"

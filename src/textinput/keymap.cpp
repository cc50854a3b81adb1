/*
 * Turns a fixed table of key codes into one lookup per language, then answers what a key types.
 * The constructor fills m_layouts through fillKeyMaps; after that the queries read it and change
 * nothing. An entry is positional: normal, shifted, caps-locked, then the long-press forms, and
 * keyCharacter and longPressAlternatives both rely on those positions. An unknown language or key
 * gives an empty entry, which they answer with a null character or an empty list.
 */
#include "keymap.h"

#include <QPointer>

namespace {
// One character key: its code, then the normal and shifted characters of English, Arabic
// and Russian.
struct KeyRow
{
    // ASCII value of the key's unshifted English character, with letters taken in upper case: the
    // q key is 81, the comma key 44.
    uint code;
    uint english[2];
    uint arabic[2];
    uint russian[2];
};

// Keyboard order: the five rows of the on-screen keyboard, left to right.
const KeyRow kKeyRows[] = {
        {96, {0x60, 0x7E}, {0x6EE, 0x651}, {0x451, 0x401}},
        {49, {'1', 0x21}, {0x661, 0x21}, {'1', 0x21}},
        {50, {'2', 0x40}, {0x662, 0x40}, {'2', 0x22}},
        {51, {'3', 0x23}, {0x663, 0x23}, {'3', '3'}},
        {52, {'4', 0x24}, {0x664, 0x24}, {'4', 0x3B}},
        {53, {'5', 0x25}, {0x665, 0x25}, {'5', 0x25}},
        {54, {'6', 0x5E}, {0x666, 0x5E}, {'6', 0x3A}},
        {55, {'7', 0x26}, {0x667, 0x26}, {'7', 0x61F}},
        {56, {'8', 0x2A}, {0x668, 0x2A}, {'8', 0x2A}},
        {57, {'9', 0x28}, {0x669, 0x28}, {'9', 0x28}},
        {48, {'0', 0x29}, {0x660, 0x29}, {'0', 0x29}},
        {45, {0x2D, 0x5F}, {0x2D, 0x5F}, {0x2D, 0x5F}},
        {61, {0x3D, 0x2B}, {0x3D, 0x2B}, {0x3D, 0x2B}},
        {81, {'q', 'Q'}, {0x636, 0x64E}, {0x439, 0x419}},
        {87, {'w', 'W'}, {0x635, 0x64B}, {0x446, 0x426}},
        {69, {'e', 'E'}, {0x62B, 0x64C}, {0x443, 0x423}},
        {82, {'r', 'R'}, {0x642, 0x64F}, {0x43A, 0x41A}},
        {84, {'t', 'T'}, {0x641, 0xFEFA}, {0x435, 0x415}},
        {89, {'y', 'Y'}, {0x63A, 0x625}, {0x43D, 0x41D}},
        {85, {'u', 'U'}, {0x639, 0x66C}, {0x433, 0x413}},
        {73, {'i', 'I'}, {0x647, 0x647}, {0x448, 0x428}},
        {79, {'o', 'O'}, {0x62E, 0x62E}, {0x449, 0x429}},
        {80, {'p', 'P'}, {0x62D, 0x61B}, {0x437, 0x417}},
        {91, {0x5B, 0x7B}, {0x62C, 0x3E}, {0x445, 0x425}},
        {93, {0x5D, 0x7D}, {0x62F, 0x3C}, {0x44A, 0x42A}},
        {92, {0x5C, 0x7C}, {0x5C, 0x7C}, {0x5C, 0x2F}},
        {65, {'a', 'A'}, {0x634, 0x650}, {0x444, 0x424}},
        {83, {'s', 'S'}, {0x633, 0x64D}, {0x44B, 0x42B}},
        {68, {'d', 'D'}, {0x64A, 0x5B}, {0x432, 0x412}},
        {70, {'f', 'F'}, {0x628, 0x5D}, {0x430, 0x410}},
        {71, {'g', 'G'}, {0x644, 0xFEF8}, {0x43F, 0x41F}},
        {72, {'h', 'H'}, {0x627, 0x623}, {0x440, 0x420}},
        {74, {'j', 'J'}, {0x62A, 0x640}, {0x43E, 0x41E}},
        {75, {'k', 'K'}, {0x646, 0x60C}, {0x43B, 0x41B}},
        {76, {'l', 'L'}, {0x645, 0x2F}, {0x434, 0x414}},
        {59, {0x3B, 0x3A}, {0x643, 0x3A}, {0x436, 0x416}},
        {39, {0x27, 0x22}, {0x637, 0x22}, {0x44D, 0x42D}},
        {90, {'z', 'Z'}, {0x626, 0x7E}, {0x44F, 0x42F}},
        {88, {'x', 'X'}, {0x621, 0x652}, {0x447, 0x427}},
        {67, {'c', 'C'}, {0x624, 0x7D}, {0x441, 0x421}},
        {86, {'v', 'V'}, {0x631, 0x7B}, {0x43C, 0x41C}},
        {66, {'b', 'B'}, {0xFEFC, 0xFEF6}, {0x438, 0x418}},
        {78, {'n', 'N'}, {0x649, 0x622}, {0x442, 0x422}},
        {77, {'m', 'M'}, {0x629, 0x66C}, {0x44C, 0x42C}},
        {44, {0x2C, 0x3C}, {0x648, 0x2C}, {0x431, 0x411}},
        {46, {0x2E, 0x3E}, {0x630, 0x2E}, {0x44E, 0x42E}},
        {47, {0x2F, 0x3F}, {0x638, 0x61F}, {0x2E, 0x2C}},
};

// The accented forms a long press offers on the English layout: lower case, then upper case.
const QHash<uint, QList<uint>> &englishAlternatives()
{
    // Both halves of a list must be equally long, because longPressAlternatives finds the boundary
    // by halving the count. That is why 0xDF stands in both halves for key 83: without the second
    // one the list would be split in the wrong place.
    static const QHash<uint, QList<uint>> alternatives{
            {69,
             {0xE8, 0xE9, 0xEA, 0xEB, 0x113, 0x115, 0x117, 0x119, 0x11B, 0xC8, 0xC9, 0xCA, 0xCB,
              0x112, 0x114, 0x116, 0x118, 0x11A}},
            {82, {0x155, 0x159, 0x154, 0x158}},
            {84, {0xFE, 0x165, 0x163, 0xDE, 0x164, 0x162}},
            {89, {0xFD, 0xDD}},
            {85,
             {0x173, 0x171, 0x16F, 0x16B, 0xFC, 0xF9, 0xFA, 0xFB, 0x172, 0x170, 0x16E, 0x16A, 0xDC,
              0xD9, 0xDA, 0xDB}},
            {73,
             {0xEC, 0xED, 0xEE, 0xEF, 0x12B, 0x12F, 0x131, 0xCC, 0xCD, 0xCE, 0xCF, 0x12A, 0x12E,
              0x130}},
            {79,
             {0x153, 0x151, 0xF8, 0xF6, 0xF5, 0xF4, 0xF2, 0xF1, 0x152, 0x150, 0xD8, 0xD6, 0xD5,
              0xD4, 0xD2, 0xD1}},
            {65, {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0x101, 0x103, 0x105,
                  0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0x100, 0x102, 0x104}},
            {83, {0xDF, 0x15B, 0x15D, 0x15F, 0xDF, 0x15A, 0x15C, 0x15E}},
            {68, {0x10F, 0x111, 0x10E, 0x110}},
            {71, {0x123, 0x11F, 0x122, 0x11E}},
            {75, {0x137, 0x136}},
            {76, {0x142, 0x13E, 0x13C, 0x13A, 0x141, 0x13D, 0x13B, 0x139}},
            {90, {0x17A, 0x17C, 0x17E, 0x179, 0x17B, 0x17D}},
            {67, {0xE7, 0x107, 0x109, 0xC7, 0x106, 0x108}},
            {78, {0x144, 0x146, 0x148, 0xF1, 0x143, 0x145, 0x147, 0xD1}},
    };
    return alternatives;
}

bool isEnglishLetter(uint code)
{
    return code >= 'A' && code <= 'Z';
}

// Number of leading elements that are not long-press forms; the first of those, if there is one,
// is at index 3.
constexpr int kCharacterElements = 3;
} // namespace

KeyMap *KeyMap::instance()
{
    // The QPointer turns null if the object is deleted, so a later call builds a new map instead
    // of returning a dangling pointer.
    static QPointer<KeyMap> keyMap;
    if (!keyMap)
        keyMap = new KeyMap(nullptr);
    return keyMap;
}

KeyMap::KeyMap(QObject *parent)
    : QObject(parent)
{
    fillKeyMaps();
}

void KeyMap::fillKeyMaps()
{
    for (KeyLang lang : {English, Arabic, Russian}) {
        QHash<uint, QList<uint>> layout;
        for (const KeyRow &row : kKeyRows) {
            // The last branch takes whatever is neither English nor Arabic, so a fourth language
            // in the loop would silently get the Russian column.
            const uint *pair = lang == English  ? row.english
                               : lang == Arabic ? row.arabic
                                                : row.russian;
            // The third element is Q for English key 81, giving {q, Q, Q}, but 0 for key 49 and
            // for Arabic and Russian; 0 means caps lock has no effect.
            QList<uint> entry{pair[0], pair[1]};
            // Caps lock changes only the English letters.
            entry.append(lang == English && isEnglishLetter(row.code) ? pair[1] : 0);
            // Keys without accented forms append an empty list and stay at three elements, while
            // key 82 grows to seven.
            if (lang == English)
                entry.append(englishAlternatives().value(row.code));
            layout.insert(row.code, entry);
        }
        m_layouts.insert(lang, layout);
    }
}

QChar KeyMap::keyCharacter(KeyLang lang, uint key, bool shift, bool capsLock) const
{
    // value() yields an empty container for a missing language or key, so OtherLang ends at the
    // size check below.
    const QList<uint> entry = m_layouts.value(lang).value(key);
    if (entry.size() < kCharacterElements)
        return QChar();
    const bool capsAffects = entry.at(2) != 0;
    // With English key 81, no modifier gives q, shift or caps lock alone gives Q, and both
    // together give q. Key 49 ignores caps lock, so shift gives ! with or without it.
    uint code = entry.at(0);
    if (shift && !capsLock)
        code = entry.at(1);
    else if (!shift && capsLock)
        code = capsAffects ? entry.at(2) : entry.at(0);
    else if (shift && capsLock)
        code = capsAffects ? entry.at(0) : entry.at(1);
    return QChar(ushort(code));
}

QList<uint> KeyMap::longPressAlternatives(KeyLang lang, uint key, bool shift, bool capsLock) const
{
    QList<uint> alternatives = m_layouts.value(lang).value(key);
    // Three elements or fewer means there is nothing to offer; leaving here also keeps the erase
    // below within the list.
    if (alternatives.size() <= kCharacterElements)
        return {};
    alternatives.erase(alternatives.begin(), alternatives.begin() + kCharacterElements);
    // Counted after the three leading elements are gone. Key 82 leaves 0x155, 0x159, 0x154, 0x158,
    // so half is 2 and shift alone keeps 0x154 and 0x158.
    const int half = alternatives.size() / 2;
    // Either modifier alone selects the upper-case half; both together the lower-case one.
    if (shift != capsLock)
        alternatives.erase(alternatives.begin(), alternatives.begin() + half);
    else
        alternatives.erase(alternatives.end() - half, alternatives.end());
    return alternatives;
}

KeyMap::KeyLang KeyMap::keyLangFromName(const QString &name)
{
    // The comparison with the names from keyLangName is exact; an empty or unknown name becomes
    // OtherLang.
    for (KeyLang lang : {English, Arabic, Russian}) {
        if (name == keyLangName(lang))
            return lang;
    }
    return OtherLang;
}

QString KeyMap::keyLangName(KeyLang lang)
{
    switch (lang) {
    case English:
        return QStringLiteral("English");
    case Arabic:
        return QStringLiteral("العربية");
    case Russian:
        return QStringLiteral("Русский");
    default:
        return QString();
    }
}

QStringList KeyMap::keyLangNames()
{
    // Same order as the enum values, so an index in this list equals its KeyLang.
    return {keyLangName(English), keyLangName(Arabic), keyLangName(Russian)};
}

#include "moc_keymap.cpp"

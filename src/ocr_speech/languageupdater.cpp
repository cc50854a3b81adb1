#include "languageupdater.h"

LanguageUpdater::LanguageUpdater(QObject *parent)
    : QObject(parent)
{
    fillLanguageTable();
    fillLanguageFiles();
}

QString LanguageUpdater::languageName(const QString &code) const
{
    return m_languages.value(code, code);
}

void LanguageUpdater::requestLanguageList()
{
    emit remoteLanguageList(m_languages);
}

void LanguageUpdater::resetTables()
{
    fillLanguageTable();
    fillLanguageFiles();
}

QStringList LanguageUpdater::languageFiles(const QString &code) const
{
    return m_languageFiles.value(code, {code + QStringLiteral(".traineddata")});
}

void LanguageUpdater::fillLanguageTable()
{
    m_languages = {
            {QStringLiteral("afr"), tr("Afrikaans")},
            {QStringLiteral("amh"), tr("Amharic")},
            {QStringLiteral("ara"), tr("Arabic")},
            {QStringLiteral("asm"), tr("Assamese")},
            {QStringLiteral("aze"), tr("Azerbaijani")},
            {QStringLiteral("aze_cyrl"), tr("Azerbaijani (Cyrilic)")},
            {QStringLiteral("bel"), tr("Belarusian")},
            {QStringLiteral("ben"), tr("Bengali")},
            {QStringLiteral("bod"), tr("Tibetan")},
            {QStringLiteral("bos"), tr("Bosnian")},
            {QStringLiteral("bul"), tr("Bulgarian")},
            {QStringLiteral("cat"), tr("Catalan")},
            {QStringLiteral("ceb"), tr("Cebuano")},
            {QStringLiteral("ces"), tr("Czech")},
            {QStringLiteral("chi_sim"), tr("Chinese (Simplified)")},
            {QStringLiteral("chi_tra"), tr("Chinese (Traditional)")},
            {QStringLiteral("chr"), tr("Cherokee")},
            {QStringLiteral("cym"), tr("Welsh")},
            {QStringLiteral("dan"), tr("Danish")},
            {QStringLiteral("dan_frak"), tr("Danish (Fraktur)")},
            {QStringLiteral("deu"), tr("German")},
            {QStringLiteral("deu_frak"), tr("German (Fraktur)")},
            {QStringLiteral("dzo"), tr("Dzongkha")},
            {QStringLiteral("ell"), tr("Greek")},
            {QStringLiteral("eng"), tr("English")},
            {QStringLiteral("enm"), tr("English Middle")},
            {QStringLiteral("epo"), tr("Esperanto")},
            {QStringLiteral("equ"), tr("Equation")},
            {QStringLiteral("est"), tr("Estonian")},
            {QStringLiteral("eus"), tr("Basque")},
            {QStringLiteral("fas"), tr("Persian")},
            {QStringLiteral("fin"), tr("Finnish")},
            {QStringLiteral("fra"), tr("French")},
            {QStringLiteral("frk"), tr("Frankish")},
            {QStringLiteral("frm"), tr("Frankish Middle")},
            {QStringLiteral("gle"), tr("Irish")},
            {QStringLiteral("glg"), tr("Galician")},
            {QStringLiteral("grc"), tr("Greek Ancient")},
            {QStringLiteral("guj"), tr("Gujarati")},
            {QStringLiteral("hat"), tr("Haitian")},
            {QStringLiteral("heb"), tr("Hebrew")},
            {QStringLiteral("hin"), tr("Hindi")},
            {QStringLiteral("hrv"), tr("Croatian")},
            {QStringLiteral("hun"), tr("Hungarian")},
            {QStringLiteral("iku"), tr("Inuktitut")},
            {QStringLiteral("ind"), tr("Indonesian")},
            {QStringLiteral("isl"), tr("Icelandic")},
            {QStringLiteral("ita"), tr("Italian")},
            {QStringLiteral("ita_old"), tr("Italian (Old)")},
            {QStringLiteral("jav"), tr("Javanese")},
            {QStringLiteral("jpn"), tr("Japanese")},
            {QStringLiteral("kan"), tr("Kannada")},
            {QStringLiteral("kat"), tr("Georgian")},
            {QStringLiteral("kat_old"), tr("Georgian (Old)")},
            {QStringLiteral("kaz"), tr("Kazakh")},
            {QStringLiteral("khm"), tr("Central Khmer")},
            {QStringLiteral("kir"), tr("Kirghiz")},
            {QStringLiteral("kor"), tr("Korean")},
            {QStringLiteral("kur"), tr("Kurdish")},
            {QStringLiteral("lao"), tr("Lao")},
            {QStringLiteral("lat"), tr("Latin")},
            {QStringLiteral("lav"), tr("Latvian")},
            {QStringLiteral("lit"), tr("Lithuanian")},
            {QStringLiteral("mal"), tr("Malayalam")},
            {QStringLiteral("mar"), tr("Marathi")},
            {QStringLiteral("mkd"), tr("Macedonian")},
            {QStringLiteral("mlt"), tr("Maltese")},
            {QStringLiteral("msa"), tr("Malay")},
            {QStringLiteral("mya"), tr("Burmese")},
            {QStringLiteral("nep"), tr("Nepali")},
            {QStringLiteral("nld"), tr("Dutch")},
            {QStringLiteral("nor"), tr("Norwegian")},
            {QStringLiteral("ori"), tr("Oriya")},
            {QStringLiteral("osd"), tr("Orientation Screen Detection")},
            {QStringLiteral("pan"), tr("Panjabi")},
            {QStringLiteral("pol"), tr("Polish")},
            {QStringLiteral("por"), tr("Portuguese")},
            {QStringLiteral("pus"), tr("Pushto")},
            {QStringLiteral("ron"), tr("Romanian")},
            {QStringLiteral("rus"), tr("Russian")},
            {QStringLiteral("san"), tr("Sanskrit")},
            {QStringLiteral("sin"), tr("Sinhala")},
            {QStringLiteral("slk"), tr("Slovak")},
            {QStringLiteral("slk_frak"), tr("Slovak (Fraktur)")},
            {QStringLiteral("slv"), tr("Slovenian")},
            {QStringLiteral("spa"), tr("Spanish")},
            {QStringLiteral("spa_old"), tr("Spanish (Old)")},
            {QStringLiteral("sqi"), tr("Albanian")},
            {QStringLiteral("srp"), tr("Serbian")},
            {QStringLiteral("srp_latn"), tr("Serbian (Latin)")},
            {QStringLiteral("swa"), tr("Swahili")},
            {QStringLiteral("swe"), tr("Swedish")},
            {QStringLiteral("syr"), tr("Syriac")},
            {QStringLiteral("tam"), tr("Tamil")},
            {QStringLiteral("tel"), tr("Telugu")},
            {QStringLiteral("tgk"), tr("Tajik")},
            {QStringLiteral("tgl"), tr("Tagalog")},
            {QStringLiteral("tha"), tr("Thai")},
            {QStringLiteral("tir"), tr("Tigrinya")},
            {QStringLiteral("tur"), tr("Turkish")},
            {QStringLiteral("uig"), tr("Uighur")},
            {QStringLiteral("ukr"), tr("Ukrainian")},
            {QStringLiteral("urd"), tr("Urdu")},
            {QStringLiteral("uzb"), tr("Uzbek")},
            {QStringLiteral("uzb_cyrl"), tr("Uzbek (Cyrilic)")},
            {QStringLiteral("vie"), tr("Vietnamese")},
            {QStringLiteral("yid"), tr("Yiddish")},
    };
}

void LanguageUpdater::fillLanguageFiles()
{
    // Languages whose data is more than one file; every other is "<code>.traineddata".
    m_languageFiles = {
            {QStringLiteral("ara"),
             {QStringLiteral("ara.cube.bigrams"), QStringLiteral("ara.cube.fold"),
              QStringLiteral("ara.cube.lm"), QStringLiteral("ara.cube.nn"),
              QStringLiteral("ara.cube.params"), QStringLiteral("ara.cube.size"),
              QStringLiteral("ara.cube.word-freq"), QStringLiteral("ara.traineddata")}},
            {QStringLiteral("eng"),
             {QStringLiteral("eng.cube.bigrams"), QStringLiteral("eng.cube.fold"),
              QStringLiteral("eng.cube.lm"), QStringLiteral("eng.cube.nn"),
              QStringLiteral("eng.cube.params"), QStringLiteral("eng.cube.size"),
              QStringLiteral("eng.cube.word-freq"), QStringLiteral("eng.tesseract_cube.nn"),
              QStringLiteral("eng.traineddata")}},
            {QStringLiteral("fra"),
             {QStringLiteral("fra.cube.bigrams"), QStringLiteral("fra.cube.fold"),
              QStringLiteral("fra.cube.lm"), QStringLiteral("fra.cube.nn"),
              QStringLiteral("fra.cube.params"), QStringLiteral("fra.cube.size"),
              QStringLiteral("fra.cube.word-freq"), QStringLiteral("fra.tesseract_cube.nn"),
              QStringLiteral("fra.traineddata")}},
            {QStringLiteral("hin"),
             {QStringLiteral("hin.cube.bigrams"), QStringLiteral("hin.cube.fold"),
              QStringLiteral("hin.cube.lm"), QStringLiteral("hin.cube.nn"),
              QStringLiteral("hin.cube.params"), QStringLiteral("hin.cube.word-freq"),
              QStringLiteral("hin.tesseract_cube.nn"), QStringLiteral("hin.traineddata")}},
            {QStringLiteral("ita"),
             {QStringLiteral("ita.cube.bigrams"), QStringLiteral("ita.cube.fold"),
              QStringLiteral("ita.cube.lm"), QStringLiteral("ita.cube.nn"),
              QStringLiteral("ita.cube.params"), QStringLiteral("ita.cube.size"),
              QStringLiteral("ita.cube.word-freq"), QStringLiteral("ita.tesseract_cube.nn"),
              QStringLiteral("ita.traineddata")}},
            {QStringLiteral("rus"),
             {QStringLiteral("rus.cube.fold"), QStringLiteral("rus.cube.lm"),
              QStringLiteral("rus.cube.nn"), QStringLiteral("rus.cube.params"),
              QStringLiteral("rus.cube.size"), QStringLiteral("rus.cube.word-freq"),
              QStringLiteral("rus.traineddata")}},
            {QStringLiteral("spa"),
             {QStringLiteral("spa.cube.bigrams"), QStringLiteral("spa.cube.fold"),
              QStringLiteral("spa.cube.lm"), QStringLiteral("spa.cube.nn"),
              QStringLiteral("spa.cube.params"), QStringLiteral("spa.cube.size"),
              QStringLiteral("spa.cube.word-freq"), QStringLiteral("spa.traineddata")}},
    };
}

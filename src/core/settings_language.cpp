// The interface language: one translator per shipped translation, chosen by the Language
// index.
#include "settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
// Translation resource of each translator, in translator order.
const QStringList kTranslationFiles = {QStringLiteral(":/translation/translation/ulvek_en.qm"),
                                       QStringLiteral(":/translation/translation/ulvek_pl.qm"),
                                       QStringLiteral(":/translation/translation/ulvek_fr.qm"),
                                       QStringLiteral(":/translation/translation/ulvek_de.qm"),
                                       QStringLiteral(":/translation/translation/ulvek_nl.qm"),
                                       QStringLiteral(":/translation/translation/ulvek_ar.qm")};
// The language of each translator, naming Qt's own translation of it.
const char *const kTranslationLanguages[] = {"en", "pl", "fr", "de", "nl", "ar"};

// Qt lays the application out right to left when the installed translation turns this text
// into "RTL" (the Arabic one does); every other translation says "LTR".
[[maybe_unused]] const char *const kLayoutDirection[2] = QT_TRANSLATE_NOOP3(
        "QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// Language index -> translator (index into kTranslationFiles), -1 when there is none and the
// English source texts show.
int translatorForLanguage(int language)
{
    switch (language) {
    case 0:
        return 0; // English
    case 1:
        return 1; // Polish
    case 2:
        return 2; // French
    case 3:
        return 3; // German
    case 4:
        return 4; // Dutch
    case 7:
        return 5; // Arabic
    default:
        return -1; // Spanish, Portuguese, Chinese and unknown values
    }
}
// Qt's own texts (the file dialogs' labels, standard buttons, the context menus of text fields)
// come from the system's Qt translations, loaded again for each chosen language.
QTranslator *qtTranslator()
{
    static QPointer<QTranslator> translator;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

void installQtTranslator(int index)
{
    QTranslator *translator = qtTranslator();
    QCoreApplication::removeTranslator(translator);
    // English is Qt's source language: it needs no translation.
    if (index <= 0)
        return;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString name = QStringLiteral("qt_") + QLatin1String(kTranslationLanguages[index]);
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        qWarning().noquote() << "Qt's translation" << name << "is missing in" << folder;
}
} // namespace

void Settings::loadTranslators()
{
    // Each is read when its language is first chosen: reading all of them would delay the
    // start for languages nobody uses.
    for (int n = 0; n < kTranslationFiles.size(); ++n)
        translators.append(new QTranslator(this));
}

int Settings::languageForLocale(const QLocale &locale)
{
    switch (int(locale.language())) {
    case QLocale::Polish:
        return 1;
    case QLocale::French:
        return 2;
    case QLocale::German:
    case QLocale::SwissGerman:
        return 3;
    case QLocale::Dutch:
        return 4;
    case QLocale::Spanish:
        return 5;
    case QLocale::Portuguese:
        return 6;
    case QLocale::Arabic:
        return 7;
    case QLocale::Chinese:
        return 8;
    default:
        return 0;
    }
}

void Settings::initLanguageFromSystem()
{
    Language = languageForLocale(QLocale::system());
}

void Settings::installTranslator()
{
    for (QTranslator *translator : qAsConst(translators))
        QCoreApplication::removeTranslator(translator);
    const int index = translatorForLanguage(Language);
    // Installed first, so that this program's own translation wins where both translate a text.
    installQtTranslator(index);
    if (index < 0 || index >= translators.size())
        return;
    QTranslator *translator = translators.at(index);
    if (translator->isEmpty())
        translator->load(kTranslationFiles.at(index));
    QCoreApplication::installTranslator(translator);
}

/*
 * Turns one stored description into a program, an argument list and a work folder, and starts that
 * program detached. The constructor splits the text and describe() joins it again, both with the
 * same separator, which isStorableField() looks for in a single field. startByName() finds the
 * name in the settings, builds an object from the description at the same index and hands over to
 * start().
 */
#include "externalapplication.h"

#include "core/settings.h"
#include "messagehublink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>

namespace {
const QString kFieldSeparator = QStringLiteral("~;");
const QChar kParameterSeparator = QLatin1Char(',');
const QString kPlaceholderIcon = QStringLiteral(":/icons/icons/classicMenu/customToolsIcon.png");
} // namespace

ExternalApplication::ExternalApplication(const QString &description)
    : m_description(description)
{
    // Empty parts are kept so that each field stays at its own position: "a.exe~;~;work~;" gives
    // the program "a.exe", no parameters and the work folder "work".
    const QStringList fields = description.split(kFieldSeparator, Qt::KeepEmptyParts);
    m_program = fields.value(0);
    const QString parameters = fields.value(1);
    // Splitting an empty text with empty parts kept would give one empty argument, so the list is
    // left empty instead.
    if (!parameters.isEmpty())
        m_arguments = parameters.split(kParameterSeparator, Qt::KeepEmptyParts);
    m_workingDirectory = fields.value(2);
    m_valid = !m_program.isEmpty();
}

QString ExternalApplication::describe(const QString &program, const QString &parameters,
                                      const QString &workPath, const QString &remark)
{
    return program + kFieldSeparator + parameters + kFieldSeparator + workPath + kFieldSeparator
           + remark;
}

bool ExternalApplication::isStorableField(const QString &field)
{
    return !field.contains(kFieldSeparator);
}

QString ExternalApplication::placeholderIconPath()
{
    return kPlaceholderIcon;
}

QPixmap ExternalApplication::placeholderIcon()
{
    return QPixmap(kPlaceholderIcon);
}

bool ExternalApplication::start() const
{
    if (!m_valid) {
        qWarning().noquote()
                << "External application not started, its description names no program:"
                << m_description;
        return false;
    }
    // A missing work folder makes the child fail after the start has been reported as done,
    // so it is refused here.
    const bool folderUsable = m_workingDirectory.isEmpty() || QFileInfo(m_workingDirectory).isDir();
    // An empty work folder counts as usable; the child then runs in this process's own folder.
    if (folderUsable && QProcess::startDetached(m_program, m_arguments, m_workingDirectory))
        return true;
    qWarning().noquote()
            << "External application could not be started:" << m_program
            << (folderUsable ? QString()
                             : QStringLiteral("(no work folder %1)").arg(m_workingDirectory));
    MessageHubLink::post(QCoreApplication::translate("ExternalApplication",
                                                     "The program \"%1\" could not be started.")
                                 .arg(m_program));
    return false;
}

bool ExternalApplication::startByName(const QString &name)
{
    const Settings *settings = Settings::instance();
    const int index = settings->customToolsName.indexOf(name);
    if (index < 0)
        return false;
    // value() gives an empty description when that list is shorter than the names; start() then
    // logs it and returns false.
    return ExternalApplication(settings->customToolsDescription.value(index)).start();
}

/*
 * Sets up each tool's QApplication. It keeps the title and description in function-local statics,
 * sets the organisation, version, name and style, and installs font substitutes. An exception
 * escaping an event handler is turned into the default error box.
 */
#include "application_frame.h"

#include <QLocale>
#include <QStyleFactory>
#include <exception>

#include "font_substitutions.h"
#include "fontconfig_preload.h"
#include "message_boxes.h"

namespace gravix {

namespace {
// Made on first use, so the title can be read or set whether or not the application object exists
// yet.
QString &titleStorage()
{
    static QString title;
    return title;
}

QString &descriptionStorage()
{
    static QString description;
    return description;
}
}  // namespace

QString programDescription() { return descriptionStorage(); }

QString applicationTitle() { return titleStorage(); }

void setApplicationTitle(const QString &title) { titleStorage() = title; }

char decimalSeparator()
{
    // A separator longer than one character, or one outside ASCII, falls back to '.'; a locale
    // using ',' gives ','.
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return point.at(0).toLatin1();
    return '.';
}

GravixApplication::GravixApplication(int &argc, char **argv, const QString &title,
                                     const ProgramIdentity &identity)
    : QApplication(startFontconfigPreload(argc), argv)
{
    setApplicationTitle(title);
    setOrganizationName(QStringLiteral("Tazmer Sports"));
    setApplicationVersion(QString::fromUtf8(identity.version));
    descriptionStorage() = QString::fromUtf8(identity.description);
    // Not applicationDisplayName: X11 would append it to every window caption.
    setApplicationName(title);
    if (auto *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(fusion);
    finishFontconfigPreload();
    installFontSubstitutions();
}

bool GravixApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showDefaultErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showDefaultErrorBox(QStringLiteral("Unknown error"));
    }
    // Reached only after an error box; reporting the event as handled lets the event loop carry
    // on.
    return true;
}

}  // namespace gravix

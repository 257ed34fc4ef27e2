/*
 * Maps the face names used by the windows to free faces. installFontSubstitutions registers any
 * optional Tahoma files found, then gives each face in the table that is not installed its list of
 * substitutes. pixelFont builds fonts sized in pixels.
 */
#include "font_substitutions.h"

#include <QFile>
#include <QFontDatabase>

namespace gravix {

const std::vector<std::pair<QString, QStringList>> &fontSubstitutionTable()
{
    // Substitutes are tried in list order, so the first one installed wins.
    static const std::vector<std::pair<QString, QStringList>> table = {
        {"Tahoma", {"DejaVu Sans"}},
        {"MS Sans Serif", {"Tahoma", "DejaVu Sans"}},
        {"Verdana", {"DejaVu Sans"}},
        {"Trebuchet MS", {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"}},
        {"Lucida Sans", {"DejaVu Sans"}},
        {"Georgia", {"DejaVu Serif"}},
        {"Book Antiqua", {"P052", "TeX Gyre Pagella", "DejaVu Serif"}},
        {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
        {"Lucida Console", {"DejaVu Sans Mono"}},
        {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
        {"Courier", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    };
    return table;
}

void installFontSubstitutions()
{
    // Wine ships an outline Tahoma that fontconfig does not list.
    for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);

    // Read after the optional files are added, so an added Tahoma counts as installed.
    const QStringList installed = QFontDatabase::families();
    for (const auto &[face, substitutes] : fontSubstitutionTable()) {
        // An installed face keeps its own glyphs; the match ignores case.
        if (installed.contains(face, Qt::CaseInsensitive))
            continue;
        // Clearing first leaves only this table's substitutes for the face.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, substitutes);
    }
}

QFont pixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    // The size is set in pixels rather than points, the unit the windows give their sizes in.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Keeps a monospaced request monospaced even if every substitute is missing.
    if (family.startsWith("Courier") || family == "Lucida Console")
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace gravix

/*
 * Gathers pointers to every control of a ColorTableWindow, found by object name through
 * requiredControl, so tests read and drive the window as a screen reader's lookup would.
 * ColorTableControls looks all of them up once in its constructor and keeps raw pointers into the
 * window, so it must be built after the window and destroyed before it. SettingPanelLabels does
 * the same for one setting panel's six labels, whose names start with a prefix such as previous,
 * clicked or next.
 */
#pragma once
// The colour table's controls as its tests reach them: by object name, as a
// screen reader's lookup would, never through the window's own members.

#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <array>

#include "bevel_panel.h"
#include "click_label.h"
#include "color_table_window.h"
#include "hover_label.h"
#include "required_control.h"

namespace tintgrid::testing {

using gravix::test::requiredControl;

// The six labels of a setting panel, in the order a panel fills them.
struct SettingPanelLabels {
    // Each name is the prefix plus a fixed suffix, so prefix "clicked" with i = 0 looks up
    // "clickedPosition1Label". The loop counts from 0 for the array but names the positions 1 to
    // 4.
    SettingPanelLabels(const ColorTableWindow &window, const char *prefix)
    {
        for (int i = 0; i < 4; ++i)
            positions[std::size_t(i)] = label(window, prefix, "Position" + QByteArray::number(i + 1) + "Label");
        innerTension = label(window, prefix, "InnerTensionLabel");
        outerTension = label(window, prefix, "OuterTensionLabel");
    }

    // The texts shown, positions first.
    QStringList texts() const
    {
        QStringList shown;
        for (const QLabel *position : positions)
            shown << position->text();
        // Same order as the model's panel texts and the window test's expected lists, so the lists
        // compare item by item.
        return shown << innerTension->text() << outerTension->text();
    }

    // Start as null until the constructor fills them.
    std::array<QLabel *, 4> positions{};
    QLabel *innerTension = nullptr;
    QLabel *outerTension = nullptr;

private:
    static QLabel *label(const ColorTableWindow &window, const char *prefix, const QByteArray &name)
    {
        // QByteArray concatenation builds the whole object name, and constData gives the C string
        // that requiredControl takes.
        return requiredControl<QLabel>(window, (QByteArray(prefix) + name).constData());
    }
};

struct ColorTableControls {
    // Members are initialized in declaration order, which matches this list. bars and glyphCells
    // start null and are filled in the body.
    explicit ColorTableControls(const ColorTableWindow &window)
        : instructionsLabel(requiredControl<QLabel>(window, "instructionsLabel")),
          previousBarSwatch(requiredControl<QLabel>(window, "previousBarSwatch")),
          markedBarSwatch(requiredControl<QLabel>(window, "markedBarSwatch")),
          nextBarSwatch(requiredControl<QLabel>(window, "nextBarSwatch")),
          makerPanel(requiredControl<gravix::BevelPanel>(window, "makerPanel")),
          makerLink(requiredControl<gravix::ClickLabel>(window, "makerLink")),
          previousSettingPanel(requiredControl<gravix::BevelPanel>(window, "previousSettingPanel")),
          clickedSettingPanel(requiredControl<gravix::BevelPanel>(window, "clickedSettingPanel")),
          nextSettingPanel(requiredControl<gravix::BevelPanel>(window, "nextSettingPanel")),
          previousSetting(window, "previous"),
          clickedSetting(window, "clicked"),
          nextSetting(window, "next"),
          selectedGlyphLabel(requiredControl<QLabel>(window, "selectedGlyphLabel")),
          exitButton(requiredControl<QPushButton>(window, "exitButton"))
    {
        // Bars are named bar1 to bar250 and cells glyphCell1 to glyphCell25; slot k - 1 holds bar
        // k.
        for (int k = 1; k <= kBarCount; ++k)
            bars[std::size_t(k - 1)] =
                requiredControl<gravix::ClickLabel>(window, ("bar" + QByteArray::number(k)).constData());
        for (int g = 1; g <= kGlyphCount; ++g)
            glyphCells[std::size_t(g - 1)] =
                requiredControl<HoverLabel>(window, ("glyphCell" + QByteArray::number(g)).constData());
    }

    // Bar k, 1..250, and glyph cell g, 1..25.
    gravix::ClickLabel *bar(int k) const { return bars.at(std::size_t(k - 1)); }
    // std::array::at throws std::out_of_range for a number outside 1 to the count, instead of
    // reading past the array.
    HoverLabel *glyphCell(int g) const { return glyphCells.at(std::size_t(g - 1)); }
    // The number of the bar or glyph cell this widget is; 0 for any other.
    int barNumber(const QWidget *widget) const
    {
        // Searches by pointer, so a widget counts only if it is the very control looked up for
        // that number. The index is shifted by one to match the 1-based numbering.
        const auto found = std::find(bars.begin(), bars.end(), widget);
        return found == bars.end() ? 0 : int(found - bars.begin()) + 1;
    }
    int glyphNumber(const QWidget *widget) const
    {
        const auto found = std::find(glyphCells.begin(), glyphCells.end(), widget);
        return found == glyphCells.end() ? 0 : int(found - glyphCells.begin()) + 1;
    }

    QLabel *instructionsLabel;
    QLabel *previousBarSwatch;
    QLabel *markedBarSwatch;
    QLabel *nextBarSwatch;
    gravix::BevelPanel *makerPanel;
    gravix::ClickLabel *makerLink;
    gravix::BevelPanel *previousSettingPanel;
    gravix::BevelPanel *clickedSettingPanel;
    gravix::BevelPanel *nextSettingPanel;
    SettingPanelLabels previousSetting;
    SettingPanelLabels clickedSetting;
    SettingPanelLabels nextSetting;
    QLabel *selectedGlyphLabel;
    QPushButton *exitButton;
    std::array<gravix::ClickLabel *, kBarCount> bars{};
    std::array<HoverLabel *, kGlyphCount> glyphCells{};
};

}  // namespace tintgrid::testing

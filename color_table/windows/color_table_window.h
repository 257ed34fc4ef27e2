#pragma once
// The colour table's main window: 250 bars in five rows, the glyph palette,
// the magnifier and the three setting panels.

#include <QWidget>
#include <array>

#include "color_table_state.h"

class QLabel;
class QPushButton;

namespace gravix {
class BevelPanel;
class ClickLabel;
}  // namespace gravix

namespace tintgrid {

class HoverLabel;

class ColorTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit ColorTableWindow(QWidget *parent = nullptr);

protected:
    // The arrow keys and Home/End inside the bar strip, which move the focus,
    // and inside the glyph grid, which choose the glyph the focus moves to.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The labels of one setting panel, in the order they are filled.
    struct SettingLabels {
        std::array<QLabel *, 4> positions{};
        QLabel *innerTension = nullptr;
        QLabel *outerTension = nullptr;
    };

    void createControls();
    gravix::BevelPanel *createSettingPanel(const char *name, const char *labelPrefix, int left,
                                           gravix::BgrColor color, bool bold, SettingLabels &labels);
    void createBars();
    void createGlyphCells();
    void fillSettingLabels(const SettingLabels &labels, int k);
    void showSettingPanels(int k);
    void showSelectedGlyph();
    void nameSwatch(QLabel *swatch, gravix::BgrColor color, std::uint8_t mark = 0);

    void onBarClicked(gravix::ClickLabel *bar);
    void onGlyphClicked(HoverLabel *cell);
    void onGlyphEntered(HoverLabel *cell);
    void onGlyphLeft(HoverLabel *cell);

    // Bar k, 1..250, and glyph cell g, 1..25.
    gravix::ClickLabel *bar(int k) const { return bars_.at(std::size_t(k - 1)); }
    HoverLabel *glyphCell(int g) const { return glyphCells_.at(std::size_t(g - 1)); }
    // Moves the strip's or the grid's one stop of the keyboard order to bar k
    // or glyph cell g; the focus follows where it was in the strip or grid.
    void moveBarStop(int k, bool takeFocus);
    void moveGlyphStop(int g, bool takeFocus);
    int focusedBar() const;
    int focusedGlyph() const;

    ColorTableState state_;
    std::array<gravix::ClickLabel *, kBarCount> bars_{};
    std::array<HoverLabel *, kGlyphCount> glyphCells_{};
    int barStop_ = 1;
    int glyphStop_ = 1;

    QLabel *instructionsLabel_ = nullptr;
    QLabel *previousBarSwatch_ = nullptr;
    QLabel *markedBarSwatch_ = nullptr;
    QLabel *nextBarSwatch_ = nullptr;
    gravix::BevelPanel *makerPanel_ = nullptr;
    gravix::ClickLabel *makerLink_ = nullptr;
    gravix::BevelPanel *previousSettingPanel_ = nullptr;
    gravix::BevelPanel *clickedSettingPanel_ = nullptr;
    gravix::BevelPanel *nextSettingPanel_ = nullptr;
    SettingLabels previousSettingLabels_;
    SettingLabels clickedSettingLabels_;
    SettingLabels nextSettingLabels_;
    QLabel *selectedGlyphLabel_ = nullptr;
    QPushButton *exitButton_ = nullptr;
};

}  // namespace tintgrid

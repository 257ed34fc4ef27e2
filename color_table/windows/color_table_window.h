#pragma once
// The colour table's main window: 250 bars in five rows, the glyph palette,
// the magnifier and the three setting panels.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "bevel_panel.h"
#include "click_label.h"
#include "hover_label.h"
#include "color_table_state.h"

namespace tintgrid {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The labels of one setting panel, in the order they are filled.
    struct SettingLabels {
        std::array<QLabel *, 4> positions{};  // w, x, y, z
        QLabel *val1 = nullptr;               // inner grip
        QLabel *val2 = nullptr;               // outer grip
    };

    const BarTable &barTable() const { return state_.bars(); }
    const ColorTableState &state() const { return state_; }
    // Bar k, 1..250, and glyph cell g, 1..25.
    gravix::ClickLabel *bar(int k) const { return Bars.at(std::size_t(k - 1)); }
    THoverLabel *glyphCell(int g) const { return GlyphCells.at(std::size_t(g - 1)); }

    // Controls as the window declares them.
    QLabel *Label3 = nullptr;
    QLabel *MagLeft = nullptr;
    QLabel *MagMid = nullptr;
    QLabel *MagRight = nullptr;
    gravix::BevelPanel *Panel1 = nullptr;
    gravix::ClickLabel *Label1 = nullptr;
    gravix::BevelPanel *PanelLeft = nullptr;
    gravix::BevelPanel *PanelMid = nullptr;
    gravix::BevelPanel *PanelRight = nullptr;
    SettingLabels MidLabels, LeftLabels, RightLabels;
    QLabel *Label2 = nullptr;
    QPushButton *ExitButton = nullptr;

public slots:
    void BarClick(QLabel *sender);
    void ShowSettingPanels(int k, int n);
    void GlyphMouseEnter(QLabel *sender);
    void GlyphMouseLeave(QLabel *sender);
    void GlyphClick(QLabel *sender);
    void ExitButtonClick();

protected:
    // The arrow keys and Home/End inside the bar strip and the glyph grid.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void createDeclaredControls();
    gravix::BevelPanel *createSettingPanel(const char *name, const char *prefix, int left,
                                           gravix::BgrColor color, bool bold, SettingLabels &labels);
    void fillSettingLabels(const SettingLabels &labels, int k);
    // Moves the strip's or the grid's one stop of the keyboard order to bar k
    // or glyph cell g; the focus follows where it was in the strip or grid.
    void moveBarStop(int k, bool takeFocus);
    void moveGlyphStop(int g, bool takeFocus);
    int focusedBar() const;
    int focusedGlyph() const;
    void nameSwatch(QLabel *swatch, gravix::BgrColor color, std::uint8_t mark = 0);

    ColorTableState state_;
    std::array<gravix::ClickLabel *, BarTableSize> Bars{};
    std::array<THoverLabel *, GlyphCount> GlyphCells{};
    int barStop_ = 1;
    int glyphStop_ = 1;
};

}  // namespace tintgrid

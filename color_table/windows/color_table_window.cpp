#include "color_table_window.h"

#include <QGuiApplication>
#include <type_traits>

#include "application_frame.h"
#include "font_substitutions.h"
#include "glyph_text.h"
#include "number_text.h"
#include "qt_colors.h"
#include "url_opener.h"
#include "screen_centring.h"

namespace tintgrid {

namespace {

constexpr gravix::BgrColor kWindowColor = 0xDFDFDF;
constexpr gravix::BgrColor kGlyphHoverColor = gravix::clWhite;
constexpr int kBarsPerRow = 50;

void setBackground(QWidget *widget, gravix::BgrColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, gravix::ToQColor(color));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, gravix::BgrColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, gravix::ToQColor(color));
    widget->setPalette(pal);
}

// A label that keeps its place and size whatever its text.
template <typename Label = QLabel>
Label *fixedLabel(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    Label *label = nullptr;
    if constexpr (std::is_same_v<Label, gravix::TClickLabel>)
        label = new Label(QString(), parent);
    else
        label = new Label(parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, height);
    return label;
}

QString tensionText(double value)
{
    return QString::fromStdString(gravix::FormatGeneral(value, gravix::DecimalSeparator()));
}

}  // namespace

// The tables are built first, before any control: the bars read them.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      BarTableData(BuildBarTable())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Color Table"));
    setFixedSize(614, 356);
    setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 11));
    setBackground(this, kWindowColor);
    createDeclaredControls();
    FormCreate();
    gravix::CentreOnFirstShow(this);
}

void TForm1::createDeclaredControls()
{
    Label3 = fixedLabel(this, QStringLiteral("Label3"), 16, 146, 121, 122);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setText(QStringLiteral("Tension values are sorted in ascending order and color-coded to suggest "
                                   "the number of springs.\n\nSelect a glyph on the right and click on a colored bar."));

    MagLeft = fixedLabel(this, QStringLiteral("MagLeft"), 16, 277, 35, 70);
    MagMid = fixedLabel(this, QStringLiteral("MagMid"), 57, 277, 35, 70);
    MagRight = fixedLabel(this, QStringLiteral("MagRight"), 98, 277, 35, 70);
    MagLeft->setAccessibleName(QStringLiteral("Previous bar colour"));
    MagMid->setAccessibleName(QStringLiteral("Clicked bar colour"));
    MagRight->setAccessibleName(QStringLiteral("Next bar colour"));
    MagMid->setFont(GlyphFont(35));
    MagMid->setAlignment(Qt::AlignCenter);
    for (QLabel *swatch : {MagLeft, MagMid, MagRight})
        setBackground(swatch, kWindowColor);

    Panel1 = new gravix::TBevelPanel(this, gravix::TBevelPanel::bvLowered, gravix::TBevelPanel::bvRaised);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(145, 144, 324, 52);
    Panel1->setColor(gravix::ToQColor(0xF0F0F0));
    Panel1->setAccessibleName(QStringLiteral("Maker"));

    Label1 = fixedLabel<gravix::TClickLabel>(Panel1, QStringLiteral("Label1"), 105, 14, 113, 23);
    Label1->setText(QStringLiteral("Tazmer Sports"));
    QFont linkFont = gravix::PixelFont(QStringLiteral("Comic Sans MS"), 16);
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    setTextColor(Label1, gravix::clBlack);
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &gravix::TClickLabel::clicked, this, &TForm1::Label1Click);

    PanelLeft = createSettingPanel(QStringLiteral("PanelLeft"), QStringLiteral("a"), 145,
                                   gravix::ToQColor(0xDBDBDB), false, LeftLabels);
    PanelMid = createSettingPanel(QStringLiteral("PanelMid"), QString(), 257,
                                  gravix::ToQColor(0xD3D3D3), true, MidLabels);
    PanelRight = createSettingPanel(QStringLiteral("PanelRight"), QStringLiteral("b"), 369,
                                    gravix::ToQColor(0xDBDBDB), false, RightLabels);
    PanelLeft->setAccessibleName(QStringLiteral("Previous setting"));
    PanelMid->setAccessibleName(QStringLiteral("Clicked setting"));
    PanelRight->setAccessibleName(QStringLiteral("Next setting"));
    // This one label sits two pixels higher than its siblings.
    LeftLabels.positions[3]->move(37, 66);

    Label2 = fixedLabel(this, QStringLiteral("Label2"), 492, 260, 106, 60);
    Label2->setAccessibleName(QStringLiteral("Selected glyph"));
    Label2->setFont(GlyphFont(48));
    Label2->setAlignment(Qt::AlignCenter);
    setTextColor(Label2, gravix::clMaroon);

    ExitButton = new QPushButton(QStringLiteral("E&xit"), this);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    ExitButton->setGeometry(544, 326, 62, 22);
    connect(ExitButton, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
}

gravix::TBevelPanel *TForm1::createSettingPanel(const QString &name, const QString &prefix, int left,
                                                const QColor &color, bool bold, SettingLabels &labels)
{
    auto *panel = new gravix::TBevelPanel(this, gravix::TBevelPanel::bvRaised, gravix::TBevelPanel::bvLowered);
    panel->setObjectName(name);
    panel->setGeometry(left, 208, 100, 140);
    panel->setColor(color);

    const QFont font = gravix::PixelFont(QStringLiteral("Courier New"), 16, bold);
    auto make = [&](const char *labelName, int x, int y, int w, gravix::BgrColor textColor) {
        QLabel *label = fixedLabel(panel, prefix + QLatin1String(labelName), x, y, w, 20);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        setTextColor(label, textColor);
        // The shown value is the accessible name; the description says which value it is.
        label->setAccessibleDescription(label->objectName());
        return label;
    };
    labels.positions = {make("wLabel", 37, 8, 26, gravix::clNavy), make("xLabel", 37, 28, 26, gravix::clNavy),
                        make("yLabel", 37, 48, 26, gravix::clNavy), make("zLabel", 37, 68, 26, gravix::clNavy)};
    labels.val1 = make("val1Label", 5, 92, 90, gravix::clBlack);
    labels.val2 = make("val2Label", 5, 114, 90, gravix::clBlack);
    return panel;
}

void TForm1::FormCreate()
{
    // Row by row, left to right; the click handler finds a bar's index from its place.
    for (int k = 1; k <= BarTableSize; ++k) {
        const int row = (k - 1) / kBarsPerRow + 1;
        const int column = (k - 1) % kBarsPerRow + 1;
        auto *bar = fixedLabel<gravix::TClickLabel>(this, QStringLiteral("Bar%1").arg(k), 8 + 12 * (column - 1),
                                                    10 + 25 * (row - 1), 10, 20);
        bar->setAccessibleName(QStringLiteral("Bar %1").arg(k));
        bar->setAlignment(Qt::AlignCenter);
        bar->setCursor(Qt::CrossCursor);
        setBackground(bar, BarTableData.entry(k).Color);
        connect(bar, &gravix::TClickLabel::clicked, this, [this, bar] { BarClick(bar); });
        Bars[std::size_t(k - 1)] = bar;
    }

    // Column by column, top to bottom.
    for (int g = 1; g <= GlyphCount; ++g) {
        const int column = (g - 1) / 5 + 1;
        const int row = (g - 1) % 5 + 1;
        auto *cell = fixedLabel<THoverLabel>(this, QStringLiteral("GlyphCell%1").arg(g), 492 + 22 * (column - 1),
                                             147 + 22 * (row - 1), 18, 18);
        cell->setAccessibleName(QString::fromLatin1(GlyphName(GlyphCode(g))));
        cell->setFont(GlyphFont(16));  // 12 points at 96 dpi
        cell->setAlignment(Qt::AlignCenter);
        cell->setText(GlyphText(GlyphCode(g)));
        setBackground(cell, kWindowColor);
        setTextColor(cell, gravix::clBlack);
        connect(cell, &THoverLabel::mouseEntered, this, [this, cell] { GlyphMouseEnter(cell); });
        connect(cell, &THoverLabel::mouseLeft, this, [this, cell] { GlyphMouseLeave(cell); });
        connect(cell, &THoverLabel::clicked, this, [this, cell] { GlyphClick(cell); });
        GlyphCells[std::size_t(g - 1)] = cell;
    }

    Label2->setText(GlyphText(GlyphCode(1)));
}

void TForm1::BarClick(QLabel *sender)
{
    const int k = (sender->y() / 25) * kBarsPerRow + (sender->x() / 12) + 1;
    const SettingEntry &entry = BarTableData.entry(k);
    const gravix::BgrColor inverse = entry.Color ^ 0xFFFFFF;

    sender->setFont(GlyphFont(font().pixelSize()));
    setTextColor(sender, inverse);
    sender->setText(Label2->text());

    setBackground(MagMid, entry.Color);
    setTextColor(MagMid, inverse);
    MagMid->setText(Label2->text());
    setBackground(MagLeft, k > 1 ? BarTableData.entry(k - 1).Color : kWindowColor);
    setBackground(MagRight, k < BarTableSize ? BarTableData.entry(k + 1).Color : kWindowColor);

    ShowSettingPanels(k, BarTableSize);
}

void TForm1::fillSettingLabels(const SettingLabels &labels, const SettingEntry &entry)
{
    labels.positions[0]->setText(QString::number(entry.Setting.positions[0]));
    for (std::size_t i = 1; i < 4; ++i)
        labels.positions[i]->setText(entry.Setting.positions[i] ? QString::number(entry.Setting.positions[i]) : QString());
    labels.val1->setText(tensionText(entry.Inner));
    labels.val2->setText(tensionText(entry.Outer));
}

void TForm1::ShowSettingPanels(int k, int n)
{
    fillSettingLabels(MidLabels, BarTableData.entry(k));
    if (k <= 1) {
        PanelLeft->hide();
    } else {
        fillSettingLabels(LeftLabels, BarTableData.entry(k - 1));
        PanelLeft->show();
    }
    if (k >= n) {
        PanelRight->hide();
    } else {
        fillSettingLabels(RightLabels, BarTableData.entry(k + 1));
        PanelRight->show();
    }
}

void TForm1::GlyphMouseEnter(QLabel *sender) { setBackground(sender, kGlyphHoverColor); }

void TForm1::GlyphMouseLeave(QLabel *sender) { setBackground(sender, kWindowColor); }

void TForm1::GlyphClick(QLabel *sender) { Label2->setText(sender->text()); }

void TForm1::Label1Click() { gravix::OpenUrl(gravix::kMakerSiteUrl); }

void TForm1::ExitButtonClick() { close(); }

}  // namespace tintgrid

#pragma once
// A status bar of fixed-width sunken panels, each holding one text.

#include <QStatusBar>
#include <vector>

class QLabel;

namespace tsgxroutine {

class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PanelStatusBar(QWidget *parent = nullptr);

    // Adds a panel at the right of the others; returns its index.
    int addPanel(int width, const QString &text = {});
    int panelCount() const { return static_cast<int>(panels_.size()); }
    QLabel *panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<QLabel *> panels_;
};

}  // namespace tsgxroutine

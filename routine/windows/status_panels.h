#pragma once
// A status bar of fixed-width sunken panels, each holding one text.

#include <QStatusBar>
#include <vector>

class QLabel;

namespace tsgxroutine {

class TStatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusPanels(QWidget *parent = nullptr);

    // Adds a panel at the right of the others; returns its index.
    int AddPanel(int width, const QString &text = {});
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QLabel *Panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<QLabel *> panels_;
};

}  // namespace tsgxroutine

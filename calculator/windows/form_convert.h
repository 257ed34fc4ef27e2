#pragma once
// The conversion dialog: the pounds in hand in English and metric units, and
// OK. It has no code of its own; the main window fills it and shows it.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tsgxcalc {

class TFormConvert : public QDialog {
    Q_OBJECT
public:
    explicit TFormConvert(QWidget *owner);

    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *PoundLabel = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *SlugLabel = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *KilogLabel = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *NewtonLabel = nullptr;
    QPushButton *BitBtn1 = nullptr;

    // Sets a label's text; the label grows to fit it, as labels size
    // themselves to their text.
    static void SetValue(QLabel *label, const QString &text);
};

}  // namespace tsgxcalc

#pragma once
// The conversion dialog: the pounds in hand in English and metric units, and
// OK. The main window fills it with the converted texts and shows it.

#include <QDialog>

#include "tool_values.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tsgxcalc {

class ConversionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConversionDialog(QWidget *owner);

    void setValues(const ConversionTexts &texts);

private:
    QGroupBox *englishUnitsGroup_ = nullptr;
    QLabel *poundsUnitLabel_ = nullptr;
    QLabel *poundsValueLabel_ = nullptr;
    QLabel *slugsUnitLabel_ = nullptr;
    QLabel *slugsValueLabel_ = nullptr;
    QGroupBox *metricUnitsGroup_ = nullptr;
    QLabel *kilogramsUnitLabel_ = nullptr;
    QLabel *kilogramsValueLabel_ = nullptr;
    QLabel *newtonsUnitLabel_ = nullptr;
    QLabel *newtonsValueLabel_ = nullptr;
    QPushButton *okButton_ = nullptr;
};

}  // namespace tsgxcalc

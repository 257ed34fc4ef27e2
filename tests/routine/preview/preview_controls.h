#pragma once
// The preview dialog's controls as its tests reach them: by object name, as
// a screen reader's lookup would, never through the dialog's own members.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "page_view.h"
#include "required_control.h"

namespace preview_test {

using gravix::test::requiredControl;

inline QFrame *toolBar(const QWidget &dialog) { return requiredControl<QFrame>(dialog, "toolBar"); }
inline QPushButton *printButton(const QWidget &dialog) { return requiredControl<QPushButton>(dialog, "printButton"); }
inline QPushButton *saveAsPdfButton(const QWidget &dialog)
{
    return requiredControl<QPushButton>(dialog, "saveAsPdfButton");
}
inline QCheckBox *grayscaleBox(const QWidget &dialog) { return requiredControl<QCheckBox>(dialog, "grayscaleBox"); }
inline QLabel *zoomLabel(const QWidget &dialog) { return requiredControl<QLabel>(dialog, "zoomLabel"); }
inline QComboBox *zoomBox(const QWidget &dialog) { return requiredControl<QComboBox>(dialog, "zoomBox"); }
inline QPushButton *cancelButton(const QWidget &dialog) { return requiredControl<QPushButton>(dialog, "cancelButton"); }
inline tsgxroutine::PageView *pageView(const QWidget &dialog)
{
    return requiredControl<tsgxroutine::PageView>(dialog, "pageView");
}

}  // namespace preview_test

#pragma once

// The keyboard's way through the guide. A control's keys (KeyboardSpec::keys) run its handler
// while its window is active, as a click or a tick would; a form's keyboard buttons
// (FormSpec::keyboardButtons) are walked with Tab, Shift+Tab and the arrow keys and pressed with
// Enter or Space, the button holding the focus ringed over the picture beneath it.

#include "formspec.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace vostrel {

class FormRegistry;

namespace keyboard {
// Gives every window built from now on its controls' keys and, if it has keyboard buttons, their
// walk.
void install(FormRegistry &registry);
} // namespace keyboard

// The key sequences a Key stands for (Enter: Return and the keypad's Enter).
QList<QKeySequence> keySequences(Key key);

// The ring around the keyboard button that has the focus: a light band three pixels wide along the
// button's edge between two dark ones, so that it stands out on light and dark art alike. Mouse clicks pass
// through it to the controls beneath.
class FocusRing final : public QWidget
{
public:
    explicit FocusRing(QWidget *parent);

    // Places the ring around the target, a sibling, above every control, and shows it.
    void surround(const QWidget *target);

    // How far the ring reaches beyond its button's rectangle.
    static constexpr int kOutside = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vostrel

#pragma once
// The Design Manager's results line: a static control that paints its own
// text in blue, at the bottom left of the control, each line of the text
// (a warning and a note under it) cut at the right edge rather than wrapped.

#include "framework/static_control.h"

class CResultsText : public CStatic {
  protected:
    bool OnPaint() override;
    // Some systems' static controls paint at once when their text or state
    // changes; here every change goes through OnPaint.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

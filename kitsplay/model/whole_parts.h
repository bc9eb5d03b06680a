#pragma once
// The parts of a library that make it into the design. A part cut short by
// the end of the library is left out: not defined, not placed, not counted,
// and named on standard error. The whole parts move up in the table as they
// are read, so that what follows sees a table of the whole parts alone, in
// library order, as a library holding only them would give.

#include <string_view>

#include "model/part_table.h"

class WholeParts {
  public:
    WholeParts(PartTable& parts, const char* library_path)
        : parts_(parts), library_path_(library_path) {}

    // Each slot is read once, in table order, then kept or left out.
    // Keeps the part of slot, just read.
    void Keep(int slot);
    // Drops the part just read, named on standard error.
    void LeaveOut(std::string_view name);
    // Clears the slots from the last part kept up to `end`, the first slot not
    // read, so that the table ends after the parts kept.
    void Close(int end);

    int count() const { return kept_; }
    bool any_left_out() const { return left_out_; }

  private:
    PartTable& parts_;
    const char* library_path_;
    int kept_ = 0;
    bool left_out_ = false;
};

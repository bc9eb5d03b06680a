#pragma once
// Base of the framework's objects that take part in command routing but
// are no windows; it only gives them a virtual destructor.

class CCmdTarget {
  public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
};

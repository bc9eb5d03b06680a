#pragma once
// Finds the definition a placement names. kitsplay places the parts in the
// order it defines them, so the next definition in turn is tried first; that
// also keeps two parts of the same name apart. Any other order falls back to
// the first definition of that name.

#include <cstddef>
#include <string>

#include "picture.h"

class PartLookup {
  public:
    bool Find(const Picture& picture, const std::string& name, std::size_t& part);

  private:
    std::size_t next_ = 0;
};

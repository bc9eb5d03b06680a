#pragma once
// Finds the definition a placement names, in constant time. kitsplay places
// the parts in the order it defines them, so the next definition in turn is
// tried first; that also keeps two parts of the same name apart. Any other
// order takes the first definition of that name.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PartLookup {
  public:
    void Add(std::string_view name);
    bool Find(const std::string& name, std::size_t& part);

  private:
    std::unordered_map<std::string, std::size_t> first_;
    std::vector<const std::string*> names_; // keys of first_, in the page's order
    std::size_t next_ = 0;
};
